#include "shell/gtk/web_view.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "shell/gtk/web_context.hpp"

namespace korvi::gtk {
namespace {

// What a late answer needs. WebKit lets it be touched only on the main thread.
struct PendingReply {
  Owned<WebKitScriptMessageReply, webkit_script_message_reply_unref> reply;
  Owned<JSCContext> script;

  void send(const Answer& answer) const {
    if (!answer)
      return webkit_script_message_reply_return_error_message(reply.get(), decode_utf8(answer.error()).c_str());
    const Owned<JSCValue> value(jsc_value_new_string(script.get(), answer->c_str()));
    webkit_script_message_reply_return_value(reply.get(), value.get());
  }
};

}  // namespace

WebView::WebView(const Context& context)
    : context_(context),
      start_address_(fmt::format("{}/{}", panel_origin, context.window.start_page)),
      web_(make_web_context(context)),
      view_(WEBKIT_WEB_VIEW(g_object_ref_sink(g_object_new(
          WEBKIT_TYPE_WEB_VIEW, "web-context", web_.get(), "settings", make_web_settings().get(),
          "is-controlled-by-automation", webkit_web_context_is_automation_allowed(web_.get()), nullptr)))) {
  const GdkRGBA transparent{};
  webkit_web_view_set_background_color(get(), &transparent);
  connect<&WebView::on_policy>(get(), "decide-policy", this);
  connect<&WebView::on_menu>(get(), "context-menu", this);
  connect<&WebView::on_load>(get(), "load-changed", this);
  connect<&WebView::on_crash>(get(), "web-process-terminated", this);
  connect<&WebView::on_automation>(web_.get(), "automation-started", this);
}

void WebView::load(Bridge& bridge, EventLoop& loop) {
  bridge_ = &bridge;
  loop_ = &loop;

  const auto panel_pages = fmt::format("{}/*", panel_origin);
  const std::array<const char*, 2> only_in{panel_pages.c_str(), nullptr};
  const Owned<WebKitUserScript, webkit_user_script_unref> script(
      webkit_user_script_new(bridge.page_script().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, only_in.data(), nullptr));
  auto* content = webkit_web_view_get_user_content_manager(get());
  webkit_user_content_manager_add_script(content, script.get());
  connect<&WebView::on_message>(content, "script-message-with-reply-received::korvi", this);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "korvi", nullptr);
  webkit_web_view_load_uri(get(), start_address_.c_str());
}

WebView::~WebView() { g_cancellable_cancel(stopping_.get()); }

// In order, and to each listener one batch at a time: what comes while the page is busy waits for the next.
void WebView::deliver(const std::string& listener, const std::string& payload) {
  auto& backlog = backlogs_[listener];
  backlog.payloads.push_back(payload);
  if (!backlog.in_flight) send_waiting(listener);
}

namespace {

struct Delivery {
  WebView* view;
  std::string listener;
};

}  // namespace

// The payloads travel as data, so nothing in them can become script.
void WebView::send_waiting(const std::string& listener) {
  auto& backlog = backlogs_.at(listener);
  if (backlog.payloads.empty()) {
    backlogs_.erase(listener);
    return;
  }
  backlog.in_flight = true;
  const auto payloads = fmt::format("[{}]", fmt::join(std::exchange(backlog.payloads, {}), ","));
  auto* arguments = g_variant_new_parsed("{'listener': <%s>, 'payloads': <%s>}", listener.c_str(), payloads.c_str());
  webkit_web_view_call_async_javascript_function(get(), "korviDeliver(listener, payloads)", -1, arguments, nullptr,
                                                 nullptr, stopping_.get(), &WebView::on_delivered,
                                                 new Delivery{this, listener});
}

void WebView::on_delivered(GObject* view, GAsyncResult* result, gpointer delivery) {
  const std::unique_ptr<Delivery> done(static_cast<Delivery*>(delivery));
  GError* error = nullptr;
  const Owned<JSCValue> value(
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error));
  // A page that failed or was reloaded took what it could; only the end of the view stops the rest.
  const bool stopped = error != nullptr && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
  g_clear_error(&error);
  if (stopped) return;
  done->view->backlogs_.at(done->listener).in_flight = false;
  done->view->send_waiting(done->listener);
}

gboolean WebView::on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply) {
  PendingReply pending;
  pending.reply.reset(webkit_script_message_reply_ref(reply));
  pending.script.reset(JSC_CONTEXT(g_object_ref(jsc_value_get_context(message))));

  const Text text(jsc_value_is_string(message) ? jsc_value_to_string(message) : nullptr);
  bridge_->receive(text ? text.get() : "", [loop = loop_, pending = std::move(pending)](Answer answer) mutable {
    loop->post([pending = std::move(pending), answer = std::move(answer)] { pending.send(answer); });
  });
  return TRUE;
}

gboolean WebView::on_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && is_panel_address(address))
    webkit_policy_decision_use(decision);
  else webkit_policy_decision_ignore(decision);
  return TRUE;
}

// Cut, copy and paste stay; a browser's Back, Reload and Save have no place here.
gboolean WebView::on_menu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult* target) {
  return !webkit_hit_test_result_context_is_editable(target) && !webkit_hit_test_result_context_is_selection(target);
}

void WebView::on_load(WebKitWebView*, WebKitLoadEvent event) {
  if (event == WEBKIT_LOAD_COMMITTED) bridge_->forget_page();
  if (event == WEBKIT_LOAD_FINISHED) loaded_ = true;
}

void WebView::on_crash(WebKitWebView*, WebKitWebProcessTerminationReason) {
  log_line("the panel's process ended");
  bridge_->forget_page();
  // A page that dies while it loads would only die again.
  if (std::exchange(loaded_, false)) webkit_web_view_load_uri(get(), start_address_.c_str());
}

void WebView::on_automation(WebKitWebContext*, WebKitAutomationSession* session) {
  const Owned<WebKitApplicationInfo, webkit_application_info_unref> info(webkit_application_info_new());
  webkit_application_info_set_name(info.get(), std::string(context_.product_name).c_str());
  webkit_automation_session_set_application_info(session, info.get());
  connect<&WebView::on_automation_view>(session, "create-web-view", this);
}

}  // namespace korvi::gtk
