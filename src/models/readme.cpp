/*
 * Boils a README down to a short list of plain-text headings, items and paragraphs. After the
 * front matter is cut off, each line is trimmed and given to a Digest, which gathers text lines
 * into a paragraph until something else ends it. Reading stops early once the list is full.
 */
#include "models/readme.hpp"

#include "base/text.hpp"

namespace korvi {
namespace {

constexpr std::size_t most_blocks = 30;
constexpr std::array<std::size_t, 3> most_characters{120, 400, 600};  // by `BlockKind`
constexpr auto nowhere = std::string_view::npos;

// Takes the text up to the mark, or all of it when there is none. The mark is dropped.
std::string_view take_until(std::string_view& text, char mark) {
  const auto taken = text.substr(0, text.find(mark));
  // The mark itself is one character more, but there is none to remove when the text ran out
  // first.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

std::string without_images(std::string_view line) {
  std::string kept;
  while (true) {
    const auto start = line.find("![");
    const auto end = line.find(')', start);
    // This also covers a line without an image. An image that is never closed stays as it is.
    if (end == nowhere) return kept.append(line);
    kept += line.substr(0, start);
    line.remove_prefix(end + 1);
  }
}

std::string without_markup(std::string_view line) {
  std::string kept;
  while (!line.empty()) {
    const char character = line.front();
    line.remove_prefix(1);
    if (character == '<') {
      take_until(line, '>');
    } else if (character == '[') {
      kept += take_until(line, ']');
      // The address goes and the words stay: "[docs](x) **now**" becomes "docs now".
      if (line.starts_with('(')) take_until(line, ')');
    } else if (!std::string_view("#*_`").contains(character)) {
      kept += character;
    }
  }
  return kept;
}

std::string with_single_spaces(std::string_view text) {
  std::string joined;
  for (text = trim(text); !text.empty();) {
    const auto word = text.substr(0, find_white_space(text));
    if (!joined.empty()) joined += ' ';
    joined += word;
    text = trim(text.substr(word.size()));
  }
  return joined;
}

std::string_view without_front_matter(std::string_view readme) {
  constexpr std::string_view closing = "\n---";
  const auto end = readme.starts_with("---") ? readme.find(closing) : nowhere;
  // Without a closing line the opening dashes are taken for ordinary text, and nothing is cut.
  return end == nowhere ? readme : readme.substr(end + closing.size());
}

bool is_fence(std::string_view line) { return line.starts_with("```") || line.starts_with("~~~"); }
bool is_rule(std::string_view line) { return line.size() > 2 && line.find_first_not_of("-*=") == nowhere; }
bool is_item(std::string_view line) {
  return line.starts_with("- ") || line.starts_with("* ") || line.starts_with("+ ");
}

class Digest {
 public:
  void read(std::string_view line) {
    if (is_fence(line)) in_code_ = !in_code_;
    // The fence is tested again because a closing one has just cleared the flag and would
    // otherwise be read as text.
    if (in_code_ || is_fence(line) || line.empty() || is_rule(line)) {
      end_paragraph();
    } else if (line.starts_with('#')) {
      end_paragraph();
      add(BlockKind::head, clean_readme(line));
    } else if (is_item(line)) {
      end_paragraph();
      // The marker is cut here, since without_markup would leave a dash or a plus in place.
      add(BlockKind::item, clean_readme(line.substr(2)));
    } else if (const auto text = clean_readme(line); !text.empty()) {
      paragraph_ += (paragraph_.empty() ? "" : " ") + text;
    }
  }

  bool is_full() const { return blocks_.size() == most_blocks; }

  std::vector<ReadmeBlock> finish() {
    // A README need not end with an empty line, so the last paragraph may still be waiting.
    end_paragraph();
    return std::move(blocks_);
  }

 private:
  void add(BlockKind kind, std::string_view text) {
    // One line can add two blocks, a paragraph and then a heading. With 29 present the heading is
    // dropped; a 31st block would slip past is_full, which tests for equality.
    if (text.empty() || is_full()) return;
    blocks_.push_back({kind, std::string(first_characters(text, most_characters[std::to_underlying(kind)]))});
  }

  void end_paragraph() { add(BlockKind::text, std::exchange(paragraph_, {})); }

  std::vector<ReadmeBlock> blocks_;
  std::string paragraph_;
  bool in_code_ = false;
};

}  // namespace

// Images have to go first: "[![x](y)](z)" shrinks to "[](z)" and then to nothing, whereas
// without_markup alone would turn "![x](y)" into "!x". The gaps left behind are closed last.
std::string clean_readme(std::string_view line) { return with_single_spaces(without_markup(without_images(line))); }

std::vector<ReadmeBlock> digest_readme(std::string_view readme) {
  Digest digest;
  for (auto rest = without_front_matter(readme); !rest.empty() && !digest.is_full();)
    digest.read(trim(take_until(rest, '\n')));
  return digest.finish();
}

}  // namespace korvi
