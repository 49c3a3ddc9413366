/*
 * Asks the desktop portal for a file or folder and turns its answer into a path, into nothing when
 * no choice was made, or into a refusal. `open` moves to the main thread, where an `Exchange`
 * subscribes to responses, sends the call and waits for two messages: the reply, which names the
 * object that will respond, and the response itself. They can come in either order. Once the call
 * is sent, every end goes through `finish`, which runs once and frees the exchange.
 */
#include "shell/gtk/portal_dialog.hpp"

#include <gio/gio.h>

#include <map>

#include "base/log.hpp"
#include "base/random.hpp"
#include "shell/gtk/glib.hpp"
#include "shell/main_thread.hpp"

namespace korvi::gtk {
namespace {

// A filter `Pictures` with `png` and `jpg` becomes `[('Pictures', [(0, '*.png'), (0, '*.jpg')])]`.
// The value is floating, and the dictionary that it is inserted into takes it over.
GVariant* filter_list(const FileFilter& filter) {
  constexpr guint32 glob = 0;
  GVariantBuilder patterns;
  g_variant_builder_init(&patterns, G_VARIANT_TYPE("a(us)"));
  for (const auto& extension : filter.extensions)
    g_variant_builder_add(&patterns, "(us)", glob, ("*." + extension).c_str());
  auto* only = g_variant_new("(sa(us))", filter.name.c_str(), &patterns);
  return g_variant_new_array(nullptr, &only, 1);
}

Owned<GDBusMessage> open_file_call(const DialogRequest& request) {
  GVariantDict options;
  g_variant_dict_init(&options, nullptr);
  g_variant_dict_insert(&options, "handle_token", "s", fmt::format("korvi{}", random_number()).c_str());
  g_variant_dict_insert(&options, "directory", "b", static_cast<gboolean>(request.kind == DialogRequest::Kind::folder));
  if (request.filter) g_variant_dict_insert_value(&options, "filters", filter_list(*request.filter));

  Owned<GDBusMessage> call(g_dbus_message_new_method_call("org.freedesktop.portal.Desktop",
                                                          "/org/freedesktop/portal/desktop",
                                                          "org.freedesktop.portal.FileChooser", "OpenFile"));
  g_dbus_message_set_body(call.get(), g_variant_new("(ss@a{sv})", request.parent.c_str(), request.title.c_str(),
                                                    g_variant_dict_end(&options)));
  return call;
}

std::optional<std::string> local_path(const char* uri) {
  char* raw_host = nullptr;
  const Text path(g_filename_from_uri(uri, &raw_host, nullptr));
  const Text host(raw_host);
  if (path && (!host || std::string_view(host.get()) == "localhost")) return path.get();
  log_line("the chosen place is not on this machine");
  return std::nullopt;
}

DialogOutcome read_response(GVariant* response) {
  // Checked first, because the reads below rely on this shape.
  if (!g_variant_is_of_type(response, G_VARIANT_TYPE("(ua{sv})"))) return refuse("the portal's response is malformed");
  guint32 code = 0;
  g_variant_get_child(response, 0, "u", &code);
  // 1 is the Cancel button. 2, "ended some other way", is what Escape and the close button give: no failure either.
  if (code != 0) return std::nullopt;

  const Variant results(g_variant_get_child_value(response, 1));
  const Variant uris(g_variant_lookup_value(results.get(), "uris", G_VARIANT_TYPE_STRING_ARRAY));
  // A list that is missing or of another type reads as nothing chosen. Of several places only the
  // first counts.
  if (!uris || g_variant_n_children(uris.get()) == 0) return std::nullopt;
  const Variant first(g_variant_get_child_value(uris.get(), 0));
  return local_path(g_variant_get_string(first.get(), nullptr));
}

// One dialog, from the call to its response. It lives on the main thread and owns itself until `finish`.
class Exchange {
 public:
  Exchange(Owned<GDBusConnection> bus, Resume<DialogOutcome> resume)
      : bus_(std::move(bus)), resume_(std::move(resume)) {}

