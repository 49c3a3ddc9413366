#include "models/hub.hpp"

#include "base/text.hpp"
#include "base/url.hpp"

namespace korvi {

ModelHub hub_with_mirror(ModelHub hub, const std::optional<std::string>& mirror) {
  const auto url = mirror ? parse_url(*mirror) : std::nullopt;
  if (!url || (url->scheme != "http" && url->scheme != "https") || url->host.empty() || !url->credentials.empty())
    return hub;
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
