#pragma once
// "FormattedText" marks a String or Bytes value that holds formatted text; it may appear only in
// data that flows out.

#include <vector>

#include "base/generation_error.h"
#include "model/type_entry.h"

// Each node of `nodes` and its children: the marker value and a String or Bytes host.
Status check_formatted_text_host(const std::vector<TypeEntry>& types, const std::vector<TypeEntry>& nodes);
// No node reachable from `root` carries "FormattedText".
Status check_formatted_text_unreachable(const std::vector<TypeEntry>& types, const TypeEntry& root);
