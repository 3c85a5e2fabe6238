#pragma once
// The attribute reader: one item's attributes in, its attribute records out.
//
//   /// #[kestrion_hidden]
//   #[kestrion_number(min = 0, max = 100)]
//   #[derive(Debug)]
//   -> Hidden = "true", NumberMin = "0", NumberMax = "100"
//
// Attribute lines written inside doc comments count as attributes at the place of their comment.
// Attributes that are not Kestrion attributes are passed over; unknown Kestrion names, malformed
// arguments and repeated single-use records end the reading with their message.

#include "attributes/source_attribute.h"
#include "model/attribute.h"
#include "base/generation_error.h"

// The list that the reader works on, in source order: every attribute except `doc` ones, with the
// attributes parsed from each doc line of the form `#[...]` (after trimming and dropping a block
// comment's leading star) in place of their `doc` attribute. A doc line that does not parse as
// outer attributes fails with the front end's message.
Result<SourceAttributes> expand_attribute_lines(const SourceAttributes& attrs);

// True when the item carries `#[kestrion_ignored]`, attribute lines in doc comments included.
Result<bool> read_ignored_marker(const SourceAttributes& attrs);

// The records of the item's attributes, in source order. Refuses `kestrion_ignored`, which belongs
// to functions only: callers that accept it check `read_ignored_marker` first.
Result<AttributeList> read_attributes(const SourceAttributes& attrs);
