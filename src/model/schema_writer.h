#pragma once
// The schema's JSON text: pretty layout, keys in record order.

#include <string>

#include "model/schema.h"

std::string write_schema(const Schema& schema);
