// Acting on the links that launches bring. For the main thread.
#pragma once

#include <functional>
#include <span>

#include "app/deep_link.hpp"
#include "base/clock.hpp"
#include "shell/events.hpp"
#include "shell/main_window.hpp"

namespace korvi {

// A launch's command line, the program's own path first.
using Arguments = std::vector<std::string>;

// For a restart, which must not act on the first launch's link again.
Arguments without_links(Arguments arguments);

class Links {
 public:
  // Finds out who is asking, and then emits "korvi-link".
  using DescribeApp = std::function<void(ConnectLink)>;

  Links(MainWindow& window, Events& events, const Clock& clock, DescribeApp describe_link_app)
      : window_(window), events_(events), clock_(clock), describe_link_app_(std::move(describe_link_app)) {}

  void on_first_launch(const Arguments& arguments);
  void on_second_instance(const Arguments& arguments);
  void on_deep_link_urls(std::span<const std::string> urls);
  void handle_link(const DeepLink& link);

 private:
  struct LastLink {
    std::string key;
    Instant arrived;
  };

  bool is_repeat(const ConnectLink& link);

  MainWindow& window_;
  Events& events_;
  const Clock& clock_;
  DescribeApp describe_link_app_;
  std::optional<LastLink> last_link_;
};

}  // namespace korvi
