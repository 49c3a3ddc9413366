/*
 * Checks how a page's picture address is found, and how the picture is fetched through curl and
 * returned as a data URL. The PictureAddress tests work on text alone, while SiteShotTest runs
 * site_shot against a local server that gives `page` for "/" and `picture` for any other target.
 * Tests change these two responses between shots. The destructor expects the temporary folder to
 * be empty, so each fixture test also checks that no file stays behind, even after a failure.
 */
#include "ask/site_shot.hpp"

#include "ask/picture_address.hpp"
#include "support/http_server.hpp"
#include "support/sandbox.hpp"

namespace korvi {
namespace {

std::string tag_for(std::string_view content) {
  return fmt::format(R"(<meta property="og:image" content="{}">)", content);
}

// The base address has a port, path, query and fragment, so that each can be seen to survive or
// go. No usable address comes out as empty text.
std::string picture_of(std::string_view page) {
  return find_picture_address(parse_url("https://a.test:8/b/c?d#e").value(), page).value_or(Url{}).text;
}

TEST(PictureAddress, FindsTheTag) {
  // An og:image wins over a twitter:image that stands before it, a tag cut off by the page's end
  // still counts, and an unquoted value is passed over for the next tag. In the last case the
  // file: address ends the search, although a good tag follows.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"(<meta content='/a"' property='og:image'>)", "https://a.test:8/a%22"},
      {R"(<meta name="twitter:image" content="/t">)" + tag_for("/o"), "https://a.test:8/o"},
      {R"(<meta name="twitter:image" content="/t)", "https://a.test:8/t"},
      {R"(<meta property="og:image" content=/x>)" + tag_for("/o"), "https://a.test:8/o"},
      {"<meta content=x " + tag_for("/o"), "https://a.test:8/o"},
      {R"(<meta property="og:image:width" content="5">)", ""},
      {R"(<META property="og:image" content="/a"><meta property="og:image" CONTENT="/a">)", ""},
      {R"("og:image" <meta content="/a">)", ""},
      {tag_for("file:///etc/passwd") + tag_for("/o"), ""},
  };
  for (const auto& [page, expected] : cases) EXPECT_EQ(picture_of(page), expected) << page;
}

TEST(PictureAddress, ResolvesAsABrowserDoes) {
  // Only `&amp;` is decoded, and only once: `&amp;amp;` becomes `&amp;`, while `&lt;` stays.
  // `HTTPS:p` has the scheme of the base and so counts as relative, giving /b/p. Empty content
  // keeps the base's query but loses its fragment.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"p?x&amp;y&amp;amp;&lt;", "https://a.test:8/b/p?x&y&amp;&lt;"},
      {" ../../p/./q\n ", "https://a.test:8/p/q"},
      {"//o.test/p", "https://o.test/p"},
      {"\\\t/o.test\\p", "https://o.test/p"},
      {"HTTP://O.test", "http://o.test/"},
      {"HTTPS:p", "https://a.test:8/b/p"},
      {"p/q:r", "https://a.test:8/b/p/q:r"},
      {"?x", "https://a.test:8/b/c?x"},
      {"", "https://a.test:8/b/c?d"},
      {"//", ""},
  };
  for (const auto& [content, expected] : cases) EXPECT_EQ(picture_of(tag_for(content)), expected) << content;
}

class SiteShotTest : public Sandbox {
 protected:
  SiteShotTest() {
    install_system_program("curl");
    fs::create_directory(temporary);
    ::setenv("TMPDIR", temporary.c_str(), 1);
    server.respond = [this](const HttpServer::Request& request) {
      if (request.target == "/") return page;
      // The picture's file exists only during the fetch, so its permissions are noted while curl
      // waits for this answer.
      for (const auto& file : fs::directory_iterator(temporary)) modes[file.path()] = file.status().permissions();
      return picture;
    };
  }
  ~SiteShotTest() override { EXPECT_TRUE(fs::is_empty(temporary)); }

  std::optional<std::string> shot() { return run(site_shot(clock, server.origin())); }

