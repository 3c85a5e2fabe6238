#pragma once
// The human texts of an item, read from its doc comments:
//
//   /// Speed                      <- DisplayName
//   ///
//   /// Current speed of the fan   <- Description (up to the first property marker)
//   /// [unit]                     <- property "unit" = "rpm"
//   /// rpm
//   /// ----                       <- separator: what follows describes a list's element
//   /// Item
//
// Doc lines are cleaned first: trimmed, the leading star of a block comment line dropped, and
// attribute lines (`#[...]`, read by `read_attributes`) and lines starting with `@` left out.
// None of these operations fails: a missing or empty doc comment gives empty texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "attributes/source_attribute.h"
#include "model/type_entry.h"

struct DocText {
  std::string DisplayName;
  std::string Description;
  PropertyMap DocumentProperties;
  bool operator==(const DocText&) const = default;
};

// The texts before the first separator line, and those after it when there is one.
struct DocTexts {
  DocText item;
  std::optional<DocText> element;
};

// An item's attribute list cut at the separator of its doc comment: the item's own attributes, and
// the doc text after the separator as `doc` attributes for the element of a list.
struct SplitAttributes {
  SourceAttributes item;
  SourceAttributes element;
};

// The lines of a doc attribute's value: split at each line feed, a carriage return ending a line
// removed. An empty value is one empty line.
std::vector<std::string_view> split_doc_lines(std::string_view value);
// Trimmed, and the leading star of a block comment line (`*` but not `**`) dropped.
std::string_view clean_doc_line(std::string_view line);
// A cleaned line that `read_attributes` reads as attributes: begins with `#[` and ends with `]`.
bool is_attribute_line(std::string_view line);
bool is_separator_line(std::string_view line);
// Whether some doc line of the list is an attribute line.
bool has_attribute_lines(const SourceAttributes& attrs);

// The cleaned text lines of every doc attribute with a string value, in order; attribute lines and
// lines starting with `@` are left out.
std::vector<std::string> read_doc_lines(const SourceAttributes& attrs);

DocText read_description(const SourceAttributes& attrs);
DocTexts read_doc_texts(const SourceAttributes& attrs);
DocText parse_doc_text(const std::vector<std::string>& lines);
SplitAttributes split_doc_at_separator(const SourceAttributes& attrs);
// Whether the doc comment has a separator line, that is whether `split_doc_at_separator` would give
// anything but the whole list and an empty element list.
bool has_doc_separator(const SourceAttributes& attrs);
