// Ownership of GLib's values, and its signals as methods.
#pragma once

#include <glib-object.h>

#include <memory>
#include <string>

namespace korvi::gtk {

template <auto release>
struct Release {
  void operator()(auto* pointer) const { release(pointer); }
};

template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Release<release>>;

using Text = Owned<char, g_free>;
using Variant = Owned<GVariant, g_variant_unref>;
using Bytes = Owned<GBytes, g_bytes_unref>;

// Receives the error of one call.
class Error {
 public:
  Error() = default;
  Error(const Error&) = delete;
  Error& operator=(const Error&) = delete;
  ~Error() { g_clear_error(&error_); }

  GError** out() { return &error_; }
  const GError* get() const { return error_; }
  std::string message() const { return error_ != nullptr ? error_->message : "unknown error"; }

 private:
  GError* error_ = nullptr;
};

template <auto method>
struct Callback;

template <class Gives, class Owner, class... Takes, Gives (Owner::*method)(Takes...)>
struct Callback<method> {
  // For C interfaces that pass their user data last.
  static Gives call(Takes... arguments, void* owner) { return (static_cast<Owner*>(owner)->*method)(arguments...); }
};

// The method takes all of the signal's parameters, the sender first. Its owner must outlive the sender's signals.
template <auto method, class Owner>
void connect(void* sender, const char* signal, Owner* owner) {
  g_signal_connect(sender, signal, G_CALLBACK(Callback<method>::call), owner);
}

}  // namespace korvi::gtk
