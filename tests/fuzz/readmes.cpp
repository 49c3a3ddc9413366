// A model's README from the hub, boiled down for its card.
#include "base/text.hpp"
#include "fuzz/fuzz.hpp"
#include "models/readme.hpp"

KORVI_FUZZ_TARGET {
  using namespace korvi;
  const auto text = fuzz::text_of(data, size);
  (void)write_json(digest_readme(text));
  (void)clean_readme(fuzz::first_line(text).first);
  return 0;
}
