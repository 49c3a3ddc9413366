// Prints the milliseconds of the first `activity` call on the log in KORVI_HOME, those of a later one, the total,
// and the peak memory in MiB.
#include "audit/activity.hpp"

#include "base/files.hpp"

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
  auto later = call();
  for (int again = 0; again < 20; ++again) later = std::min(later, call());
  // Not getrusage, whose peak is inherited from the process that started this one.
  const auto status = korvi::read_file("/proc/self/status").value();
  const auto memory = std::stod(status.substr(status.find(':', status.find("VmHWM")) + 1)) / 1024;
  fmt::print(R"({{"first":{},"later":{},"total":{},"memory":{}}})", first, later, total, memory);
}
