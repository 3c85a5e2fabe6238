#pragma once
// The document's JSON text. Document properties are extra members written after the fixed ones,
// so a property key that names a fixed member of its level is refused before anything is written.

#include <string>

#include "model/document.h"
#include "model/pretty_json.h"
#include "model/schema.h"
#include "base/generation_error.h"

// The first reserved property key found, package level first, then each function entry and each
// type entry with their member lines (and enumerators) in order.
Status check_document_keys(const Document& document);

// Checks the keys, then writes the text (pretty layout, no final line feed).
Result<std::string> write_document(const Document& document);

// The same check on the document that `build_document(schema)` makes, without building it.
Status check_document_keys(const Schema& schema);

// Writes the text of the document of `schema`, whose keys have passed `check_document_keys`, in
// `block`'s form, straight from the schema's records; the caller flushes the block.
template <JsonForm kForm>
void write_checked_document(JsonBlock<kForm>& block, const Schema& schema);

extern template void write_checked_document(JsonBlock<JsonForm::kText>&, const Schema&);
extern template void write_checked_document(JsonBlock<JsonForm::kInString>&, const Schema&);
