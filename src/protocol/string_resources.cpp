// String-resource constants are not read yet: the attachment passes and leaves the entry as it is,
// so type exploration already calls it at its place.
#include "protocol/string_resources.h"

Status load_type_string_resources(const syntax::ParsedFile&, TypeEntry&) { return std::nullopt; }
