/*
 * Checks the approval server over its Unix socket. A test writes a JSON line on a connection, the
 * approver emits it to the panel's listener, the test answers by id, and the reply comes back on
 * the same connection, which then closes. Client and server mostly share one loop and thread, so
 * nothing moves unless the test runs the loop; the mass test puts its clients in a second process.
 */
#include "approver/approver.hpp"

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

#include "approver/socket.hpp"
#include "support/fakes.hpp"
#include "support/sandbox.hpp"

namespace korvi {
namespace {

struct Approvals : Sandbox {
  // Polling takes the task as far as its first wait, by which time the socket is listening and
  // `send` can connect.
  void serve() {
    tasks.spawn(approver.serve_approvals());
    tasks.loop().poll();
  }

  Pipe send(std::string bytes) {
    asio::local::stream_protocol::socket socket(tasks.loop());
    socket.connect(path.string());
    Pipe pipe(tasks.executor(), socket.release());
    (void)run(write_all(pipe, std::move(bytes)));
    return pipe;
  }

  // Sends a request and waits until the panel has it.
  Pipe ask(const std::string& id) {
    // Counted before sending, or a request shown during the send would be missed and the wait
    // would run out.
    const auto before = shown.size();
    auto pipe = send(request(id));
    EXPECT_TRUE(run_until([&] { return shown.size() > before; }));
    return pipe;
  }

  // `Pick` with a capital isn't the word `pick`, so the request counts as a tool's, and the number
  // for `app` is read as empty text.
  static std::string request(const std::string& id, const std::string& kind = "Pick") {
    return Json{{"approvalId", id}, {"tool", "Bash"}, {"kind", kind}, {"app", 7}}.dump() + "\n";
  }

  // Reads to the end of the stream, so it returns once the server has closed the connection; a
  // read error becomes an empty string.
  std::string reply(Pipe pipe) { return run(read_all(pipe)).value_or(""); }

