// Prints the milliseconds of the first `activity` call on the log in KORVI_HOME, those of a later one, and the total.
#include "audit/activity.hpp"

int main() {
  korvi::Tasks tasks;
  korvi::AuditLog log(tasks);
  std::uint64_t total = 0;
  const auto call = [&] {
    const auto start = std::chrono::steady_clock::now();
    total = korvi::run_to_end(tasks.loop(), log.activity()).total;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  const auto first = call();
  const auto later = call();
  fmt::print(R"({{"first":{},"later":{},"total":{}}})", first, later, total);
}
