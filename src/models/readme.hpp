// A model's README, boiled down to a few blocks of plain text.
#pragma once

#include <array>

#include "base/record.hpp"

namespace korvi {

enum class BlockKind { head, item, text };

constexpr auto words_of(BlockKind) { return std::to_array<std::string_view>({"head", "item", "text"}); }

struct ReadmeBlock {
  BlockKind kind = BlockKind::text;
  std::string text;

  static constexpr auto fields = std::tuple{required("kind", &ReadmeBlock::kind), required("text", &ReadmeBlock::text)};
};

// One line without its images, tags, emphasis marks and links' targets.
std::string clean_readme(std::string_view line);

// The first headings, list items and paragraphs, without front matter and code.
std::vector<ReadmeBlock> digest_readme(std::string_view readme);

}  // namespace korvi
