// Where this copy of the program lives.
#pragma once

#include "base/files.hpp"

namespace korvi {

struct Installation {
  fs::path program;         // what to run to start it again; empty when unknown
  fs::path resources;       // empty when unknown
  bool from_image = false;  // `program` is the AppImage whose mount we run from
};

// Ask once, at start: after an update the running executable's path no longer resolves.
Installation find_installation();

}  // namespace korvi
