// One record of audit.log, as the worker writes it.
#pragma once

#include "base/record.hpp"

namespace korvi {

struct Line {
  using Text = std::optional<std::string>;
  using List = std::vector<std::string>;

  Text at, kind, run_id, app_id, app, runtime, task, error, event, branch, tool, cwd, decision, reason, via, service;
  std::optional<bool> ok, write;
  Json input;
  std::optional<List> skills, items;
  std::optional<std::map<std::string, List>> connections;

  static constexpr auto fields = std::tuple{
      optional("at", &Line::at),         optional("kind", &Line::kind),     optional("runId", &Line::run_id),
      optional("appId", &Line::app_id),  optional("app", &Line::app),       optional("runtime", &Line::runtime),
      optional("task", &Line::task),     optional("ok", &Line::ok),         optional("error", &Line::error),
      optional("event", &Line::event),   optional("branch", &Line::branch), optional("tool", &Line::tool),
      optional("input", &Line::input),   optional("cwd", &Line::cwd),       optional("decision", &Line::decision),
      optional("reason", &Line::reason), optional("via", &Line::via),       optional("service", &Line::service),
      optional("write", &Line::write),   optional("skills", &Line::skills), optional("connections", &Line::connections),
      optional("items", &Line::items)};
};

// Who did something and when: all that counting needs of a line.
struct Stamp {
  std::string at;
  std::string app_id;

  static constexpr auto fields = std::tuple{required("at", &Stamp::at), required("appId", &Stamp::app_id)};
};

// Damaged UTF-8 is replaced, and white space around the value is allowed.
std::optional<Line> parse_audit_line(std::string_view text);

// What the worker's own tests leave in a real log.
bool is_test_approval_line(const Line& line);

// Whether the text is such a line. Nearly all others are told by a byte search alone.
bool skip_audit_line(std::string_view text);

// Reads the stamps of many lines, reusing its memory from one to the next.
class StampReader {
 public:
  // This many bytes after a line's end must be readable, whatever they hold.
  static constexpr std::size_t padding = 64;

  StampReader();
  ~StampReader();

  // Null when the line has none. Valid until the next call.
  const Stamp* read_stamp(std::string_view text);

 private:
  struct Parser;

  std::unique_ptr<Parser> parser_;
  Stamp stamp_;
};

}  // namespace korvi
