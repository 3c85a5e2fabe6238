#pragma once
// Schemas for the chart rule tests, built directly: a protocol union "Proto" marked as the walker
// would mark it, its payload variants and the chart rows they list. Field attributes are written as
// the attribute reader stores them ("ChartScale" = "type=log,min=1").

#include <string>
#include <utility>
#include <vector>

#include "chart/check_charts.h"
#include "model/schema.h"
#include "../entries.h"

namespace chart_fixture {

inline TypeEntry builtin(std::string name, std::string type, AttributeList attributes = {},
                         std::vector<TypeEntry> children = {}) {
  return entries::node(std::move(name), std::move(type), std::move(attributes), std::move(children));
}

// A reference to the top-level type `type`.
inline TypeEntry ref(std::string name, std::string type, AttributeList attributes = {}) {
  TypeEntry e = builtin(std::move(name), std::move(type), std::move(attributes));
  e.BuiltinType = false;
  return e;
}

// A row field of kind `type` with the roles `roles` ("" for none) and the stored scale `scale`
// ("" for none), then `extra` attributes.
inline TypeEntry field(std::string name, std::string type, std::string roles, std::string scale = "",
                       AttributeList extra = {}) {
  AttributeList attributes;
  if (!roles.empty()) attributes.push_back({"ChartChannel", std::move(roles)});
  if (!scale.empty()) attributes.push_back({"ChartScale", std::move(scale)});
  attributes.insert(attributes.end(), extra.begin(), extra.end());
  return builtin(std::move(name), std::move(type), std::move(attributes));
}

// A payload variant: a list of the rows `row` with a chart `chart` ("" for none).
inline TypeEntry payload(std::string name, std::string row, std::string chart, std::string role = "Response") {
  AttributeList attributes = {{std::move(role), "true"}};
  if (!chart.empty()) attributes.push_back({"Chart", std::move(chart)});
  return builtin(std::move(name), "List", std::move(attributes), {ref("", std::move(row))});
}

inline TypeEntry protocol(std::vector<TypeEntry> variants, std::string name = "Proto") {
  return builtin(std::move(name), "Union", {{"KestrionProtocol", "true"}}, std::move(variants));
}

// "Proto" with the one response "Data", a `mark` chart of the rows "Row" that have `fields`.
inline Schema mark_chart(std::string mark, std::vector<TypeEntry> fields) {
  Schema schema;
  schema.Types.push_back(protocol({payload("Data", "Row", std::move(mark))}));
  schema.Types.push_back(builtin("Row", "Table", {}, std::move(fields)));
  return schema;
}

// The message of check_charts, or "" when it passes.
inline std::string outcome(const Schema& schema) {
  Status failed = check_charts(schema);
  return failed ? failed->message : "";
}

}  // namespace chart_fixture
