#pragma once
// The schema's JSON text: pretty layout, keys in record order.

#include <string>
#include <string_view>

#include "model/schema.h"

// The text, after `heading` when one is given (the walker's log line puts one in front).
std::string write_schema(const Schema& schema, std::string_view heading = {});
