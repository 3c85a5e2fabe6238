// kestrion_chart_scale(kind = log, min = 1): scale properties of a channel, stored as "key=value"
// texts in the canonical key order ("type=log,min=1"). The source spells the scale type `kind`;
// `type` is the stored key only, and writing it in the source is refused.

#include <array>
#include <optional>

#include "attributes/chart_arguments.h"
#include "attributes/chart_vocabulary.h"

namespace {

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// A scale id: an ASCII letter or `_`, then ASCII letters, digits, `_`, `-` or `.`.
bool is_scale_id(std::string_view v) {
  if (v.empty() || !(is_ascii_letter(v[0]) || v[0] == '_')) return false;
  for (char c : v.substr(1)) {
    if (!(is_ascii_letter(c) || is_ascii_digit(c) || c == '_' || c == '-' || c == '.')) return false;
  }
  return true;
}

// Checks the value of the property `key` and gives the text to store.
Result<std::string> scale_value(std::string_view key, std::string v) {
  if (key == "id") {
    if (!is_scale_id(v)) return make_error("ChartScale id '" + v + "' is invalid");
  } else if (key == "type") {
    if (!chart_vocabulary::contains(chart_vocabulary::kScaleTypes, v)) {
      return make_error("Unknown ChartScale type '" + v + "'");
    }
  } else if (key == "zero" || key == "reverse") {
    if (v != "true" && v != "false") {
      return make_error("ChartScale property '" + std::string(key) + "' expects true or false");
    }
  } else if (key == "guide") {
    if (v != "auto" && v != "none") return make_error("ChartScale guide expects 'auto' or 'none'");
  } else {  // min, max, mid
    return canonical_scale_number(v);
  }
  return v;
}

}  // namespace

Result<std::string> convert_chart_scale(const std::vector<MacroArgument>& args) {
  using chart_vocabulary::kScaleKeys;
  if (args.empty()) return make_error("kestrion_chart_scale expects one or more key=value properties");

  std::array<std::optional<std::string>, kScaleKeys.size()> values;
  for (const MacroArgument& a : args) {
    if (!a.key) return make_error("kestrion_chart_scale expects named key=value properties");
    const std::string& written = *a.key;
    if (written == "type") {
      return make_error("kestrion_chart_scale uses source property 'kind'; 'type' is the generated schema key");
    }
    std::string_view key = written == "kind" ? std::string_view("type") : std::string_view(written);
    std::size_t index = chart_vocabulary::index_of(kScaleKeys, key);
    if (index == kScaleKeys.size()) return make_error("Unknown ChartScale property '" + written + "'");
    if (values[index]) {
      return make_error("ChartScale property '" + std::string(key) + "' may only be specified once");
    }
    Result<std::string> value = scale_value(key, literal_or_text(a.value));
    if (!value) return std::move(value).error();
    values[index] = std::move(value).value();
  }

  std::string joined;
  for (std::size_t i = 0; i < kScaleKeys.size(); ++i) {
    if (!values[i]) continue;
    if (!joined.empty()) joined += ',';
    joined += kScaleKeys[i];
    joined += '=';
    joined += *values[i];
  }
  return joined;
}
