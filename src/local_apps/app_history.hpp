// What earlier scans met: the apps in "local-apps.json", and their chats in "app-chats.json".
#pragma once

#include <mutex>

#include "local_apps/bundles.hpp"

namespace korvi {

// Updates take turns and replace a file whole, so that no scan loses what another has added. Blocks; for any thread.
class AppHistory {
 public:
  // Adds the apps to the list, and gives all listed apps that are still installed.
  std::vector<HostApp> remember_apps(const std::vector<LocalApp>& apps);

  // Sets each app's chats: its live sessions, then those seen before.
  void merge_chats(std::vector<LocalApp>& apps);

 private:
  std::mutex updating_;
};

}  // namespace korvi
