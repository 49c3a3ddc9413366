#include "local_apps/scan.hpp"

#include <future>

#include "base/process.hpp"
#include "local_apps/grouping.hpp"
#include "support/sandbox.hpp"

namespace korvi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string session_id(int number) { return fmt::format("00000000-0000-0000-0000-{:012}", number); }

std::vector<std::string> names_of(const std::vector<LocalApp>& apps) {
  std::vector<std::string> names;
  for (const auto& app : apps) names.push_back(app.name);
  return names;
}

// Real processes under the real `ps`, narrowed to the test's own. Linux has no bundles, so their lines are added.
class LocalAppScan : public Sandbox {
 protected:
  LocalAppScan() {
    fs::create_directory(korvi_home);
    install_system_program("grep");
    install_system_program("cat");
    add_line("pids", "none");
    install_script("ps", fmt::format(R"(cd {}
      /bin/ps "$@" | grep -f pids
      case "$*" in *ppid*) cat table ;; -E*) cat environments ;; esac)",
                                     root.native()));
  }

  static void put(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    write_file(file, content).value();
  }

  void add_line(const char* file, const std::string& line) {
    put(root / file, read_file(root / file).value_or("") + line + "\n");
  }

  // A shell under another name, which prepares itself and then waits for input.
  ProcessId start(const std::string& name, const std::string& prepare = "cd", std::vector<std::string> words = {}) {
    const auto program = root / "bin" / name;
    if (!path_exists(program)) fs::create_symlink("/bin/sh", program);
    const auto ready = root / fmt::format("ready-{}", children.size());
    words.insert(words.begin(), {"-c", fmt::format("{}; : >{}; read line", prepare, ready.native())});
    const Command command{.program = program, .arguments = words, .input = Stream::pipe, .on_drop = OnDrop::kill};
    const auto pid = children.emplace_back(Child::start(tasks.executor(), command).value()).id();
    EXPECT_TRUE(run_until([&] { return path_exists(ready); }));
    add_line("pids", fmt::format("^ *{} ", pid));
    return pid;
  }

  std::string install(const std::string& name) {
    fs::create_directories(root / (name + ".app"));
    return root / (name + ".app");
  }

  void move_inside(const std::string& app, ProcessId pid, const std::string& name) {
    const auto parent = pid + 10'000'000;
    add_line("table", fmt::format("{0} {1} {2}\n{1} 1 {3}/Contents/MacOS/Main", pid, parent, name, install(app)));
  }

  ProcessId start_inside(const std::string& app, const std::string& name, const std::string& prepare = "cd",
                         std::vector<std::string> words = {}) {
    const auto pid = start(name, prepare, std::move(words));
    move_inside(app, pid, name);
    return pid;
  }

  void give_claude_session(ProcessId pid, const std::string& id) {
    put(home / fmt::format(".claude/sessions/{}.json", pid), Json{{"sessionId", id}}.dump());
  }

  // The shell text that opens the file on a descriptor. A higher number is a newer file.
  std::string open_rollout(int number, const std::string& folder, const std::string& name = "rollout-2025-{}.jsonl") {
    const auto file = home / ".codex/sessions/2025" / fmt::format(fmt::runtime(name), session_id(number));
    put(file, Json{{"payload", {{"timestamp", "2025-03-04T05:06:07Z"}, {"cwd", folder}}}}.dump() + "\n{broken");
    fs::last_write_time(file, fs::file_time_type::clock::now() + number * 1h);
    return fmt::format("exec {}<{}; ", number, file.native());
  }

  std::vector<LocalApp> scan() { return run(scanner.scan_local_apps()); }
  std::string stored(const char* name) { return read_file(korvi_home / name).value_or("missing"); }

  LocalAppScanner scanner{tasks};
  std::vector<Child> children;
};

