// The product's identity, its window and its security policy.
#pragma once

#include "shell/context.hpp"

namespace korvi {

// Defined by the file that scripts/pack-panel.mjs generates.
AssetTable embedded_panel_files();

Result<Context> build_context(AssetTable assets);

}  // namespace korvi
