/*
 * Turns one written type into a schema entry. Non-path types are refused, and a prefixed Kestrion
 * name must be written `kestrion::Name`. The cases are then chosen in this order: a registered
 * built-in, `Vec`, `Option` or `Box`, and finally a named user type through `explore_type` with
 * foreign search on. `Vec` and the wrappers call `resolve_type` again for their argument, and each
 * call holds one resolution level, so nesting is bounded. Lists are decorated by `decorate_list`
 * inside `resolve_vec`, and every other entry by `decorate_entry` once its undecorated form is
 * built.
 */
#include "types/resolve_type.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "attributes/doc_text.h"
#include "base/log.h"
#include "syntax/render.h"
#include "types/decorate_entry.h"
#include "types/explore_type.h"
#include "types/frame_size.h"
#include "types/path_text.h"
#include "types/resolution_depth.h"
#include "model/record_names.h"

namespace {

// These names may be written bare, but with any prefix only as `kestrion::Name`.
constexpr std::array<std::string_view, 8> kKestrionTypes = {
    "KestrionDevice",   "KestrionVirtualDevice", "KestrionUser",      "KestrionAction",
    "KestrionEndpoint", "KestrionLanDevice",     "KestrionDateTime",  "KestrionTimeOnly",
};

// This is an exact text match, so only the listed spellings count. A leading "::" is already
// dropped from the path text, so `::std::option::Option` still matches.
bool is_one_of(std::string_view path, std::string_view a, std::string_view b, std::string_view c) {
  return path == a || path == b || path == c;
}

// A Kestrion type written with a path prefix must be written `kestrion::Name`.
KAS_OUT_OF_LINE Status check_builtin_prefix(std::string_view path) {
  std::string_view last = last_path_segment(path);
  // A bare name passes. "other::KestrionUser" fails, "kestrion::KestrionUser" passes, and
  // "my::Foo" passes because its last segment is not one of these names.
  if (path.find("::") == std::string_view::npos) return std::nullopt;
  for (std::string_view name : kKestrionTypes) {
    if (last != name) continue;
    std::string expected = "kestrion::" + std::string(name);
    if (path == expected) return std::nullopt;
    return make_error("Builtin type '" + std::string(name) + "' must be referred to as '" + expected +
                      "' if a path prefix is used, but found '" + std::string(path) + "'");
  }
  return std::nullopt;
}

// The type argument of a wrapper: the last type among the angle-bracket arguments of the path's
// last segment (lifetimes and constants are not types).
const syntax::Type* wrapped_type(const syntax::Path& path) {
  // Only angle-bracket arguments of the last segment count; a segment with no arguments or with
  // parenthesized ones gives null.
  if (path.segments.empty() || path.segments.back().args_kind != syntax::PathArgsKind::Angle) return nullptr;
  const syntax::Type* found = nullptr;
  // Each type argument overwrites the one before, so the last one wins: `Foo<'a, T>` gives T.
  for (const syntax::GenericArg& arg : path.segments.back().args)
    if (arg.kind == syntax::GenericArgKind::Type) found = &arg.type;
  return found;
}

GenerationError missing_argument(std::string_view wrapper, std::string_view path) {
  return make_error(std::string(wrapper) + " type " + std::string(path) + " requires generic argument");
}

bool is_u8(const syntax::Type& type) {
  // This compares the path text, so `::u8` also counts as a byte, while a longer path ending in u8
  // does not.
  return type.kind == syntax::TypeKind::Path && path_text(type.path) == "u8";
}

// `Vec<u8>` is a byte list; any other `Vec<T>` a list whose one child is T. The doc comment's part
// after its separator line, attribute lines included, describes the element.
KAS_OUT_OF_LINE Result<TypeEntry> resolve_vec(WalkContext& context, const syntax::ParsedFile& source, const syntax::Type& type,
                              const syntax::Type& element, std::string_view name, const SourceAttributes& attributes) {
  // Most lists have no separator line: their attributes are all the list's own.
  std::optional<SplitAttributes> split;
  // Without a separator, `split` stays empty and the whole doc comment belongs to the list.
  if (has_doc_separator(attributes)) split = split_doc_at_separator(attributes);
  const SourceAttributes& item_attributes = split ? split->item : attributes;
  // The entry starts as a byte list and is rebuilt as a List only for a non-u8 element.
  TypeEntry entry = make_builtin_entry(kNumberedLater, "Bytes");
  if (is_u8(element)) {
    entry.NativeName = name;
    entry.NativeType = syntax::type_text(source.buffer, type);
  } else {
    // The element gets an empty name and only the text after the separator. Without a separator it
    // gets no attributes at all, so the list's own attributes never reach the element.
    Result<TypeEntry> child = resolve_type(context, source, element, "", split ? split->element : SourceAttributes{});
    if (!child) return child;
    entry = make_builtin_entry(kNumberedLater, "List");
    entry.NativeName = name;
    entry.NativeType = syntax::type_text(source.buffer, type);
    entry.Children.push_back(std::move(child).value());
  }
  // The list is decorated with the part before the separator, or with all of its attributes when
  // there is no separator.
  if (Status failed = decorate_list(context, source, entry, item_attributes)) return std::move(*failed);
  return entry;
}

// Built-ins (`builtin`, when the path names one), `Option`, `Box` and named types, before their
// decoration.
KAS_OUT_OF_LINE Result<TypeEntry> resolve_undecorated(WalkContext& context, const syntax::ParsedFile& source, const syntax::Type& type,
                                      std::string_view path, const TypeEntry* builtin, std::string_view name,
                                      const SourceAttributes& attributes) {
  if (builtin != nullptr) {
    // The built-in is copied, so setting the name leaves the shared entry in `context.builtins`
    // unchanged.
    TypeEntry entry = *builtin;
    entry.NativeName = name;
    return entry;
  }
  const bool is_option = is_one_of(path, "Option", "std::option::Option", "alloc::option::Option");
  const bool is_box = is_one_of(path, "Box", "alloc::boxed::Box", "std::boxed::Box");
  // Any other path, such as "crate::proto::Fan", is looked up as a user type, and other crates are
  // searched too.
  if (!is_option && !is_box) return explore_type(context, source, path, name, true);

  const syntax::Type* inner = wrapped_type(type.path);
  // An `Option` written without a type argument fails with "Option type Option requires generic
  // argument".
  if (inner == nullptr) return missing_argument(is_option ? "Option" : "Box", path);
  // The inner type is resolved under the field's own name and attributes, so the wrapper
  // disappears. Only its rendered text, the Nullable record for `Option`, and the cleared
  // ForeignSchema remain.
  Result<TypeEntry> entry = resolve_type(context, source, *inner, name, attributes);
  if (!entry) return entry;
  entry->NativeType = syntax::type_text(source.buffer, type);
  if (is_option) add_attribute(entry->Attributes, record::Nullable, "true");
  entry->ForeignSchema.clear();
  return entry;
}

}  // namespace

