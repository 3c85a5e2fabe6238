#pragma once
// Records that a function may not carry: "DateOnly" and "FormattedText" belong to data.

#include "base/generation_error.h"
#include "model/schema.h"

Status check_function_date_only(const Schema& schema);
Status check_function_formatted_text(const Schema& schema);
