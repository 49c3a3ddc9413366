// A line of the log as the panel shows it, with one short sentence for a title.
#pragma once

#include "audit/line.hpp"

namespace korvi {

struct ActivityEntry {
  std::string at, kind;
  Line::Text run_id, app_id, app, runtime, task;
  std::optional<bool> ok;
  Line::Text error;
  std::string summary;
  Line::Text tool, detail, decision, reason, cwd, via, service;
  std::optional<bool> write;

  static constexpr auto fields = std::tuple{required("at", &ActivityEntry::at),
                                            required("kind", &ActivityEntry::kind),
                                            required("runId", &ActivityEntry::run_id),
                                            required("appId", &ActivityEntry::app_id),
                                            required("app", &ActivityEntry::app),
                                            required("runtime", &ActivityEntry::runtime),
                                            required("task", &ActivityEntry::task),
                                            required("ok", &ActivityEntry::ok),
                                            required("error", &ActivityEntry::error),
                                            required("summary", &ActivityEntry::summary),
                                            required("tool", &ActivityEntry::tool),
                                            required("detail", &ActivityEntry::detail),
                                            required("decision", &ActivityEntry::decision),
                                            required("reason", &ActivityEntry::reason),
                                            required("cwd", &ActivityEntry::cwd),
                                            required("via", &ActivityEntry::via),
                                            required("service", &ActivityEntry::service),
                                            required("write", &ActivityEntry::write)};
};

ActivityEntry summarize_audit_entry(const Line& line);

}  // namespace korvi
