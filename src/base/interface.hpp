// The base of every abstract class: destroyed through the base, never copied.
#pragma once

namespace korvi {

class Interface {
 public:
  Interface() = default;
  Interface(const Interface&) = delete;
  Interface& operator=(const Interface&) = delete;
  virtual ~Interface() = default;
};

}  // namespace korvi
