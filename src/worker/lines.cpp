/*
 * Matches the worker's output lines against known phrases and turns them into status, pairing
 * progress and news for the caller. What a line says of a link goes into two tables keyed by link
 * name or service address. The marks on the served links are worked out from those tables, so they
 * can be rebuilt whenever the list of links is replaced.
 */
#include "worker/lines.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace korvi {
namespace {

constexpr auto nowhere = std::string_view::npos;

// From "[korvi] [Shop (test)] connected to" this takes "Shop (test)", the form that `keys_of`
// builds for a link with an environment.
std::optional<std::string> link_name_in_line(std::string_view line) {
  constexpr std::string_view prefix = "[korvi] [";
  const auto end = line.find(']', prefix.size());
  if (!line.starts_with(prefix) || end == nowhere) return std::nullopt;
  return std::string(line.substr(prefix.size(), end - prefix.size()));
}

std::optional<std::string> service_url_in_line(std::string_view line) {
  const auto start = line.find(line.contains("ws://") ? "ws://" : "wss://");
  if (start == nowhere) return std::nullopt;
  const auto address = line.substr(start, find_white_space(line.substr(start)));
  // Full stops and commas at the end belong to the sentence, not to the address.
  return std::string(address.substr(0, address.find_last_not_of(".,") + 1));
}

std::optional<std::string> link_key(std::string_view line) {
  auto name = link_name_in_line(line);
  return name ? name : service_url_in_line(line);
}

// The keys under which the worker may speak of this link, the surer one first.
std::vector<std::string> keys_of(const Serving& link) {
  const auto name = link.name ? link.name : link.id;
  if (!name) return {link.broker};
  return {link.environment ? fmt::format("{} ({})", *name, *link.environment) : *name, link.broker};
}

void set_link_live(Status& status, std::string_view line, bool live) {
  // A line that names no link is stored under the empty key, so it still counts when `connected`
  // is worked out.
  status.live_links[link_key(line).value_or("")] = live;
  mark_serving_links(status);
}

std::string text_after(std::string_view line, std::string_view label) {
  // The line must hold the label, which both callers have checked. The text stops where the label
  // comes again: "Your code: A1 Your code: A1" gives "A1".
  line.remove_prefix(line.find(label) + label.size());
  return std::string(trim(line.substr(0, line.find(label))));
}

}  // namespace

// One line may match several rules, and their order matters.
LineNews apply_worker_line(Status& status, PairingProgress& pairing, std::string_view line) {
  const auto says = [&](auto... texts) { return (line.contains(texts) || ...); };
  // The stage only climbs, and the result is true just when it did: after approval, reaching
  // "checking" gives true once and false on a repeat.
  const auto reach = [&](PairingStage stage) {
    return std::exchange(pairing.stage, std::max(pairing.stage, stage)) < stage;
  };
  LineNews news{.newly_paired = says("[korvi] paired."), .ready = says("— ready for runs")};
  status.last_line = line;

  if (says("Your code:")) {
    pairing.code = text_after(line, "Your code:");
    reach(PairingStage::approval);
    news.pairing_moved = true;
  }
  if (news.newly_paired) reach(PairingStage::approved);
  if (says("[korvi] checking runtimes") && reach(PairingStage::checking)) news.pairing_moved = true;
  if (news.ready) reach(PairingStage::ready);
  if (says("Approve at:")) {
    pairing.url = text_after(line, "Approve at:");
    news.pairing_moved = true;
  }
  if (says("] connected to ")) {
    // The refusal goes first, because `set_link_live` works out the marks from both tables.
    if (const auto key = link_key(line)) status.refused_links.erase(*key);
    set_link_live(status, line, true);
  }
  // Must come before the "refused" rule below, which matches this line too and works out the
  // marks.
  if (says("refused this machine's key"))
    if (const auto key = link_key(line)) status.refused_links.insert(*key);
  if (says("paired.", "paired —", "paired with ")) {
    pairing.paired = status.paired = status.connected = true;
    set_link_live(status, line, true);
    news.pairing_moved = true;
  }
  // A passport line that says "expired" is not a failed pairing.
  if (!says("[korvi] passport") && says("Pairing was declined", "expired")) {
    pairing.error = trim(line);
    news.pairing_moved = true;
  }
  if (says("] serving ")) status.paired = true;
  if (says("] reconnecting to", "] reconnecting in", "refused")) {
    set_link_live(status, line, false);
    // Losing one link does not disconnect the machine while another entry is live.
    status.connected = std::ranges::any_of(status.live_links, [](const auto& link) { return link.second; });
  }
  return news;
}

void mark_serving_links(Status& status) {
  for (auto& link : status.serving) {
    link.live.reset();
    link.refused = false;
    for (const auto& key : keys_of(link)) {
      // The first key found decides `live`, while a refusal under either key counts. With no
      // entry, `live` stays empty, which differs from false.
      if (!link.live && status.live_links.contains(key)) link.live = status.live_links.at(key);
      if (status.refused_links.contains(key)) link.refused = true;
    }
  }
}

}  // namespace korvi
