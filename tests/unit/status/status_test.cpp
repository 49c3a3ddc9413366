/*
 * Checks the JSON forms of the status, the policy and the probe: what empty values are written as,
 * which wrong types are refused and which line of a probe's output is taken. Whole texts are
 * compared, so key order and explicit nulls count too.
 */
#include "status/status.hpp"

#include <gmock/gmock.h>

namespace korvi {
namespace {

// A document that read_policy accepts, which the tests below vary or embed.
const auto least_policy =
    R"({"path":"/p","roots":[],"allowTools":[],"askTools":[],"denyTools":[],"maxConcurrency":0})"_json;

TEST(Status, StartsWithEveryKeyButPower) {
  const auto* text =
      R"({"running":false,"paired":false,"connected":false,"broker":null,"version":null,"app":null,"apps":[],)"
      R"("serving":[],"machine":{"hostname":null,"platform":"","arch":"","memory":null,"runKey":null},"runtimes":[],)"
      R"("detected":null,"unusable":[],"foundOnly":[],"haveApps":{},"policy":null,"service":null,"lastLine":null,)"
      R"("owner":null,"passport":null,"paused":false})";
  EXPECT_EQ(write_status_json({}), text);
  EXPECT_EQ(write_status_json(read_status_json(text).value()), text);
  EXPECT_EQ(write_json(Owner{}), R"({"signedIn":false,"machineId":null,"since":null,"operator":false,"features":[]})");
  EXPECT_EQ(Json::parse(write_json(Runtime{})).size(), 12);
}

TEST(Policy, CarriesWhatItKnowsAndRefusesWrongTypes) {
  // Puts one value into the least policy, reads it and writes it back, and gives that key's new
  // text or "refused".
  const auto rewrite = [](const char* key, const char* value) {
    auto document = least_policy;
    document[key] = Json::parse(value);
    const auto policy = read_policy(document);
    return policy ? json_member(policy_to_json(*policy), key).dump() : "refused";
  };
  // Wrong types aren't all treated alike: a number in `roots` refuses the policy, while one in
  // `noConfirm` turns the key to null. In `passport` the unknown `write` is dropped, and a bare
  // list comes back under `read`.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"keepChats", "false", "false"},
      {"keepChats", R"("ask")", R"("ask")"},
      {"keepChats", "true", "refused"},
      {"keepChats", "0", "refused"},
      {"defaultModels", "null", "refused"},
      {"roots", "[1]", "refused"},
      {"noConfirm", "[1]", "null"},
      {"folders", R"({"/a":{"theirs":[1]},"/b":7})", R"({"/a":{"theirs":[1]},"/b":7})"},
      {"passport", R"({"a":{"write":1},"b":[["me"]]})", R"({"a":{"read":[]},"b":{"read":["me"]}})"},
  };
  for (const auto& [key, value, written] : cases) EXPECT_EQ(rewrite(key, value), written) << key << value;
  // The least policy has 6 keys, so the absent ones are written as well.
  EXPECT_EQ(policy_to_json(read_policy(least_policy).value()).size(), 22);
}

TEST(Probe, IsTheFirstLineThatIsWhole) {
  const auto line = [](const std::string& version, const std::string& policy) {
    return R"({"version":)" + version +
           R"(,"paired":true,"runtimes":[],"unusable":[],"service":{"state":"x"},"policy":)" + policy + "}\n";
  };
  const auto policy = least_policy.dump();
  // Each of these lines has one fault: a null policy, a null version, and a `version` key given
  // twice, which line() allows because it inserts its text raw.
  const auto broken = line("\"a\"", "null") + line("null", policy) + line(R"("b","version":"b")", policy);
  EXPECT_FALSE(find_probe(broken));
  EXPECT_EQ(find_probe(broken + line("\"c\"", policy) + line("\"d\"", policy))->version, "c");
}

}  // namespace
}  // namespace korvi
