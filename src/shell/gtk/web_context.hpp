// How WebKit is set up: storage, sandbox, automation and the panel's own origin.
#pragma once

#include <webkit2/webkit2.h>

#include "shell/context.hpp"
#include "shell/gtk/glib.hpp"

namespace korvi::gtk {

// `context` must outlive the result, which serves its files.
Owned<WebKitWebContext> make_web_context(const Context& context);

Owned<WebKitSettings> make_web_settings();

}  // namespace korvi::gtk
