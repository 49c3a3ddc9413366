/*
 * Packs a few small pages with Brotli into an in-memory table and checks what serve_asset gives
 * for a path: the unpacked bytes, the content type and, for pages, a security policy with its own
 * nonces. The fixture's constructor fills the table, and the tests read it through serve().
 */
#include "shell/assets.hpp"

#include <brotli/encode.h>
#include <gmock/gmock.h>

#include <list>
#include <regex>

namespace korvi {
namespace {

struct Assets : testing::Test {
  Assets() {
    add("/index.html", "<style nonce=\"__KORVI_STYLE_NONCE__\">");
    add("/help.html", "__KORVI_SCRIPT_NONCE__");
    add("/docs/index.html", "docs");
    add("/assets/a b.css", std::string(10'000, 'c'));
  }

  void add(std::string_view key, const std::string& text) {
    // The 100 spare bytes leave room for a short text that grows when packed. The size goes in as
    // the capacity and comes back as the packed length.
    auto& packed = store.emplace_back(text.size() + 100);
    auto size = packed.size();
    BrotliEncoderCompress(5, 22, BROTLI_MODE_TEXT, text.size(), reinterpret_cast<const unsigned char*>(text.data()),
                          &size, packed.data());
    table.push_back({key, std::span(packed).first(size)});
  }

  Result<ServedFile> serve(std::string_view path) const {
    return serve_asset(table, "default-src 'self'; style-src 'self' 'unsafe-inline'", path);
  }

  // The spans in the table point into these buffers, and a list never moves its elements as it
  // grows.
  std::list<std::vector<unsigned char>> store;
  std::vector<PackedFile> table;
};

TEST_F(Assets, FindsAFileOrFallsBackToThePage) {
  const auto style = serve("/assets/a%20b.css/").value();
  EXPECT_EQ(style.bytes, std::string(10'000, 'c'));
  EXPECT_THAT(style.content_type, testing::StartsWith("text/css"));
  EXPECT_FALSE(style.security_policy);

  EXPECT_EQ(serve("/docs/")->bytes, "docs");
  // Paths that name no file get the index page. "/HELP.html" is among them because case counts.
  for (const auto* path : {"", "/", "/HELP.html", "/../../etc/passwd", "/%FF"})
    EXPECT_THAT(serve(path)->bytes, testing::StartsWith("<style")) << path;
}

TEST_F(Assets, GivesEveryPageItsOwnNonces) {
  const auto page = serve("/").value();
  // Stripping all but digits from the served style tag leaves just its nonce.
  const auto nonce = std::regex_replace(page.bytes, std::regex("\\D"), "");
  EXPECT_EQ(page.security_policy, "default-src 'self'; style-src 'self' 'unsafe-inline' 'nonce-" + nonce + "'");
  EXPECT_NE(serve("/")->bytes, page.bytes);

  const auto help = serve("/help").value();
  EXPECT_THAT(*help.security_policy, testing::EndsWith("; script-src 'self' 'nonce-" + help.bytes + "'"));
}

TEST_F(Assets, RefusesACutStream) {
  table[0].bytes = table[0].bytes.first(5);
  EXPECT_EQ(serve("/").error(), "Unexpected EOF");
}

}  // namespace
}  // namespace korvi
