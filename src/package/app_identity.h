#pragma once
// The App identity: the package name in the Cargo.toml of the project that holds the root file.

#include <optional>
#include <string>

#include "types/walk_context.h"

// The package name of the nearest Cargo.toml above the root file, or nothing when it is unknown.
std::optional<std::string> read_app_identity(const WalkContext& context);
