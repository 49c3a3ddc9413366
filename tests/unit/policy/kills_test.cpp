// Writers of policy.json killed at random moments.
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "policy/rules_file.hpp"
#include "support/sandbox.hpp"

namespace korvi {
namespace {

struct PolicyKills : Sandbox {
  PolicyKills() {
    // Large enough that a write takes many pages, and so is often cut in the middle.
    Json skills;
    for (int index = 0; index < 3'000; ++index) skills["notes"].push_back(fmt::format("skill {}", index));
    fs::create_directory(korvi_home);
    write_file(file, Json{{"denyTools", {"Bash"}}, {"skills", skills}}.dump()).value();
    const auto before = std::chrono::steady_clock::now();
    rest = change_rules_file(file, saving(0), {}).value();
    writing = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
    rest.erase("preferRuntime");
  }

  ~PolicyKills() override { ::munmap(begun, sizeof *begun); }

  // A change that leaves each state's mark in the file, and no two alike. A concurrency would not: above 64 they
  // are all saved as 64.
  static Change saving(std::uint32_t state) { return changes::PreferRuntime{fmt::format("s{}", state)}; }

  static std::uint32_t state_in(const Json& document) {
    return static_cast<std::uint32_t>(std::stoul(document.at("preferRuntime").get<std::string>().substr(1)));
  }

  // A process of its own that saves the states after `from`, one after another, until it is killed.
  pid_t start_writer(std::uint32_t from) const {
    begun->store(from);
    const pid_t writer = ::fork();
    if (writer == 0) {
      for (auto state = from + 1;; ++state) {
        begun->store(state);
        (void)change_rules_file(file, saving(state), {});
      }
    }
    return writer;
  }

  fs::path file = korvi_home / "policy.json";
  Json rest;
  std::chrono::microseconds writing{};  // how long one save takes here
  // The newest state that a writer has begun to save, shared with the writers.
  std::atomic<std::uint32_t>* begun = static_cast<std::atomic<std::uint32_t>*>(
      ::mmap(nullptr, sizeof(std::atomic<std::uint32_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(PolicyKills, EachKillLeavesAWholeFileInAStateThatWasWritten) {
  const auto seed = std::random_device{}();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  std::uint32_t saved = 0;
  for (int kill = 0; kill < 200; ++kill) {
    const auto writer = start_writer(saved);
    ASSERT_GT(writer, 0);
    // Into the first few writes, at any point of one.
    const auto first = saved + 1 + random() % 3;
    while (begun->load() < first) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (2 * writing.count() + 1)));
    ::kill(writer, SIGKILL);
    int ended = 0;
    ASSERT_EQ(::waitpid(writer, &ended, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(ended) && WTERMSIG(ended) == SIGKILL);

    const auto text = read_file(file).value();
    auto document = parse_json(text);
    ASSERT_TRUE(document) << "after kill " << kill << ": " << document.error();
    ASSERT_EQ(text, pretty_json(*document));
    const auto state = state_in(*document);
    ASSERT_TRUE(state >= saved && state <= begun->load()) << state << " after " << saved;
    document->erase("preferRuntime");
    ASSERT_EQ(*document, rest) << "after kill " << kill;
    saved = state;
  }
  EXPECT_GT(saved, 0U);
}

}  // namespace
}  // namespace korvi
