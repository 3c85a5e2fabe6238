/*
 * Turns one item's attributes into attribute records. `with_expanded_list` hands either the given
 * list or the list from `expand_attribute_lines` to a reader. `read_records` first refuses
 * `kestrion_ignored`, then sends each Kestrion attribute through its catalogue row, validating the
 * argument text before converting it, and checks single-use records only after every attribute has
 * been converted.
 */
#include "attributes/read_attributes.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "attributes/attribute_catalogue.h"
#include "attributes/doc_text.h"
#include "attributes/macro_arguments.h"
#include "syntax/parse.h"
#include "model/record_names.h"

namespace {

constexpr std::string_view kIgnored = "kestrion_ignored";

// Records that one item may carry once only, in the order they are checked.
constexpr std::array<std::string_view, 6> kSingleUseRecords = {record::Chart,         record::ChartChannel,  record::ChartScale,
                                                               record::DateOnly,      record::FormattedText, record::StringResources};

// An argumented marker fails as soon as it is met; two bare markers fail as repeated. The result
// is true for exactly one marker.
Result<bool> count_ignored_marker(const SourceAttributes& list) {
  int count = 0;
  for (const SourceAttribute& attr : list) {
    if (attr.name != kIgnored) continue;
    if (!attr.bare_path) return make_error("#[kestrion_ignored] does not expect any arguments");
    ++count;
  }
  if (count > 1) return make_error("#[kestrion_ignored] may only be specified once");
  return count == 1;
}

// Counts converted records, not source attributes, in `kSingleUseRecords` order: with both Chart
// and ChartScale repeated, the Chart message is the one given.
Status check_single_use(const AttributeList& records) {
  for (std::string_view name : kSingleUseRecords) {
    int count = 0;
    for (const Attribute& record : records)
      if (record.Name == name) ++count;
    if (count > 1) return make_error(std::string(name) + " may only be specified once");
  }
  return std::nullopt;
}

// An attribute that `is_kestrion_attribute` rejects adds nothing and gives no error.
Status read_attribute(const SourceAttribute& attr, AttributeList& out) {
  if (!is_kestrion_attribute(attr.name)) return std::nullopt;
  const CatalogueRow* row = find_catalogue_row(attr.name);
  if (row == nullptr) return make_error("Unknown Kestrion attribute '" + attr.name + "'");
  // No parentheses, or nothing between them, gives nothing; validator and converter both receive
  // that same value.
  std::optional<std::string> text = argument_text(attr.text);
  if (Status invalid = validate_macro_arguments(*row, text)) return invalid;
  return convert_attribute(*row, text, out);
}

}  // namespace

Result<SourceAttributes> expand_attribute_lines(const SourceAttributes& attrs) {
  SourceAttributes list;
  list.reserve(attrs.size());
  for (const SourceAttribute& attr : attrs) {
    if (!attr.is_doc) {
      list.push_back(attr);
      continue;
    }
    // A `doc` attribute without a string value, and every doc line that is not an attribute line,
    // are left out of the list.
    if (!attr.doc) continue;
    for (std::string_view raw : split_doc_lines(*attr.doc)) {
      std::string_view line = clean_doc_line(raw);
      if (!is_attribute_line(line)) continue;
      syntax::ParsedAttributes parsed;
      // One doc line that fails to parse ends the whole expansion with the front end's message.
      if (std::optional<syntax::SyntaxError> error = syntax::parse_outer_attributes(std::string(line), parsed))
        return make_error(std::move(error->message));
      SourceAttributes found = collect_source_attributes(parsed.buffer, parsed.attrs);
      // Appended where the `doc` attribute stood, so source order is kept.
      list.insert(list.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
  }
  return list;
}

namespace {

// Calls `read` with the expanded list, or with `attrs` itself when no doc line is an attribute line:
// the expanded list is then `attrs` less its `doc` attributes, which the readers pass over anyway,
// so most items need no copy.
template <class Read>
auto with_expanded_list(const SourceAttributes& attrs, Read read) -> decltype(read(attrs)) {
  if (!has_attribute_lines(attrs)) return read(attrs);
  Result<SourceAttributes> list = expand_attribute_lines(attrs);
  // The error is passed on as the reader's own result type, `Result<bool>` or
  // `Result<AttributeList>`.
  if (!list) return std::move(list).error();
  return read(*list);
}

Result<AttributeList> read_records(const SourceAttributes& list) {
  Result<bool> ignored = count_ignored_marker(list);
  if (!ignored) return std::move(ignored).error();
  // Checked before any attribute is converted, so a malformed argument elsewhere on the same item
  // is never reported.
  if (*ignored) return make_error("#[kestrion_ignored] can only be applied to a function");

  AttributeList records;
  for (const SourceAttribute& attr : list)
    if (Status failed = read_attribute(attr, records)) return std::move(*failed);
  if (Status repeated = check_single_use(records)) return std::move(*repeated);
  return records;
}

}  // namespace

Result<bool> read_ignored_marker(const SourceAttributes& attrs) {
  return with_expanded_list(attrs, [](const SourceAttributes& list) { return count_ignored_marker(list); });
}

Result<AttributeList> read_attributes(const SourceAttributes& attrs) {
  return with_expanded_list(attrs, read_records);
}
