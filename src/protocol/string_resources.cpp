#include "protocol/string_resources.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "protocol/constant_items.h"
#include "base/unicode.h"
#include "model/record_names.h"

namespace {

// Builds an `OrderedStrings` with a hash index, so that a long constant is read in linear time.
struct StringsBuilder {
  OrderedStrings strings;
  std::unordered_map<std::string, std::size_t> index;

  bool contains(const std::string& key) const { return index.count(key) != 0; }
  // A key already present keeps its place and takes the new text.
  void insert_or_assign(std::string key, std::string text) {
    auto [it, inserted] = index.try_emplace(key, strings.entries.size());
    if (inserted) {
      strings.entries.emplace_back(std::move(key), std::move(text));
    } else {
      strings.entries[it->second].second = std::move(text);
    }
  }
};

// A pair written directly as a two-element tuple, each element a string literal possibly in
// parentheses; a tuple behind a reference or inside parentheses is not a pair.
std::optional<std::pair<std::string, std::string>> literal_pair(const syntax::TokenBuffer& buffer,
                                                                const syntax::Expr& element) {
  if (element.kind != syntax::ExprKind::Tuple || element.elems.size() != 2) return std::nullopt;
  std::optional<std::string> key = string_literal_value(buffer, strip_parens(element.elems[0]));
  std::optional<std::string> text = string_literal_value(buffer, strip_parens(element.elems[1]));
  if (!key || !text) return std::nullopt;
  return std::make_pair(std::move(*key), std::move(*text));
}

// Keys are joined with "," into the record's Value, so a comma would split a key in two.
bool is_valid_key(std::string_view key) {
  return !key.empty() && text::trim(key).size() == key.size() && key.find(',') == std::string_view::npos;
}

// One expression of a function's constant: arrays are read element by element, a string is a key
// with an empty text, a tuple gives its string elements as key and text.
void collect_resources(const syntax::TokenBuffer& buffer, const syntax::Expr& expr, StringsBuilder& out) {
  const syntax::Expr& e = strip_references(expr);
  if (e.kind == syntax::ExprKind::Array) {
    for (const syntax::Expr& element : e.elems) collect_resources(buffer, element, out);
  } else if (std::optional<std::string> key = string_literal_value(buffer, e)) {
    out.insert_or_assign(std::move(*key), std::string());
  } else if (e.kind == syntax::ExprKind::Tuple) {
    std::vector<std::string> literals;
    for (const syntax::Expr& element : e.elems) {
      std::optional<std::string> value = string_literal_value(buffer, strip_references(element));
      if (value) literals.push_back(std::move(*value));
      if (literals.size() == 2) break;
    }
    if (literals.empty()) return;
    std::string text = literals.size() > 1 ? std::move(literals[1]) : std::string();
    out.insert_or_assign(std::move(literals[0]), std::move(text));
  }
}

}  // namespace

Status load_type_string_resources(const syntax::ParsedFile& source, TypeEntry& entry) {
  Attribute* record = find_attribute(entry.Attributes, record::StringResources);
  if (record == nullptr) return std::nullopt;
  const std::string name = "'" + record->Value + "'";
  const std::string type = "'" + entry.NativeName + "'";

  const syntax::Item* constant = find_constant(source.file, record->Value, true);
  if (constant == nullptr) return make_error("StringResources constant " + name + " for type " + type + " was not found");
  const syntax::Expr* array = constant->expr ? &strip_references_and_parens(*constant->expr) : nullptr;
  if (array == nullptr || array->kind != syntax::ExprKind::Array)
    return make_error("StringResources constant " + name + " for type " + type +
                      " must be a literal key/value tuple array");
  if (array->elems.empty()) return make_error("StringResources on " + type + " must contain at least one key");

  StringsBuilder strings;
  for (const syntax::Expr& element : array->elems) {
    std::optional<std::pair<std::string, std::string>> pair = literal_pair(source.buffer, element);
    if (!pair)
      return make_error("StringResources constant " + name + " for type " + type +
                        " must contain only literal key/value tuples");
    if (!is_valid_key(pair->first))
      return make_error("StringResources on " + type + " contains invalid key '" + pair->first + "'");
    if (strings.contains(pair->first))
      return make_error("StringResources on " + type + " contains duplicate key '" + pair->first + "'");
    strings.insert_or_assign(std::move(pair->first), std::move(pair->second));
  }
  record->Value = sorted_resource_keys(strings.strings);
  entry.Strings = std::move(strings.strings);
  return std::nullopt;
}

OrderedStrings collect_function_string_resources(const syntax::ParsedFile& source, std::string_view name) {
  StringsBuilder strings;
  for (const syntax::Item& item : source.file.items) {
    const bool is_constant = item.kind == syntax::ItemKind::Const || item.kind == syntax::ItemKind::Static;
    if (is_constant && item.ident == name && item.expr) collect_resources(source.buffer, *item.expr, strings);
  }
  return std::move(strings.strings);
}

std::string sorted_resource_keys(const OrderedStrings& strings) {
  std::vector<std::string_view> keys;
  keys.reserve(strings.size());
  for (const auto& [key, text] : strings.entries) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  std::string joined;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) joined += ',';
    joined += keys[i];
  }
  return joined;
}
