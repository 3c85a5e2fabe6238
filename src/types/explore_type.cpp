/*
 * Resolves a type's path text to a reference entry by trying four places in order: the registry
 * under the path as written, the registry under its re-export key, the structs, enums and aliases
 * of the current file, and then, when asked, other crates' files. Item lookups use a per-file
 * index that is built once and cached in the context. Each item analysis holds one resolution
 * level, so chains of definitions count towards the depth limit.
 */
#include "types/explore_type.h"

#include <string>

#include "types/explore_foreign.h"
#include "types/explore_items.h"
#include "types/frame_size.h"
#include "types/path_text.h"
#include "types/resolution_depth.h"
#include "model/record_names.h"

namespace {

// The index is keyed by the address of `source.file`, so the parsed tree must stay alive as long
// as the context does. `try_emplace` leaves an empty slot, which is filled only when it was just
// inserted, so later lookups in the same file reuse the index.
const syntax::Item* find_type_item(WalkContext& context, const syntax::ParsedFile& source, std::string_view ident) {
  auto [it, inserted] = context.type_items.try_emplace(&source.file);
  if (inserted) it->second = build_type_item_index(source.file);
  auto found = it->second.items.find(ident);
  return found == it->second.items.end() ? nullptr : found->second;
}

KAS_OUT_OF_LINE Result<TypeEntry> explore_item(WalkContext& context, const ItemRequest& request) {
  // The guard lives until the analysis returns, so the depth goes back down only after the whole
  // definition, children included, is resolved.
  ResolutionLevel level(context, request.item.ident);
  if (level.exceeded) return std::move(*level.exceeded);
  switch (request.item.kind) {
    case syntax::ItemKind::Struct: return explore_struct(context, request);
    case syntax::ItemKind::Enum: return explore_enum(context, request);
    // Every kind other than struct and enum is treated as a type alias.
    default: return explore_alias(context, request);
  }
}

// A name re-exported under another one: the entry registered under the original is registered
// under the requested path text too.
KAS_OUT_OF_LINE TypeEntry register_reexport(WalkContext& context, const std::string& key, const std::string& path,
                                            std::string_view name) {
  // This dereferences without a check; the caller has already tested that `key` is registered.
  TypeEntry copy = *context.registry.find(key);
  // The reference is built before the copy is moved into the registry. Its `Type` is the last
  // segment of the requested path, so with `api::W` re-exported as `Widget`, `Type` is "W".
  TypeEntry reference = make_reference(copy, name, last_path_segment(path));
  context.registry.insert_or_assign(path, std::move(copy));
  return reference;
}

}  // namespace

TypeEntry make_reference(const TypeEntry& stored, std::string_view name, std::string_view type) {
  TypeEntry reference;
  reference.ID = stored.ID;
  reference.NativeName = name;
  reference.Type = type;
  reference.BuiltinType = false;
  reference.ForeignSchema = stored.ForeignSchema;
  if (const Attribute* fqn = find_attribute(stored.Attributes, record::FullyQualifiedName))
    reference.Attributes.push_back(*fqn);
  return reference;
}

Result<TypeEntry> explore_type(WalkContext& context, const syntax::ParsedFile& source, std::string_view path,
                               std::string_view name, bool search_foreign) {
  const std::string path_key(path);
  // A path registered before returns at once, so repeated and self-referring types never reach the
  // item analysis.
  if (const TypeEntry* stored = context.registry.find(path_key))
    return make_reference(*stored, name, last_path_segment(path));

  auto mapped = context.reexports.find(path);
  // A path without a re-export mapping is its own key.
  const std::string key = mapped == context.reexports.end() ? path_key : mapped->second;
  if (context.registry.contains(key)) return register_reexport(context, key, path_key, name);

  if (const syntax::Item* item = find_type_item(context, source, key))
    return explore_item(context, ItemRequest{source, *item, path, key, name});

  // `explore_foreign` calls back with `search_foreign` false, so a search in a foreign file never
  // starts another foreign search. It also relies on the "Type not defined " prefix of the next
  // line's error to go on to the next file.
  if (search_foreign) return explore_foreign(context, source, path, key, name);
  return make_error("Type not defined " + path_key);
}
