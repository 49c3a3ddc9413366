/*
 * Builds the worker's commands for carrying on, moving, copying and opening chats. Each command
 * starts as a short list of words, and optional values add their options only when they are given.
 * A refused value ends the request before the worker is asked. Requests that name an app look it
 * up in a scan of the local apps, and whether it must merely be listed or also take chats depends
 * on the command.
 */
#include "passport/moving.hpp"

#include "local_apps/path_arg.hpp"
#include "passport/chats.hpp"

namespace korvi {
namespace {

constexpr auto not_a_chat = "That isn't a conversation.";
constexpr auto not_a_folder = "That isn't a folder.";
constexpr auto not_listed = "That app isn't on this computer's list.";
constexpr auto takes_no_chats = "That app can't take chats from another app yet.";

// An empty text counts as not given, so a blank field leaves its option out instead of sending an
// empty value.
bool is_given(const std::optional<std::string>& text) { return text && !text->empty(); }

// An empty text passes here; the caller rules it out with is_given.
bool is_ai_id(std::string_view text) {
  return text.size() <= 40 && !looks_like_option(text) && has_only(text, lower_case, "-");
}

// The pointer refers into `apps` and is good only as long as that list; null means that no app has
// this bundle.
const LocalApp* find_app(const std::vector<LocalApp>& apps, const std::string& bundle) {
  const auto found = std::ranges::find_if(apps, [&](const auto& app) { return app.bundle == bundle; });
  return found == apps.end() ? nullptr : &*found;
}

// An app that isn't listed gives the same false as one that can't take chats, so callers give one
// message for both.
bool takes_chats(const std::vector<LocalApp>& apps, const std::string& bundle) {
  return std::ranges::any_of(apps, [&](const auto& app) { return app.bundle == bundle && app.moves_in; });
}

// The "count" must come right after the command's name and before the options, as in "t3-copy
// count --from /a".
Words counting(std::string word, bool count, const Words& rest) {
  Words words{std::move(word)};
  if (count) words.emplace_back("count");
  words.insert(words.end(), rest.begin(), rest.end());
  return words;
}

}  // namespace

WorkerAnswer passport_continue(WorkerRunner& worker, LocalAppScanner& scanner, std::string runtime, std::string id,
                               std::optional<std::string> to, std::optional<std::string> bundle,
                               std::optional<std::string> title) {
  if (!is_runtime_id(runtime)) co_return refuse("That isn't a chat Korvi can carry on.");
  if (!is_chat_id(id)) co_return refuse(not_a_chat);
  Words words{"continue", id, "--runtime", runtime};
  if (is_given(to)) {
    if (!is_ai_id(*to)) co_return refuse("That isn't an AI Korvi can open.");
    words.insert(words.end(), {"--to", *to});
  }
  if (is_given(bundle)) {
    if (!takes_chats(co_await scanner.scan_local_apps(), *bundle)) co_return refuse(takes_no_chats);
    words.insert(words.end(), {"--in-app", *bundle});
  }
  // Leading dashes go, so that the title can't pass for an option, and a title with nothing else
  // adds no words. The result is a string of its own because the text from value_or ends with this
  // declaration.
  if (const std::string shown(first_characters(strip_prefixes(title.value_or(""), "-"), 80)); !shown.empty())
    words.insert(words.end(), {"--title", shown});
  co_return co_await worker.ask_worker_passport(words);
}

WorkerAnswer passport_move_chats(WorkerRunner& worker, FolderChooser& chooser, std::string from, bool copy,
                                 std::optional<std::string> id) {
  if (!check_path_arg(from)) co_return refuse(not_a_folder);
  Words words{"move"};
  if (is_given(id)) {
    // Narrower than is_chat_id: at most 120 characters, and only letters, digits and "-", not at
    // the start.
    if (id->size() > 120 || looks_like_option(*id) || !is_alphanumeric_or(*id, "-")) co_return refuse(not_a_chat);
    words.push_back(*id);
  }
  // The person is asked last, after the checks, and not for a request that would be refused
  // anyway.
  const auto choice = co_await chooser.choose_folder();
  if (!choice) co_return refuse(choice.error());
  if (!choice->has_value()) co_return Json{{"cancelled", true}};

  words.insert(words.end(), {"--from", from, "--into", **choice});
  if (copy) words.emplace_back("--copy");
  auto answer = co_await worker.ask_worker_passport(words);
  // The caller doesn't know which folder was picked, so an answer that is an object gets it added.
  // Errors and other answers pass unchanged.
  if (answer && answer->is_object()) (*answer)["into"] = **choice;
  co_return answer;
}

WorkerAnswer passport_t3_copy(WorkerRunner& worker, std::string from, bool count) {
  if (!check_path_arg(from)) co_return refuse(not_a_folder);
  co_return co_await worker.ask_worker_passport(counting("t3-copy", count, {"--from", from}));
}

Result<Words> move_app_words(const std::vector<LocalApp>& apps, const std::string& from, const std::string& to,
                             bool count) {
  // The source need only be listed, while the target must also take chats.
  const auto* source = find_app(apps, from);
  if (source == nullptr) return refuse(not_listed);
  if (!takes_chats(apps, to)) return refuse(takes_no_chats);
  auto words = counting("move-app", count, {"--from", from, "--in-app", to});
  // Process ids 12 and 34 become "--pids 12,34"; without one the option is left out.
  if (!source->pids.empty()) words.insert(words.end(), {"--pids", fmt::to_string(fmt::join(source->pids, ","))});
  return words;
}

WorkerAnswer passport_move_app(WorkerRunner& worker, LocalAppScanner& scanner, std::string from, std::string to,
                               bool count) {
  const auto words = move_app_words(co_await scanner.scan_local_apps(), from, to, count);
  if (!words) co_return refuse(words.error());
  co_return co_await worker.ask_worker_passport(*words);
}

WorkerAnswer passport_open_in(WorkerRunner& worker, LocalAppScanner& scanner, std::string from, std::string bundle) {
  if (!check_path_arg(from)) co_return refuse(not_a_folder);
  // The pointer is only compared with null and not kept, so it can't outlast the scanned list.
  if (find_app(co_await scanner.scan_local_apps(), bundle) == nullptr) co_return refuse(not_listed);
  co_return co_await worker.ask_worker_passport({"open-in", "--from", from, "--in-app", bundle});
}

}  // namespace korvi
