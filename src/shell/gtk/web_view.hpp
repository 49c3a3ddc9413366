// The web view: it shows the panel and nothing else, and carries the bridge's messages.
#pragma once

#include <webkit2/webkit2.h>

#include "shell/bridge.hpp"
#include "shell/event_loop.hpp"
#include "shell/gtk/glib.hpp"
#include "shell/gtk/web_context.hpp"

namespace korvi::gtk {

class WebView {
 public:
  explicit WebView(const Context& context);
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  WebKitWebView* get() const { return view_.get(); }

  void load(Bridge& bridge, EventLoop& loop);
  void deliver(const std::string& listener, const std::string& payload);

 private:
  void on_exchange(Exchange exchange, WebKitURISchemeRequest* request);
  gboolean on_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
  gboolean on_menu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult* target);
  void on_load(WebKitWebView*, WebKitLoadEvent event);
  void on_crash(WebKitWebView*, WebKitWebProcessTerminationReason);
  void on_automation(WebKitWebContext*, WebKitAutomationSession* session);
  void send_waiting();
  void forget_page();
  WebKitWebView* on_automation_view(WebKitAutomationSession*) { return get(); }

  const Context& context_;
  std::string start_address_;
  Owned<WebKitWebContext> web_;
  Owned<WebKitWebView> view_;
  Bridge* bridge_ = nullptr;
  EventLoop* loop_ = nullptr;
  bool loaded_ = false;
  // The page keeps one request open for its events. What comes while it takes in the last batch waits for the next:
  // a worker that floods its output publishes a status for every line, and sent one by one they would keep the page
  // too busy to answer the person.
  using Request = Owned<WebKitURISchemeRequest>;
  Request waiting_request_;
  std::vector<std::pair<std::string, std::string>> waiting_events_;
};

}  // namespace korvi::gtk
