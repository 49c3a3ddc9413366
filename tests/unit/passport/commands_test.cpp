/*
 * Checks which words the passport, thread, skill and connection commands hand to the worker, and
 * which input is refused before the worker runs. A scripted worker echoes its arguments, and
 * outcome turns either that echo or the refusal into one text that a table can compare. Further
 * tests cover folders taken from a chooser, the status after a settled fact, the words for moving
 * an app's chats and the opening of folders with xdg-open.
 */
#include "passport/chats.hpp"
#include "passport/lending.hpp"
#include "passport/moving.hpp"
#include "passport/review.hpp"
#include "passport/threads.hpp"
#include "support/worker_sandbox.hpp"

namespace korvi {
namespace {

struct PassportCommands : WorkerSandbox {
  // With IFS set to a bar, "$*" joins the arguments with bars, so a value with a space in it still
  // shows as one word.
  PassportCommands() { script_worker(R"(passport|skills|connections|store) IFS='|'; echo "{\"words\":\"$*\"}";;)"); }

  // The words that reached the worker, or the refusal.
  std::string outcome(WorkerAnswer command) {
    const auto answer = run(std::move(command));
    // An answer without "words", such as {"cancelled":true}, comes back as its whole JSON.
    return answer ? answer->value("words", answer->dump()) : answer.error();
  }

  FakeFolderChooser chooser;
  LocalAppScanner scanner{tasks};
};

TEST_F(PassportCommands, SendTheirWords) {
  const std::string long_title(100, 't');
  // The code " A B " is trimmed to "A B". A title first loses its leading dashes and is then cut
  // to 80 characters, so 100 letters become long_title.substr(20), and a title of dashes alone
  // sends no --title. Turning the sync off accepts "_" because the code isn't used then.
  std::pair<WorkerAnswer, std::string> cases[] = {
      {passport_backup_now(runner), "passport|backup|now"},
      {passport_restore(runner, " A B ", true), "passport|restore|A B|--replace"},
      {passport_agent(runner, "codex", false), "passport|disconnect|codex"},
      {passport_chats(runner, true), "passport|chats|all"},
      {passport_chat_preview(runner, "web2", "a b"), "passport|preview|a b|--runtime|web2"},
      {passport_continue(runner, scanner, "codex", "c", "gemini", "", "--" + long_title),
       "passport|continue|c|--runtime|codex|--to|gemini|--title|" + long_title.substr(20)},
      {passport_continue(runner, scanner, "codex", "c", "", {}, "--"), "passport|continue|c|--runtime|codex"},
      {passport_t3_copy(runner, "~/a", true), "passport|t3-copy|count|--from|~/a"},
      {threads_sync(runner, true, "A- b"), "passport|threads-sync|on|--code|A- b"},
      {threads_sync(runner, false, "_"), "passport|threads-sync|off"},
      {thread_share(runner, "-t_1", "app", "read"), "passport|thread-share|-t_1|--into|app|--to|read"},
      {skills_import(runner, chooser, "my-1"), "skills|import|my-1"},
      {skills_remove(runner, "Notes_2.v1"), "skills|remove|Notes_2.v1"},
      {connections_connect(runner, "https://a.example"), "connections|connect|https://a.example"},
  };
  for (auto& [command, words] : cases) EXPECT_EQ(outcome(std::move(command)), words);
}

TEST_F(PassportCommands, RefuseBeforeAnythingStarts) {
  const auto* no_code = "That isn't a recovery code.";
  const auto* no_share = "That isn't something to share.";
  // Input that starts with a dash could pass for an option, as " --replace" would once trimmed.
  // Other rows break a limit or a spelling: 81 characters are too many for a code, and "Codex"
  // isn't "codex".
  std::pair<WorkerAnswer, std::string> cases[] = {
      {passport_restore(runner, " --replace", false), no_code},
      {passport_restore(runner, std::string(81, 'c'), false), no_code},
      {threads_sync(runner, true, "-c"), no_code},
      {threads_sync(runner, true, "a_b"), no_code},
      {passport_agent(runner, "Codex", true), "That isn't a coding agent Korvi can connect."},
      {passport_chat_preview(runner, "1x", "-"), "That isn't a chat Korvi can show."},
      {passport_chat_preview(runner, "codex", "-x"), "That isn't a conversation."},
      {passport_continue(runner, scanner, "codex", "c", "gpt4", {}, {}), "That isn't an AI Korvi can open."},
      {passport_continue(runner, scanner, "codex", "c", {}, "/A.app", {}),
       "That app can't take chats from another app yet."},
      {passport_move_chats(runner, chooser, "/a", false, "a_b"), "That isn't a conversation."},
      {passport_t3_copy(runner, "/a/../b", false), "That isn't a folder."},
      {passport_open_in(runner, scanner, "/a", "/A.app"), "That app isn't on this computer's list."},
      {thread_app_remove(runner, "Signed:a"), "That isn't an app with your chats."},
      {thread_share(runner, "--all", "app", "read"), no_share},
      {thread_share(runner, "t", "-app", "read"), no_share},
      {thread_share(runner, "t", "app", "write"), no_share},
      {skills_import(runner, chooser, "-x"), "That isn't a skill name."},
      {skills_remove(runner, "-x"), "That isn't a skill name."},
      {connections_connect(runner, "http://a.example"), "That isn't a service Korvi can sign in to."},
      {connections_disconnect(runner, "--all"), "That isn't a connection on this machine."},
  };
  for (auto& [command, refusal] : cases) EXPECT_EQ(outcome(std::move(command)), refusal);
  EXPECT_FALSE(run(passport_settle(worker, "--all", true, {})));
  // None of the refusals above may have cost a worker run.
  EXPECT_TRUE(worker_runs().empty());
}

TEST_F(PassportCommands, ASettledFactIsFollowedByAProbe) {
  // The text is trimmed when a fact is accepted and left out when it is rejected.
  ASSERT_TRUE(run(passport_settle(worker, "f", true, " New words ")));
  ASSERT_TRUE(run(passport_settle(worker, "f", false, "ignored")));
  EXPECT_THAT(worker_runs(), testing::ElementsAre("passport accept f --text New words", "passport reject f"));
  script_worker("passport) exit 1;;");
  EXPECT_FALSE(run(passport_settle(worker, "f", true, {})));
  // Three settles but two statuses: the failed one publishes none.
  EXPECT_EQ(statuses.size(), 2);
}

TEST_F(PassportCommands, AFolderComesFromTheChooser) {
  // No folder is chosen yet, which counts as a cancelled dialog and not as a failure.
  EXPECT_EQ(outcome(passport_move_chats(runner, chooser, "/a", true, {})), R"({"cancelled":true})");
  EXPECT_EQ(outcome(skills_import(runner, chooser, {})), R"({"added":null})");
  chooser.choice = "/b";
  // The answer is the worker's own with the chosen folder added as "into".
  EXPECT_EQ(run(passport_move_chats(runner, chooser, "/a", true, "c-1"))->dump(),
            R"({"into":"/b","words":"passport|move|c-1|--from|/a|--into|/b|--copy"})");
  EXPECT_EQ(outcome(skills_import(runner, chooser, {})), "skills|import|/b");
}

TEST(MovingApps, NamesTheSourcesProcesses) {
  std::vector<LocalApp> apps(2);
  apps[0].bundle = "/A.app";
  apps[0].pids = {7, 8};
  apps[1].bundle = "/B.app";
  EXPECT_EQ(move_app_words(apps, "/A.app", "/B.app", false), refuse("That app can't take chats from another app yet."));
  apps[1].moves_in.emplace();
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(move_app_words(apps, "/A.app", "/B.app", true),
            (Words{"move-app", "count", "--from", "/A.app", "--in-app", "/B.app", "--pids", "7,8"}));
}

TEST_F(PassportCommands, AFolderThatDoesNotOpenIsAFailure) {
  // The sandbox has no xdg-open yet, so starting it fails.
  EXPECT_EQ(run(open_passport()), refuse("Couldn't open the passport folder: No such file or directory"));
  install_script("xdg-open", "exit 4");
  EXPECT_EQ(run(open_passport()), refuse("Couldn't open the passport folder: exit status: 4"));
  EXPECT_EQ(run(show_chat_index()), refuse("Couldn't show the folder."));

  ::setenv("APPDIR", "/mount", 1);
  ::setenv("GDK_BACKEND", "x11", 1);
  // The script succeeds only when it gets the passport folder, the folder exists and GDK_BACKEND
  // is empty. The variable is set above together with APPDIR, so the launch has to keep it from
  // the child.
  install_script("xdg-open", R"([ "$1" = "$KORVI_HOME/passport" ] && [ -d "$1" ] && [ -z "$GDK_BACKEND" ])");
  EXPECT_TRUE(run(open_passport()));
}

}  // namespace
}  // namespace korvi
