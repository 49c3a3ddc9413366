// The model hub: how its models are named, and how it is asked.
#pragma once

#include <chrono>

#include "base/process.hpp"
#include "shell/deployment.hpp"

namespace korvi {

// The hub as deployed, or the mirror that the person names in HF_ENDPOINT, which the hub's own tools also read.
// A mirror must be an https address, or an http one on loopback; anything else is ignored.
ModelHub hub_with_mirror(ModelHub hub, const std::optional<std::string>& mirror);

// The repository that a model reference names; nothing unless the reference is one of the hub's.
std::optional<std::string> hub_repository(const ModelHub& hub, std::string_view reference);

// The repository as part of an address. Left as they are, some characters would end the path or be expanded by curl.
std::string repository_path(std::string_view repository);

// One run of curl, which fails on an error status. A refusal means that curl did not start.
Task<Result<Output>> ask_hub(std::string address, std::chrono::seconds limit);

inline constexpr auto hub_unreachable = "Couldn't reach Hugging Face just now.";
inline constexpr auto hub_unexpected = "Hugging Face answered with something unexpected.";

}  // namespace korvi
