// Records: a struct lists its JSON fields once, and reading and writing follow from that list.
//
//   struct Service {
//     std::string state;
//     std::optional<std::string> unit_path;
//
//     static constexpr auto fields = std::tuple{required("state", &Service::state),
//                                               optional("unitPath", &Service::unit_path)};
//   };
//
// A record with `static constexpr bool positional = true` is also read from an array of its values.
// An enum is a word: give it `constexpr auto words_of(TheEnum)`, an array in the enumerators' order.
// A type with a form of its own has `static Result<T> from_json(const Json&)`, `to_json() const`, or both.
#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/json.hpp"

namespace korvi {

enum class Presence { required, optional, sparse };

template <class Owner, class Value>
struct Field {
  std::string_view key;
  Value Owner::* member;
  Presence presence;
};

template <class Owner, class Value>
constexpr auto required(std::string_view key, Value Owner::* member) {
  return Field<Owner, Value>{key, member, Presence::required};
}

// Keeps the member's initial value when the key is absent.
template <class Owner, class Value>
constexpr auto optional(std::string_view key, Value Owner::* member) {
  return Field<Owner, Value>{key, member, Presence::optional};
}

// Optional, and not written while it is absent or empty.
template <class Owner, class Value>
constexpr auto sparse(std::string_view key, Value Owner::* member) {
  return Field<Owner, Value>{key, member, Presence::sparse};
}

template <class T>
concept Record = requires { T::fields; };

template <class T, template <class...> class Template>
constexpr bool is_instance = false;
template <template <class...> class Template, class... Arguments>
constexpr bool is_instance<Template<Arguments...>, Template> = true;

// The reader's refusals, for types that read themselves.
std::unexpected<std::string> invalid_type(const Json& found, std::string_view expected);
std::unexpected<std::string> missing_field(std::string_view key);
Result<std::size_t> find_word(const Json& value, std::span<const std::string_view> words);

template <class T>
Result<T> read_json(const Json& value);

namespace record_detail {

Result<std::uint64_t> read_unsigned(const Json& value, std::uint64_t greatest);
void append_string(std::string& out, std::string_view text);
void append_value(std::string& out, const Json& value);

template <class T>
Result<> read_into(T& target, const Json& value) {
  auto read = read_json<T>(value);
  if (!read) return refuse(std::move(read.error()));
  target = std::move(*read);
  return {};
}

// Visits the fields in order until one fails.
template <Record T>
Result<> each_field(auto visit) {
  Result<> outcome;
  std::apply([&](const auto&... field) { (void)((outcome = visit(field)) && ...); }, T::fields);
  return outcome;
}

template <Record T>
Result<> read_by_key(T& record, const Json& object) {
  // A mistyped field is reported before a missing one.
  auto outcome = each_field<T>([&](const auto& field) {
    const auto member = object.find(field.key);
    return member == object.end() ? Result<>{} : read_into(record.*field.member, *member);
  });
  if (!outcome) return outcome;
  return each_field<T>([&](const auto& field) {
    return field.presence != Presence::required || object.contains(field.key) ? Result<>{} : missing_field(field.key);
  });
}

template <Record T>
Result<> read_by_position(T& record, const Json& array) {
  constexpr auto count = std::tuple_size_v<decltype(T::fields)>;
  if (array.size() > count) return refuse("invalid length {}, expected fewer elements in array", array.size());
  std::size_t position = 0;
  return each_field<T>([&](const auto& field) -> Result<> {
    if (position < array.size()) return read_into(record.*field.member, array[position++]);
    if (field.presence != Presence::required) return {};
    return refuse("invalid length {}, expected a record of {} values", array.size(), count);
  });
}

template <Record T>
Result<> read_fields(T& record, const Json& value) {
  if constexpr (requires { T::positional; }) {
    if (value.is_array()) return read_by_position(record, value);
  }
  return value.is_object() ? read_by_key(record, value) : invalid_type(value, "a record");
}

template <class T>
Result<> read_fields(std::vector<T>& list, const Json& value) {
  if (!value.is_array()) return invalid_type(value, "a sequence");
  for (const auto& element : value)
    if (auto read = read_into(list.emplace_back(), element); !read) return read;
  return {};
}

template <class T>
Result<> read_fields(std::map<std::string, T>& map, const Json& value) {
  if (!value.is_object()) return invalid_type(value, "a map");
  for (const auto& [key, member] : value.get_ref<const Json::object_t&>())
    if (auto read = read_into(map[key], member); !read) return read;
  return {};
}

template <class T>
Result<> read_fields(std::optional<T>& maybe, const Json& value) {
  return value.is_null() ? Result<>{} : read_into(maybe.emplace(), value);
}

template <class T>
bool is_vacant(const T& value) {
  if constexpr (is_instance<T, std::optional>) return !value.has_value();
  else if constexpr (requires { value.empty(); }) return value.empty();
  else return false;
}

template <class T>
void append(std::string& out, const T& value) {
  const auto separate = [&] {
    if (out.back() != '{' && out.back() != '[') out += ',';
  };
  const auto append_member = [&](std::string_view key, const auto& member) {
    separate();
    append_string(out, key);
    out += ':';
    append(out, member);
  };

  if constexpr (std::same_as<T, Json>) {
    append_value(out, value);
  } else if constexpr (requires { value.to_json(); }) {
    append(out, value.to_json());
  } else if constexpr (std::same_as<T, std::nullptr_t>) {
    out += "null";
  } else if constexpr (std::integral<T>) {
    out += fmt::to_string(value);
  } else if constexpr (std::floating_point<T>) {
    append_value(out, value);
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    append_string(out, value);
  } else if constexpr (std::is_enum_v<T>) {
    append_string(out, words_of(value)[std::to_underlying(value)]);
  } else if constexpr (is_instance<T, std::optional>) {
    value ? append(out, *value) : append(out, nullptr);
  } else if constexpr (is_instance<T, std::vector>) {
    out += '[';
    for (const auto& element : value) {
      separate();
      append(out, element);
    }
    out += ']';
  } else if constexpr (is_instance<T, std::map>) {
    out += '{';
    for (const auto& [key, member] : value) append_member(key, member);
    out += '}';
  } else {
    const auto append_field = [&](const auto& field) {
      const auto& member = value.*field.member;
      if (field.presence != Presence::sparse || !is_vacant(member)) append_member(field.key, member);
    };
    out += '{';
    std::apply([&](const auto&... field) { (append_field(field), ...); }, T::fields);
    out += '}';
  }
}

}  // namespace record_detail

// Keys that a record does not know are skipped; null is taken only by a std::optional.
template <class T>
Result<T> read_json(const Json& value) {
  if constexpr (std::same_as<T, Json>) {
    return Result<Json>(std::in_place, value);
  } else if constexpr (requires { T::from_json(value); }) {
    return T::from_json(value);
  } else if constexpr (std::same_as<T, bool>) {
    if (!value.is_boolean()) return invalid_type(value, "a boolean");
    return value.get<bool>();
  } else if constexpr (std::same_as<T, std::string>) {
    if (!value.is_string()) return invalid_type(value, "a string");
    return value.get<std::string>();
  } else if constexpr (std::same_as<T, double>) {
    if (!value.is_number()) return invalid_type(value, "a number");
    return value.get<double>();
  } else if constexpr (std::unsigned_integral<T>) {
    const auto number = record_detail::read_unsigned(value, std::numeric_limits<T>::max());
    if (!number) return refuse(number.error());
    return static_cast<T>(*number);
  } else if constexpr (std::is_enum_v<T>) {
    const auto index = find_word(value, words_of(T{}));
    if (!index) return refuse(index.error());
    return static_cast<T>(*index);
  } else {
    Result<T> whole(std::in_place);
    if (auto read = record_detail::read_fields(*whole, value); !read) return refuse(std::move(read.error()));
    return whole;
  }
}

// Reads a record from text, where a key given twice refuses it.
template <class T>
Result<T> parse_record(std::string_view text) {
  const auto value = parse_json(text, RepeatedKeys::refused);
  if (!value) return refuse(value.error());
  return read_json<T>(*value);
}

// Compact, with a record's keys in their listed order. Always valid UTF-8.
template <class T>
std::string write_json(const T& value) {
  std::string out;
  record_detail::append(out, value);
  return out;
}

}  // namespace korvi