  fs::path path = korvi_home / "approver.sock";
  Events events;
  Heard shown{events, "korvi://approval"};
  Heard gone{events, "korvi://approval-gone"};
  FakeMainWindow window;
  FakeFolderChooser chooser;
  Notices notices;
  Approver approver{tasks, clock, events, window, chooser, notices};
};

constexpr auto denied =
    R"({"approvalId":"a","decision":"deny","folder":false,"reason":"Declined in the Korvi app.","remember":false})"
    "\n";

TEST_F(Approvals, EachRequestGetsItsOwnFirstAnswer) {
  serve();
  auto first = ask("a");
  auto second = ask("b");
  EXPECT_EQ(shown[0],
            R"({"approvalId":"a","runId":"","tool":"Bash","input":null,"cwd":"","kind":"tool","app":""})"_json);
  EXPECT_EQ(window.times_shown, 2);

  approver.answer_approval("b", "allow", true, std::nullopt);
  // `Allow` isn't exactly `allow`, so it denies, and the flags set with it are dropped. The answer
  // after it comes too late to change that.
  approver.answer_approval("a", "Allow", true, true);
  approver.answer_approval("a", "allow", true, true);
  EXPECT_EQ(reply(std::move(first)), denied);
  EXPECT_EQ(
      reply(std::move(second)),
      R"({"approvalId":"b","decision":"allow","folder":false,"reason":"Approved in the Korvi app.","remember":true})"
      "\n");
  EXPECT_THAT(gone, testing::UnorderedElementsAre("a", "b"));
}

// A process of its own that asks all at once, each request on a connection of its own, and then writes down every
// reply, one line each, in the order of the requests.
pid_t ask_at_once(const fs::path& socket_path, int count, const fs::path& replies) {
  const pid_t asker = ::fork();
  // From here on the child must leave through _exit, so that it neither runs the rest of the tests
  // nor deletes the sandbox. Its exit codes 2, 3 and 4 tell a failed connect, write and file
  // apart.
  if (asker != 0) return asker;
  sockaddr_un address{.sun_family = AF_UNIX};
  socket_path.native().copy(address.sun_path, sizeof address.sun_path - 1);
  std::vector<int> connections;
  for (int index = 0; index < count; ++index) {
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ::_exit(2);
    const auto line = Json{{"approvalId", fmt::format("r{}", index)}, {"tool", "Bash"}, {"input", index}}.dump() + "\n";
    if (::write(connection, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(3);
    connections.push_back(connection);
  }
  std::string all;
  for (const int connection : connections) {
    std::array<char, 512> buffer{};
    ssize_t got = 0;
    while ((got = ::read(connection, buffer.data(), buffer.size())) > 0) all.append(buffer.data(), got);
    // A connection without a reply still adds an empty line, which keeps the later replies on
    // their own lines.
    if (!all.ends_with('\n')) all += '\n';
  }
  ::_exit(write_file(replies, all) ? 0 : 4);
}

TEST_F(Approvals, AThousandAtOnceEachGetTheirOwnAnswer) {
  constexpr int count = 1'000;
  serve();
  const auto replies = root / "replies";
  const auto asker = ask_at_once(path, count, replies);
  ASSERT_GT(asker, 0);
  ASSERT_TRUE(run_until([&] { return shown.size() == count; }));

  std::set<std::string> ids;
  for (const auto& request : shown) ids.insert(request["approvalId"]);
  ASSERT_EQ(ids.size(), count);
  // Answered in another order than they came, each in a way of its own.
  std::string expected;
  for (int index = 0; index < count; ++index) {
    const auto id = fmt::format("r{}", index);
    const bool allowed = index % 3 == 0;
    const bool remember = index % 2 == 0;
    const bool folder = index % 5 == 0;
    // Flags survive only an allowing answer. Index 6 is allowed and remembered, without the
    // folder; index 10 asks for both but is denied, since 10 % 3 is 1, and gets neither.
    expected += Json{{"approvalId", id},
                     {"decision", allowed ? "allow" : "deny"},
                     {"folder", allowed && folder},
                     {"reason", allowed ? "Approved in the Korvi app." : "Declined in the Korvi app."},
                     {"remember", allowed && remember}}
                    .dump() +
                "\n";
  }
  for (int index = count - 1; index >= 0; --index) {
    const auto decision = index % 3 == 0 ? "allow" : index % 3 == 1 ? "deny" : "maybe";
    approver.answer_approval(fmt::format("r{}", index), decision, index % 2 == 0, index % 5 == 0);
  }
  int ended = 0;
  // Polled without blocking, because the replies the child waits for are written by this same
  // loop.
  ASSERT_TRUE(run_until([&] { return ::waitpid(asker, &ended, WNOHANG) == asker; }));
  ASSERT_TRUE(WIFEXITED(ended) && WEXITSTATUS(ended) == 0) << ended;
  EXPECT_EQ(read_file(replies).value(), expected);
  EXPECT_EQ(gone.size(), count);
}

TEST_F(Approvals, ASecondRequestUnderAWaitingIdIsDeniedUnseen) {
  serve();
  auto first = ask("a");
  EXPECT_EQ(reply(send(request("a"))),
            R"({"approvalId":"a","decision":"deny","folder":false,)"
            R"("reason":"Another request with this id is still waiting for an answer in the Korvi app.",)"
            R"("remember":false})"
            "\n");
  // The refused request must not touch the first, which still waits under that id and can be
  // answered.
  EXPECT_TRUE(shown.size() == 1 && gone.empty());
  approver.answer_approval("a", "allow", {}, {});
  EXPECT_THAT(reply(std::move(first)), testing::HasSubstr(R"("decision":"allow")"));
}

TEST_F(Approvals, ANewListenerHearsWhatStillWaits) {
  serve();
  const auto waiting = ask("a");
  // Closing ends this request, and further bytes after the line end the next one; both are
  // announced as gone, which leaves one waiting for the new listener.
  ask("hangs up").close();
  auto rewritten = ask("writes again");
  ASSERT_TRUE(run(write_all(rewritten, "\n")));
  EXPECT_EQ(reply(std::move(rewritten)), "");
  ASSERT_TRUE(run_until([&] { return gone.size() == 2; }));

  const Heard reloaded(events, "korvi://approval");
  tasks.loop().poll();
  EXPECT_EQ(reloaded, std::vector{shown[0]});
}

TEST_F(Approvals, BadLinesGetNoReplyAndHoldNobodyUp) {
  serve();
  const auto half = send(R"({"approvalId":"half)");
  const std::string head = R"({"approvalId":"x","tool":"Bash","input":)";
  // In turn: no JSON, no object, a missing tool, invalid UTF-8, 100,000 nested brackets, and 33
  // MiB of padding. The line further down, with 100,000 plain characters, passes.
  for (const auto& line :
       {std::string("junk"), std::string("[]"), std::string(R"({"approvalId":"x","kind":"pick"})"), head + "\"\xFF\"}",
        head + std::string(100'000, '['), head + std::string(33 << 20, ' ') + "1}"})
    EXPECT_EQ(reply(send(line + "\n")), "");
  EXPECT_TRUE(shown.empty());

  const auto large = send(head + '"' + std::string(100'000, 'x') + "\"}\n");
  EXPECT_TRUE(run_until([&] { return shown.size() == 1; }));
}

TEST_F(Approvals, APickGoesToTheChooserAlone) {
  serve();
  const std::pair<Result<std::optional<std::string>>, const char*> cases[] = {
      {"/work", R"({"approvalId":"p","decision":"allow","path":"/work","reason":"Chosen on the machine."})"},
      {std::nullopt, R"({"approvalId":"p","decision":"deny","reason":"No folder was chosen."})"},
      {refuse("Not that."), R"({"approvalId":"p","decision":"deny","reason":"Not that."})"},
  };
  for (const auto& [choice, line] : cases) {
    chooser.choice = choice;
    EXPECT_EQ(reply(send(request("p", "pick"))), std::string(line) + "\n");
  }
  EXPECT_TRUE(shown.empty() && window.times_shown == 0);
}

TEST_F(Approvals, WithNoticesTheWindowComesOnlyAsAReminder) {
  notices.notice_permission = NoticePermission::granted;
  serve();
  const auto waiting = ask("a");
  // The reminder's sleep has to exist before the clock moves, or its 30 s would count from the
  // later time.
  ASSERT_TRUE(run_until([&] { return clock.has_sleeper(30s); }));
  EXPECT_EQ(window.times_shown, 0);
  clock.advance(30s);
  EXPECT_TRUE(run_until([&] { return window.times_shown == 1; }));
}

TEST_F(Approvals, AFailedAcceptIsTriedAgainAfterAPause) {
  // UBSan needs descriptors for its first look at the clock's type: the reminder's timer gets that done in time.
  notices.notice_permission = NoticePermission::granted;
  serve();
  const auto served = ask("a");
  // Connected and written before the limit falls, as the client needs a descriptor too. The loop
  // isn't running, so the connection waits unaccepted.
  asio::local::stream_protocol::socket late(tasks.loop());
  late.connect(path.string());
  asio::write(late, asio::buffer(request("b")));

  rlimit usual{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &usual), 0);
  // A soft limit of 0 stops new descriptors while open ones keep working; the hard limit stays, so
  // the usual one can be set again.
  const rlimit no_descriptors{.rlim_cur = 0, .rlim_max = usual.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &no_descriptors), 0);
  tasks.loop().poll();
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &usual), 0);

  ASSERT_TRUE(clock.has_sleeper(100ms));
  clock.advance(100ms);
  EXPECT_TRUE(run_until([&] { return shown.size() == 2; }));
}

TEST_F(Approvals, TheSocketIsPrivateAndReplacesOnlyASocket) {
  ASSERT_TRUE(listen_privately(path));
  ASSERT_TRUE(listen_privately(path));
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  write_file(home / "notes", "kept").value();
  // A plain file must survive. A name of 108 characters is too long for a socket address, whose
  // path field holds 108 bytes in all on Linux.
  for (const auto& unfit : {home / "notes", home / std::string(108, 'x'), fs::path()})
    EXPECT_FALSE(listen_privately(unfit));
  EXPECT_EQ(read_file(home / "notes"), "kept");
}

}  // namespace
}  // namespace korvi
