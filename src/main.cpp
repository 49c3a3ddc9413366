// The executable's entry. The window tests' build of it is the one that takes its update source from them.
#include "app/start/run.hpp"

int main(int count, char** words) {
#ifdef KORVI_TEST_UPDATES
  korvi::run({words, words + count}, korvi::UpdateSourceFrom::test_environment);
#else
  korvi::run({words, words + count}, korvi::UpdateSourceFrom::deployment);
#endif
}
