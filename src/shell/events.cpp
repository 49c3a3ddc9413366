/*
 * Keeps listeners and pending actions under one mutex, which is released before any of them is
 * called, so they may call back into this object. An action from `when_heard` leaves `unheard_`
 * with the first `listen` for its name, while those in `on_listen_` stay for the next one.
 */
#include "shell/events.hpp"

#include <algorithm>

namespace korvi {

Events::Subscription Events::listen(std::string name, Listener listener) {
  std::unique_lock lock(mutex_);
  auto actions = on_listen_.contains(name) ? on_listen_.at(name) : Actions();
  if (const auto waiting = unheard_.extract(name)) std::ranges::copy(waiting.mapped(), std::back_inserter(actions));
  const auto subscription = Subscription{++subscriptions_};
  // Entered before the actions run, so that what they emit reaches the new listener.
  listeners_.emplace(subscription, std::pair{std::move(name), std::move(listener)});
  lock.unlock();

  for (const auto& action : actions) action();
  return subscription;
}

void Events::unlisten(Subscription subscription) {
  const std::scoped_lock lock(mutex_);
  listeners_.erase(subscription);
}

void Events::when_heard(std::string name, std::function<void()> action) {
  std::unique_lock lock(mutex_);
  // Checked and stored under one lock, so no `listen` can slip in between.
  if (listeners_of(name).empty()) return unheard_[std::move(name)].push_back(std::move(action));
  lock.unlock();
  action();
}

void Events::on_every_listen(std::string name, std::function<void()> action) {
  const std::scoped_lock lock(mutex_);
  on_listen_[std::move(name)].push_back(std::move(action));
}

void Events::emit_text(std::string_view name, const std::string& json) {
  std::unique_lock lock(mutex_);
  const auto listeners = listeners_of(name);
  lock.unlock();
  // These are copies: a listener removed in the meantime may still be called.
  for (const auto& listener : listeners) listener(json);
}

std::vector<Events::Listener> Events::listeners_of(std::string_view name) const {
  std::vector<Listener> found;
  for (const auto& [subscription, entry] : listeners_)
    if (entry.first == name) found.push_back(entry.second);
  return found;
}

}  // namespace korvi
