/*
 * Tests the attribute reader from source text to records. Each case parses outer attributes and
 * doc comments as they would stand before an item. These are collected into source attributes,
 * doc-comment attribute lines included, and then read into Name/Value records or a single error.
 * The records helper joins the records as "Name=Value" with "; ", so a row with no records expects
 * "". The ignored_marker helper runs the same parse through the separate kestrion_ignored reader.
 * The tests cover each catalogue row, the attributes that are passed over, attribute lines inside
 * doc comments, error order, the ignored marker and the records that may appear only once.
 */
#include "attributes/read_attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/parse.h"

namespace {

// The records of the attributes written in `source` (outer attributes and doc comments, as they
// stand before an item), as "Name=Value" joined with "; ", or "error: " and the message.
std::string records(const std::string& source) {
  // A failure of the parser itself gets the prefix "parse error: ", which keeps it apart from the
  // reader's "error: " results in the expected column.
  syntax::ParsedAttributes parsed;
  if (std::optional<syntax::SyntaxError> error = syntax::parse_outer_attributes(source, parsed))
    return "parse error: " + error->message;
  // collect_source_attributes is given the parser's buffer together with its attribute list, and
  // it produces the list that read_attributes consumes.
  Result<AttributeList> read = read_attributes(collect_source_attributes(parsed.buffer, parsed.attrs));
  if (!read) return "error: " + read.error().message;
  std::string out;
  // Records are joined in the order the reader returns them, so each row also checks that order,
  // not only the set of records.
  for (const Attribute& a : *read) out += (out.empty() ? "" : "; ") + a.Name + "=" + a.Value;
  return out;
}

// The same parse and collect steps as records, but the result is reported as "marked", "not
// marked" or the reader's error.
std::string ignored_marker(const std::string& source) {
  syntax::ParsedAttributes parsed;
  if (std::optional<syntax::SyntaxError> error = syntax::parse_outer_attributes(source, parsed))
    return "parse error: " + error->message;
  Result<bool> marked = read_ignored_marker(collect_source_attributes(parsed.buffer, parsed.attrs));
  if (!marked) return "error: " + marked.error().message;
  return *marked ? "marked" : "not marked";
}

struct Case {
  std::string source;
  std::string expected;
};

// Streaming the source adds the attribute text to a failure report, so it is clear which row
// failed.
void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(records(c.source), c.expected) << c.source;
}

}  // namespace

