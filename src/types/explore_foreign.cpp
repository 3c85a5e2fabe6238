// Other crates' source files are not searched yet: every name the current file does not define
// fails as undefined.
#include "types/explore_foreign.h"

#include <string>

Result<TypeEntry> explore_foreign(WalkContext&, const syntax::ParsedFile&, std::string_view path, std::string_view,
                                  std::string_view) {
  return make_error("Type not defined " + std::string(path));
}
