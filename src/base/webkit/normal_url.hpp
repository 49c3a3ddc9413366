// WebKit's URL parser. Other libraries disagree with browsers on where a host ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvi {

// Nothing when the text is no absolute URL. Needs no display and works on any thread.
std::optional<std::string> normal_url(std::string_view text);

}  // namespace korvi
