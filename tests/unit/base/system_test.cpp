// The environment, files and child processes.
#include <fcntl.h>

#include <csignal>

#include "base/process.hpp"
#include "support/sandbox.hpp"

namespace korvi {
namespace {

using System = Sandbox;

Command shell(std::string script) { return build_command("/bin/sh", {"-c", std::move(script)}); }

TEST_F(System, FindsTheHomeFolder) {
  ::setenv("KORVI_HOME", "", 1);
  // A variable that is set but empty is taken as it stands.
  EXPECT_EQ(home_dir(), "");
  ::setenv("KORVI_HOME", "\xFF", 1);
  // A value that isn't UTF-8 counts as unset, so the folder under HOME is used.
  EXPECT_EQ(home_dir(), home / ".korvi");
  ::unsetenv("HOME");
  EXPECT_EQ(home_dir(), ".korvi");
}

TEST_F(System, KeepsAnAppImageOutOfChildren) {
  ::setenv("GDK_BACKEND", "x11", 1);
  ::setenv("MIXED", "/usr/bin::/m/lib:/m", 1);
  ::setenv("INSIDE", "/m/lib", 1);
  ::setenv("ALIKE", "/mx/bin::/bin", 1);
  ::setenv("OWD", "/m/here", 1);
  // Without APPDIR there is nothing to remove, so the environment stays as it is.
  EXPECT_EQ(clean_child_env(), ChildEnv{});

  ::setenv("APPDIR", "/m//", 1);
  // The slashes at the end of APPDIR don't matter. MIXED loses its entries under /m and its empty
  // one, and INSIDE, with nothing left, is unset. ALIKE only begins with the same letters, so it
  // keeps even its empty entry, and OWD and APPDIR stay although they point inside.
  const auto seen = run(run_command(shell("echo ${GDK_BACKEND-gone} $MIXED ${INSIDE-gone} $ALIKE $OWD $APPDIR")));
  EXPECT_EQ(seen->output, "gone /usr/bin gone /mx/bin::/bin /m/here /m//\n");
}

TEST_F(System, ReplacesAFileWholeOrNotAtAll) {
  const auto path = home / "rules.json";
  write_file(path, "old").value();
  ASSERT_TRUE(replace_file(path, "new", 0600));
  EXPECT_EQ(read_file(path), "new");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  EXPECT_EQ(replace_file(home / "missing/file", "").error().step, ReplaceFailure::Step::write);
  fs::create_directory(home / "folder");
  // A file can't be renamed over a folder, so this gets past the writing and fails one step later.
  EXPECT_EQ(replace_file(home / "folder", "").error().step, ReplaceFailure::Step::rename);
  // Only rules.json and the folder are left, so the failed attempts have removed their temporary
  // files.
  EXPECT_EQ(std::distance(fs::directory_iterator(home), {}), 2);
}

TEST_F(System, CreatesOnlyAFileThatIsNotThere) {
  const auto target = home / "target";
  write_file(target, "theirs").value();
  fs::create_symlink(target, home / "link");
  fs::create_symlink(home / "nowhere", home / "dangling");
  // A link counts as something that is there, even if it leads nowhere; following it would write
  // to a place the caller didn't name.
  for (const auto* name : {"link", "dangling", "target"})
    EXPECT_EQ(create_file(home / name, "ours"), system_failure(EEXIST)) << name;
  EXPECT_EQ(read_file(target), "theirs");
  EXPECT_FALSE(path_exists(home / "nowhere"));

  ASSERT_TRUE(create_file(home / "new", "ours"));
  EXPECT_EQ(read_file(home / "new"), "ours");
}

TEST_F(System, CollectsBothOutputsAndTheEnding) {
  // More than a pipe holds, on the stream that is read second.
  const auto large = run(run_command(shell("printf '%200000s' >&2; printf 'a\\377'; exit 9"))).value();
  EXPECT_EQ(large.errors.size(), 200'000);
  EXPECT_EQ(large.output, "a�");
  EXPECT_EQ(large.status.describe(), "exit status: 9");

  EXPECT_EQ(run(run_command(shell("kill -KILL $$")))->status.describe(), "signal: 9 (SIGKILL)");
  EXPECT_EQ(run(run_command(build_command("sh"))).error(), std::errc::no_such_file_or_directory);
  // Arguments are passed on as C strings, so this script would be cut after "a"; it is refused
  // instead.
  EXPECT_EQ(run(run_command(shell(std::string("a\0b", 3)))).error(), std::errc::invalid_argument);

  install_script("greet", "echo \"hello $1\"");
  // No shell comes between, so `$x y` arrives unexpanded and as one argument.
  EXPECT_EQ(run(tasks.blocking([] { return build_std_command("greet", {"$x y"}).run(); }))->output, "hello $x y\n");
}

TEST_F(System, GivesChildrenNoneOfOurDescriptorsOrIgnoredSignals) {
  // Opened without O_CLOEXEC, so a child would inherit this descriptor if nothing were done about
  // it.
  const int leaky = ::open("/dev/null", O_RDONLY);
  EXPECT_FALSE(run(run_command(shell(fmt::format("test -e /proc/$$/fd/{}", leaky))))->status.success());
  ::close(leaky);
  // An ignored signal stays ignored across exec. A child that had inherited this for SIGPIPE would
  // survive its own kill and end normally.
  EXPECT_EQ(run(run_command(shell("kill -PIPE $$")))->status.signal, SIGPIPE);
}

TEST_F(System, TalksToAChildByLines) {
  auto command = build_command("/bin/cat");
  command.input = command.output = Stream::pipe;
  auto child = Child::start(tasks.executor(), command).value();
  LineReader reader(std::move(child.output));

  const std::string long_line(20'000, 'x');
  // All of this is written before anything is read, which works because it fits into the pipes. A
  // much longer text would block `cat` and then this write.
  ASSERT_TRUE(run(write_all(child.input, "one\r\n\n" + long_line + "\nlast")));
  for (const auto& line : {std::string("one"), std::string(), long_line}) EXPECT_EQ(run(reader.next()), line);
  child.input.close();
  // "last" has no newline, so it can only be handed over once `cat` ends and closes its output.
  EXPECT_EQ(run(reader.next()), "last");
  EXPECT_EQ(run(reader.next()), std::nullopt);
  EXPECT_TRUE(run(child.wait()).success());
}

TEST_F(System, KillsAndReapsAChildThatRanOutOfTime) {
  // `exec` makes the sleep take over the shell's process id, so the number in the file belongs to
  // the process that has to die.
  auto command = shell("echo $$ > $HOME/id; exec /bin/sleep 600");
  command.on_drop = OnDrop::kill;
  auto outcome = asio::co_spawn(tasks.loop(), within(clock, 60s, run_command(command)), asio::use_future);
  // The newline shows that the number has been written completely.
  ASSERT_TRUE(run_until([&] { return read_file(home / "id").value_or("").ends_with('\n'); }));
  const auto process = "/proc/" + std::to_string(std::stoi(*read_file(home / "id")));

  clock.advance(60s);
  // A killed process keeps its folder in /proc until its parent has waited for it, so this checks
  // the reaping too.
  ASSERT_TRUE(run_until([&] { return !path_exists(process); }));
  EXPECT_FALSE(outcome.get().has_value());
}

}  // namespace
}  // namespace korvi
