/*
 * Checks the steps of an update that need neither a server nor an installer: ordering versions,
 * reading the server's answer, filling in the address, pacing progress reports and choosing the
 * install command. The programs present are passed in as a set of paths, so the choice doesn't
 * depend on the machine that runs the tests.
 */
#include "update/release.hpp"

#include <gmock/gmock.h>

#include "update/install.hpp"

namespace korvi {
namespace {

Version version(std::string_view text) { return Version::parse(text).value(); }

TEST(Version, FollowsSemanticVersionOrder) {
  // Neighbours pin the rules one by one: 9 is below 47 as a number, a pre-release is below its
  // release, "alpha" is below the longer "alpha.1", and a numeric part is below a word.
  const std::vector<std::string_view> rising{
      "0.1.9",      "0.1.47", "0.2.0-alpha", "0.2.0-alpha.1", "0.2.0-alpha.beta", "0.2.0-beta.2", "0.2.0-beta.11",
      "0.2.0-rc.1", "0.2.0",  "0.10.0",      "1.0.0"};
  for (std::size_t index = 1; index < rising.size(); ++index)
    EXPECT_LT(version(rising[index - 1]), version(rising[index])) << rising[index];
  // Build metadata takes no part in the comparison.
  EXPECT_EQ(version("0.2.0+build.5"), version("0.2.0"));
  for (const auto* wrong :
       {"", "0.2", "0.2.0.1", "v0.2.0", "01.2.0", "0.2.0-", "0.2.0-01", "0.2.0-a..b", "0.2.0+", "0.-1.0"})
    EXPECT_FALSE(Version::parse(wrong)) << wrong;
}

TEST(Release, IsOnlyANewerVersionWithAnAddressOfTheEndpointsScheme) {
  const auto running = version("0.1.47");
  // Doubled braces are how fmt writes a literal brace.
  const auto answer = [](std::string_view version, std::string_view url) {
    return fmt::format(R"({{"version":"{}","url":"{}","signature":"s","notes":"new"}})", version, url);
  };
  const auto newer = read_release(answer("0.2.0", "https://files.example/k"), "https", running);
  // The outer result tells a readable answer from a bad one, the inner optional a newer version
  // from none.
  ASSERT_TRUE(newer && *newer);
  EXPECT_EQ((*newer)->url, "https://files.example/k");
  // None of these is an error. "0.1.47+other" equals the running version, and "0.1.47-rc.1" comes
  // before it.
  for (const auto* same_or_older : {"0.1.47", "0.1.47+other", "0.1.46", "0.1.47-rc.1"})
    EXPECT_FALSE(read_release(answer(same_or_older, "https://files.example/k"), "https", running).value());

  const auto unexpected = testing::HasSubstr("The update server answered with something unexpected");
  // An http address is refused here because the endpoint's scheme is https. A repeated `version`
  // is refused too, instead of one of the two being picked.
  for (const auto& malformed :
       {answer("0.2", "https://files.example/k"), answer("0.2.0", "http://files.example/k"),
        answer("0.2.0", "file:///etc/passwd"), answer("0.2.0", "not a link"), std::string(R"({"version":"0.2.0"})"),
        std::string(R"({"version":"0.2.0","version":"0.3.0","url":"https://a.example/","signature":""})"),
        std::string("{"), std::string("[]"), std::string("")})
    EXPECT_THAT(read_release(malformed, "https", running).error(), unexpected) << malformed;
}

TEST(UpdateAddress, ReplacesEveryPlaceholderWrittenEitherWay) {
  const UpdateQuery query{"linux", "x86_64", "0.1.47", "deb"};
  EXPECT_EQ(
      update_address("https://k.example/download/update/{{target}}/{{arch}}/{{current_version}}?bundle={{bundle_type}}",
                     query),
      "https://k.example/download/update/linux/x86_64/0.1.47?bundle=deb");
  // The braces may come percent-encoded, with hex digits in either case, and one address may mix
  // both spellings.
  EXPECT_EQ(update_address("https://k.example/%7B%7Btarget%7D%7D/%7b%7barch%7d%7d/{{arch}}/%7B%7Bcurrent_version%7D%7D",
                           query),
            "https://k.example/linux/x86_64/x86_64/0.1.47");
  // A value is percent-encoded as it goes in and isn't searched again, so the placeholder inside
  // this one stays text.
  EXPECT_EQ(update_address("https://k.example/{{arch}}", {.arch = "a/b {{arch}}"}),
            "https://k.example/a%2Fb%20%7B%7Barch%7D%7D");
}

TEST(DownloadSteps, StepByAFiftiethOfTheLengthOrByTwoMebibytes) {
  struct Case {
    std::optional<std::uint64_t> total;
    std::vector<std::uint64_t> pieces;
    std::vector<bool> due;
  };
  // With 1,000,000 bytes a step is 20,000, so reports fall due as the sum reaches 20,000, 40,000
  // and 80,000; the last piece spans two steps but is one report. For 30 bytes a fiftieth rounds
  // down to 0, and each piece is due.
  const std::vector<Case> cases{
      {1'000'000, {19'999, 1, 15'000, 4'999, 1, 40'000}, {false, true, false, false, true, true}},
      {30, {1, 1, 5}, {true, true, true}},
      {10, {1}, {true}},
      {std::nullopt, {2'097'151, 1, 2'097'152, 2'097'151}, {false, true, true, false}},
  };
  for (const auto& [total, pieces, due] : cases) {
    DownloadSteps steps(total);
    std::vector<bool> seen;
    for (const auto piece : pieces) seen.push_back(steps.add(piece));
    EXPECT_EQ(seen, due);
  }
}

TEST(InstallerCommand, PrefersTheInstallerThatAlsoFetchesDependencies) {
  const auto with = [](std::set<std::string> present) {
    return [present](const fs::path& path) { return present.contains(path.string()); };
  };
  const fs::path file = "/private/release";
  // Flattens a command to its program and arguments, and a refusal to its message alone, so that
  // both can be matched as one list.
  const auto words = [&](Packaging packaging, const std::set<std::string>& present) {
    const auto command = installer_command(packaging, file, with(present));
    if (!command) return std::vector<std::string>{command.error()};
    auto all = command->arguments;
    all.insert(all.begin(), command->program);
    return all;
  };
  using testing::ElementsAre;
  EXPECT_THAT(words(Packaging::deb, {"/usr/bin/apt-get", "/usr/bin/dpkg"}),
              ElementsAre("pkexec", "/usr/bin/apt-get", "install", "--yes", "/private/release"));
  // The packaging decides, not what is present: rpm is passed over for a deb package, as apt-get
  // is for an rpm package below.
  EXPECT_THAT(words(Packaging::deb, {"/usr/bin/dpkg", "/usr/bin/rpm"}),
              ElementsAre("pkexec", "/usr/bin/dpkg", "--install", "/private/release"));
  EXPECT_THAT(words(Packaging::rpm, {"/usr/bin/dnf", "/usr/bin/rpm"}),
              ElementsAre("pkexec", "/usr/bin/dnf", "install", "--assumeyes", "/private/release"));
  EXPECT_THAT(words(Packaging::rpm, {"/usr/bin/rpm", "/usr/bin/apt-get"}),
              ElementsAre("pkexec", "/usr/bin/rpm", "--upgrade", "/private/release"));
  EXPECT_THAT(words(Packaging::rpm, {"/usr/bin/apt-get"}),
              ElementsAre("This system has no installer for rpm packages, so the update was not installed."));
}

}  // namespace
}  // namespace korvi
