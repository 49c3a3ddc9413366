/*
 * Reads a change by finding the name of its kind, looking that up in a table and calling the
 * reader at the same index. The table is built from the variant's own list, so a kind added there
 * is read without a change here. A reader takes an object or an array and wraps what it read as a
 * Change.
 */
#include "policy/change.hpp"

namespace korvi {
namespace {

// Unlike in an object, no field may be left out.
template <class Kind>
Result<Kind> read_in_order(const Json& array) {
  constexpr auto count = std::tuple_size_v<decltype(Kind::fields)>;
  // The first element is the kind. read_change has turned an empty array away, so this can't wrap
  // below zero.
  const auto given = array.size() - 1;
  const auto wrong_length = [&] {
    std::string name(Kind::kind);
    // Works only for a kind that begins with a lower-case letter. ["root"] gives "invalid length
    // 0, expected a Root change with 1 field".
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return refuse("invalid length {}, expected a {} change with {} field{}", given, name, count, count == 1 ? "" : "s");
  };

  Kind change;
  std::size_t position = 0;
  const auto read = record_detail::each_field<Kind>([&](const auto& field) -> Result<> {
    if (position == given) return wrong_length();
    // Position 0 holds the kind, so the first field is read from position 1.
    return record_detail::read_into(change.*field.member, array[++position]);
  });
  if (!read) return refuse(read.error());
  if (given > count) return wrong_length();
  return change;
}

template <class Kind>
Result<Change> read_kind(const Json& value) {
  auto change = value.is_array() ? read_in_order<Kind>(value) : read_json<Kind>(value);
  if (!change) return refuse(change.error());
  return Change(std::move(*change));
}

template <class Variant>
struct KindTable;
template <class... Kinds>
struct KindTable<std::variant<Kinds...>> {
  // Both arrays expand the same list, which keeps a name and its reader at one index.
  static constexpr std::array names{Kinds::kind...};
  static constexpr std::array readers{&read_kind<Kinds>...};
};

}  // namespace

Result<changes::Bucket> changes::Bucket::from_json(const Json& value) {
  const bool wrapped = value.is_object();
  if (!wrapped && !value.is_string()) return invalid_type(value, "string or map");
  // An object must have just one key, so that key() and front() below have an entry to read.
  if (wrapped && value.size() != 1) return refuse("invalid value: map, expected map with a single key");
  const auto word = read_json<ToolBucket>(wrapped ? Json(value.begin().key()) : value);
  if (!word) return refuse(word.error());
  if (wrapped && !value.front().is_null()) return invalid_type(value.front(), "unit");
  return Bucket{*word};
}

Result<Change> Change::from_json(const Json& value) { return read_change(value); }

Result<Change> read_change(const Json& value) {
  using Table = KindTable<changes::Any>;
  if (!value.is_structured()) return invalid_type(value, "a change tagged by its kind");
  // Both forms give end() when the kind is missing, so one check covers an empty array and an
  // object without "kind".
  const auto kind = value.is_array() ? value.begin() : value.find("kind");
  if (kind == value.end()) return missing_field("kind");
  if (!kind->is_string()) return invalid_type(*kind, "the name of a kind");
  const auto index = find_word(*kind, Table::names);
  if (!index) return refuse(index.error());
  return Table::readers[*index](value);
}

}  // namespace korvi
