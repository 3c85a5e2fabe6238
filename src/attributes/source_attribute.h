#pragma once
// One attribute of an item as the attribute reader sees it, copied out of its token buffer.
//
// Attributes reach the reader from several buffers: the root file, other crates' files, and the
// small buffers made when an attribute line inside a doc comment is parsed. The list split of a
// field's doc comment also makes new `doc` attributes that no buffer holds. So the reader works on
// these self-contained copies, which carry exactly what it asks of an attribute.

#include <optional>
#include <string>
#include <vector>

#include "syntax/token.h"
#include "syntax/tree.h"

struct SourceAttribute {
  // The path is exactly `doc`: one segment, no leading `::`, not the raw identifier `r#doc`.
  bool is_doc = false;
  // A `doc` attribute in the name-value form whose value is one string literal (plain or raw), or
  // a doc comment: the value after escape processing. Absent for `#[doc(hidden)]`, `#[doc = x]`.
  std::optional<std::string> doc;
  // The identifier of the last path segment as written, `r#` included for a raw identifier.
  std::string name;
  // Neither the list form `#[a(...)]` nor the name-value form `#[a = ...]`.
  bool bare_path = false;
  // The canonical rendering of the whole attribute, e.g. "# [kestrion_number (min = - 5)]"; left
  // empty for a doc comment, which is only ever read through `doc`.
  std::string text;
};

using SourceAttributes = std::vector<SourceAttribute>;

// Copies `attrs`, which live in `buffer`, in their order.
SourceAttributes collect_source_attributes(const syntax::TokenBuffer& buffer,
                                           const syntax::List<syntax::Attribute>& attrs);
SourceAttribute make_source_attribute(const syntax::TokenBuffer& buffer, const syntax::Attribute& attr);

// A `doc` attribute with the given value that no source buffer holds (the list split makes them).
SourceAttribute make_doc_attribute(std::string value);
