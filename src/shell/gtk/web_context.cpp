/*
 * Sets up the web context and the settings for the panel, and takes the requests for the panel's
 * own scheme. `serve` gets each request: the two bridge paths go to the `Exchanges` handler, any
 * other path to the built files. Files and short texts both leave through `finish`. `Served`
 * carries what `serve` needs and belongs to the web context, while the `Context` in it is only
 * referred to and must outlive both.
 */
#include "shell/gtk/web_context.hpp"

#include "base/log.hpp"
#include "base/process.hpp"

namespace korvi::gtk {
namespace {

Result<ServedFile> find_file(const Context& context, WebKitURISchemeRequest* request) {
  // The lookup below sees only the path, so the whole address is checked first.
  if (!is_panel_address(webkit_uri_scheme_request_get_uri(request))) return refuse("That is not the panel's address.");
  return serve_asset(context.assets, context.security_policy, webkit_uri_scheme_request_get_path(request));
}

struct Served {
  const Context& context;
  Exchanges exchanges;
};

using Headers = std::vector<std::pair<const char*, std::string>>;

void finish(WebKitURISchemeRequest* request, unsigned status, std::string_view type, std::string_view bytes,
            const Headers& more) {
  // The C calls need a null at the end, which a view does not promise.
  const std::string content_type(type);
  auto* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", content_type.c_str());
  for (const auto& [name, value] : more) soup_message_headers_append(headers, name, value.c_str());

  // Copies the bytes, so the caller's may go as soon as this returns, even while WebKit still
  // reads the stream.
  const Bytes data(g_bytes_new(bytes.data(), bytes.size()));
  const Owned<GInputStream> stream(g_memory_input_stream_new_from_bytes(data.get()));
  const Owned<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), std::ssize(bytes)));
  webkit_uri_scheme_response_set_status(response.get(), status, nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), content_type.c_str());
  // Takes over `headers`, so nothing here frees them.
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void serve_file(const Context& context, WebKitURISchemeRequest* request) {
  const auto file = find_file(context, request);
  if (!file) {
    // A file that cannot be served fails the load itself, rather than giving a response with an
    // error status.
    const Owned<GError, g_error_free> error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, file.error().c_str()));
    return webkit_uri_scheme_request_finish_error(request, error.get());
  }
  Headers headers{{"Access-Control-Allow-Origin", std::string(panel_origin)}};
  if (file->security_policy) headers.emplace_back("Content-Security-Policy", *file->security_policy);
  finish(request, 200, file->content_type, file->bytes, headers);
}

// Paths that no built file can have.
constexpr std::array<std::pair<std::string_view, Exchange>, 2> exchange_paths{{
    {"/.bridge/call", Exchange::call},
    {"/.bridge/events", Exchange::events},
}};

void serve(WebKitURISchemeRequest* request, void* data) {
  const auto& served = *static_cast<const Served*>(data);
  const std::string_view path = webkit_uri_scheme_request_get_path(request);
  for (const auto& [exchange_path, exchange] : exchange_paths) {
    if (path != exchange_path) continue;
    // Only `serve_file` leads to the address check in `find_file`, so the bridge paths need their
    // own. A GET of `/.bridge/call` gets 405, and so does a POST under another address.
    if (std::string_view(webkit_uri_scheme_request_get_http_method(request)) != "POST" ||
        !is_panel_address(webkit_uri_scheme_request_get_uri(request)))
      return respond(request, 405, "text/plain; charset=utf-8", "Only Korvi's own panel may send commands.");
    return served.exchanges(exchange, request);
  }
  serve_file(served.context, request);
}

// Containers and some distributions forbid the namespaces that the sandbox needs, and WebKit then aborts.
bool sandbox_works() {
  // Tries it for real: `bwrap` makes the namespaces and starts itself inside them, just to print
  // its version. If it is missing or ends with an error, the answer is no.
  const auto trial = build_std_command("/usr/bin/bwrap", {"--unshare-all", "--ro-bind", "/", "/", "--proc", "/proc",
                                                          "--dev", "/dev", "/usr/bin/bwrap", "--version"})
                         .run();
  return trial && trial->status.success();
}

// An identifier that this WebKit does not know matches nothing and changes nothing.
void turn_off(WebKitSettings* settings, std::string_view identifier) {
  const Owned<WebKitFeatureList, webkit_feature_list_unref> features(webkit_settings_get_all_features());
  for (gsize index = 0; index < webkit_feature_list_get_length(features.get()); ++index) {
    auto* feature = webkit_feature_list_get(features.get(), index);
    if (webkit_feature_get_identifier(feature) == identifier)
      webkit_settings_set_feature_enabled(settings, feature, FALSE);
  }
}

}  // namespace

void respond(WebKitURISchemeRequest* request, unsigned status, std::string_view type, std::string_view text) {
  finish(request, status, type, text, {{"Cache-Control", "no-store"}});
}

// No body gives an empty text; an error on the way gives nothing, not the part read so far. With
// full buffers, 40000 bytes come as 16384, 16384 and 7232, and then a read of 0 ends the loop.
std::optional<std::string> read_body(WebKitURISchemeRequest* request) {
  const Owned<GInputStream> body(webkit_uri_scheme_request_get_http_body(request));
  std::string text;
  if (!body) return text;
  std::array<char, 16384> buffer{};
  for (;;) {
    const gssize read = g_input_stream_read(body.get(), buffer.data(), buffer.size(), nullptr, nullptr);
    if (read < 0) return std::nullopt;
    if (read == 0) return text;
    text.append(buffer.data(), static_cast<std::size_t>(read));
  }
}

Owned<WebKitWebContext> make_web_context(const Context& context, Exchanges exchanges) {
  const auto data = fmt::format("{}/{}", g_get_user_data_dir(), context.identifier);
  const auto cache = fmt::format("{}/{}", g_get_user_cache_dir(), context.identifier);
  const Owned<WebKitWebsiteDataManager> storage(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  Owned<WebKitWebContext> web(webkit_web_context_new_with_website_data_manager(storage.get()));

  webkit_web_context_set_cache_model(web.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_set_automation_allowed(web.get(), environment_text("KORVI_AUTOMATION") == "1");
  // WebKit wants this settled before the first web process starts, so it is done while the context
  // is new.
  if (sandbox_works()) webkit_web_context_set_sandbox_enabled(web.get(), TRUE);
  else log_line("this system does not allow the web view's sandbox; the panel runs without it");

  const std::string scheme(panel_scheme);
  // The raw `Served` goes to WebKit together with the function that deletes it.
  webkit_web_context_register_uri_scheme(web.get(), scheme.c_str(), serve,
                                         new Served{.context = context, .exchanges = std::move(exchanges)},
                                         [](void* served) { delete static_cast<Served*>(served); });
  auto* security = webkit_web_context_get_security_manager(web.get());
  // Pages of a scheme without this mark lose what WebKit keeps for secure contexts.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  return web;
}

Owned<WebKitSettings> make_web_settings() {
  // The policy read below is the one that new settings start with; nothing here sets it.
  Owned<WebKitSettings> settings(webkit_settings_new());
  // With compositing switched off, as people do to cure a blank window, a view transition crashes the whole program.
  if (webkit_settings_get_hardware_acceleration_policy(settings.get()) == WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER)
    turn_off(settings.get(), "ViewTransitions");
  return settings;
}

}  // namespace korvi::gtk