TEST_F(LocalAppScan, FindsAgentsByNameAndByNodeScript) {
  fs::create_directory(home / "a");
  fs::create_directory(home / "b");
  const std::vector agents{start("claude", "cd ~/b"), start("codex", "cd ~/a"),
                           start("node", "cd ~/b", {"/lib/@anthropic-ai/claude-code/cli.js"}),
                           start("node", "cd /", {"/lib/@openai/codex/bin/codex.js"})};
  for (const auto* name : {"codex-cli", "Codex", "node"}) start(name);
  start("bun", "cd", {"/lib/@anthropic-ai/claude-code/cli.js"});
  add_line("table", fmt::format("bad line\n-1 1 codex\n20000000 {} codex", agents[0]));  // the last is nested

  const auto apps = scan();
  EXPECT_EQ(write_json(apps), R"([{"name":"Other","bundle":null,"icon":null,"sessions":{"claude-code":2,"codex":2},)"
                              R"("folders":["~/b","~/a"],"open":true,"movesIn":null,"movesOut":true,"chats":[]}])");
  EXPECT_THAT(apps.at(0).pids, testing::UnorderedElementsAreArray(agents));
  EXPECT_EQ(stored("app-chats.json"), "missing");
}

TEST_F(LocalAppScan, TouchesNoFileWithoutPs) {
  fs::remove(root / "bin/ps");
  put(korvi_home / "local-apps.json", "broken");
  EXPECT_THAT(scan(), IsEmpty());
  EXPECT_EQ(stored("local-apps.json"), "broken");
}

TEST_F(LocalAppScan, OrdersTheAppsAndLeavesOutOurOwnAgents) {
  for (const auto* app : {"Zed", "Zed", "T3 Code", "Korvi", "Term"}) start_inside(app, "claude");
  for (int count = 0; count < 3; ++count) start("codex");
  install_script("plutil", R"(echo run >>"$HOME/runs"; echo '["public.unix-executable"]'
    case "$5" in */Term.app/Contents/Info.plist) ;; *) exit 1 ;; esac)");
  put(korvi_home / "local-apps.json",
      Json::array({Json::array({"Rex", install("Rex")}), Json::array({"Gone", "/gone.app"}),
                   Json::array({"Idle", install("Idle")})})
          .dump());
  add_line("table", fmt::format("20000000 1 {}/Contents/MacOS/Idle", install("Idle")));

  scan();
  std::vector<std::string> rows;
  for (const auto& app : scan())
    rows.push_back(fmt::format("{} {} {} {}", app.name, app.open, write_json(app.moves_in), app.moves_out));
  EXPECT_THAT(rows, ElementsAre("Zed true null true", R"(T3 Code true "threads" true)", R"(Term true "windows" true)",
                                "Idle true null false", R"(Rex false "splits" true)", "Other true null true"));
  EXPECT_EQ(read_file(home / "runs"), "run\nrun\nrun\n");
  EXPECT_FALSE(stored("local-apps.json").contains("Gone"));
}

TEST_F(LocalAppScan, FindsAHostByItsIdentifierOnce) {
  add_line("environments", fmt::format("{} claude __CFBundleIdentifier=com.foo", start("claude")));
  add_line("environments", fmt::format("{} codex X_BUNDLE_ID=com.unknown", start("codex")));
  install_script("mdfind", R"(echo run >>"$HOME/runs"; [ "$1" = "kMDItemCFBundleIdentifier == 'com.foo'" ] &&
    printf '/A.app\n/Applications/x\n/Applications/B/Foo.app\n/Applications/Foo.app\r\n/Applications/Bar.app\n')");
  scan();
  const auto apps = scan();
  ASSERT_THAT(names_of(apps), ElementsAre("Foo", "Other"));
  EXPECT_EQ(apps[0].bundle, "/Applications/Foo.app");
  EXPECT_EQ(read_file(home / "runs"), "run\nrun\n");
}

TEST_F(LocalAppScan, GivesCodexSessionsToTheirApps) {
  start_inside("Holder", "codex",
               open_rollout(3, "/") + open_rollout(4, "/", "rollout-{}.json") +
                   open_rollout(5, "/", "other-one-{}.jsonl") + "cd /");
  start_inside("Fresh", "codex");
  start_inside("Resumer", "codex", "cd", {"resume", session_id(6)});
  start(
      "codex",
      open_rollout(6, "/elsewhere") + open_rollout(7, home) + open_rollout(8, home) + open_rollout(9, "/nobody") + "cd",
      {"app-server"});

  std::map<std::string, SessionIds> chats;
  for (const auto& app : scan()) chats[app.name] = app.chats;
  EXPECT_THAT(chats["Holder"], ElementsAre(session_id(3)));
  EXPECT_THAT(chats["Resumer"], ElementsAre(session_id(6)));
  EXPECT_THAT(chats["Fresh"], ElementsAre(session_id(8)));
}

