// Placeholder walk: an empty schema until type resolution and the item visit are built.
#include "package/walker.h"

Result<Schema> walk_package(WalkContext&, const syntax::ParsedFile&) { return Schema{}; }
