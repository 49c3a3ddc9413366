#include "ask/site_shot.hpp"

#include <fcntl.h>
#include <glib.h>

#include <csignal>

#include "ask/picture_address.hpp"
#include "base/descriptor.hpp"
#include "base/files.hpp"
#include "base/process.hpp"
#include "base/text.hpp"

namespace korvi {
namespace {

// Older versions of curl keep to a size limit only when the server announces a length, so we hold both ourselves.
constexpr std::size_t largest_page = 2'000'000;
constexpr std::size_t largest_picture = 4'000'000;
constexpr auto size_check_interval = 20ms;

constexpr auto picture_types = std::to_array<std::string_view>({"image/png", "image/jpeg", "image/webp", "image/gif"});

// A new file that only we may read, under a name that nobody could have prepared. It goes away with this object.
class PictureFile {
 public:
  PictureFile() {
    std::error_code error;
    auto name = (fs::temp_directory_path(error) / fmt::format("korvi-shot-{}-XXXXXX", ::getpid())).string();
    if (!error && Descriptor(::mkostemp(name.data(), O_CLOEXEC))) path_ = name;
  }
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;
  ~PictureFile() {
    if (was_created()) (void)remove_file(path_);
  }

  bool was_created() const { return !path_.empty(); }
  const fs::path& path() const { return path_; }

  bool is_within_limit() const {
    std::error_code error;
    return fs::file_size(path_, error) <= largest_picture && !error;
  }

 private:
  fs::path path_;
};

// The address may be a stranger's: it is no pattern, and no redirection leads away from the web.
SystemResult<Child> start_curl(const Executor& executor, const Url& address, std::size_t largest,
                               const std::vector<std::string>& options = {}) {
  auto command = build_command("curl", {"-sL", "--max-time", "8", "--max-filesize", std::to_string(largest),
                                        "--globoff", "--proto", "=http,https", "--proto-redir", "=http,https"});
  command.arguments.insert(command.arguments.end(), options.begin(), options.end());
  command.arguments.push_back(address.text);
  command.input = command.errors = Stream::null;
  command.output = Stream::pipe;
  command.on_drop = OnDrop::kill;
  return Child::start(executor, command);
}

// As much as came: a page that was cut short is still worth searching.
Task<std::string> fetch_page(Url address) {
  auto curl = start_curl(co_await asio::this_coro::executor, address, largest_page);
  if (!curl) co_return "";
  std::string bytes;
  co_await asio::async_read(curl->output, asio::dynamic_buffer(bytes, largest_page), with_error);
  co_return decode_utf8(bytes);
}

Task<> wait_until_too_large(Clock& clock, const PictureFile& file) {
  while (file.is_within_limit()) co_await clock.sleep(size_check_interval);
}

// The content type, when the whole picture is in the file.
Task<std::optional<std::string>> fetch_picture(Clock& clock, Url address, const PictureFile& file) {
  using namespace asio::experimental::awaitable_operators;
  auto curl = start_curl(co_await asio::this_coro::executor, address, largest_picture,
                         {"-w", "%{content_type}", "-o", file.path().string()});
  if (!curl) co_return std::nullopt;

  const auto first = co_await (read_all(curl->output) || wait_until_too_large(clock, file));
  const auto* const printed = std::get_if<0>(&first);
  const bool has_finished = printed != nullptr && printed->has_value();
  if (!has_finished) curl->send(SIGKILL);
  const auto status = co_await curl->wait();
  if (!has_finished || !status.success() || !file.is_within_limit()) co_return std::nullopt;
  co_return decode_utf8(**printed);
}

std::optional<std::string> data_url(std::string_view content_type, const std::string& bytes) {
  std::string type(trim(content_type.substr(0, content_type.find(';'))));
  std::ranges::transform(type, type.begin(), g_ascii_tolower);
  if (std::ranges::find(picture_types, type) == picture_types.end()) return std::nullopt;
  const std::unique_ptr<char, decltype(&g_free)> encoded(
      g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
  return fmt::format("data:{};base64,{}", type, encoded.get());
}

}  // namespace

Task<std::optional<std::string>> site_shot(Clock& clock, std::string url) {
  const auto page_address = parse_web_url(url);
  if (!page_address) co_return std::nullopt;
  const auto picture_address = find_picture_address(*page_address, co_await fetch_page(*page_address));
  if (!picture_address) co_return std::nullopt;

  const PictureFile file;
  if (!file.was_created()) co_return std::nullopt;
  const auto content_type = co_await fetch_picture(clock, *picture_address, file);
  if (!content_type) co_return std::nullopt;
  const auto bytes = read_file(file.path());
  co_return bytes ? data_url(*content_type, *bytes) : std::nullopt;
}

}  // namespace korvi
