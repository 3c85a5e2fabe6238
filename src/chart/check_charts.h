#pragma once
// Charts: where "Chart", "ChartChannel" and "ChartScale" may stand, once each, and whether the
// chart they describe fits its data. Charts stand on the response and subscription-data payloads
// of protocol unions; each is checked field by field, then as a whole, then for the scales its
// fields share.

#include "base/generation_error.h"
#include "model/schema.h"

Status check_charts(const Schema& schema);
