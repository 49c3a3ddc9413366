/*
 * Answers requests for the panel's files from a table of brotli streams. `serve_asset` turns the
 * request path into possible keys and unpacks the first one found. A page then gets fresh nonces
 * written into its text, and the security policy returned with it names the same nonces, so the
 * two belong together and must not be reused apart.
 */
#include "shell/assets.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "base/random.hpp"
#include "base/text.hpp"
#include "base/url.hpp"

namespace korvi {
namespace {

using TextPair = std::pair<std::string_view, std::string_view>;

constexpr auto content_types = std::to_array<TextPair>({
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".woff2", "font/woff2"},
    {".json", "application/json"},
});

constexpr auto nonce_placeholders = std::to_array<TextPair>({
    {"script-src", "__KORVI_SCRIPT_NONCE__"},
    {"style-src", "__KORVI_STYLE_NONCE__"},
});

std::string_view content_type_of(std::string_view key) {
  for (const auto& [ending, type] : content_types)
    if (key.ends_with(ending)) return type;
  return "application/octet-stream";
}

Result<std::string> unpack(std::span<const unsigned char> packed) {
  using Decoder = std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)>;
  const Decoder decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  const auto* input = packed.data();
  auto input_left = packed.size();
  std::string bytes;
  // Just a starting size; the text grows beyond it as blocks arrive.
  bytes.reserve(packed.size());

  auto state = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  // Each pass yields at most 4096 bytes. The decoder has the whole input from the start, so a
  // request for more input means the stream was cut short; it ends the loop and is refused below.
  while (state == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    std::array<unsigned char, 4096> block;
    auto* output = block.data();
    auto room = block.size();
    state = BrotliDecoderDecompressStream(decoder.get(), &input_left, &input, &room, &output, nullptr);
    // The decoder moves `output` past the last byte it wrote, which marks the end of this block.
    bytes.append(block.data(), output);
  }
  if (state != BROTLI_DECODER_RESULT_SUCCESS) return refuse("Unexpected EOF");
  return bytes;
}

// Gives every placeholder a nonce of its own, and returns the sources that admit them.
std::string fill_nonces(std::string& page, std::string_view placeholder) {
  std::string sources;
  // The search goes on from the start of the nonce. That cannot match again, as a nonce consists
  // of digits.
  for (std::size_t at = 0; (at = page.find(placeholder, at)) != std::string::npos;) {
    const auto nonce = std::to_string(random_number());
    page.replace(at, placeholder.size(), nonce);
    sources += fmt::format(" 'nonce-{}'", nonce);
  }
  return sources;
}

std::string secure_page(std::string& page, std::string_view policy) {
  std::vector<std::string> directives;
  for (const auto directive : split(policy, ';')) directives.emplace_back(trim(directive));

  for (const auto& [name, placeholder] : nonce_placeholders) {
    const auto sources = fill_nonces(page, placeholder);
    if (sources.empty()) continue;
    // Compares just the first word, which is the directive's name.
    const auto found = std::ranges::find(directives, name, [](const auto& text) { return split(text, ' ').front(); });
    // With the policy `default-src 'self'` and one script nonce 42, this adds `script-src 'self'
    // 'nonce-42'`. A directive of its own replaces `default-src` for scripts, so 'self' has to be
    // named again.
    auto& directive = found != directives.end() ? *found : directives.emplace_back(name);
    if (!directive.contains("'self'")) directive += " 'self'";
    directive += sources;
  }
  return fmt::to_string(fmt::join(directives, "; "));
}

}  // namespace

std::optional<Result<std::string>> get_asset(AssetTable table, std::string_view key) {
  const auto file = std::ranges::find(table, key, &PackedFile::key);
  if (file == table.end()) return std::nullopt;
  return unpack(file->bytes);
}

Result<ServedFile> serve_asset(AssetTable table, std::string_view security_policy, std::string_view path) {
  auto name = percent_decode(path);
  if (name.ends_with('/')) name.pop_back();

  // The order decides: the exact key, then a page of that name, then a folder's index, then the
  // start page. For "/" the name is empty by now, and the third key finds "/index.html".
  for (const auto& key : {name, name + ".html", name + "/index.html", std::string("/index.html")}) {
    auto bytes = get_asset(table, key);
    if (!bytes) continue;
    if (!*bytes) return refuse(bytes->error());

    ServedFile file{.bytes = std::move(**bytes), .content_type = content_type_of(key)};
    if (key.ends_with(".html")) {
      file.bytes = decode_utf8(file.bytes);
      file.security_policy = secure_page(file.bytes, security_policy);
    }
    return file;
  }
  return refuse("This build has no panel.");
}

bool is_panel_address(std::string_view address) { return address.starts_with(std::string(panel_origin) + '/'); }

}  // namespace korvi
