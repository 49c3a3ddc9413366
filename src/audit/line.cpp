#include "audit/line.hpp"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "base/text.hpp"

namespace korvi {
namespace {

namespace dom = simdjson::dom;

static_assert(StampReader::padding >= simdjson::SIMDJSON_PADDING);

// `contains` stops at every byte that equals the first one sought, and JSON is full of double quotes.
bool holds(std::string_view text, std::string_view sought) {
  return ::memmem(text.data(), text.size(), sought.data(), sought.size()) != nullptr;
}

template <class T>
std::optional<T> parse_line(std::string_view text) {
  auto record = parse_record<T>(trim(decode_utf8(text)));
  if (!record) return std::nullopt;
  return std::move(*record);
}

// Whether parse_record is sure to take what simdjson took: no key comes twice, and nothing is nested deeply.
bool is_ordinary(dom::element value, int levels_left = 16) {
  if (levels_left == 0) return false;
  if (dom::object object; value.get(object) == simdjson::SUCCESS) {
    std::array<std::string_view, 32> keys;
    auto end = keys.begin();
    for (const auto [key, member] : object) {
      if (end == keys.end() || std::find(keys.begin(), end, key) != end) return false;
      *end++ = key;
      if (!member.is_string() && !is_ordinary(member, levels_left - 1)) return false;
    }
  } else if (dom::array array; value.get(array) == simdjson::SUCCESS) {
    for (const auto element : array)
      if (!is_ordinary(element, levels_left - 1)) return false;
  }
  return true;
}

}  // namespace

std::optional<Line> parse_audit_line(std::string_view text) { return parse_line<Line>(text); }

bool is_test_approval_line(const Line& line) {
  const auto run = line.run_id.value_or("");
  const bool numbered = run.size() > 1 && run[0] == 'r' && run.find_first_not_of("0123456789", 1) == std::string::npos;
  return numbered && line.kind == "approval" && line.cwd.value_or("").starts_with("/tmp/");
}

bool skip_audit_line(std::string_view text) {
  if (!holds(text, R"("cwd":"/tmp/)")) return false;
  const auto line = parse_audit_line(text);
  return line && is_test_approval_line(*line);
}

struct StampReader::Parser : dom::parser {};

StampReader::StampReader() : parser_(std::make_unique<Parser>()) {}
StampReader::~StampReader() = default;

const Stamp* StampReader::read_stamp(std::string_view text) {
  if (!holds(text, R"("appId")")) return nullptr;

  dom::element line;
  if (parser_->parse(text.data(), text.size(), /*realloc_if_needed=*/false).get(line) == simdjson::SUCCESS &&
      is_ordinary(line)) {
    std::string_view at;
    std::string_view app_id;
    if (line["at"].get(at) != simdjson::SUCCESS || line["appId"].get(app_id) != simdjson::SUCCESS) return nullptr;
    stamp_.at = at;
    stamp_.app_id = app_id;
    return &stamp_;
  }

  // simdjson is only a short cut: the usual reader has the last word on every line that is in doubt.
  auto stamp = parse_line<Stamp>(text);
  if (!stamp) return nullptr;
  stamp_ = std::move(*stamp);
  return &stamp_;
}

}  // namespace korvi
