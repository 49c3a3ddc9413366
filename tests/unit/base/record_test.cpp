/*
 * Checks how JSON text becomes a record and is written back, guided by the `fields` table that a
 * type declares. Sample has required, optional and sparse fields, and `rewrite` reads a text and
 * writes it again or returns the error, so one table of cases covers both directions. The second
 * test covers what parse_json refuses.
 */
#include "base/record.hpp"

#include <gmock/gmock.h>

namespace korvi {
namespace {

enum class Colour { red, deep_blue };
// The words stand in the order of the enumerators, so a new colour needs its word at the same
// place.
constexpr auto words_of(Colour) { return std::to_array<std::string_view>({"red", "deepBlue"}); }

struct Sample {
  std::string name;
  std::uint32_t count = 7;
  std::optional<Colour> colour;
  std::map<std::string, std::vector<std::string>> lists;
  std::optional<Json> extra;

  // Lets a record be read from an array too, each value going to the field at its place.
  static constexpr bool positional = true;
  // This order is also the order of writing and of the values in an array. An empty optional field
  // is written as null, while an empty sparse one is left out.
  static constexpr auto fields =
      std::tuple{required("name", &Sample::name), optional("count", &Sample::count),
                 optional("colour", &Sample::colour), sparse("lists", &Sample::lists), sparse("extra", &Sample::extra)};
};

std::string rewrite(std::string_view text) {
  const auto sample = parse_record<Sample>(text);
  return sample ? write_json(*sample) : sample.error();
}

TEST(Record, ReadsAndWritesByItsFields) {
  // Unknown keys are skipped. An array may stop early, as `["a",0]` does, but not before the
  // required name, and a sixth value is one too many for five fields. A count of 2.0 is refused
  // although it is whole.
  const std::pair<const char*, const char*> cases[] = {
      {R"( {"other":[1],"name":"a\"{"} )", R"({"name":"a\"{","count":7,"colour":null})"},
      {R"({"extra":{"b":[],"a":1.5},"lists":{"z":["[",""],"y":[]},"colour":"deepBlue","count":4294967295,"name":"é"})",
       R"({"name":"é","count":4294967295,"colour":"deepBlue","lists":{"y":[],"z":["[",""]},"extra":{"a":1.5,"b":[]}})"},
      {R"(["a",0])", R"({"name":"a","count":0,"colour":null})"},
      {"{}", "missing field `name`"},
      {R"({"name":"a","name":"b"})", "duplicate field `name`"},
      {R"({"name":null})", "invalid type: unit value, expected a string"},
      {R"({"name":"","count":-1})", "invalid value: integer `-1`, expected a whole number from 0 to 4294967295"},
      {R"({"count":4294967296})", "invalid value: integer `4294967296`, expected a whole number from 0 to 4294967295"},
      {R"({"count":2.0})", "invalid type: floating point `2.0`, expected a whole number from 0 to 4294967295"},
      {R"({"colour":"Red"})", "unknown variant `Red`, expected one of `red`, `deepBlue`"},
      {R"({"lists":{"a":{}}})", "invalid type: map, expected a sequence"},
      {"[]", "invalid length 0, expected a record of 5 values"},
      {"[1,2,3,4,5,6]", "invalid length 6, expected fewer elements in array"},
      {"true", "invalid type: boolean `true`, expected a record"},
  };
  for (const auto& [text, outcome] : cases) EXPECT_EQ(rewrite(text), outcome);
  // Writing doesn't fail on a byte that isn't UTF-8 but puts the replacement character in its
  // place.
  EXPECT_EQ(write_json(std::string("a\xFF")), "\"a�\"");
}

TEST(Json, TakesExactlyOneValueOfBoundedDepth) {
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(parse_json(nested(128)));
  // Here the later of two equal keys wins, whereas a record refuses a repeated field.
  EXPECT_EQ(parse_json(R"({"a":1,"a":[2]})").value().dump(), R"({"a":[2]})");
  // The third text hides its extra byte behind a zero, where a reader of C strings would stop and
  // accept it.
  for (const auto& text : {nested(129), nested(500'000), std::string("{}\0x", 4), std::string("{} x"), std::string(),
                           std::string("\"\xFF\""), std::string("1e999")})
    EXPECT_FALSE(parse_json(text)) << text.substr(0, 20);

  // An error may end up where others read it, so it names the line but quotes nothing from it.
  const auto error = parse_json("{\n\"token\": \"secret").error();
  EXPECT_THAT(error, testing::AllOf(testing::HasSubstr("line 2"), testing::Not(testing::HasSubstr("secret"))));
}

}  // namespace
}  // namespace korvi
