// Links of the URL scheme, as a launch or another program hands them over.
#include "app/deep_link.hpp"
#include "base/url.hpp"
#include "fuzz/fuzz.hpp"

KORVI_FUZZ_TARGET {
  using namespace korvi;
  const auto text = fuzz::text_of(data, size);
  (void)parse_link(text);
  if (const auto url = parse_url(text)) {
    (void)find_query_param(*url, "url");
    (void)parse_url(url->text);
  }
  (void)percent_encode(percent_decode(text), "-._~");
  return 0;
}
