// Finding the worker, and running it once for one answer.
#pragma once

#include "base/files.hpp"
#include "base/json.hpp"
#include "base/process.hpp"

namespace korvi {

// What follows the script's path on the worker's command line.
using Words = std::vector<std::string>;

struct WorkerFiles {
  fs::path node;
  fs::path script;
};

Result<WorkerFiles> locate_worker_files(const fs::path& resources);

Command worker_command(const WorkerFiles& files, Words words);

// The first line that is JSON, of any kind. The worker may log before it answers.
std::optional<Json> first_json_line(std::string_view output);

// The most telling line of a child's error output.
std::optional<std::string> pick_error_line(std::string_view errors);

class WorkerRunner {
 public:
  explicit WorkerRunner(fs::path resources) : resources_(std::move(resources)) {}

  Result<WorkerFiles> resolve_worker_runtime() const { return locate_worker_files(resources_); }

  // However the run ends. When it cannot start, the refusal is "could not ", `purpose`, and the system's error.
  Task<Result<Output>> run(Words words, std::string purpose) const;

  // The same, but a failed run is refused with its error output, or with `refusal` when there is none.
  Task<Result<Output>> run_to_success(Words words, std::string purpose, std::string refusal) const;

  // The worker's JSON answer to "passport" and the words.
  Task<Result<Json>> ask_worker_passport(Words words) const;

  // The worker's JSON answer about a topic, which is the first word.
  Task<Result<Json>> worker_query(Words words) const;

 private:
  fs::path resources_;
};

}  // namespace korvi
