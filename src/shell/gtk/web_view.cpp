/*
 * Shows the panel in one WebKit view and carries messages both ways over requests on the panel's
 * own scheme. A call from the page goes through `on_exchange` to the bridge, and its answer
 * returns by way of the event loop to finish that same request. Events travel the other way:
 * `deliver` queues them, and `send_waiting` spends the page's one open request on the whole queue.
 * `load` has to come before any exchange, because the bridge and loop pointers are null until
 * then. A committed load or a crash clears what belonged to the old page.
 */
#include "shell/gtk/web_view.hpp"

#include "base/log.hpp"
#include "base/record.hpp"
#include "base/text.hpp"
#include "shell/gtk/web_context.hpp"

namespace korvi::gtk {
namespace {

constexpr std::string_view json_type = "application/json";
constexpr std::string_view text_type = "text/plain; charset=utf-8";
// Refused calls carry the sentence that the person reads.
constexpr unsigned answered = 200;
constexpr unsigned refused = 422;

}  // namespace

// `web_` is declared before `view_` and so is built first; the view's construction reads it twice.
// A new widget starts with a floating reference, which `g_object_ref_sink` turns into the one that
// `view_` owns.
WebView::WebView(const Context& context)
    : context_(context),
      start_address_(fmt::format("{}/{}", panel_origin, context.window.start_page)),
      web_(make_web_context(
          context, [this](Exchange exchange, WebKitURISchemeRequest* request) { on_exchange(exchange, request); })),
      view_(WEBKIT_WEB_VIEW(g_object_ref_sink(g_object_new(
          WEBKIT_TYPE_WEB_VIEW, "web-context", web_.get(), "settings", make_web_settings().get(),
          "is-controlled-by-automation", webkit_web_context_is_automation_allowed(web_.get()), nullptr)))) {
  // All four channels are zero, alpha too, so the view paints no background of its own behind the
  // page.
  const GdkRGBA transparent{};
  webkit_web_view_set_background_color(get(), &transparent);
  connect<&WebView::on_policy>(get(), "decide-policy", this);
  connect<&WebView::on_menu>(get(), "context-menu", this);
  connect<&WebView::on_load>(get(), "load-changed", this);
  connect<&WebView::on_crash>(get(), "web-process-terminated", this);
  connect<&WebView::on_automation>(web_.get(), "automation-started", this);
}

void WebView::load(Bridge& bridge, EventLoop& loop) {
  // Both are borrowed, so they must live as long as the page can send requests. They are set
  // before the load starts, since the page's first exchange uses them.
  bridge_ = &bridge;
  loop_ = &loop;

  const auto panel_pages = fmt::format("{}/*", panel_origin);
  // WebKit reads this list up to the null pointer.
  const std::array<const char*, 2> only_in{panel_pages.c_str(), nullptr};
  const Owned<WebKitUserScript, webkit_user_script_unref> script(
      webkit_user_script_new(bridge.page_script().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, only_in.data(), nullptr));
  // The manager keeps its own reference, and the script stays with it across loads. That is why
  // `on_crash` can load the address again without adding the script a second time.
  webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(get()), script.get());
  webkit_web_view_load_uri(get(), start_address_.c_str());
}

// In order, one batch at a time: what comes while the page is busy waits for its next request.
void WebView::deliver(const std::string& listener, const std::string& payload) {
  waiting_events_.emplace_back(listener, payload);
  if (waiting_request_) send_waiting();
}

// The payloads travel as data, so nothing in them can become script.
void WebView::send_waiting() {
  // Each payload goes in as it is and must already be JSON; only the listener's name is encoded
  // here. Events `a` with 1 and `b` with {} become [["a",1],["b",{}]]. The comma depends on the
  // length: before the first event the batch holds just the bracket, so its size is 1.
  std::string batch = "[";
  for (const auto& [listener, payload] : std::exchange(waiting_events_, {}))
    fmt::format_to(std::back_inserter(batch), "{}[{},{}]", batch.size() > 1 ? "," : "", write_json(listener), payload);
  batch += ']';
  // Taking the request out leaves the member empty, so the next event queues until the page asks
  // again.
  respond(std::exchange(waiting_request_, {}).get(), answered, json_type, batch);
}

void WebView::on_exchange(Exchange exchange, WebKitURISchemeRequest* request) {
  const auto body = read_body(request).value_or("");
  if (exchange == Exchange::events) {
    if (!bridge_->bears_key(body))
      return respond(request, refused, text_type, "Only Korvi's own panel may send commands.");
    // A page has one request open; one that asks again gives up the last.
    if (waiting_request_) respond(std::exchange(waiting_request_, {}).get(), answered, json_type, "[]");
    // The request is only lent to this handler. The extra reference keeps it open until an event,
    // a newer request or the end of the page releases it.
    waiting_request_.reset(WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)));
    // Events that came while no request was open go out at once; with none queued, `deliver`
    // answers later.
    if (!waiting_events_.empty()) send_waiting();
    return;
  }

  Request held(WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)));
  // The answer may come after this handler has returned, so the callback owns a reference to the
  // request. It moves that reference on, and so can run only once.
  bridge_->receive(body, [loop = loop_, held = std::move(held)](Answer answer) mutable {
    // The request is finished on the main thread, whichever thread the answer came from.
    loop->post([held = std::move(held), answer = std::move(answer)] {
      if (answer) respond(held.get(), answered, json_type, *answer);
      else respond(held.get(), refused, text_type, decode_utf8(answer.error()));
    });
  });
}

gboolean WebView::on_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
  // A response decision is not a navigation decision, so it has to leave before the cast below.
  // FALSE hands it to WebKit's default handling.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && is_panel_address(address))
    webkit_policy_decision_use(decision);
  else webkit_policy_decision_ignore(decision);
  // TRUE tells WebKit that the decision is made. A link to another site is ignored, and so is a
  // request for a new window, even for a panel address.
  return TRUE;
}

// Cut, copy and paste stay; a browser's Back, Reload and Save have no place here.
gboolean WebView::on_menu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult* target) {
  // TRUE suppresses the menu, so it opens only over an editable field or a selection.
  return !webkit_hit_test_result_context_is_editable(target) && !webkit_hit_test_result_context_is_selection(target);
}

// The page's listeners, and what was still to reach them, end with the page; WebKit ends its open request.
void WebView::forget_page() {
  bridge_->forget_page();
  waiting_request_.reset();
  waiting_events_.clear();
}

void WebView::on_load(WebKitWebView*, WebKitLoadEvent event) {
  // Commit is when the new page replaces the old one. Events queued before the first commit are
  // dropped here too.
  if (event == WEBKIT_LOAD_COMMITTED) forget_page();
  if (event == WEBKIT_LOAD_FINISHED) loaded_ = true;
}

void WebView::on_crash(WebKitWebView*, WebKitWebProcessTerminationReason) {
  log_line("the panel's process ended");
  forget_page();
  // A page that dies while it loads would only die again.
  if (std::exchange(loaded_, false)) webkit_web_view_load_uri(get(), start_address_.c_str());
}

// Automation gets the existing view through `on_automation_view`; no second one is created for it.
void WebView::on_automation(WebKitWebContext*, WebKitAutomationSession* session) {
  const Owned<WebKitApplicationInfo, webkit_application_info_unref> info(webkit_application_info_new());
  webkit_application_info_set_name(info.get(), std::string(context_.product_name).c_str());
  webkit_automation_session_set_application_info(session, info.get());
  connect<&WebView::on_automation_view>(session, "create-web-view", this);
}

}  // namespace korvi::gtk