TEST_F(LocalAppScan, PutsLiveChatsBeforeStoredOnesAndWritesOnlyChanges) {
  give_claude_session(start_inside("cmux", "claude"), "c");
  const auto layout = home / "Library/Application Support/cmux/session-com.cmuxterm.app.json";
  put(layout, R"({"panes":[{"agent":{"kind":"claude","sessionId":"d"}},{"agent":{"kind":"codex","sessionId":"x"}},
                           {"inner":{"agent":{"kind":"claude","sessionId":"d"}}}]})");
  SessionIds earlier{"a", "b", "c"};
  for (int number = 0; number < 2'500; ++number) earlier.push_back(std::to_string(number));
  const auto file = korvi_home / "app-chats.json";
  put(file, Json{{install("cmux"), earlier}, {"/Old.app", SessionIds{"z"}}}.dump());

  const auto app = scan().at(0);
  EXPECT_THAT(app.layout, ElementsAre("d"));
  ASSERT_EQ(app.chats.size(), 2'000U);
  EXPECT_THAT(std::span(app.chats).first(5), ElementsAre("c", "d", "a", "b", "0"));
  EXPECT_EQ(parse_json(stored("app-chats.json")).value(),
            (Json{{install("cmux"), app.chats}, {"/Old.app", SessionIds{"z"}}}));

  const auto padded = stored("app-chats.json") + " ";
  put(file, padded);
  const auto saved = fs::last_write_time(layout);
  put(layout, R"({"agent":{"kind":"claude","sessionId":"e"}})");
  fs::last_write_time(layout, saved);
  scan();
  EXPECT_EQ(stored("app-chats.json"), padded);
  fs::last_write_time(layout, saved + 1s);
  EXPECT_THAT(scan().at(0).layout, ElementsAre("e"));
}

TEST_F(LocalAppScan, ReplacesAMalformedAppList) {
  start_inside("Foo", "claude");
  put(korvi_home / "local-apps.json", R"([["Root","/"],["a","b","c"]])");
  EXPECT_THAT(names_of(scan()), ElementsAre("Foo"));
  EXPECT_EQ(stored("local-apps.json"), fmt::format(R"([["Foo","{}"]])", install("Foo")));
}

TEST_F(LocalAppScan, ScansSideBySideLoseNoHistory) {
  // Each scan meets an app of its own, with a chat of its own.
  install_script("ps", R"(case "$*" in *ppid*) ;; *) exit ;; esac
    /bin/mkdir -p ~/$$.app ~/.claude/sessions; echo "{\"sessionId\":\"$$\"}" >~/.claude/sessions/$$.json
    echo "$$ 2 claude"; echo "2 1 $HOME/$$.app/Contents/MacOS/Main")");
  std::array<std::future<std::vector<LocalApp>>, 16> scans;
  for (auto& one : scans) one = std::async(std::launch::async, [&] { return scanner.scan_blocking(); });
  for (auto& one : scans) one.get();

  const auto apps = scan();
  EXPECT_EQ(apps.size(), scans.size() + 1);
  for (const auto& app : apps) EXPECT_THAT(app.chats, ElementsAre(app.name));
}

TEST_F(LocalAppScan, ReadsAClaudeSession) {
  ::setenv("CLAUDE_CONFIG_DIR", (root / "claude").c_str(), 1);
  const std::pair<std::string, std::string> cases[] = {
      {R"({"sessionId":"a-1","startedAt":5})", "a-1 5"},          {R"({"sessionId":"a","startedAt":1.5e12})", "a null"},
      {R"({"sessionId":"a","startedAt":-5})", "a null"},          {R"({"sessionId":"a_1"})", "none"},
      {Json{{"sessionId", std::string(65, 'a')}}.dump(), "none"}, {"[]", "none"}};
  for (const auto& [content, expected] : cases) {
    put(root / "claude/sessions/7.json", content);
    const auto session = read_claude_session(7);
    EXPECT_EQ(session ? session->id + " " + write_json(session->started) : "none", expected) << content;
  }
}

TEST(LocalAppRules, AncestorsEndAtALoopOrAGap) {
  const ProcessTable table{{2, {3, "/Own.app/Contents/MacOS/x"}},
                           {3, {2, "/E.app.app/Contents/Frameworks/Inner.app/Contents/MacOS/x"}},
                           {4, {9, ""}}};
  EXPECT_THAT(ancestors_of(table, 2), ElementsAre(3, 2));
  EXPECT_THAT(ancestors_of(table, 4), ElementsAre(9));
  EXPECT_EQ(host_from_ancestors(table, 2), (HostApp{"E", "/E.app.app"}));
  EXPECT_EQ(host_from_ancestors(table, 4), std::nullopt);
}

TEST(LocalAppRules, BundleIdentifiers) {
  const std::pair<const char*, const char*> cases[] = {
      {"x A_BUNDLE_ID=a.a B_BUNDLE_ID=b.b", "a.a"},
      {"A_BUNDLE_ID=a.a __CFBundleIdentifier=b.b __CFBundleIdentifier=c.c D_BUNDLE_ID=d.d", "c.c"},
      {"a_BUNDLE_ID=a.a A_BUNDLE_ID=plain A_BUNDLE_ID=a/b.c __CFBundleIdentifier=a.b'", "none"}};
  for (const auto& [line, expected] : cases) EXPECT_EQ(bundle_id_in(line).value_or("none"), expected) << line;
}

TEST(LocalAppRules, CodexStarts) {
  constexpr std::uint64_t now = 200'000;
  const auto ago = [](std::uint64_t seconds) { return CodexStart{(now - seconds) * 1'000}; };
  const std::pair<std::string, std::optional<CodexStart>> cases[] = {
      {"05:07 codex", ago(307)},
      {"2-01:02:03", ago(176'523)},
      {"x-05:07 codex resume", ago(307)},
      {"9-00:00:00 codex " + session_id(1), ago(now)},
      {fmt::format("00:00 codex resume --all {} {}", session_id(1), session_id(2)),
       CodexStart{now * 1'000, session_id(1)}},
      {"05: codex", std::nullopt},
      {"05:07 codex exec", std::nullopt},
      {"05:07 codex app-server", std::nullopt}};
  for (const auto& [line, expected] : cases) EXPECT_EQ(read_codex_start(line, now), expected) << line;
}

TEST(LocalAppRules, SessionTimes) {
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {{"2025-03-04T05:06:07.890Z", 1'741'064'767'890},
                                                                       {"2025-03-04T05:06:07+02:00", 1'741'064'767'000},
                                                                       {"2024-15-04T05:06:07", 1'741'064'767'000},
                                                                       {"1969-12-31T23:59:59Z", std::nullopt},
                                                                       {"2025-03-04T05:06:0", std::nullopt},
                                                                       {"2025-03-xxT05:06:07Z", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(parse_session_time(text), expected) << text;
}

TEST(LocalAppRules, ASessionGoesToTheProcessThatStartedLastBeforeIt) {
  const auto pick = [](std::uint64_t first, std::uint64_t second, const char* second_app = "B") {
    const auto picked = pick_session_by_start({.started = 1'000'000},
                                              {{.app = "A", .started = first}, {.app = second_app, .started = second}});
    return picked ? picked->app : "none";
  };
  EXPECT_EQ(pick(400'000, 1'001'001), "none");
  EXPECT_EQ(pick(400'001, 0), "A");
  EXPECT_EQ(pick(1'001'000, 999'000), "A");
  EXPECT_EQ(pick(999'000, 999'000), "B");
  EXPECT_EQ(pick(0, 0, "A"), "A");
}

TEST(LocalAppRules, ShortFolders) {
  EXPECT_EQ(short_folder("/home/ann", "/home/ann"), "~");
  EXPECT_EQ(short_folder("/home/anna/x", "/home/ann"), "/home/anna/x");
  EXPECT_EQ(short_folder("/tmp", ""), "/tmp");
}

}  // namespace
}  // namespace korvi
