#include "worker/pid_file.hpp"

#include <charconv>
#include <csignal>

#include "base/files.hpp"
#include "base/process.hpp"
#include "base/text.hpp"

namespace korvi {
namespace {

fs::path worker_pid_path() { return home_dir() / "app-worker.pid"; }

std::optional<pid_t> read_process_id(std::string_view text) {
  text = trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  pid_t id = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), id);
  // To kill(), zero and below mean whole groups of processes.
  if (error != std::errc() || end != text.end() || id <= 0) return std::nullopt;
  return id;
}

// The folder may be another than ours (an AppImage is mounted anew each time), but both paths must share it.
bool is_worker_command_line(std::string_view line) {
  constexpr std::string_view node = "/runtime/node ";
  const auto folder_end = line.find(node);
  if (folder_end == std::string_view::npos) return false;
  const auto script = fmt::format("{}/runtime/worker.mjs ", line.substr(0, folder_end));
  return fmt::format("{} ", line.substr(folder_end + node.size())).starts_with(script);
}

Task<bool> is_our_worker(pid_t id) {
  auto command = build_command("ps", {"-o", "command=", "-p", std::to_string(id)});
  // It would cut the line to that width.
  command.environment.push_back({"COLUMNS", std::nullopt});
  const auto run = co_await run_command(std::move(command));
  co_return run&& is_worker_command_line(trim(run->output));
}

Task<> terminate_pid(Clock& clock, pid_t id) {
  ::kill(id, SIGTERM);
  for (int looks = 0; looks < 15; ++looks) {
    co_await clock.sleep(100ms);
    if (!co_await is_our_worker(id)) co_return;
  }
  ::kill(id, SIGKILL);
}

}  // namespace

void write_pid_file(pid_t id) {
  (void)create_folder(home_dir());
  (void)write_file(worker_pid_path(), std::to_string(id));
}

void remove_pid_file() { (void)remove_file(worker_pid_path()); }

Task<> kill_stale_worker(Clock& clock) {
  const auto text = read_file(worker_pid_path());
  if (!text) co_return;
  if (const auto id = read_process_id(*text); id && co_await is_our_worker(*id)) co_await terminate_pid(clock, *id);
  // A newer start may have written its own worker's id meanwhile.
  if (read_file(worker_pid_path()) == text) remove_pid_file();
}

}  // namespace korvi
