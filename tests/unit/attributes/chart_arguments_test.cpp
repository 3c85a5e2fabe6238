/*
 * Table tests for the chart attribute converters and for the number canonicaliser that scale
 * values pass through. Each case gives the macro arguments a converter is handed and the one
 * string that outcome must produce, whether a value or an "error: " message. The mark converter
 * takes a single positional token, the channel converter a list of positional roles, and the scale
 * converter keyed properties. canonical_scale_number is tested on its own, first on what it
 * rewrites and then on what it refuses, where the quoted text in the message shows how the input
 * was first reduced.
 */
#include "attributes/chart_arguments.h"

#include <gtest/gtest.h>

namespace {

// The value comes first in the braces and the key second, so an argument with no key is
// positional.
MacroArgument pos(std::string value) { return MacroArgument{std::move(value), std::nullopt}; }
MacroArgument kv(std::string key, std::string value) { return MacroArgument{std::move(value), std::move(key)}; }

// The converter's Value, or its message prefixed with "error: " so that one column holds both.
std::string outcome(const Result<std::string>& r) { return r ? *r : "error: " + r.error().message; }

// One table row: the arguments for a converter and the expected outcome string, so success values
// and error messages share a column.
struct Case {
  std::vector<MacroArgument> args;
  std::string expected;
};

}  // namespace

