// The rule book: what each change does to the content of the rules file.
#pragma once

#include "policy/change.hpp"

namespace korvi {

// Keys that the change does not name stay as they are. After a refusal the document must not be saved.
Result<> edit_policy(Json& document, const Change& change);

// While the file names no folders, the worker's own are in force, so a change to one of them must start from those.
void seed_roots(Json& document, const Change& change, const Texts& reported_roots);

}  // namespace korvi
