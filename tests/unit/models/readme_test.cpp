/*
 * Checks how a readme is reduced to plain text: clean_readme strips the markup of one line, and
 * digest_readme splits a whole text into head, item and text blocks and caps their number and
 * length.
 */
#include "models/readme.hpp"

#include <gmock/gmock.h>

namespace korvi {
namespace {

std::string repeated(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

TEST(ModelReadme, ALineLosesItsMarkup) {
  // Square brackets go even when no link follows, so "[a] (b)" becomes "a (b)".
  for (const auto& [line, plain] : {std::pair{"see [the_docs](x) for **more**", "see the_docs for more"},
                                    {"[![badge](a.svg)](b) ![c](d) e", "e"},
                                    {"wow![no image", "wow!no image"},
                                    {"<!-- <b [c] -->a > b <i", "a > b"},
                                    {"[a] (b) [c](d", "a (b) c"},
                                    {" `a`\u00a0\t b ", "a b"}})
    EXPECT_EQ(clean_readme(line), plain) << line;
}

TEST(ModelReadme, KeepsHeadingsItemsAndParagraphs) {
  // The image line leaves nothing yet ends no paragraph, so "one" and "two" join. "-six" has no
  // space after the dash and is no item.
  EXPECT_EQ(write_json(digest_readme("---\nlicense: mit\n---\n## Quick *start*\r\none\n![a](b)\ntwo\n```sh\n# code\n\n"
                                     "```\nthree\n===\nfour\n + five\n#\n-six")),
            R"([{"kind":"head","text":"Quick start"},{"kind":"text","text":"one two"},{"kind":"text","text":"three"},)"
            R"({"kind":"text","text":"four"},{"kind":"item","text":"five"},{"kind":"text","text":"-six"}])");
  EXPECT_EQ(digest_readme("---\nnever closed").at(0).text, "never closed");
}

TEST(ModelReadme, IsCutByBlocksAndByCharacters) {
  // The input holds 1 + 20 * 2 = 41 blocks.
  EXPECT_EQ(digest_readme("# first\n" + repeated("text\n# head\n", 20)).size(), 30U);
  // In UTF-8 é takes two bytes, so a limit counted in bytes would keep half as many.
  for (const auto& [marker, length] : {std::pair{"# ", 120}, {"- ", 400}, {"", 600}})
    EXPECT_EQ(digest_readme(marker + repeated("é", 700)).at(0).text, repeated("é", length));
}

}  // namespace
}  // namespace korvi
