#include "base/json.hpp"

#include <vector>

#include "base/text.hpp"

namespace korvi {
namespace {

constexpr std::size_t deepest_nesting = 128;

// Builds the value while the library reads, and stops it at the first thing that we refuse.
class Builder final : public Json::json_sax_t {
 public:
  Builder(Json& root, RepeatedKeys repeated, std::vector<RepeatedKey>* noted = nullptr)
      : next_(&root), repeated_(repeated), noted_(noted) {}

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(std::int64_t value) override { return add(value); }
  bool number_unsigned(std::uint64_t value) override { return add(value); }
  bool number_float(double value, const std::string&) override { return add(value); }
  bool string(std::string& value) override { return add(std::move(value)); }
  bool binary(Json::binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(Json::object()); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(std::string& name) override {
    const auto [member, is_new] = open_.back()->get_ref<Json::object_t&>().try_emplace(std::move(name));
    if (!is_new && repeated_ == RepeatedKeys::refused) return fail(fmt::format("duplicate field `{}`", member->first));
    if (!is_new && noted_ != nullptr) noted_->push_back({{std::next(path_.begin()), path_.end()}, member->first});
    next_ = &member->second;
    if (noted_ != nullptr) key_ = member->first;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    // Keep the place and the reason; drop the library's tag and its echo of the input, which may hold secrets.
    std::string_view message = error.what();
    message.remove_prefix(message.find("] ") + 2);
    return fail(decode_utf8(message.substr(0, message.find("; last read:"))));
  }

  const std::string& error() const { return error_; }

 private:
  Json& slot() { return !open_.empty() && open_.back()->is_array() ? open_.back()->emplace_back() : *next_; }

  bool add(Json value) {
    slot() = std::move(value);
    return true;
  }

  bool open(Json container) {
    if (open_.size() == deepest_nesting) return fail("nested too deeply");
    if (noted_ != nullptr) path_.push_back(name_of_slot());
    open_.push_back(&(slot() = std::move(container)));
    return true;
  }

  bool close() {
    open_.pop_back();
    if (noted_ != nullptr) path_.pop_back();
    return true;
  }

  // What the next value will be found under in the value that holds it.
  std::string name_of_slot() const {
    if (open_.empty()) return "";
    if (open_.back()->is_array()) return std::to_string(open_.back()->size());
    return key_;
  }

  bool fail(std::string error) {
    error_ = std::move(error);
    return false;
  }

  Json* next_;
  RepeatedKeys repeated_;
  std::vector<RepeatedKey>* noted_;
  std::vector<Json*> open_;
  std::vector<std::string> path_;  // while noting: the name of each open value, the outermost's empty
  std::string key_;
  std::string error_;
};

Result<Json> parse_with(std::string_view text, Builder& builder, Json& value) {
  // The library takes a NUL for the end of the text, and would pass over whatever follows it.
  if (text.contains('\0')) return refuse("unexpected NUL character");
  if (!Json::sax_parse(text, &builder)) return refuse(builder.error());
  return std::move(value);
}

}  // namespace

Result<Json> parse_json(std::string_view text, RepeatedKeys repeated) {
  Json value;
  Builder builder(value, repeated);
  return parse_with(text, builder, value);
}

Result<Json> parse_json(std::string_view text, std::vector<RepeatedKey>& repeated) {
  Json value;
  Builder builder(value, RepeatedKeys::last_wins, &repeated);
  return parse_with(text, builder, value);
}

std::string pretty_json(const Json& value) { return value.dump(2, ' ', false, Json::error_handler_t::replace); }

const Json& json_member(const Json& value, std::string_view key) {
  static const Json absent;
  const auto member = value.find(key);
  return member == value.end() ? absent : *member;
}

}  // namespace korvi
