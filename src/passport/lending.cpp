#include "passport/lending.hpp"

namespace korvi {
namespace {

WorkerAnswer named_skill(WorkerRunner& worker, std::string action, std::string name) {
  if (name.empty() || name.size() > 64 || looks_like_option(name) || !has_only(name, lower_case, "0123456789-"))
    co_return refuse("That isn't a skill name.");
  co_return co_await worker.worker_query({"skills", action, name});
}

}  // namespace

WorkerAnswer store_listings(WorkerRunner& worker) { return worker.worker_query({"store"}); }

WorkerAnswer skills_list(WorkerRunner& worker) { return worker.worker_query({"skills"}); }

WorkerAnswer skills_import(WorkerRunner& worker, FolderChooser& chooser, std::optional<std::string> name) {
  if (name) co_return co_await named_skill(worker, "import", *name);
  const auto choice = co_await chooser.choose_folder();
  if (!choice) co_return refuse(choice.error());
  if (!choice->has_value()) co_return Json{{"added", nullptr}};
  co_return co_await worker.worker_query({"skills", "import", **choice});
}

WorkerAnswer skills_remove(WorkerRunner& worker, std::string name) {
  return named_skill(worker, "remove", std::move(name));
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
