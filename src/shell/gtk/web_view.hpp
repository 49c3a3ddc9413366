// The web view: it shows the panel and nothing else, and carries the bridge's messages.
#pragma once

#include <webkit2/webkit2.h>

#include "shell/bridge.hpp"
#include "shell/event_loop.hpp"
#include "shell/gtk/glib.hpp"

namespace korvi::gtk {

class WebView {
 public:
  explicit WebView(const Context& context);
  ~WebView();
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  WebKitWebView* get() const { return view_.get(); }

  void load(Bridge& bridge, EventLoop& loop);
  void deliver(const std::string& listener, const std::string& payload);

 private:
  gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply);
  gboolean on_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
  gboolean on_menu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult* target);
  void on_load(WebKitWebView*, WebKitLoadEvent event);
  void on_crash(WebKitWebView*, WebKitWebProcessTerminationReason);
  void on_automation(WebKitWebContext*, WebKitAutomationSession* session);
  void send_waiting(const std::string& listener);
  static void on_delivered(GObject* view, GAsyncResult* result, gpointer delivery);
  WebKitWebView* on_automation_view(WebKitAutomationSession*) { return get(); }

  const Context& context_;
  std::string start_address_;
  Owned<WebKitWebContext> web_;
  Owned<WebKitWebView> view_;
  Bridge* bridge_ = nullptr;
  EventLoop* loop_ = nullptr;
  bool loaded_ = false;
  // What each listener is still to get while the page takes in the last batch. A worker that floods its output
  // publishes a status for every line: sent one by one, they would keep the page too busy to answer the person.
  struct Backlog {
    bool in_flight = false;
    std::vector<std::string> payloads;
  };
  std::map<std::string, Backlog> backlogs_;
  Owned<GCancellable> stopping_{g_cancellable_new()};
};

}  // namespace korvi::gtk
