/*
 * Turns text into WebKit's own spelling of an absolute URL: the text must be UTF-8, is trimmed and
 * brought to ASCII, then has to yield an origin with a protocol before a request object gives the
 * final form.
 */
#include "base/webkit/normal_url.hpp"

#include <fmt/format.h>
#include <webkit2/webkit2.h>

#include <memory>

#include "base/text.hpp"

namespace korvi {
namespace {

// WebKit takes a C string, and one of its two entries reads it as Latin-1.
std::string as_ascii(std::string_view text) {
  const auto is_padding = [](unsigned char byte) { return byte <= ' '; };
  while (!text.empty() && is_padding(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_padding(text.back())) text.remove_suffix(1);

  std::string ascii;
  for (const unsigned char byte : text) {
    // A zero byte would end the C string early, and a byte from 0x80 up could be misread as
    // Latin-1, so both are percent-encoded: "é", the bytes C3 A9, becomes "%C3%A9".
    if (byte == 0 || byte >= 0x80) ascii += fmt::format("%{:02X}", byte);
    else ascii += static_cast<char>(byte);
  }
  return ascii;
}

}  // namespace

std::optional<std::string> normal_url(std::string_view text) {
  if (!is_utf8(text)) return std::nullopt;
  const auto ascii = as_ascii(text);

  using Origin = std::unique_ptr<WebKitSecurityOrigin, decltype(&webkit_security_origin_unref)>;
  const Origin origin(webkit_security_origin_new_for_uri(ascii.c_str()), webkit_security_origin_unref);
  if (webkit_security_origin_get_protocol(origin.get()) == nullptr) return std::nullopt;

  using Request = std::unique_ptr<WebKitURIRequest, decltype(&g_object_unref)>;
  const Request request(webkit_uri_request_new(ascii.c_str()), g_object_unref);
  return webkit_uri_request_get_uri(request.get());
}

}  // namespace korvi
