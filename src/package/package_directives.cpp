/*
 * Reads package settings from the root file's inner attributes. A `no_std` attribute adds a NoStd
 * record, while each doc line is checked for the types-only marker, a removed directive or a
 * default-locale directive. A later locale directive replaces an earlier one, and only the final
 * locale is validated before the records are added.
 */
#include "package/package_directives.h"

#include <optional>
#include <string>

#include "attributes/source_attribute.h"
#include "attributes/value_helpers.h"
#include "base/unicode.h"
#include "model/record_names.h"

namespace {

constexpr std::string_view kTypesOnly = "#[kestrion_types_only]";

bool is_no_std(const syntax::Attribute& attr) {
  return !attr.is_doc_comment && !attr.path.leading_colon && attr.path.segments.size() == 1 &&
         attr.path.segments[0] == "no_std";
}

bool is_ascii_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The text between the first "(" after the directive's name and the next ")", trimmed and
// stripped of quotes and backslashes; nothing when either parenthesis is missing.
std::optional<std::string> locale_argument(std::string_view line) {
  // Either spelling of the directive name is accepted. The parenthesis search starts at the name,
  // so for `#[kestrion_default_locale("de-CH")]` the argument text is `"de-CH"`, which strip_value
  // reduces to de-CH.
  std::size_t at = line.find("kestrion_default_locale");
  if (at == std::string_view::npos) at = line.find("KestrionDefaultLocale");
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t open = line.find('(', at);
  if (open == std::string_view::npos) return std::nullopt;
  std::size_t close = line.find(')', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return strip_value(line.substr(open + 1, close - open - 1));
}

}  // namespace

bool is_valid_locale(std::string_view locale) {
  if (locale.empty() || locale.size() > 128) return false;
  // The flag also catches the other faults: "de-" ends with it set and fails at the return,
  // "de--CH" fails at the second dash, and "de-CH" ends clear and passes.
  bool after_separator = true;  // a separator may not come first
  for (char c : locale) {
    if (is_ascii_alnum(c)) {
      after_separator = false;
    } else if ((c == '-' || c == '_') && !after_separator) {
      after_separator = true;
    } else {
      return false;
    }
  }
  return !after_separator;
}

Result<AttributeList> read_package_directives(const syntax::ParsedFile& parsed) {
  AttributeList attributes;
  bool types_only = false;
  std::string locale = "en";
  for (const syntax::Attribute& attr : parsed.file.attrs) {
    // The has_attribute check keeps a repeated `no_std` to a single record.
    if (is_no_std(attr) && !has_attribute(attributes, record::NoStd)) add_attribute(attributes, record::NoStd, "true");
    SourceAttribute source = make_source_attribute(parsed.buffer, attr);
    if (!source.is_doc || !source.doc) continue;
    std::string_view line = text::trim(*source.doc);
    // The prefix test catches any argumented form of the marker, which the exact comparison then
    // refuses. A second marker is an error rather than ignored.
    if (line.starts_with("#[kestrion_types_only")) {
      if (line != kTypesOnly) return make_error("#[kestrion_types_only] does not expect any arguments");
      if (types_only) return make_error("#[kestrion_types_only] may only be specified once");
      types_only = true;
    } else if (line.starts_with("#[kestrion_use_original_document")) {
      return make_error(
          "#[kestrion_use_original_document] has been removed; document sharing is automatic for published types "
          "with #[kestrion_foreign_type]");
    } else if (std::optional<std::string> argument = locale_argument(line)) {
      locale = std::move(*argument);
    }
  }
  // Validation runs once after the loop, so an invalid earlier locale that a later directive
  // replaces is never reported. The "en" fallback always passes.
  if (!is_valid_locale(locale))
    return make_error("Invalid Kestrion DefaultLocale '" + locale +
                      "': expected 1-128 ASCII alphanumeric characters in segments separated by one '-' or '_'.");
  add_attribute(attributes, record::DefaultLocale, locale);
  if (types_only) add_attribute(attributes, record::TypesOnly, "true");
  return attributes;
}