  static void start(const DialogRequest& request, Resume<DialogOutcome> resume) {
    Error error;
    Owned<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.out()));
    if (!bus) return resume(refuse("there is no session bus: {}", error.message()));
    auto exchange = std::make_unique<Exchange>(std::move(bus), std::move(resume));
    exchange->call(request);
    // From here the exchange keeps itself alive. Its callbacks come from the main loop, so none
    // can run before this line. `std::move` alone moves nothing, so the left side still finds the
    // object.
    exchange->self_ = std::move(exchange);
  }

 private:
  // Who responds, and on which object.
  using Source = std::pair<std::string, std::string>;

  void call(const DialogRequest& request) {
    // Before the call, because the response can overtake the reply that says where it will come from.
    subscription_ = g_dbus_connection_signal_subscribe(bus_.get(), nullptr, "org.freedesktop.portal.Request",
                                                       "Response", nullptr, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                                       Callback<&Exchange::on_response>::call, this, nullptr);
    // The timeout covers only the reply with the handle. The person may take longer, because the
    // choice comes as a signal.
    g_dbus_connection_send_message_with_reply(bus_.get(), open_file_call(request).get(), G_DBUS_SEND_MESSAGE_FLAGS_NONE,
                                              /*timeout_msec=*/-1, nullptr, nullptr,
                                              Callback<&Exchange::on_reply>::call, this);
  }

  void on_reply(GObject*, GAsyncResult* result) {
    Error error;
    const Owned<GDBusMessage> reply(g_dbus_connection_send_message_with_reply_finish(bus_.get(), result, error.out()));
    if (!reply || g_dbus_message_to_gerror(reply.get(), error.out()))
      return finish(refuse("the portal failed: {}", error.message()));
    const char* portal = g_dbus_message_get_sender(reply.get());
    // The signature also proves that there is a body to read the handle from.
    if (portal == nullptr || std::string_view(g_dbus_message_get_signature(reply.get())) != "o")
      return finish(refuse("the portal's reply is malformed"));

    const char* handle = nullptr;
    g_variant_get(g_dbus_message_get_body(reply.get()), "(&o)", &handle);
    // Both strings belong to the reply, so they are copied. From now on `on_response` compares
    // instead of collecting.
    source_ = {portal, handle};
    if (const auto early = early_responses_.find(*source_); early != early_responses_.end())
      return finish(read_response(early->second.get()));
    // This also reports a portal that has already gone, so the wait ends in that case too.
    watch_ = g_bus_watch_name_on_connection(bus_.get(), portal, G_BUS_NAME_WATCHER_FLAGS_NONE, nullptr,
                                            Callback<&Exchange::on_portal_gone>::call, this, nullptr);
  }

  // Anybody on the bus can send this signal. Only the portal that took the call speaks for the person.
  void on_response(GDBusConnection*, const char* sender, const char* path, const char*, const char*, GVariant* body) {
    const Source source{sender != nullptr ? sender : "", path};
    // The body is only lent to this callback, so the table takes a reference. For one source the
    // first response is kept.
    if (!source_) early_responses_.try_emplace(source, Variant(g_variant_ref(body)));
    else if (source == source_) finish(read_response(body));
  }

  void on_portal_gone(GDBusConnection*, const char*) { finish(refuse("the portal ended without a response")); }

  void finish(DialogOutcome outcome) {
    // Holds the object until this function returns, so callers must return at once and touch no
    // member. Unsubscribing and unwatching come first, so that no later callback gets the freed
    // address.
    const auto self = std::move(self_);
    g_dbus_connection_signal_unsubscribe(bus_.get(), subscription_);
    if (watch_ != 0) g_bus_unwatch_name(watch_);
    resume_(std::move(outcome));
  }

  std::unique_ptr<Exchange> self_;
  Owned<GDBusConnection> bus_;
  Resume<DialogOutcome> resume_;
  guint subscription_ = 0;
  guint watch_ = 0;
  std::optional<Source> source_;
  std::map<Source, Variant> early_responses_;
};

}  // namespace

Task<DialogOutcome> PortalDialog::open(DialogRequest request) {
  return ask_main_thread<DialogOutcome>(loop_, std::bind_front(Exchange::start, std::move(request)));
}

}  // namespace korvi::gtk