// One line per catalogue row (and its notable argument forms): the records each attribute makes.
TEST(ReadAttributes, EveryCatalogueRowMakesItsRecords) {
  // Some rows pin down details. The content name drops its spaces ("a b" becomes "ab"), while
  // Default keeps "a b". Paths and expressions keep the parser's spaced token rendering ("a :: B",
  // "- 5"), but the foreign type is compacted ("acme-tools::Fan"). Bare `kestrion_unique` gives
  // 99. An empty data schema string gives no record, while an empty endpoint schema gives an empty
  // value. Number and size records come out in min, max, step order whatever the written order. A
  // raw string is trimmed, and a `\t` escape is decoded.
  expect_cases({
      {"#[kestrion_export(content = \"a b\")]", "UnionContentName=ab"},
      {"#[kestrion_export]", ""},
      {"#[KestrionExport(content: body)]", "UnionContentName=body"},
      {"#[kestrion_ui_header]", "TableHeader=true"},
      {"#[kestrion_copy_from(a::B)]", "CopyFrom=a :: B"},
      {"#[kestrion_copy_from(\"Other\")]", "CopyFrom=Other"},
      {"#[kestrion_copy_from]", ""},
      {"#[kestrion_read_only] #[kestrion_read_only()] #[kestrion_read_only = true]",
       "ReadOnly=true; ReadOnly=true; ReadOnly=true"},
      {"#[kestrion_hidden]", "Hidden=true"},
      {"#[kestrion_default(-5)]", "Default=- 5"},
      {"#[kestrion_default(default = \"a b\")]", "Default=a b"},
      {"#[kestrion_default(default: 7)]", "Default=7"},
      {"#[kestrion_default(f(1, 2))]", "Default=f (1 , 2)"},
      {"#[kestrion_default = 5]", ""},
      {"#[kestrion_time_interval]", "TimeInterval=true"},
      {"#[kestrion_unordered]", "Unordered=true"},
      {"#[kestrion_unique] #[kestrion_unique()] #[kestrion_unique(3)]", "Unique=99; Unique=99; Unique=3"},
      {"#[kestrion_cacheable] #[cacheable]", "Cacheable=true; Cacheable=true"},
      {"#[kestrion_request] #[kestrion_response]", "Request=true; Response=true"},
      {"#[kestrion_subscription_request] #[kestrion_subscription_data]",
       "SubscriptionRequest=true; SubscriptionData=true"},
      {"#[kestrion_data_schema(a::B)]", "FunctionDataSchema=a :: B"},
      {"#[kestrion_data_schema(\"\")] #[kestrion_function_data_schema(\"Events\")]", "FunctionDataSchema=Events"},
      {"#[kestrion_endpoint_server]", "EndpointServer=true"},
      {"#[kestrion_endpoint_schema(crate::Commands)]", "ProtocolSchema=crate :: Commands"},
      {"#[kestrion_endpoint_schema(\"\")]", "ProtocolSchema="},
      {"#[kestrion_endpoint_base_objects(paths = \"x\")]", "BaseObjects=x"},
      {"#[kestrion_endpoint_base_objects(\"a, b\")] #[kestrion_endpoint_base_objects]", "BaseObjects=a, b"},
      {"#[kestrion_protocol_conformance(expression = \"a\")]", "ProtocolConformance=a"},
      {"#[kestrion_protocol_conformance(\"a\\tb\")]", "ProtocolConformance=a\tb"},
      {"#[kestrion_protocol_conformance(a && b)]", "ProtocolConformance=a && b"},
      {"#[kestrion_next_request(A, B)] #[next_request(C)] #[next_request]", "NextRequest=A , B; NextRequest=C"},
      {"#[kestrion_next_response(\"A\")] #[next_response(B)]", "NextResponse=A; NextResponse=B"},
      {"#[kestrion_number(min = -5, max: 10)]", "NumberMin=-5; NumberMax=10"},
      {"#[kestrion_number(step = 0.5, max = 1)]", "NumberMax=1; NumberStep=0.5"},
      {"#[kestrion_number]", ""},
      {"#[kestrion_size(max = 8, min = 1)]", "SizeMin=1; SizeMax=8"},
      {"#[kestrion_date_only]", "DateOnly=true"},
      {"#[kestrion_formatted_text]", "FormattedText=true"},
      {"#[kestrion_enum(\"a\", \"b\")] #[kestrion_enum([\"a\", \"b\"])] #[kestrion_enum(values = [\"a\", \"b\"])]",
       "EnumValues=a,b; EnumValues=a,b; EnumValues=a,b"},
      {"#[kestrion_enum(\"a,b\")] #[kestrion_enum(values: [])] #[kestrion_enum]", "EnumValues=a,b; EnumValues="},
      {"#[kestrion_enum_source(\"^.items\")]", "EnumSource=^.items"},
      {"#[kestrion_enum_source(r\" $.a \")]", "EnumSource=$.a"},
      {"#[kestrion_string_resources(STRINGS)]", "StringResources=STRINGS"},
      {"#[kestrion_permissions(PERMISSIONS)]", "Permissions=PERMISSIONS"},
      {"#[kestrion_device_type(fan)]", "DeviceType=fan"},
      {"#[kestrion_virtual_device_type(\"lamp\")]", "VirtualDevice=lamp"},
      {"#[kestrion_foreign_type(a::B)]", "ForeignTypeSchema=a::B"},
      {"#[kestrion_foreign_type(\"acme-tools :: Fan\")]", "ForeignTypeSchema=acme-tools::Fan"},
      {"#[kestrion_chart(bar)] #[kestrion_chart_channel(y, x, y)]", "Chart=bar; ChartChannel=x,y"},
      {"#[kestrion_chart(\"layer\")]", "Chart=layer"},
      {"#[kestrion_chart_scale(max = 1000, kind = log, min = 1.0)]", "ChartScale=type=log,min=1,max=1000"},
  });
}

// `doc(hidden)` and `doc = "Text"` produce no record of their own. A prefixed path such as
// `kestrion::kestrion_hidden` is matched by its last segment.
TEST(ReadAttributes, OtherAttributesArePassedOver) {
  expect_cases({
      {"#[derive(Debug)] #[allow(dead_code)] #[no_std] #[doc(hidden)] #[doc = \"Text\"]", ""},
      // The name is the last path segment; a raw identifier keeps its `r#` and so is no Kestrion name.
      {"#[kestrion::kestrion_hidden] #[r#kestrion_hidden]", "Hidden=true"},
      {"#[kestrion_hidden] #[serde(rename = \"x\")] #[kestrion_read_only]", "Hidden=true; ReadOnly=true"},
  });
}

// An attribute line inside a doc comment yields its records at the doc line's position among the
// real attributes, as the first row shows with ReadOnly between Hidden and Unordered. This applies
// to `///`, block and `#[doc = ...]` forms alike, with CRLF line ends. A line after a `----`
// separator is still read. A stray `]` on such a line is reported with the parser's message.
TEST(ReadAttributes, AttributeLinesInDocCommentsTakeTheirPlace) {
  expect_cases({
      {"#[kestrion_hidden]\n/// #[kestrion_read_only]\n#[kestrion_unordered]",
       "Hidden=true; ReadOnly=true; Unordered=true"},
      {"/// #[kestrion_hidden] #[kestrion_number(max = 3)]", "Hidden=true; NumberMax=3"},
      {"/**\n * #[kestrion_hidden]\n */", "Hidden=true"},
      {"#[doc = \"  #[kestrion_hidden]\\r\\n#[kestrion_read_only]\"]", "Hidden=true; ReadOnly=true"},
      {"#[doc = r\"#[kestrion_hidden]\"]", "Hidden=true"},
      // Not attribute lines: text after the `]`, a `**` start, an inner attribute.
      {"/// #[kestrion_hidden] hides it", ""},
      {"/// ** #[kestrion_hidden]", ""},
      {"/// #![kestrion_hidden]", ""},
      {"/// Hidden\n/// ----\n/// #[kestrion_hidden]", "Hidden=true"},
      {"/// #[kestrion_hidden] and more]", "error: unexpected closing delimiter: `]`"},
  });
}

