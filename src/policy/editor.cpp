#include "policy/editor.hpp"

#include "policy/rules_file.hpp"
#include "worker/probe.hpp"
#include "worker/supervision.hpp"

namespace korvi {
namespace {

// What a change takes out of the file altogether. Any other key that the file lacks keeps the worker's own value.
constexpr std::array removable_keys{"chats", "connections", "passport", "preferRuntime", "skills"};

// A probe takes seconds, and the person should see their change at once.
void overlay_status(Worker& worker, const Json& document) {
  auto& policy = worker.state.status.policy;
  if (!policy) return;
  auto rules = policy_to_json(*policy);
  for (const auto* key : removable_keys) rules.erase(key);
  rules.update(document);
  rules["path"] = policy->path;
  if (auto overlaid = read_policy(rules)) {
    policy = std::move(*overlaid);
    worker.publish();
  }
}

// The worker reads how many runs it may take only when it starts.
Task<Result<>> take_up_concurrency(Worker& worker) {
  if (worker.state.status.paired && !worker.state.status.paused)
    if (auto started = co_await start_worker(worker); !started) co_return started;
  co_await probe_worker(worker);
  co_return Result<>{};
}

}  // namespace

Task<Result<>> PolicyEditor::apply_change(Change change) {
  auto& state = worker_.state;
  auto turn = co_await policy_lock_.lock();
  const auto& policy = state.status.policy;
  if (!policy || policy->path.empty()) co_return refuse("This machine hasn't said where its rules are kept yet.");
  const auto document = co_await worker_.tasks.blocking(
      [&change, path = policy->path, roots = policy->roots] { return change_rules_file(path, change, roots); });
  if (!document) co_return refuse(document.error());
  state.probes_before_policy_change = state.probes_started;

  if (change.is<changes::Concurrency>()) {
    turn.reset();
    co_return co_await take_up_concurrency(worker_);
  }
  // Still under the lock, so that the status sees changes in the order in which the file did.
  overlay_status(worker_, *document);
  worker_.tasks.spawn(probe_worker(worker_));
  co_return Result<>{};
}

template <class Kind>
Task<Result<>> PolicyEditor::apply_to_chosen_folder(Kind change) {
  const auto choice = co_await chooser_.choose_folder();
  if (!choice) co_return refuse(choice.error());
  const auto& folder = *choice;
  if (!folder) co_return Result<>{};
  change.path = *folder;
  co_return co_await apply_change(std::move(change));
}

Task<Result<>> PolicyEditor::set_policy(Change change) {
  if (change.is<changes::Root, changes::AddRoot, changes::ReplaceRoot>())
    co_return refuse("A folder can only be added by choosing it.");
  co_return co_await apply_change(std::move(change));
}

Task<Result<>> PolicyEditor::pick_root() { return apply_to_chosen_folder(changes::Root{}); }

Task<Result<>> PolicyEditor::add_root() { return apply_to_chosen_folder(changes::AddRoot{}); }

Task<Result<>> PolicyEditor::change_root(std::string from) {
  return apply_to_chosen_folder(changes::ReplaceRoot{.from = std::move(from)});
}

}  // namespace korvi
