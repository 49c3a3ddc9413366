// The product's identity, its window and its security policy.
#pragma once

#include "shell/context.hpp"

namespace korvi {

// Defined by the file that scripts/pack-panel.mjs generates.
AssetTable embedded_panel_files();

// The version of package.json, as this build was made.
extern const std::string_view program_version;

// Refused when a value that is fixed at build time does not read, which ends the start. The context keeps `version`.
Result<Context> build_context(AssetTable assets, std::string_view version = program_version);

}  // namespace korvi