  fs::path temporary = root / "tmp";
  HttpServer server{tasks};
  // Brackets and braces are patterns to curl. Expanded, this address would give six requests
  // instead of one.
  HttpServer::Response page{.body = tag_for("/p?[1-3]{a,b}")};
  // The length is given because the body holds a zero byte, at which a plain C string would end.
  HttpServer::Response picture{.body = {"\xff\0ab", 4}, .headers = "Content-Type: IMAGE/PNG ; x=y\r\n"};
  std::map<fs::path, fs::perms> modes;
};

TEST_F(SiteShotTest, FetchesOnePictureThroughAPrivateFileOfItsOwn) {
  EXPECT_EQ(shot(), "data:image/png;base64,/wBhYg==");
  ASSERT_EQ(server.requests.size(), 2);
  EXPECT_EQ(server.requests[1].target, "/p?[1-3]{a,b}");
  picture.body.clear();
  EXPECT_EQ(shot(), "data:image/png;base64,");
  // Two shots must have used two different paths; a shared name would leave one entry.
  EXPECT_EQ(modes.size(), 2);
  for (const auto& [path, mode] : modes) EXPECT_EQ(mode, fs::perms(0600)) << path;
}

TEST_F(SiteShotTest, AnswersNothingWhenAnythingIsWrong) {
  // The page in this file names a picture on the server, so a request there would show that the
  // file: address had been read.
  write_file(home / "page", tag_for(server.origin() + "/p")).value();
  for (const auto& url : {std::string("no address"), "file://" + (home / "page").string()})
    EXPECT_EQ(run(site_shot(clock, url)), std::nullopt) << url;
  EXPECT_TRUE(server.requests.empty());

  // The first type is an image but not an accepted one; the second answer announces nine bytes and
  // has four.
  for (const auto* headers : {"Content-Type: image/svg+xml\r\n", "Content-Type: image/png\r\nContent-Length: 9\r\n"}) {
    picture.headers = headers;
    EXPECT_EQ(shot(), std::nullopt) << headers;
  }
  fs::remove(root / "bin/curl");
  EXPECT_EQ(shot(), std::nullopt);
}

TEST_F(SiteShotTest, FollowsNoRedirectionAwayFromTheWeb) {
  asio::ip::tcp::acceptor other(tasks.loop(), {asio::ip::address_v4::loopback(), 0});
  page = {.status = 302, .headers = fmt::format("Location: ftp://127.0.0.1:{}/\r\n", other.local_endpoint().port())};
  EXPECT_EQ(shot(), std::nullopt);
  other.non_blocking(true);
  // A non-blocking accept throws when nobody has connected, which shows that the redirect was not
  // followed.
  EXPECT_ANY_THROW(other.accept());
}

TEST_F(SiteShotTest, HoldsTheLimitsWhenNoLengthIsAnnounced) {
  // Exactly four million bytes pass, and one more is refused.
  picture.body.resize(4'000'000);
  EXPECT_TRUE(shot());
  picture.body += 'x';
  EXPECT_FALSE(shot());

  picture.body.clear();
  const auto tag = page.body;
  // A tag behind the first two million bytes is not found. With the tag in front, the same length
  // does no harm, so a long page is cut and not refused.
  page.body = std::string(2'000'000, ' ') + tag;
  EXPECT_FALSE(shot());
  page.body = tag + std::string(2'000'000, ' ');
  EXPECT_TRUE(shot());
}

TEST_F(SiteShotTest, EndsAPictureThatKeepsGrowing) {
  install_system_program("head");
  install_system_program("sleep");
  // Without `-o` the script prints the page. With it, it writes one byte more than is allowed and
  // then stays alive, so the size must be noticed before the program ends. `exec` leaves no
  // separate shell behind to outlive a kill.
  install_script("curl", R"(
    while [ $# -gt 0 ] && [ "$1" != -o ]; do shift; done
    [ $# -gt 0 ] || { echo '<meta "og:image" content="/p">'; exit; }
    head -c 4000001 /dev/zero > "$2"; exec sleep 60)");
  auto answer = asio::co_spawn(tasks.loop(), site_shot(clock, server.origin()), asio::use_future);
  ASSERT_TRUE(run_until([&] {
    // Whatever sleeps on this clock wakes only when it is moved, so each poll takes it a little
    // further.
    clock.advance(20ms);
    return answer.wait_for(0s) == std::future_status::ready;
  }));
  EXPECT_EQ(answer.get(), std::nullopt);
}

}  // namespace
}  // namespace korvi
