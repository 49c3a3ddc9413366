/*
 * Turns status events into the text of the tray's label, and an update event into a restart entry
 * and another icon. Listeners prepare the text and post the rest to the event loop, where the
 * menu, built_ and state_text_ are touched. Status is followed from construction, so built_ guards
 * the tray until it is shown; updates are followed only after that and need no such check.
 */
#include "app/tray_controller.hpp"

#include "app/host_commands.hpp"
#include "base/log.hpp"
#include "status/status.hpp"

namespace korvi {
namespace {

using enum TrayEntry::Kind;

constexpr char plain_png[] = {
#embed "../../packaging/icons/tray.png"
};

constexpr char update_png[] = {
#embed "../../packaging/icons/tray-update.png"
};

constexpr TrayIcon plain_icon{"korvi-tray", {plain_png, sizeof plain_png}};
constexpr TrayIcon update_icon{"korvi-tray-update", {update_png, sizeof update_png}};

// The first match wins: paused and unpaired reads "Paused". The results are literals, so the views
// can be kept and posted without copying.
std::string_view describe(const Status& status) {
  if (status.paused) return "Paused";
  if (!status.paired) return "No machine connected";
  if (!status.running) return "Worker stopped";
  return status.connected ? "Serving" : "Not reaching the broker";
}

}  // namespace

// The subscription is the last member, so the mutex and both texts exist before a listener can
// run.
TrayController::TrayController(Tray& tray, EventLoop& loop, Events& events, MainWindow& window)
    : tray_(tray), loop_(loop), events_(events), window_(window), status_subscription_(listen_tray_status()) {}

void TrayController::build_tray() {
  const std::vector<TrayEntry> menu{
      {label, "state", state_text_}, {separator}, {action, "open", "Open Korvi"}, {action, "quit", "Quit"}};
  if (const auto shown = tray_.show(menu, plain_icon, std::bind_front(&TrayController::on_tray_menu, this)); !shown) {
    log_line("no menu bar item: {}", shown.error());
    // A status already posted may still run after this; built_ stays false, so it changes
    // state_text_ and leaves the tray alone.
    events_.unlisten(status_subscription_);
    return;
  }
  built_ = true;
  listen_tray_update();
}

Events::Subscription TrayController::listen_tray_status() {
  return events_.listen(std::string(status_event), std::bind_front(&TrayController::show_status_in_tray, this));
}

void TrayController::listen_tray_update() {
  events_.listen(std::string(update_ready_event), std::bind_front(&TrayController::show_update_in_tray, this));
}

void TrayController::show_status_in_tray(const std::string& payload) {
  const auto status = read_status_json(payload);
  if (!status) return;
  const auto text = describe(*status);

  // Every line of the worker publishes a status, and few of them change the label.
  const std::scoped_lock lock(posting_);
  // Comparing and posting under one lock keeps the posts in the order of posted_text_, so two
  // publishing threads cannot leave an older label showing.
  if (std::exchange(posted_text_, text) == text) return;
  loop_.post([this, text] {
    state_text_ = text;
    if (built_) tray_.set_text("state", state_text_);
  });
}

void TrayController::show_update_in_tray(const std::string& payload) {
  const auto version = parse_json(payload).value_or(Json());
  loop_.post([this, text = "Restart to update to " + (version.is_string() ? version.get<std::string>() : "")] {
    tray_.insert(1, {action, "update", text});
    (void)tray_.set_icon(update_icon);
  });
}

// The ids are those given to the menu entries; the label's "state" matches none and does nothing.
void TrayController::on_tray_menu(const std::string& id) {
  if (id == "update") restart_to_update(loop_);
  else if (id == "open") window_.show_main_window();
  else if (id == "quit") quit(loop_);
}

}  // namespace korvi
