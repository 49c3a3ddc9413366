// The executable's entry.
#include "app/start/run.hpp"

int main(int count, char** words) { korvi::run({words, words + count}); }
