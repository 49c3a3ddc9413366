/*
 * Asks the worker to list, preview, import and tidy chats, and opens their folders in the file
 * manager. A preview's runtime and chat id are checked before they become words of a command. Both
 * folder commands share one helper, which starts xdg-open and waits for its exit status.
 */
#include "passport/chats.hpp"

#include "base/text.hpp"

namespace korvi {
namespace {

// With no pipes, which the file manager would inherit and hold open.
Task<SystemResult<ExitStatus>> open_folder(fs::path folder) {
  // A relative KORVI_HOME could begin with "-".
  auto command = build_command("xdg-open", {fs::path(".") / folder});
  command.input = command.output = command.errors = Stream::null;
  command.session = Session::own;
  const auto opener = Child::start(co_await asio::this_coro::executor, command);
  if (!opener) co_return std::unexpected(opener.error());
  co_return co_await opener->wait();
}

}  // namespace

bool is_runtime_id(std::string_view text) {
  // The size is tested first, so that text[0] exists. "a1" passes, while "a" is too short and "1a"
  // and "-a" begin with no letter.
  return text.size() >= 2 && text.size() <= 40 && lower_case.contains(text[0]) &&
         has_only(text, lower_case, "0123456789-");
}

// Past the length and the first character, the text is left unchecked.
bool is_chat_id(std::string_view text) { return !text.empty() && text.size() <= 200 && !looks_like_option(text); }

WorkerAnswer passport_chats(WorkerRunner& worker, std::optional<bool> all) {
  // A missing value counts as false: only an explicit true adds the second word.
  return worker.ask_worker_passport(all == true ? Words{"chats", "all"} : Words{"chats"});
}

WorkerAnswer passport_chat_preview(WorkerRunner& worker, std::string runtime, std::string id) {
  if (!is_runtime_id(runtime)) co_return refuse("That isn't a chat Korvi can show.");
  if (!is_chat_id(id)) co_return refuse("That isn't a conversation.");
  co_return co_await worker.ask_worker_passport({"preview", id, "--runtime", runtime});
}

WorkerAnswer passport_usage(WorkerRunner& worker) { return worker.ask_worker_passport({"usage"}); }

WorkerAnswer passport_chats_import(WorkerRunner& worker, DesktopChooser& chooser) {
  const auto path =
      co_await chooser.choose_file("Choose an export", {"Export", {"zip", "json", "jsonl", "md", "markdown", "txt"}});
  // Closing the chooser is no error: the panel gets a null "imported".
  if (!path) co_return Json{{"imported", nullptr}};
  co_return co_await worker.ask_worker_passport({"chats-import", decode_utf8(*path)});
}

WorkerAnswer tidy_kept_chats(WorkerRunner& worker, bool erase) {
  return worker.ask_worker_passport({erase ? "keep-erase" : "keep-trim"});
}

Task<Result<>> open_passport() {
  const auto folder = home_dir() / "passport";
  // The folder is made first, since xdg-open can't open one that doesn't exist.
  if (const auto made = create_folder(folder); !made)
    co_return refuse("Couldn't make the passport folder: {}", made.error().message());
  const auto opened = co_await open_folder(folder);
  if (opened && opened->success()) co_return Result<>{};
  // Either xdg-open never started, and there is an error to show, or it ended badly, and its
  // status is described.
  co_return refuse("Couldn't open the passport folder: {}", opened ? opened->describe() : opened.error().message());
}

Task<Result<>> show_chat_index() {
  const auto opened = co_await open_folder(home_dir());
  if (!opened) co_return refuse("Couldn't open the folder: {}", opened.error().message());
  if (!opened->success()) co_return refuse("Couldn't show the folder.");
  co_return Result<>{};
}

}  // namespace korvi
