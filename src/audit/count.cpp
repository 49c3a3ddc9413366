#include "audit/count.hpp"

#include <simdjson.h>
#include <sys/stat.h>

#include <cstring>

#include "audit/line.hpp"

namespace korvi {
namespace {

constexpr std::size_t block_size = 65'536;

// A longer line is counted without being read, which keeps the memory constant.
constexpr std::size_t longest_read_line = 4 << 20;

// Several times quicker than string_view's search, which stops at every quotation mark.
bool holds(std::string_view line, std::string_view text) {
  return ::memmem(line.data(), line.size(), text.data(), text.size()) != nullptr;
}

bool skip_audit_line(std::string_view text) {
  if (!holds(text, R"("cwd":"/tmp/)")) return false;
  const auto line = parse_audit_line(text);
  return line && is_test_approval_line(*line);
}

// Valid until the parser's next line.
struct Stamp {
  std::string_view at;
  std::string_view app_id;
};

// The general reader needs several seconds for a million lines. The line must be followed by simdjson's padding.
std::optional<Stamp> read_stamp(simdjson::dom::parser& parser, std::string_view line) {
  simdjson::dom::object object;
  if (!holds(line, R"("appId")") || parser.parse(line.data(), line.size(), /*realloc_if_needed=*/false).get(object))
    return std::nullopt;

  Stamp stamp;
  for (const auto [key, value] : object) {
    auto* text = key == "at" ? &stamp.at : key == "appId" ? &stamp.app_id : nullptr;
    if (text != nullptr && (text->data() != nullptr || value.get(*text))) return std::nullopt;
  }
  if (stamp.at.data() == nullptr || stamp.app_id.data() == nullptr) return std::nullopt;
  return stamp;
}

void count_line(LogCount& count, simdjson::dom::parser& parser, std::string_view line) {
  if (!skip_audit_line(line)) ++count.total;
  const auto stamp = read_stamp(parser, line);
  if (!stamp) return;
  const auto last = count.last_by_app.find(stamp->app_id);
  if (last == count.last_by_app.end()) count.last_by_app.emplace(stamp->app_id, stamp->at);
  else if (stamp->at > last->second) last->second = stamp->at;
}

}  // namespace

SystemResult<LogCount> LogCounter::count(Descriptor file) {
  struct stat now{};
  struct stat before{};
  if (::fstat(file.get(), &now) != 0) return system_failure();
  const auto size = static_cast<std::uint64_t>(now.st_size);
  const bool same = ::fstat(file_.get(), &before) == 0 && before.st_dev == now.st_dev && before.st_ino == now.st_ino;
  if (!same || size < offset_) *this = {};
  file_ = std::move(file);

  simdjson::dom::parser parser;
  std::string buffer;
  std::size_t carried = 0;  // the start of a line that the last block cut
  for (auto position = offset_; position < size;) {
    buffer.resize(carried + block_size + simdjson::SIMDJSON_PADDING);
    const auto read =
        ::pread(file_.get(), &buffer[carried], std::min(block_size, size - position), static_cast<off_t>(position));
    if (read <= 0) break;
    position += read;

    std::string_view rest(buffer.data(), carried + read);
    for (auto end = rest.find('\n', carried); end != std::string_view::npos; end = rest.find('\n')) {
      const bool whole = position - rest.size() == offset_;
      count_line(count_, parser, whole ? rest.substr(0, end) : "");
      rest.remove_prefix(end + 1);
      offset_ = position - rest.size();
    }
    carried = rest.size() <= longest_read_line ? rest.size() : 0;
    std::memmove(buffer.data(), rest.data(), carried);
  }
  return count_;
}

}  // namespace korvi
