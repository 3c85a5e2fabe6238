// The search for a type in the source files of the project and its dependencies. The name is
// qualified through the current file's imports, the crate it most likely belongs to picks the
// files, and each file is searched with `explore_type` until one defines the type. Files are
// parsed on demand, after two cheap text tests, and each parsed tree is kept for the run.
#include "types/explore_foreign.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/log.h"
#include "foreign/crate_filter.h"
#include "platform/files.h"
#include "foreign/manifest.h"
#include "foreign/path_names.h"
#include "foreign/project_root.h"
#include "model/record_names.h"
#include "types/explore_type.h"
#include "types/import_map.h"
#include "types/path_text.h"

namespace {

// One path text to look for, with the crate it most likely belongs to.
struct Query {
  std::string path;
  std::optional<std::string> crate_name;
  std::string type_name;  // the text after the last "::" of `path`
};

// The enums, modules, structs, traits, trait aliases, type aliases and unions at the top of `file`:
// a path starting with one of them stays in the current crate.
std::unordered_set<std::string_view> local_names(const syntax::File& file) {
  std::unordered_set<std::string_view> names;
  for (const syntax::Item& item : file.items) {
    switch (item.kind) {
      case syntax::ItemKind::Enum:
      case syntax::ItemKind::Mod:
      case syntax::ItemKind::Struct:
      case syntax::ItemKind::Trait:
      case syntax::ItemKind::TraitAlias:
      case syntax::ItemKind::Type:
      case syntax::ItemKind::Union: names.insert(item.ident); break;
      default: break;
    }
  }
  return names;
}

std::optional<std::string> infer_crate_name(std::string_view path, const std::optional<std::string>& root_crate,
                                            const std::unordered_set<std::string_view>& locals) {
  std::size_t cut = path.find("::");
  if (cut == std::string_view::npos) return root_crate;
  std::string_view first = path.substr(0, cut);
  if (first == "crate" || first == "super" || first == "self" || locals.contains(first)) return root_crate;
  return std::string(first);
}

std::vector<Query> build_queries(std::string_view key, const syntax::File& source,
                                 const std::optional<std::string>& root_crate) {
  const ImportMap imports = build_import_map(source);
  std::vector<std::string> paths{qualify_path(key, imports)};
  if (key.find("::") == std::string_view::npos)
    for (const std::string& prefix : imports.glob_prefixes) paths.push_back(prefix + "::" + std::string(key));

  const std::unordered_set<std::string_view> locals = local_names(source);
  std::vector<Query> queries;
  queries.reserve(paths.size());
  for (std::string& path : paths) {
    std::optional<std::string> crate_name = infer_crate_name(path, root_crate, locals);
    std::string type_name(last_path_segment(path));
    queries.push_back(Query{std::move(path), std::move(crate_name), std::move(type_name)});
  }
  return queries;
}

std::string written_crate_name(const std::optional<std::string>& crate_name) {
  return crate_name ? "Some(" + quoted_path(*crate_name) + ")" : std::string("None");
}

// The candidates of the query's crate; when none belongs to it, every candidate outside the
// registry cache; without a crate, all of them.
std::vector<const std::string*> select_files(const CandidateFiles& candidates, const Query& query) {
  std::vector<const std::string*> files;
  if (!query.crate_name) {
    for (const std::string& file : candidates.files) files.push_back(&file);
    return files;
  }
  for (const std::string& file : candidates.files)
    if (belongs_to_crate(file, *query.crate_name)) files.push_back(&file);
  if (!files.empty()) return files;
  for (const std::string& file : candidates.files)
    if (!in_registry_cache(file)) files.push_back(&file);
  return files;
}

// The parsed tree of `file`, from the cache or newly parsed; nothing when the file cannot be read,
// fails a text test or does not parse (each logged).
const syntax::ParsedFile* load_candidate(WalkContext& context, const std::string& file, std::string_view type_name) {
  if (auto cached = context.parsed_files.find(file); cached != context.parsed_files.end()) return cached->second.get();

  std::optional<std::string> text = platform::read_text_file(file);
  if (!text) {
    log_line("[DEBUG] explore_type: failed to read file " + quoted_path(file));
    return nullptr;
  }
  const bool has_name = text->find(type_name) != std::string::npos;
  const bool has_pub = text->find("pub ") != std::string::npos;
  if (!has_name || !has_pub) {
    if (!in_registry_cache(file))
      log_line("[DEBUG] explore_type: skipped file " + quoted_path(file) + " (contains type_name_only=" +
               std::string(type_name) + ": " + (has_name ? "true" : "false") +
               ", contains pub: " + (has_pub ? "true" : "false") + ")");
    return nullptr;
  }
  // A file that failed to parse fails again: it is not parsed twice.
  if (context.unparsable_files.contains(file)) {
    log_line("[DEBUG] explore_type: failed to parse file " + quoted_path(file));
    return nullptr;
  }
  auto parsed = std::make_unique<syntax::ParsedFile>();
  if (syntax::parse_file(std::move(*text), *parsed)) {
    log_line("[DEBUG] explore_type: failed to parse file " + quoted_path(file));
    context.unparsable_files.insert(file);
    return nullptr;
  }
  return context.parsed_files.emplace(file, std::move(parsed)).first->second.get();
}

// The "FullyQualifiedName" of a type found outside the project root: its package, ":", its name.
// Nothing for a type of the project itself, or when either path cannot be made canonical.
std::optional<std::string> qualified_name(const WalkContext& context, const std::string& file,
                                          std::string_view type_name) {
  if (!context.entry_path) return std::nullopt;
  std::optional<std::string> root = find_project_root(*context.entry_path);
  std::optional<std::string> canonical_root = root ? platform::canonical_path(*root) : std::nullopt;
  std::optional<std::string> canonical_file = platform::canonical_path(file);
  if (!canonical_root || !canonical_file || is_inside(*canonical_file, *canonical_root)) return std::nullopt;
  const std::string* package = find_candidate_crate(*context.candidates, file);
  std::string value = package == nullptr ? std::string("unknown") : *package;
  value.append(":").append(type_name);
  return value;
}

// Marks the found type and the other types of its file that the search registered as published
// by the file's package.
void mark_foreign_types(WalkContext& context, const syntax::File& file, std::string_view type_name,
                        const std::string& value) {
  if (TypeEntry* entry = context.registry.find(std::string(type_name)))
    set_attribute(entry->Attributes, record::FullyQualifiedName, value);
  const std::string prefix = value.substr(0, value.find(':'));
  for (const syntax::Item& item : file.items) {
    if (item.kind != syntax::ItemKind::Enum && item.kind != syntax::ItemKind::Struct &&
        item.kind != syntax::ItemKind::Type)
      continue;
    if (TypeEntry* entry = context.registry.find(std::string(item.ident)))
      set_attribute(entry->Attributes, record::FullyQualifiedName, prefix + ":" + std::string(item.ident));
  }
}

// The found type is registered under the names it was asked for too.
void register_found_type(WalkContext& context, std::string_view path, std::string_view key, std::string_view type_name) {
  const TypeEntry* found = context.registry.find(std::string(type_name));
  if (found == nullptr) return;
  TypeEntry entry = *found;
  if (key != type_name) context.registry.insert_or_assign(std::string(key), entry);
  if (path != key) context.registry.insert_or_assign(std::string(path), std::move(entry));
}

}  // namespace

