/*
 * Turns requests about skills, service connections and the store into queries for the worker,
 * whose answers go back unchanged. Names, ids and addresses from the panel are checked before they
 * join the command line.
 */
#include "passport/lending.hpp"

namespace korvi {

WorkerAnswer store_listings(WorkerRunner& worker) { return worker.worker_query({"store"}); }

WorkerAnswer skills_list(WorkerRunner& worker) { return worker.worker_query({"skills"}); }

WorkerAnswer skills_import(WorkerRunner& worker, FolderChooser& chooser, std::optional<std::string> name) {
  if (name) {
    // Each test is needed: has_only accepts an empty text, and its "-" would let "-a" through.
    if (name->empty() || name->size() > 64 || !has_only(*name, lower_case, "0123456789-") || looks_like_option(*name))
      co_return refuse("That isn't a skill name.");
    co_return co_await worker.worker_query({"skills", "import", *name});
  }
  const auto choice = co_await chooser.choose_folder();
  if (!choice) co_return refuse(choice.error());
  // A chooser that fails is refused above, but one closed without a choice is a success with a
  // null "added".
  if (!choice->has_value()) co_return Json{{"added", nullptr}};
  co_return co_await worker.worker_query({"skills", "import", **choice});
}

// The worker names the skills that it keeps, and the rule for a name to import need not hold for them.
WorkerAnswer skills_remove(WorkerRunner& worker, std::string name) {
  if (looks_like_option(name)) co_return refuse("That isn't a skill name.");
  co_return co_await worker.worker_query({"skills", "remove", name});
}

WorkerAnswer connections_list(WorkerRunner& worker) { return worker.worker_query({"connections"}); }

WorkerAnswer connections_connect(WorkerRunner& worker, std::string service) {
  const bool is_address = service.starts_with("https://") && service.size() <= 512;
  const bool is_name = service.size() <= 24 && has_only(service, lower_case, "0123456789");
  if (!is_address && !is_name) co_return refuse("That isn't a service Korvi can sign in to.");
  co_return co_await worker.worker_query({"connections", "connect", service});
}

WorkerAnswer connections_disconnect(WorkerRunner& worker, std::string id) {
  if (looks_like_option(id)) co_return refuse("That isn't a connection on this machine.");
  co_return co_await worker.worker_query({"connections", "disconnect", id});
}

}  // namespace korvi
