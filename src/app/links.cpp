/*
 * Picks the first deep link out of a command line or list of URLs, shows the window, and passes a
 * connect link or a sign-in on once the panel listens for it. Both kinds of launch and the URL
 * route end in handle_link, which drops a quickly repeated connect link before the window is
 * shown.
 */
#include "app/links.hpp"

namespace korvi {
namespace {

constexpr auto repeat_time = 3s;

// The result points into the arguments, so they must outlive it.
std::span<const std::string> after_program(const Arguments& arguments) {
  return std::span(arguments).subspan(arguments.empty() ? 0 : 1);
}

std::optional<DeepLink> first_link(std::span<const std::string> texts) {
  for (const auto& text : texts)
    if (auto link = parse_link(text)) return link;
  return std::nullopt;
}

}  // namespace

Arguments without_links(Arguments arguments) {
  std::erase_if(arguments, [](const auto& argument) { return parse_link(argument).has_value(); });
  return arguments;
}

void Links::on_first_launch(const Arguments& arguments) { on_deep_link_urls(after_program(arguments)); }

void Links::on_second_instance(const Arguments& arguments) {
  const auto given = after_program(arguments);
  // A lone argument is how the desktop delivers a link of our scheme.
  if (given.size() == 1) on_deep_link_urls(given);
  // Without a link, the launch still shows the window. A lone connect link was already handled
  // above, and is_repeat drops it here.
  handle_link(first_link(given).value_or(ShowLink{}));
}

void Links::on_deep_link_urls(std::span<const std::string> urls) {
  if (const auto link = first_link(urls)) handle_link(*link);
}

void Links::handle_link(const DeepLink& link) {
  const auto* connect = std::get_if<ConnectLink>(&link);
  if (connect != nullptr && is_repeat(*connect)) return;
  window_.show_main_window();

  // The link may be what started the program, long before the panel listens.
  if (connect != nullptr) {
    events_.when_heard("korvi-link", std::bind_front(describe_link_app_, *connect));
  } else if (const auto* signed_in = std::get_if<SignedInLink>(&link)) {
    constexpr auto event = "korvi://signed-in";
    events_.when_heard(event, [this, payload = *signed_in] { events_.emit(event, payload); });
  }
}

bool Links::is_repeat(const ConnectLink& link) {
  const LastLink arrival{link.url + '\0' + link.nonce.value_or(""), clock_.now()};
  // Repeats are recorded too, so each restarts the wait: of equal links at 0, 2 and 4 seconds, the
  // last two are dropped.
  const auto last = std::exchange(last_link_, arrival);
  return last && last->key == arrival.key && arrival.arrived - last->arrived < repeat_time;
}

}  // namespace korvi
