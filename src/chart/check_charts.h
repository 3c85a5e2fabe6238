#pragma once
// Charts: where "Chart", "ChartChannel" and "ChartScale" may stand, once each, and whether the
// chart they describe fits its data.

#include "base/generation_error.h"
#include "model/schema.h"

Status check_charts(const Schema& schema);
