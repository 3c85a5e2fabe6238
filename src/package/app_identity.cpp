// Manifests are not read yet: the App identity stays unknown.
#include "package/app_identity.h"

std::optional<std::string> read_app_identity(const WalkContext&) { return std::nullopt; }
