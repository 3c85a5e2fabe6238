#pragma once
// The scale rules of one chart field: the field's "ChartScale" serves exactly one primary
// scale-bearing role, and its type, domain and flags suit the field's kind and that role.

#include "base/generation_error.h"
#include "chart/chart_field.h"

// Passes a field without "ChartScale".
Status check_chart_scale(const ChartField& field);