Result<TypeEntry> resolve_type(WalkContext& context, const syntax::ParsedFile& source, const syntax::Type& type,
                               std::string_view name, const SourceAttributes& attributes) {
  // Reference, tuple, array and any other non-path types are refused, with the field name in the
  // message.
  if (type.kind != syntax::TypeKind::Path) return make_error("Invalid type " + std::string(name));
  // The log line holds the path text, which is read from it: one text for both.
  constexpr std::string_view kHeading = "TypePath: ";
  std::string line(kHeading);
  append_path_text(line, type.path);
  log_line(line);
  // `path` views into `line`, so `line` must not change while `path` is in use.
  const std::string_view path = std::string_view(line).substr(kHeading.size());
  // Every nested argument takes one more level here: `Option<Vec<T>>` uses three before T's
  // definition adds its own.
  ResolutionLevel level(context, path);
  if (level.exceeded) return std::move(*level.exceeded);
  if (Status failed = check_builtin_prefix(path)) return std::move(*failed);

  const TypeEntry* builtin = context.builtins.find(path);
  // Built-ins are tested first, so a built-in registered under a Vec spelling takes precedence
  // over list handling.
  if (builtin == nullptr && is_one_of(path, "Vec", "std::vec::Vec", "alloc::vec::Vec")) {
    const syntax::Type* element = wrapped_type(type.path);
    if (element == nullptr) return missing_argument("Vec", path);
    return resolve_vec(context, source, type, *element, name, attributes);
  }

  Result<TypeEntry> entry = resolve_undecorated(context, source, type, path, builtin, name, attributes);
  if (!entry) return entry;
  // For wrappers this runs after the inner `resolve_type` has already decorated the inner entry
  // with the same attributes.
  if (Status failed = decorate_entry(context, source, *entry, attributes)) return std::move(*failed);
  return entry;
}
