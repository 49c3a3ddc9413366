#include "base/text.hpp"

#include <gmock/gmock.h>

namespace korvi {

TEST(Text, ReplacesEachDamagedSequenceOnce) {
  const std::pair<std::string, std::string> cases[] = {
      {"aé€😀", "aé€😀"},
      {"a\xFF"
       "b",
       "a�b"},
      {"\xE2\x82"
       "x",
       "�x"},
      {"\xC0\xAF", "��"},
      {"\xED\xA0\x80", "���"},
      {"\xF4\x90\x80\x80", "����"},
      {"x\xF0\x9F\x98", "x�"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(decode_utf8(bytes), text);
    EXPECT_EQ(is_utf8(bytes), bytes == text);
  }
}

TEST(Text, KnowsUnicodeWhiteSpaceAndCharacters) {
  EXPECT_EQ(trim("\u3000\t a b\u00A0\u2003\r\n"), "a b");
  EXPECT_EQ(trim(" à"), "à");  // its last byte is that of the no-break space
  EXPECT_EQ(trim(" \x80\x80"), "\x80\x80");
  EXPECT_EQ(trim(" \n"), "");
  EXPECT_EQ(find_white_space("é\u2028b"), 2);
  EXPECT_EQ(first_characters("é😀x", 2), "é😀");
}

TEST(Text, ChecksNames) {
  for (const std::string& name : {std::string("a"), std::string("a.b/c:1"), std::string(200, '~')})
    EXPECT_TRUE(check_name(name)) << name;
  for (const auto* name : {"", "a..b", "a b", "a\\b", "a\"b", "a\tb", "\x7F", "é"})
    EXPECT_FALSE(check_name(name)) << name;
  EXPECT_FALSE(check_name(std::string(201, 'a')));
}

}  // namespace korvi
