/*
 * Decides through a name on the session bus whether this launch is the running instance or passes
 * its arguments to the one that is. `claim` first registers the object that answers `Launch` and
 * then asks for the name, so whoever finds the name taken can also find the object. The owner's
 * main loop later brings such calls to `on_call`, which answers and passes the arguments to the
 * handler.
 */
#include "shell/gtk/single_instance.hpp"

#include <gio/gio.h>

#include <algorithm>

#include "base/log.hpp"
#include "shell/gtk/glib.hpp"

namespace korvi::gtk {
namespace {

constexpr const char* object_path = "/app/korvi/Instance";
constexpr const char* interface_name = "app.korvi.Instance";

// Byte strings, because an argument need not be UTF-8.
constexpr const char* description = R"(
  <node><interface name="app.korvi.Instance">
    <method name="Launch"><arg name="arguments" type="aay" direction="in"/></method>
  </interface></node>)";

// Without this flag the bus would put a losing launch in line for the name, and it could become
// the owner after handing over.
constexpr guint32 do_not_queue = 4;
constexpr guint32 primary_owner = 1;

}  // namespace

struct SingleInstance::Bus {
  std::string name;
  Owned<GDBusConnection> connection;
  std::function<void(const Arguments&)> handler;

  Result<Variant> call(const char* peer, const char* path, const char* interface, const char* method,
                       GVariant* parameters) const {
    Error error;
    // Blocks until the answer, an error or the default timeout. The flag keeps the bus from
    // starting a program for the name. Floating `parameters` are taken over by the call.
    Variant answer(g_dbus_connection_call_sync(connection.get(), peer, path, interface, method, parameters, nullptr,
                                               G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, nullptr, error.out()));
    if (!answer) return refuse(error.message());
    return answer;
  }

  Result<Variant> ask_bus(const char* method, GVariant* parameters) const {
    return call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, parameters);
  }

  Result<> serve() {
    Error error;
    connection.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.out()));
    if (!connection) return refuse(error.message());

    const Owned<GDBusNodeInfo, g_dbus_node_info_unref> node(g_dbus_node_info_new_for_xml(description, nullptr));
    const GDBusInterfaceVTable methods{.method_call = Callback<&Bus::on_call>::call};
    // GLib copies the table but keeps `this` as it is, so the object must stay at its address;
    // `bus_` holds it on the heap.
    if (g_dbus_connection_register_object(connection.get(), object_path, node->interfaces[0], &methods, this, nullptr,
                                          error.out()) == 0)
      return refuse(error.message());
    return {};
  }

  Result<bool> take_name() const {
    const auto answer = ask_bus("RequestName", g_variant_new("(su)", name.c_str(), do_not_queue));
    if (!answer) return refuse(answer.error());
    guint32 outcome = 0;
    g_variant_get(answer->get(), "(u)", &outcome);
    return outcome == primary_owner;
  }

  Result<Variant> hand_over(const Arguments& arguments) const {
    // One more than the arguments, because the format reads up to a null: two arguments make three
    // entries, the last one null.
    std::vector<const char*> words(arguments.size() + 1);
    std::ranges::transform(arguments, words.begin(), &std::string::c_str);
    return call(name.c_str(), object_path, interface_name, "Launch", g_variant_new("(^aay)", words.data()));
  }

  void on_call(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
               GDBusMethodInvocation* invocation) {
    char** words = nullptr;
    g_variant_get(parameters, "(^aay)", &words);
    const Owned<char*, g_strfreev> owned(words);
    // The other launch waits for this answer, so it goes out before the handler runs. Without a
    // handler the arguments are dropped.
    g_dbus_method_invocation_return_value(invocation, nullptr);
    if (handler) handler(Arguments(words, words + g_strv_length(words)));
  }
};

SingleInstance::SingleInstance(std::string_view identifier) : bus_(std::make_unique<Bus>(std::string(identifier))) {}

SingleInstance::~SingleInstance() = default;

Result<SingleInstance::Role> SingleInstance::claim(const Arguments& arguments) {
  if (const auto served = bus_->serve(); !served) {
    log_line("no session bus, so links and second launches will not reach this window: {}", served.error());
    return Role::first;
  }
  // The owner may be just ending: then its name is free at the second try.
  for (int tries_left = 1;; --tries_left) {
    // Two rounds at most: `tries_left` is 1, then 0. An error from the bus itself ends the loop at
    // once; only a failed handover leads to the second round.
    const auto taken = bus_->take_name();
    if (!taken) return refuse(taken.error());
    if (*taken) return Role::first;
    const auto handed = bus_->hand_over(arguments);
    if (handed) return Role::handed_over;
    if (tries_left == 0) return refuse("it is already running, but does not answer: {}", handed.error());
  }
}

void SingleInstance::on_launch(std::function<void(const Arguments&)> handler) { bus_->handler = std::move(handler); }

void SingleInstance::release() {
  // Without a connection there is no name to give back.
  if (bus_->connection) (void)bus_->ask_bus("ReleaseName", g_variant_new("(s)", bus_->name.c_str()));
}

}  // namespace korvi::gtk
