/*
 * Decides whether an item's attributes include a `derive` that lists the Kestrion decoder. The
 * inner tokens of each plain `#[derive(...)]` are parsed into paths, and each path is joined back
 * into `::` text and compared with the two accepted spellings.
 */
#include "types/derive_test.h"

#include <string>

#include "syntax/parse.h"

namespace {

// Only an unqualified `derive` counts; `#[::derive(...)]`, a longer path and doc comments are
// passed over.
bool is_derive(const syntax::Attribute& attr) {
  return !attr.is_doc_comment && !attr.path.leading_colon && attr.path.segments.size() == 1 &&
         attr.path.segments[0] == "derive";
}

std::string simple_path_text(const syntax::SimplePath& path) {
  std::string out = path.leading_colon ? "::" : "";
  // For example, segments {kestrion, KestrionAvroDecode} give "kestrion::KestrionAvroDecode". With
  // a leading colon the text starts with "::" and matches neither accepted spelling.
  for (std::size_t i = 0; i < path.segments.size(); ++i) {
    if (i > 0) out += "::";
    out += path.segments[i];
  }
  return out;
}

}  // namespace

bool derives_avro_decode(const syntax::TokenBuffer& buffer, const syntax::List<syntax::Attribute>& attrs) {
  for (const syntax::Attribute& attr : attrs) {
    // The argument range includes its two delimiters, which the range passed below leaves out, so
    // fewer than two tokens cannot hold a list.
    if (!is_derive(attr) || attr.form != syntax::AttrForm::List || attr.args.end < attr.args.begin + 2) continue;
    syntax::Arena arena;
    std::vector<syntax::SimplePath> paths;
    // A true result skips this attribute, and none of the paths it may have collected are looked
    // at.
    if (syntax::parse_path_list(buffer, syntax::TokenRange{attr.args.begin + 1, attr.args.end - 1}, arena, paths))
      continue;
    for (const syntax::SimplePath& path : paths) {
      std::string text = simple_path_text(path);
      if (text == "KestrionAvroDecode" || text == "kestrion::KestrionAvroDecode") return true;
    }
  }
  return false;
}
