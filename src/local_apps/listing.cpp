/*
 * Runs a tool and cuts what it prints into lines, words and last path parts; the views that
 * take_word and last_component return point into the caller's text, which must outlive them.
 */
#include "local_apps/listing.hpp"

#include "base/process.hpp"
#include "base/text.hpp"

namespace korvi {

std::optional<std::vector<std::string>> printed_lines(std::string program, std::vector<std::string> arguments) {
  const auto ran = build_std_command(std::move(program), std::move(arguments)).run();
  if (!ran) return std::nullopt;
  std::vector<std::string> lines;
  for (auto line : split(ran->output, '\n')) {
    // Done before the test for emptiness, so that a line of "\r" alone is dropped too.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) lines.emplace_back(line);
  }
  return lines;
}

std::string_view take_word(std::string_view& text) {
  text = trim(text);
  const auto word = text.substr(0, find_white_space(text));
  text = trim(text.substr(word.size()));
  return word;
}

std::string_view last_component(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace korvi