// Reading stops at the first attribute in source order that fails, so swapping the first two rows'
// attributes swaps the error. In the last row only the chart token fails, so its error is the one
// reported.
TEST(ReadAttributes, FirstErrorInSourceOrder) {
  expect_cases({
      {"#[kestrion_foo]", "error: Unknown Kestrion attribute 'kestrion_foo'"},
      {"#[KestrionData]", "error: Unknown Kestrion attribute 'KestrionData'"},
      {"#[kestrion_types_only]", "error: Unknown Kestrion attribute 'kestrion_types_only'"},
      {"#[kestrion_hidden(x)] #[kestrion_foo]", "error: Macro 'kestrion_hidden' does not expect any arguments"},
      {"#[kestrion_foo] #[kestrion_hidden(x)]", "error: Unknown Kestrion attribute 'kestrion_foo'"},
      // A chart attribute without argument text is refused by its converter.
      {"#[kestrion_chart = \"bar\"]", "error: kestrion_chart expects exactly one mark or composition token"},
      {"#[kestrion_chart_scale(kind = sqrt)] #[kestrion_chart_channel(x2, y)] #[kestrion_chart(pie)]",
       "error: Unknown Chart token 'pie'"},
  });
}

// kestrion_ignored is checked ahead of every other error: its argument error wins over an earlier
// unknown name, and its duplicate error over an earlier argument error. The records reader refuses
// it outright, even when it appears as a doc-comment line.
TEST(ReadAttributes, IgnoredMarkerComesFirstAndBelongsToFunctions) {
  expect_cases({
      {"#[kestrion_ignored]", "error: #[kestrion_ignored] can only be applied to a function"},
      {"/// #[kestrion_ignored]", "error: #[kestrion_ignored] can only be applied to a function"},
      {"#[kestrion_foo] #[kestrion_ignored(x)]", "error: #[kestrion_ignored] does not expect any arguments"},
      {"#[kestrion_ignored = true]", "error: #[kestrion_ignored] does not expect any arguments"},
      {"#[kestrion_hidden(x)] #[kestrion_ignored] #[kestrion_ignored]",
       "error: #[kestrion_ignored] may only be specified once"},
  });
  // read_ignored_marker accepts a single bare marker, written as an attribute or as a doc-comment
  // line, and reports whether it is present.
  EXPECT_EQ(ignored_marker("#[kestrion_hidden]"), "not marked");
  EXPECT_EQ(ignored_marker("#[kestrion_ignored]"), "marked");
  EXPECT_EQ(ignored_marker("/// Skipped\n/// #[kestrion_ignored]"), "marked");
  // The unknown `kestrion_foo` does not stop the marker being found, because this reader reports
  // only marker errors.
  EXPECT_EQ(ignored_marker("#[kestrion::kestrion_ignored] #[kestrion_foo]"), "marked");
  EXPECT_EQ(ignored_marker("#[kestrion_ignored()]"), "error: #[kestrion_ignored] does not expect any arguments");
  EXPECT_EQ(ignored_marker("#[kestrion_ignored]\n/// #[kestrion_ignored]"),
            "error: #[kestrion_ignored] may only be specified once");
}

// Only these six record names are limited to one occurrence. The check runs after the last
// attribute, so two duplicated names report DateOnly first. Other repeats, such as Hidden and
// NumberMin, keep every record.
TEST(ReadAttributes, SixRecordsMayStandOnceOnly) {
  expect_cases({
      {"#[kestrion_chart(bar)] #[kestrion_chart(line)]", "error: Chart may only be specified once"},
      {"#[kestrion_chart_channel(x)] /// #[kestrion_chart_channel(y)]",
       "error: ChartChannel may only be specified once"},
      {"#[kestrion_chart_scale(kind = log)] #[kestrion_chart_scale(min = 1)]",
       "error: ChartScale may only be specified once"},
      {"#[kestrion_date_only] #[kestrion_date_only]", "error: DateOnly may only be specified once"},
      {"#[kestrion_formatted_text] #[kestrion_formatted_text]", "error: FormattedText may only be specified once"},
      {"#[kestrion_string_resources(A)] #[kestrion_string_resources(B)]",
       "error: StringResources may only be specified once"},
      // Checked after the last attribute, in the fixed name order rather than source order.
      {"#[kestrion_formatted_text] #[kestrion_formatted_text] #[kestrion_date_only] #[kestrion_date_only]",
       "error: DateOnly may only be specified once"},
      {"#[kestrion_hidden] #[kestrion_hidden] #[kestrion_number(min = 1)] #[kestrion_number(min = 2)]",
       "Hidden=true; Hidden=true; NumberMin=1; NumberMin=2"},
  });
}
