#include "base/url.hpp"

#include <gmock/gmock.h>

namespace korvi {

TEST(Url, ReadsAsABrowserDoes) {
  const std::pair<std::string, std::string> cases[] = {
      {" HTTPS://Ex.ample:443/a/../b?q#f\n", "https://ex.ample/b?q#f | ex.ample | "},
      {"https://x.y\\@z", "https://x.y/@z | x.y | "},
      {"https://u:p@h:1@[::1]:8/", "https://u:p%40h%3A1@[::1]:8/ | [::1] | u:p%40h%3A1"},
      {"https:bücher.example/é", "https://xn--bcher-kva.example/%C3%A9 | xn--bcher-kva.example | "},
      {std::string("https://a.example/\0b", 20), "https://a.example/%00b | a.example | "},
      {"KORVI://Show?a", "korvi://Show?a | Show | "},
      {"mailto:a@b", "mailto:a@b |  | "},
      {"example.com", "none"},
      {"https://", "none"},
      {"https://a b/", "none"},
      {"https://a:99999/", "none"},
      {"https://a/\xFF", "none"},
      {"", "none"},
  };
  for (const auto& [text, parts] : cases) {
    const auto url = parse_url(text);
    EXPECT_EQ(url ? url->text + " | " + url->host + " | " + url->credentials : "none", parts);
  }
}

TEST(Url, FindsTheFirstDecodedQueryValue) {
  const auto url = parse_url("x://h?%61=1+%2B%zz%FF%4&a=2&bare#c=3").value();
  EXPECT_EQ(find_query_param(url, "a"), "1 +%zz�%4");
  EXPECT_EQ(find_query_param(url, "bare"), "");
  EXPECT_EQ(find_query_param(url, "c"), std::nullopt);
}

}  // namespace korvi
