// The page preview: a web page's own picture, fetched for the panel.
#pragma once

#include <string>

#include "base/clock.hpp"

namespace korvi {

// The picture as a data URL. Nothing when anything goes wrong.
Task<std::optional<std::string>> site_shot(Clock& clock, std::string url);

}  // namespace korvi