// A keyed argument fails the count check as well, so `mark = bar` is not read as a token even
// though its value is known. Two tokens fail the same way, whether or not each is valid. Token
// matching is case-sensitive: "Bar" is unknown, and the message quotes the token exactly as
// written.
TEST(ConvertChartMark, ExactlyOnePositionalKnownToken) {
  const Case cases[] = {
      {{pos("bar")}, "bar"},
      {{pos("layer")}, "layer"},
      {{pos("vconcat")}, "vconcat"},
      {{}, "error: kestrion_chart expects exactly one mark or composition token"},
      {{pos("bar"), pos("line")}, "error: kestrion_chart expects exactly one mark or composition token"},
      {{kv("mark", "bar")}, "error: kestrion_chart expects exactly one mark or composition token"},
      {{pos("Bar")}, "error: Unknown Chart token 'Bar'"},
      // Apostrophes do not make a string literal: the text stays as written.
      {{pos("'bar'")}, "error: Unknown Chart token ''bar''"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(convert_chart_mark(c.args)), c.expected);
}

// Repeated roles collapse into one, and the output follows the converter's fixed order, not the
// input order: {y, x, y} gives "x,y", and {text, color, x2} gives "x2,color,text". An unknown role
// is reported for the first one met in input order, here "foo" rather than "bar". Case matters, so
// "X" is unknown.
TEST(ConvertChartChannel, RolesOnceEachInCanonicalOrder) {
  const Case cases[] = {
      {{pos("y"), pos("x"), pos("y")}, "x,y"},
      {{pos("text"), pos("color"), pos("x2")}, "x2,color,text"},
      {{}, "error: kestrion_chart_channel expects one or more positional channel roles"},
      // Any keyed argument fails before the roles are looked at.
      {{pos("foo"), kv("role", "x")}, "error: kestrion_chart_channel expects one or more positional channel roles"},
      {{pos("x"), pos("foo"), pos("bar")}, "error: Unknown ChartChannel role 'foo'"},
      {{pos("X")}, "error: Unknown ChartChannel role 'X'"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(convert_chart_channel(c.args)), c.expected);
}

// `roles` is written in the canonical order, so it serves both as the list of all 28 accepted
// roles and as the expected output order.
TEST(ConvertChartChannel, AllRolesGivenBackwardsComeOutInOrder) {
  const std::vector<std::string> roles = {
      "x",      "x2",          "y",           "y2",            "xOffset", "yOffset", "theta",
      "theta2", "radius",      "radius2",     "color",         "fill",    "stroke",  "opacity",
      "fillOpacity", "strokeOpacity", "size", "shape",         "angle",   "strokeWidth", "strokeDash",
      "text",   "tooltip",     "detail",      "order",         "key",     "row",     "column"};
  std::vector<MacroArgument> args;
  // The roles are fed in reverse, so every role starts out of place and only the converter's own
  // ordering can put them back.
  for (auto it = roles.rbegin(); it != roles.rend(); ++it) args.push_back(pos(*it));
  std::string joined;
  // The ternary puts a comma before every role except the first, which matches the converter's
  // comma-joined form.
  for (const std::string& r : roles) joined += (joined.empty() ? "" : ",") + r;
  EXPECT_EQ(outcome(convert_chart_channel(args)), joined);
}

// The output keys always come in the order id, type, min, max, mid, zero, reverse, guide, whatever
// order they were written in. The source key `kind` is written out as `type`. Numeric values pass
// through the canonicaliser: "- 0.0" becomes "0" and "0.50" becomes "0.5". An id may contain dots,
// hyphens and underscores, and may start with an underscore.
TEST(ConvertChartScale, PropertiesInCanonicalKeyOrder) {
  const Case cases[] = {
      {{kv("kind", "log"), kv("min", "1"), kv("max", "1000")}, "type=log,min=1,max=1000"},
      {{kv("max", "1000"), kv("min", "1"), kv("kind", "log")}, "type=log,min=1,max=1000"},
      {{kv("id", "shared"), kv("kind", "log"), kv("min", "1"), kv("max", "1000")},
       "id=shared,type=log,min=1,max=1000"},
      {{kv("guide", "none"), kv("reverse", "false"), kv("zero", "true"), kv("mid", "0.50"), kv("max", "1"),
        kv("min", "- 0.0"), kv("kind", "linear"), kv("id", "a")},
       "id=a,type=linear,min=0,max=1,mid=0.5,zero=true,reverse=false,guide=none"},
      {{kv("min", "- 5")}, "min=-5"},
      {{kv("guide", "auto")}, "guide=auto"},
      {{kv("id", "a.b-c_1")}, "id=a.b-c_1"},
      {{kv("id", "_x")}, "id=_x"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(convert_chart_scale(c.args)), c.expected);
}

// Each argument's checks run in a fixed order, and the first failure is returned. A positional
// argument is refused even when it follows a valid keyed one. Unknown keys are matched
// case-sensitively, and an empty key counts as unknown. A repeated `kind` is reported as 'type',
// its stored name, before the second value is checked. The id cases show a leading digit, a space,
// an empty id and a slash being refused. Booleans must be exactly `true` or `false`, and a guide
// must be exactly `auto` or `none`.
TEST(ConvertChartScale, FirstFailingCheckOfEachArgumentInOrder) {
  const Case cases[] = {
      {{}, "error: kestrion_chart_scale expects one or more key=value properties"},
      {{pos("log")}, "error: kestrion_chart_scale expects named key=value properties"},
      {{kv("min", "1"), pos("log"), kv("foo", "1")}, "error: kestrion_chart_scale expects named key=value properties"},
      // `type` is refused before its value is looked at.
      {{kv("type", "bogus")},
       "error: kestrion_chart_scale uses source property 'kind'; 'type' is the generated schema key"},
      {{kv("color", "1")}, "error: Unknown ChartScale property 'color'"},
      {{kv("Kind", "log")}, "error: Unknown ChartScale property 'Kind'"},
      {{kv("", "log")}, "error: Unknown ChartScale property ''"},
      // A repeated key is reported by its stored name, before the repeated value is checked.
      {{kv("kind", "log"), kv("kind", "linear")}, "error: ChartScale property 'type' may only be specified once"},
      {{kv("min", "1"), kv("min", "x")}, "error: ChartScale property 'min' may only be specified once"},
      {{kv("id", "1a")}, "error: ChartScale id '1a' is invalid"},
      {{kv("id", "a b")}, "error: ChartScale id 'a b' is invalid"},
      {{kv("id", "")}, "error: ChartScale id '' is invalid"},
      {{kv("id", "a/b")}, "error: ChartScale id 'a/b' is invalid"},
      {{kv("kind", "bogus")}, "error: Unknown ChartScale type 'bogus'"},
      {{kv("kind", "Log")}, "error: Unknown ChartScale type 'Log'"},
      {{kv("reverse", "True")}, "error: ChartScale property 'reverse' expects true or false"},
      {{kv("zero", "1")}, "error: ChartScale property 'zero' expects true or false"},
      {{kv("guide", "hidden")}, "error: ChartScale guide expects 'auto' or 'none'"},
      {{kv("mid", "1_000")}, "error: ChartScale scalar '1_000' must be a finite canonical number"},
      {{kv("max", "")}, "error: ChartScale scalar '' must be a finite canonical number"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(convert_chart_scale(c.args)), c.expected);
}

// The output is rebuilt from the written digits rather than printed from a double. A 31-digit
// value with a fraction survives unchanged, while trailing fraction zeros and leading integer
// zeros go. The exponent is written with a lower-case e and with its sign and zero padding
// removed: "1E+03" becomes "1e3". A zero exponent disappears altogether. The mantissa is not
// shifted to absorb the exponent, so "0.1e+1" stays "0.1e1". Negative zero becomes "0".
TEST(CanonicalScaleNumber, RebuiltFromTheWrittenDigits) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1.50", "1.5"},
      {"007", "7"},
      {".5", "0.5"},
      {"-.5", "-0.5"},
      {"- .5", "-0.5"},
      {"1E+03", "1e3"},
      {"2.0e-00", "2"},
      {"1e-05", "1e-5"},
      {"0.1e+1", "0.1e1"},
      {"-0.0", "0"},
      {"0e9", "0"},
      {"+0", "0"},
      {"5.", "5"},
      {"100", "100"},
      {"1.0", "1"},
      {"000.000100", "0.0001"},
      // A leading `+` of the mantissa is kept as written; the exponent's sign is not.
      {"+5", "+5"},
      {"+05", "+05"},
      {"5e+0", "5"},
      // Whitespace is removed anywhere, not only at the ends.
      {"- 5", "-5"},
      {"1 000", "1000"},
      {"\xC2\xA0" "5\xE3\x80\x80", "5"},
      {"123456789012345678901234567890.5", "123456789012345678901234567890.5"},
      {"1.7976931348623157e308", "1.7976931348623157e308"},
      {"4.9e-324", "4.9e-324"},
      // A value that underflows to zero is zero.
      {"1e-400", "0"},
      {"1e-99999999999999999999", "0"},
  };
  // Streaming `in` adds the input text to a failure report, so it is clear which row failed.
  for (const auto& [in, out] : cases) EXPECT_EQ(outcome(canonical_scale_number(in)), out) << in;
}

// The quoted text in the message is the input with its whitespace already removed, so " " quotes
// as '' and "- 1e400" as '-1e400'. Digit separators, hex, suffixes, non-ASCII digits and doubled
// signs are refused. So is anything that overflows a double, including an exponent too long for
// any integer type.
TEST(CanonicalScaleNumber, RejectsWhatIsNotAFiniteDecimal) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1_000", "1_000"},
      {"0x10", "0x10"},
      {"inf", "inf"},
      {"-Infinity", "-Infinity"},
      {"NaN", "NaN"},
      {"", ""},
      {" ", ""},
      {"5f64", "5f64"},
      {"1e", "1e"},
      {"e5", "e5"},
      {".", "."},
      {"-", "-"},
      {"1.2.3", "1.2.3"},
      {"1e5.5", "1e5.5"},
      {"--1", "--1"},
      {"1e+-5", "1e+-5"},
      {"١", "١"},
      // Overflowing to infinity is not finite.
      {"1e400", "1e400"},
      {"- 1e400", "-1e400"},
      {"1.8e308", "1.8e308"},
      {"1e99999999999999999999", "1e99999999999999999999"},
  };
  // Every refusal shares one message form, so only the quoted text differs from row to row.
  for (const auto& [in, quoted] : cases) {
    EXPECT_EQ(outcome(canonical_scale_number(in)),
              "error: ChartScale scalar '" + std::string(quoted) + "' must be a finite canonical number")
        << in;
  }
}
