// Which picture a web page names for link previews.
#pragma once

#include "base/url.hpp"

namespace korvi {

// Nothing unless the text is an absolute http or https address.
std::optional<Url> parse_web_url(std::string_view text);

// From the page's "og:image" tag, or else its "twitter:image" tag. `page_address` is an http or https address.
std::optional<Url> find_picture_address(const Url& page_address, std::string_view page);

}  // namespace korvi
