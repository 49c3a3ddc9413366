#include "models/hub.hpp"

#include "base/text.hpp"
#include "base/url.hpp"

namespace korvi {
namespace {

bool is_loopback(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  // The normal form of an IPv4 address is four decimal numbers.
  const auto parts = split(host, '.');
  const auto is_number = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return parts.size() == 4 && parts[0] == "127" && std::ranges::all_of(parts, is_number);
}

}  // namespace

ModelHub hub_with_mirror(ModelHub hub, const std::optional<std::string>& mirror) {
  const auto url = mirror ? parse_url(*mirror) : std::nullopt;
  if (!url || url->host.empty() || !url->credentials.empty()) return hub;
  // Plain http only on this machine: on the way from anywhere else, anybody could answer in the hub's name.
  if (url->scheme != "https" && !(url->scheme == "http" && is_loopback(url->host))) return hub;
  hub.origin = url->text;
  while (hub.origin.ends_with('/')) hub.origin.pop_back();
  return hub;
}

std::optional<std::string> hub_repository(const ModelHub& hub, std::string_view reference) {
  if (!reference.starts_with(hub.prefix)) return std::nullopt;
  reference.remove_prefix(hub.prefix.size());
  return std::string(reference.substr(0, reference.find(':')));
}

std::string repository_path(std::string_view repository) { return percent_encode(repository, "-._~/"); }

Task<Result<Output>> ask_hub(std::string address, std::chrono::seconds limit) {
  auto run = co_await run_command(
      build_command("curl", {"-sS", "--max-time", std::to_string(limit.count()), "--fail", std::move(address)}));
  if (!run) co_return refuse("Couldn't reach Hugging Face: {}", run.error().message());
  co_return std::move(*run);
}

}  // namespace korvi
