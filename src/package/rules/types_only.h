#pragma once
// A types-only package declares no exported functions.

#include "base/generation_error.h"
#include "model/schema.h"

Status check_types_only(const Schema& schema);
