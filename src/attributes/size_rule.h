#pragma once
// `kestrion_size` limits a length, so its records may stand only on types that have one.

#include <span>
#include <string_view>

#include "model/attribute.h"
#include "base/generation_error.h"

// Fails when `records` hold "SizeMin" or "SizeMax" and `type` is not "List", "String" or "Bytes".
// The bounds' values are not looked at.
Status check_size_records(std::span<const Attribute> records, std::string_view type);
