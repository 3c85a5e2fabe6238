#pragma once
// The schema's JSON text: pretty layout, keys in record order.

#include <string>

#include "model/pretty_json.h"
#include "model/schema.h"

// The text.
std::string write_schema(const Schema& schema);

// Writes the text in `block`'s form; the caller flushes the block.
template <JsonForm kForm>
void write_schema(JsonBlock<kForm>& block, const Schema& schema);

extern template void write_schema(JsonBlock<JsonForm::kText>&, const Schema&);
extern template void write_schema(JsonBlock<JsonForm::kLogText>&, const Schema&);
extern template void write_schema(JsonBlock<JsonForm::kInString>&, const Schema&);
