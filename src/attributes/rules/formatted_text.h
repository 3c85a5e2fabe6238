#pragma once
// "FormattedText" marks a String or Bytes value that holds formatted text; it may appear only in
// data that flows out.

#include <vector>

#include "base/generation_error.h"
#include "model/type_entry.h"

// Each node of `nodes`, then its own children depth first (references not followed): one marker
// record with the value "true" and a String or Bytes host. Only a node's own records count, so a
// marked named type is judged where it is defined.
Status check_formatted_text_host(const std::vector<TypeEntry>& types, const std::vector<TypeEntry>& nodes);

// No node reachable from `root` through children and named-type references carries its own
// "FormattedText"; the message names the first one in depth-first order.
Status check_formatted_text_unreachable(const std::vector<TypeEntry>& types, const TypeEntry& root);
