/*
 * Turns one question to the worker into one process run and one answer. Each run looks up the
 * bundled Node and script afresh, starts them and collects output, errors and exit status. The
 * other methods of the runner are built on run and differ in what they make of a failed exit.
 * Those that want JSON end in read_answer, which takes either the first JSON line or a refusal.
 */
#include "worker/runner.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace korvi {
namespace {

std::optional<fs::path> resolve_resource_path(const fs::path& folder, std::string_view relative) {
  // An unknown folder must not become the working folder, where anybody's "runtime/node" might lie.
  if (folder.empty() || !path_exists(folder / relative)) return std::nullopt;
  return folder / relative;
}

// One of the three bits is enough. A status that cannot be read counts as not executable.
bool has_execute_bit(const fs::path& path) {
  std::error_code error;
  const auto mode = fs::status(path, error).permissions();
  return !error && (mode & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) != fs::perms::none;
}

// Such as "TypeError: x is not a function".
bool names_an_error(std::string_view line) {
  // The name ends at the first colon, space or bracket, so "Error [ERR_X]: gone" is tested as
  // "Error". The colon is asked for as well, so that a bare "Error" does not count.
  return line.substr(0, line.find_first_of(": [")).ends_with("Error") && line.contains(':');
}

// All but the scaffolding of a Node crash report.
bool says_something(std::string_view line) {
  constexpr std::string_view banner = "Node.js v";
  // The first digit must follow the "v" directly: "Node.js v20.1.0" is a banner, "Node.js version
  // 20" is not.
  const bool is_banner = line.starts_with(banner) && line.find_first_of("0123456789") == banner.size();
  // An empty line holds none but these characters either, so it is dropped here too.
  const bool is_marker = line.find_first_not_of("^~ \t\r\v\f") == std::string_view::npos;
  return !is_banner && !is_marker && !line.starts_with("at ") && !line.starts_with("file:///") &&
         !line.starts_with("node:");
}

Result<Json> read_answer(const Output& run, std::string_view errors, std::string_view subject) {
  // The exit status is looked at first: JSON printed by a failed run is not taken for an answer.
  if (!run.status.success()) {
    if (trim(errors).empty()) return refuse("The worker refused that.");
    return refuse(std::string(strip_prefixes(trim(errors), "[korvi] ")));
  }
  auto answer = first_json_line(run.output);
  if (!answer) return refuse("The worker did not answer about {}.", subject);
  return std::move(*answer);
}

}  // namespace

Result<WorkerFiles> locate_worker_files(const fs::path& resources) {
  const auto node = resolve_resource_path(resources, "runtime/node");
  if (!node) return refuse("The bundled Node runtime is missing. Reinstall Korvi.");
  if (!has_execute_bit(*node))
    return refuse("The bundled Node runtime at {} is not executable. This build is broken; reinstall Korvi.",
                  node->string());
  const auto script = resolve_resource_path(resources, "runtime/worker.mjs");
  if (!script) return refuse("The worker script is missing from this build. Reinstall Korvi.");
  return WorkerFiles{*node, *script};
}

Command worker_command(const WorkerFiles& files, Words words) {
  // Node takes the first plain argument as the script and hands the rest on. Placed before it, a
  // word such as "--version" would be answered by Node itself.
  words.insert(words.begin(), files.script);
  return build_command(files.node, std::move(words));
}

std::optional<Json> first_json_line(std::string_view output) {
  for (const auto line : split(output, '\n'))
    if (auto value = parse_json(trim(line))) return std::make_optional(std::move(*value));
  return std::nullopt;
}

std::optional<std::string> pick_error_line(std::string_view errors) {
  auto lines = split(errors, '\n');
  // Stack frames are indented, and the tests below look at how a line starts, so trimming comes
  // first.
  std::ranges::transform(lines, lines.begin(), trim);
  // Two passes, each from the last line upwards. An error named anywhere wins over a later line
  // that merely says something: of "TypeError: x", "at f" and "Node.js v20.1.0" the first is
  // picked.
  for (const auto qualifies : {names_an_error, says_something})
    if (const auto line = std::find_if(lines.rbegin(), lines.rend(), qualifies); line != lines.rend())
      return std::string(trim(strip_prefixes(*line, "[korvi]")));
  return std::nullopt;
}

Task<Result<Output>> WorkerRunner::run(Words words, std::string purpose) const {
  const auto files = resolve_worker_runtime();
  // A missing runtime keeps its own wording, without the "could not" that a failed start gets.
  if (!files) co_return refuse(files.error());
  auto output = co_await run_command(worker_command(*files, std::move(words)));
  if (!output) co_return refuse("could not {}: {}", purpose, output.error().message());
  co_return std::move(*output);
}

Task<Result<Output>> WorkerRunner::run_to_success(Words words, std::string purpose, std::string refusal) const {
  auto output = co_await run(std::move(words), std::move(purpose));
  // A run that never started already carries its reason and passes through unchanged.
  if (!output || output->status.success()) co_return output;
  const auto errors = trim(output->errors);
  co_return refuse(errors.empty() ? refusal : std::string(errors));
}

Task<Result<Json>> WorkerRunner::ask_worker_passport(Words words) const {
  words.insert(words.begin(), "passport");
  const auto output = co_await run(std::move(words), "ask about the passport");
  if (!output) co_return refuse(output.error());
  co_return read_answer(*output, output->errors, "the passport");
}

Task<Result<Json>> WorkerRunner::worker_query(Words words) const {
  // Needs at least one word. The topic is copied because the words are moved away before it is
  // used.
  const auto topic = words.front();
  const auto output = co_await run(std::move(words), "ask about " + topic);
  if (!output) co_return refuse(output.error());

  // That line is a prompt for a terminal, and no part of the reason.
  auto lines = split(output->errors, '\n');
  for (auto& line : lines)
    if (line.ends_with('\r')) line.remove_suffix(1);
  std::erase_if(lines, [](auto line) { return line.contains("Finish signing in"); });
  // When the prompt was all there was, the joined text is empty and the general refusal is given.
  co_return read_answer(*output, fmt::to_string(fmt::join(lines, "\n")), topic);
}

}  // namespace korvi
