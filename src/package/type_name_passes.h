#pragma once
// The passes over the finished schema that rewrite type names:
// - records that name a type by a path keep only its last segment ("crate :: proto :: Commands"
//   becomes "Commands");
// - types published by other Apps (carrying "FullyQualifiedName" = "package:Type") leave `Types`,
//   and every reference to one is renamed "package::Type".

#include <string>
#include <string_view>

#include "model/schema.h"

// The text after the last "::" with surrounding whitespace removed, or the whole text trimmed.
std::string last_segment_trimmed(std::string_view value);

// Every "ProtocolSchema" record in the type trees and every "FunctionDataSchema" record of a
// function keeps only its last path segment.
void reduce_schema_names(Schema& schema);

// Removes the published types of other Apps from `Types` and renames the references to them; every
// ForeignSchema is emptied and every "FullyQualifiedName" record dropped.
void rewrite_external_types(Schema& schema);
