// One running program per session: the first owns a name on the session bus, and later launches call it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/result.hpp"

namespace korvi::gtk {

class SingleInstance {
 public:
  using Arguments = std::vector<std::string>;
  enum class Role { first, handed_over };

  explicit SingleInstance(std::string_view identifier);
  ~SingleInstance();

  // Becomes the running instance, or gives it the arguments. Without a session bus every launch is the first.
  Result<Role> claim(const Arguments& arguments);

  // Called on the main thread, once its loop runs.
  void on_launch(std::function<void(const Arguments&)> handler);

  // Lets a new instance start while this one is still ending.
  void release();

 private:
  struct Bus;
  std::unique_ptr<Bus> bus_;
};

}  // namespace korvi::gtk
