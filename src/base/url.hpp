// Addresses, read the way a browser reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvi {

struct Url {
  std::string text;  // the normal form
  std::string scheme;
  std::string credentials;  // "name" or "name:password"; empty when there are none
  std::string host;         // without the port; empty when there is none
  std::string path;
  std::string query;  // without the "?"
};

// Nothing unless the text is an absolute URL.
std::optional<Url> parse_url(std::string_view text);

// The form-decoded value of the first pair with this key.
std::optional<std::string> find_query_param(const Url& url, std::string_view key);

// A "%" that starts no escape stays; bytes that are not UTF-8 are replaced.
std::string percent_decode(std::string_view text);

// Every byte but ASCII letters, digits and those in `kept` as "%XX".
std::string percent_encode(std::string_view text, std::string_view kept);

}  // namespace korvi
