/*
 * Checks how command lines for AI tools are chosen and how they reach a terminal or the worker.
 * The fixture puts shell scripts on the PATH as terminals; each notes its call in `opened`, which
 * the tests compare with the exact lines expected. The tests of the worker's own sign-in also
 * script the worker and count status events to see whether a probe followed.
 */
#include "ai_tools/ai_tools.hpp"

#include "ai_tools/terminal.hpp"
#include "support/worker_sandbox.hpp"

namespace korvi {
namespace {

TEST(AiToolCommandLines, UseTheProgramPathOnlyWhenItIsPlainlyTheToolsOwn) {
  // This path has 1 + 1015 + 7 = 1023 bytes and is still used; the last entry of the list below
  // adds one slash, makes 1024 and falls back to the bare name.
  const auto longest = "/" + std::string(1015, 'a') + "/claude";
  EXPECT_EQ(cli_command("claude-code", CliKind::interactive, longest), "'" + longest + "'");
  // A quote inside the path closes the quoted part, is added escaped, and opens a new one.
  EXPECT_EQ(cli_command("claude-code", CliKind::login, "/opt/it's/claude"), R"('/opt/it'\''s/claude' auth login)");
  EXPECT_EQ(cli_command("grok", CliKind::login, "/é\u00a0€/cursor-agent"), "'/é\u00a0€/cursor-agent' login");
  for (const auto& path : Words{"", "/", "/a/claude/", "a/claude", "/a/claude-beta", "/a/codex", "/a\n/claude",
                                "/a\x7f/claude", "/a\u0085/claude", "/" + longest})
    EXPECT_EQ(cli_command("claude-code", CliKind::login, path), "claude auth login") << path;
}

TEST(AiToolCommandLines, InstallFromTheShippedAddresses) {
  const auto scripts = parse_record<Deployment>(read_file(KORVI_SOURCE_DIR "/packaging/deployment.json").value())
                           .value()
                           .install_scripts;
  for (const auto* runtime : {"claude-code", "codex", "grok", "devin", "mistral-vibe"})
    EXPECT_THAT(install_command(runtime, scripts).value_or(""), testing::HasSubstr(" " + scripts.at(runtime) + " | "));
  // Here the address comes before the flags, so the pattern of the loop above doesn't fit.
  EXPECT_EQ(install_command("cursor-agent", scripts), "curl " + scripts.at("cursor-agent") + " -fsS | bash");
  EXPECT_EQ(install_command("codex", {}), std::nullopt);
}

class AiToolsTest : public WorkerSandbox {
 protected:
  // A terminal that notes its name and arguments, and then does `rest`.
  void install_terminal(const std::string& name, const std::string& rest = "") const {
    // With IFS set to a bar, `$*` joins the arguments with bars, so the test sees where each one
    // ends. `rest` runs after the note, so a terminal that fails has still left its line.
    install_script(name, R"(IFS='|'; echo "${0##*/}|$*" >> "$HOME/opened"; )" + rest);
  }
  std::string opened() const { return read_file(home / "opened").value_or(""); }
  static std::string opening(const std::string& command, const std::string& terminal = "kitty") {
    return terminal + "|sh|-c|" + command + "; exec \"${SHELL:-sh}\"\n";
  }

  InstallScripts scripts;
  AiTools tools{worker, scripts};
};

TEST_F(AiToolsTest, PassesOverTerminalsThatAreMissingOrFail) {
  install_terminal("ptyxis", "exit 1");
  install_terminal("xfce4-terminal", "kill -9 $$");
  EXPECT_EQ(run(open_in_terminal(clock, "a b")),
            refuse("Couldn't open a terminal. Run `a b` yourself and this catches up."));

  fs::remove(home / "opened");
  install_terminal("kitty");
  install_terminal("xterm");
  EXPECT_TRUE(run(open_in_terminal(clock, "a b")));
  // ptyxis and xfce4-terminal fail, one by its exit code and one by a signal, and kitty takes
  // over. xterm leaves no line because nothing is tried after a success.
  EXPECT_EQ(opened(), opening("a b", "ptyxis|--") + opening("a b", "xfce4-terminal|-x") + opening("a b"));
}

TEST_F(AiToolsTest, ATerminalThatStaysUpIsOpenAndLivesOn) {
  install_terminal("kitty", R"(cd "$HOME"; while [ -d "$HOME" ] && [ ! -e go ]; do sleep 0.02; done; : > lived)");
  // The command runs as a task of its own, since it sleeps on a clock that this test has to move
  // by hand while it waits.
  auto answer = asio::co_spawn(tasks.loop(), open_in_terminal(clock, "codex"), asio::use_future);
  ASSERT_TRUE(run_until([&] { return clock.has_sleeper(2s); }));
  clock.advance(2s);
  ASSERT_TRUE(run_until([&] { return answer.wait_for(0s) == std::future_status::ready; }));
  EXPECT_TRUE(answer.get());
  // The script writes `lived` after it sees this file, which it can do only if it outlived the
  // answer.
  write_file(home / "go", "").value();
  EXPECT_TRUE(run_until([&] { return path_exists(home / "lived"); }));
}

TEST_F(AiToolsTest, EachCommandOpensItsLineOrSaysWhyNot) {
  install_terminal("kitty");
  status().runtimes = {{.id = "codex", .bin = "/usable/codex"}, {.id = "claude-code", .bin = "/usable/claude"}};
  const auto old = [](const char* id, std::optional<std::string> app = {}) {
    return Unusable{.id = id, .update_to = "9", .via_app = std::move(app)};
  };
  struct Case {
    Task<Result<>> (AiTools::*command)(std::string);
    std::string runtime;
    Result<std::string> line;
    Unusable unusable;
  };
  for (const auto& [command, runtime, line, unusable] : std::vector<Case>{
           {&AiTools::sign_in, "codex", "'/usable/codex' login"},
           {&AiTools::sign_in, "codex", "'/b/codex' login", {.id = "codex", .bin = "/b/codex", .via_app = "x"}},
           {&AiTools::sign_in, "codex", "codex login", old("codex")},
           {&AiTools::sign_in, "claude-code", "claude update", old("claude-code")},
           {&AiTools::sign_in, "mistral-vibe", "vibe --setup", old("mistral-vibe")},
           {&AiTools::sign_in, "codex", refuse("Update the ChatGPT app, then come back."), old("codex", "x")},
           {&AiTools::sign_in, "grok", refuse("There is no app to open for that one."), old("grok", "x")},
           {&AiTools::sign_in, "ollama", refuse("There is no sign-in command for that one.")},
           {&AiTools::sign_out, "claude-code", "'/usable/claude' auth logout"},
           {&AiTools::sign_out, "gemini", refuse("There is no sign-out command for that one.")},
           {&AiTools::ask, "codex", "'/usable/codex'"},
           {&AiTools::ask, "opencode", refuse("That AI can't be asked from here yet.")},
           {&AiTools::install_cli, "gemini", "npm install -g @google/gemini-cli"},
           {&AiTools::install_cli, "gemini; id", refuse("There is no install command for that one.")},
       }) {
    fs::remove(home / "opened");
    // Cases that name none leave an entry with an empty id here, which matches no runtime.
    status().unusable = {unusable};
    EXPECT_EQ(run((tools.*command)(runtime)), line ? Result<>() : refuse(line.error())) << runtime;
    EXPECT_EQ(opened(), line ? opening(*line) : "") << runtime;
  }
  EXPECT_THAT(worker_runs(), testing::IsEmpty());
}

TEST_F(AiToolsTest, TheWorkersFirstAnswerDecidesWhatFollowsItsSignIn) {
  install_terminal("kitty");
  script_worker("ai-signin) cat answer; exit 3;;");
  struct Case {
    std::string answer;
    bool terminal;
    std::size_t probes;
  };
  // The first case skips bytes that don't parse and an `ok` that is no boolean, takes the true,
  // and ignores the false after it. Both a worker that says it is unavailable and one that gives
  // no usable object lead to the terminal.
  for (const auto& [answer, terminal, probes] : std::vector<Case>{
           {"\xff\n{\"ok\":1}\n {\"ok\":true}\r\n{\"ok\":false}", false, 1},
           {"{\"ok\":false}\n{\"ok\":true}", false, 0},
           {R"({"ok":false,"unavailable":true})", true, 0},
           {"[true]", true, 0},
       }) {
    fs::remove(home / "opened");
    statuses.clear();
    write_file(home / "answer", answer).value();
    EXPECT_TRUE(run(tools.sign_in("mistral-vibe")));
    tasks.loop().run();
    EXPECT_EQ(opened(), terminal ? opening("vibe --setup") : "") << answer;
    EXPECT_EQ(statuses.size(), probes) << answer;
  }
  EXPECT_THAT(worker_runs(), testing::Each("ai-signin --runtime mistral-vibe"));
}

TEST_F(AiToolsTest, ANewerSignInKillsTheOlderWhichOpensNoTerminal) {
  install_terminal("kitty");
  // The first run leaves a file and waits; the second finds the file and answers, so the single
  // status event below comes from the newer one.
  script_worker(R"(ai-signin) [ -e first ] || { : > first; stay; }; echo '{"ok":true}';;)");
  EXPECT_TRUE(run(tools.sign_in("mistral-vibe")));
  ASSERT_TRUE(run_until([&] { return path_exists(home / "first"); }));
  EXPECT_TRUE(run(tools.sign_in("mistral-vibe")));
  tasks.loop().run();  // ends only when both children have
  EXPECT_EQ(statuses.size(), 1);
  EXPECT_EQ(opened(), "");
}

}  // namespace
}  // namespace korvi
