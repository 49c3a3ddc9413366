// App bundles, the folders whose names end in ".app": which one is meant, and how chats move in and out of it.
#pragma once

#include <mutex>

#include "local_apps/local_app.hpp"

namespace korvi {

struct HostApp {
  std::string name;
  std::string bundle;

  bool operator==(const HostApp&) const = default;
};

// The outermost bundle that holds the executable.
std::optional<HostApp> bundle_of_executable(std::string_view path);

bool is_cmux(std::string_view bundle);
bool moves_out_by_bundle(std::string_view bundle);

// Asks the system once and keeps the answer for the whole run, a missing one too. Blocks; for any thread.
class BundleCache {
 public:
  std::optional<HostApp> app_for_bundle_id(const std::string& identifier);
  std::optional<MovesIn> bundle_kind(const std::string& bundle);

 private:
  template <class Answer>
  Answer remembered(std::map<std::string, Answer>& answers, const std::string& key, Answer (*find)(const std::string&));

  std::mutex mutex_;
  std::map<std::string, std::optional<HostApp>> apps_;
  std::map<std::string, std::optional<MovesIn>> kinds_;
};

}  // namespace korvi