Result<TypeEntry> explore_foreign(WalkContext& context, const syntax::ParsedFile& source, std::string_view path,
                                  std::string_view key, std::string_view name) {
  if (!context.candidates) context.candidates = collect_candidate_files(context.entry_path, read_cache_homes());
  const std::optional<std::string> root_crate =
      context.entry_path ? read_crate_name(*context.entry_path) : std::optional<std::string>();

  std::optional<GenerationError> not_defined;
  for (const Query& query : build_queries(key, source.file, root_crate)) {
    log_line("[DEBUG] explore_type candidate " + query.path +
             ": inferred crate name = " + written_crate_name(query.crate_name));
    for (const std::string* file : select_files(*context.candidates, query)) {
      const syntax::ParsedFile* tree = load_candidate(context, *file, query.type_name);
      if (tree == nullptr) continue;
      log_line("[DEBUG] explore_type: searching in AST of file " + quoted_path(*file));
      Result<TypeEntry> found = explore_type(context, *tree, query.type_name, "", false);
      if (!found) {
        const std::string& message = found.error().message;
        log_line("[DEBUG] explore_type: failed to explore type " + query.type_name + " in file " +
                 quoted_path(*file) + " with error: " + message);
        if (!message.starts_with("Type not defined ")) return std::move(found).error();
        not_defined = std::move(found).error();
        continue;
      }
      log_line("[DEBUG] explore_type: successfully explored type " + query.type_name + " in file " +
               quoted_path(*file));

      std::optional<std::string> fqn = qualified_name(context, *file, query.type_name);
      if (fqn) mark_foreign_types(context, tree->file, query.type_name, *fqn);
      register_found_type(context, path, key, query.type_name);

      TypeEntry reference;
      reference.ID = found->ID;
      reference.NativeName = name;
      reference.Type = query.type_name;
      reference.BuiltinType = false;
      if (fqn) reference.Attributes.push_back(Attribute{record::FullyQualifiedName, std::move(*fqn)});
      return reference;
    }
  }
  if (not_defined) return std::move(*not_defined);
  return make_error("Type not defined " + std::string(path));
}
