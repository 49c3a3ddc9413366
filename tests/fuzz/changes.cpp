// One change of the rules as the panel sends it, applied to a rules file of a few folders.
#include "fuzz/fuzz.hpp"
#include "policy/edit.hpp"

KORVI_FUZZ_TARGET {
  using namespace korvi;
  const auto value = parse_json(fuzz::text_of(data, size));
  if (!value) return 0;
  const auto change = read_change(*value);
  if (!change) return 0;
  auto document = Json::parse(R"({"roots":["/home/a/code","/home/a/notes"],"allowTools":["Read"],)"
                              R"("folders":{"/home/a/code":{"allowTools":["Bash"]}}})");
  seed_roots(document, *change, {"/home/a/code", "/srv/shared"});
  (void)edit_policy(document, *change);
  (void)document.dump();
  return 0;
}
