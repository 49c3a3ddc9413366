// How WebKit is set up: storage, sandbox, automation and the panel's own origin.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <optional>
#include <string>

#include "shell/context.hpp"
#include "shell/gtk/glib.hpp"

namespace korvi::gtk {

// What the page asks of the program on its own scheme, besides its files: a call, or the next batch of its events.
enum class Exchange { call, events };
// Called on the main thread; it must finish the request, now or later.
using Exchanges = std::function<void(Exchange, WebKitURISchemeRequest*)>;

// `context` must outlive the result, which serves its files and hands the page's exchanges on.
Owned<WebKitWebContext> make_web_context(const Context& context, Exchanges exchanges);

// Finishes a request on the panel's scheme with a text that is never cached.
void respond(WebKitURISchemeRequest* request, unsigned status, std::string_view type, std::string_view text);

// The body of a request, which WebKit holds in memory.
std::optional<std::string> read_body(WebKitURISchemeRequest* request);

Owned<WebKitSettings> make_web_settings();

}  // namespace korvi::gtk
