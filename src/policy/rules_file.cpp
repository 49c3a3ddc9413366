/*
 * Reads the rules file, applies one change in memory and writes the whole document back.
 * `change_rules_file` runs the steps in order and stops at the first failure, so a refused change
 * never reaches the write. Two overlapping calls could both read the same state, and the later
 * save would drop the earlier change.
 */
#include "policy/rules_file.hpp"

#include "base/text.hpp"
#include "policy/edit.hpp"

namespace korvi {
namespace {

Result<Json> read_rules(const fs::path& path) {
  const auto text = read_file(path);
  if (!text) {
    // Only a file that is not there holds no rules. Saving over one that cannot be read would erase them.
    if (text.error() == std::errc::no_such_file_or_directory || text.error() == std::errc::not_a_directory)
      return Json::object();
    return refuse("The rules file at {} can't be read, so it can't be edited safely: {}", path.string(),
                  text.error().message());
  }
  // A file with nothing but white space counts as having no rules, though it would not parse as
  // JSON.
  if (trim(*text).empty()) return Json::object();
  auto document = parse_json(*text);
  if (!document) {
    return refuse("The rules file at {} isn't valid JSON, so it can't be edited safely: {}", path.string(),
                  document.error());
  }
  return document;
}

Result<> write_rules(const fs::path& path, const Json& document) {
  if (const auto created = create_folder(path.parent_path()); !created)
    return refuse("Couldn't create {}: {}", path.parent_path().string(), created.error().message());
  // Mode 0600 lets only the file's owner read and write it.
  const auto replaced = replace_file(path, pretty_json(document), 0600);
  if (replaced) return {};
  const auto [step, error] = replaced.error();
  if (step == ReplaceFailure::Step::write) return refuse("Couldn't write the rules: {}", error.message());
  return refuse("Couldn't save the rules: {}", error.message());
}

}  // namespace

Result<Json> change_rules_file(const fs::path& path, const Change& change, const Texts& reported_roots) {
  if (!path.has_filename()) return refuse("That isn't a file this app can write.");
  auto document = read_rules(path);
  if (!document) return document;
  // Must come before the edit, which looks for the folder in `roots`.
  seed_roots(*document, change, reported_roots);
  if (const auto edited = edit_policy(*document, change); !edited) return refuse(edited.error());
  if (const auto written = write_rules(path, *document); !written) return refuse(written.error());
  return document;
}

}  // namespace korvi
