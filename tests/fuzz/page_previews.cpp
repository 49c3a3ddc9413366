// A web page's address on the first line, then the page itself: which picture it names for its preview.
#include "ask/picture_address.hpp"
#include "fuzz/fuzz.hpp"

KORVI_FUZZ_TARGET {
  using namespace korvi;
  const auto [address, page] = fuzz::first_line(fuzz::text_of(data, size));
  const auto page_address = parse_web_url(address);
  if (!page_address) return 0;
  if (const auto picture = find_picture_address(*page_address, page)) (void)parse_web_url(picture->text);
  return 0;
}
