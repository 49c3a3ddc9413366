/*
 * Runs curl as a child process that writes heads and body into one stream, and takes that stream
 * apart while it arrives. `fetch` builds the command, `follow` reads the output and calls the
 * request's callbacks, and `read_head` tells whether a head is the last one or curl goes on to
 * another answer. `on_head` is called at most once, and before any `on_piece`. A refusal from
 * either kills curl; otherwise the outcome rests on both curl's exit status and whether a last
 * head came.
 */
#include "update/fetch.hpp"

#include <charconv>
#include <csignal>

#include "base/process.hpp"
#include "base/text.hpp"
#include "base/url.hpp"

namespace korvi {
namespace {

// Compared after a piece of up to 64 KiB has been added, so the buffer itself can grow to twice
// this.
constexpr std::size_t longest_head = 64 * 1024;

// Only the line's side is lowered, so `name` must be given in lower case. The colon must follow
// directly: "Content-Length: 5" matches "content-length", "Content-Length-X: 5" does not.
bool is_named(std::string_view line, std::string_view name) {
  return line.size() > name.size() && line[name.size()] == ':' &&
         std::ranges::equal(line.substr(0, name.size()), name, [](char left, char right) {
           return std::tolower(static_cast<unsigned char>(left)) == right;
         });
}

// The whole text must be digits that fit: "", "12a" and an overflowing number all give nothing,
// which leaves a length unknown instead of wrong.
std::optional<std::uint64_t> read_count(std::string_view text) {
  std::uint64_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return count;
}

struct ReadHead {
  Head head;
  bool is_followed = false;  // curl goes on to another answer
};

std::optional<ReadHead> read_head(std::string_view text) {
  const auto lines = split(text, '\n');
  const auto words = split(trim(lines[0]), ' ');
  if (words.size() < 2 || !words[0].starts_with("HTTP/")) return std::nullopt;
  const auto status = read_count(words[1]);
  if (!status || *status < 100 || *status > 999) return std::nullopt;
  // A 1xx head, such as 103, is only interim, so another one follows it.
  ReadHead read{.head = {.status = static_cast<int>(*status)}, .is_followed = *status < 200};
  for (const auto line : lines) {
    // Without a colon, `find` gives npos and the added 1 wraps to 0, so the value is the whole
    // line; `is_named` then rejects it, since it wants the colon.
    const auto value = trim(line.substr(std::min(line.find(':') + 1, line.size())));
    if (is_named(line, "content-length")) read.head.length = read_count(value);
    // A 302 with a Location is followed; a 302 without one is the last answer and goes to
    // `on_head`.
    if (is_named(line, "location") && *status >= 300 && *status < 400) read.is_followed = true;
  }
  return read;
}

// Gives whether the last head came, or the refusal that stopped the download.
Task<Result<bool>> follow(Pipe& output, const Fetch& request) {
  std::string buffer;
  std::optional<Head> head;
  std::array<char, 64 * 1024> piece{};
  while (true) {
    const auto [error, count] = co_await output.async_read_some(asio::buffer(piece), with_error);
    // No bytes means that the stream has ended. Whether it ended well is left to curl's exit
    // status, which `fetch` looks at.
    if (count == 0) co_return head.has_value();
    const std::string_view bytes(piece.data(), count);
    if (head) {
      if (auto taken = request.on_piece(bytes); !taken) co_return refuse(taken.error());
      continue;
    }
    buffer += bytes;
    // One read can hold several heads and the start of the body, so this goes on until the last
    // head is found or the buffer has no further end of a head.
    while (!head) {
      const auto end = buffer.find("\r\n\r\n");
      if (end == std::string::npos) {
        if (buffer.size() > longest_head) co_return refuse("The server's answer has no end to its head.");
        break;
      }
      const auto read = read_head(std::string_view(buffer).substr(0, end));
      if (!read) co_return refuse("The server did not answer over HTTP.");
      // `read` holds no views into the buffer, so the head can be cut away here; the 4 is the
      // length of the blank line's "\r\n\r\n".
      buffer.erase(0, end + 4);
      if (read->is_followed) continue;
      head = read->head;
      if (auto taken = request.on_head(*head); !taken) co_return refuse(taken.error());
      // What is left after the last head is the start of the body: from "…\r\n\r\nabc", "abc" is
      // handed on here, and later reads go straight to `on_piece`.
      if (auto taken = buffer.empty() ? Result<>{} : request.on_piece(buffer); !taken) co_return refuse(taken.error());
    }
  }
}

// curl's own sentence, without its "curl: (7) ".
std::string curl_said(std::string_view errors) {
  const auto lines = split(trim(errors), '\n');
  auto said = trim(lines.back());
  // With no ")" the position wraps to 0 and the sentence stays whole.
  if (said.starts_with("curl: (")) said = trim(said.substr(std::min(said.find(')') + 1, said.size())));
  return std::string(said);
}

}  // namespace

// An HTTP error such as 404 is no failure here, since curl still exits with 0; a caller that minds
// must refuse it in `on_head`.
Task<Result<>> fetch(Fetch request) {
  const auto url = parse_url(request.address);
  const auto host = url ? url->host : request.address;
  // The "=" makes this the only scheme allowed; without it curl would add the scheme to those it
  // already permits.
  const auto allowed = "=" + request.scheme;
  // `follow` depends on --include, which puts the heads into the output. -sS drops the progress
  // meter but keeps the error sentence that `curl_said` picks out.
  std::vector<std::string> arguments{"-sS", "--include", "--location", "--max-redirs", "5"};
  // Neither the address nor a redirect may lead curl to another scheme, such as file: or plain http.
  arguments.insert(arguments.end(), {"--proto", allowed, "--proto-redir", allowed});
  // A server that stops sending is given up after a minute.
  arguments.insert(arguments.end(), {"--connect-timeout", "30", "--speed-limit", "1", "--speed-time", "60"});
  if (request.limit) arguments.insert(arguments.end(), {"--max-time", std::to_string(request.limit->count())});
  arguments.push_back(request.address);
  auto command = build_command("curl", std::move(arguments));
  command.input = Stream::null;
  command.output = command.errors = Stream::pipe;
  command.on_drop = OnDrop::kill;
  auto curl = Child::start(co_await asio::this_coro::executor, command);
  if (!curl) co_return refuse("Couldn't start curl: {}", curl.error().message());

  const auto followed = co_await follow(curl->output, request);
  if (!followed) {
    // curl may still be sending, so waiting without the kill could last as long as the rest of the
    // download.
    curl->send(SIGKILL);
    co_await curl->wait();
    co_return refuse(followed.error());
  }
  const auto errors = co_await read_all(curl->errors);
  const auto status = co_await curl->wait();
  // Both are needed: a head with a failed exit is a body cut off, and no last head means that the
  // address was never really reached.
  if (status.success() && *followed) co_return Result<>{};
  const auto said = curl_said(errors.value_or(""));
  if (!*followed) co_return refuse("Couldn't reach {}: {}", host, said.empty() ? "it did not answer." : said);
  co_return refuse("The download from {} was cut off: {}", host, said.empty() ? status.describe() : said);
}

}  // namespace korvi
