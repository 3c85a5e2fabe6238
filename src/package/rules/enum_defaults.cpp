// Not translated yet: the defaults and the "EnumValues" records stay as read.
#include "package/rules/enum_defaults.h"

void translate_enum_defaults(Schema&) {}
