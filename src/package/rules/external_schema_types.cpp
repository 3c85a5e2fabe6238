/*
 * Validates registered types that carry a FullyQualifiedName. The value must split into a
 * developer-package identity and a name equal to the registry key. That name must be published
 * from a root lib.rs whose crate is the package, and each name may belong to only one package.
 * Candidate root files are listed once, and each is read and parsed at most once, then cached in
 * RootFiles across all entries.
 */
#include "package/rules/external_schema_types.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "foreign/path_names.h"
#include "model/record_names.h"
#include "package/rules/developer_package.h"
#include "syntax/normalise_source.h"
#include "syntax/parse.h"

namespace {

// Parsed root files of publishing Apps, by path; null for a file that cannot be read or parsed.
using RootFiles = std::map<std::string, std::unique_ptr<syntax::ParsedFile>, std::less<>>;

bool is_app_root_file(std::string_view path) {
  std::vector<std::string_view> components = path_components(path);
  // "apps/x/src/lib.rs" passes on its last two components; a bare "lib.rs" has too few components.
  return components.size() >= 2 && components.back() == "lib.rs" && components[components.size() - 2] == "src";
}

const syntax::ParsedFile* load_root_file(const std::string& path, RootFiles& roots) {
  // The empty slot is inserted before reading, so a file that fails to read or parse stays cached
  // as null and is not retried.
  auto [it, inserted] = roots.try_emplace(path);
  if (!inserted) return it->second.get();
  std::optional<std::string> text = platform::read_text_file(path);
  if (!text) return nullptr;
  auto parsed = std::make_unique<syntax::ParsedFile>();
  // A non-empty result from parse_file counts as failure.
  if (syntax::parse_file(normalise_source(*text), *parsed)) return nullptr;
  it->second = std::move(parsed);
  return it->second.get();
}

// Whether the use tree makes `name` visible under that same name (a rename either way does not).
bool imports_own_name(const syntax::UseTree& root, std::string_view name) {
  // Visit order does not matter because only the existence of a match is asked. Rename nodes never
  // match, since only Name nodes are compared.
  std::vector<const syntax::UseTree*> pending{&root};
  while (!pending.empty()) {
    const syntax::UseTree& tree = *pending.back();
    pending.pop_back();
    if (tree.kind == syntax::UseTreeKind::Name && tree.ident == name) return true;
    for (const syntax::UseTree& child : tree.children) pending.push_back(&child);
  }
  return false;
}

bool publishes(const syntax::File& file, std::string_view name) {
  for (const syntax::Item& item : file.items) {
    if (item.vis.kind != syntax::VisKind::Public) continue;
    switch (item.kind) {
      case syntax::ItemKind::Use:
        // A public use that imports the name under itself counts as publishing it, like a public
        // struct, enum or alias of that name.
        if (item.use_tree && imports_own_name(*item.use_tree, name)) return true;
        break;
      case syntax::ItemKind::Struct:
      case syntax::ItemKind::Enum:
      case syntax::ItemKind::Type:
        if (item.ident == name) return true;
        break;
      default: break;
    }
  }
  return false;
}

// The candidates that are an App's root file (".../src/lib.rs"), in candidate order, each with the
// crate last assigned to its path.
std::vector<std::pair<const std::string*, const std::string*>> app_root_files(const CandidateFiles& candidates) {
  std::vector<std::pair<const std::string*, const std::string*>> roots;
  // A path listed more than once gets one entry per listing, and the second pass gives every such
  // entry the crate of the path's last listing.
  std::unordered_map<std::string_view, const std::string*> last_crate;
  for (std::size_t i = 0; i < candidates.files.size(); ++i) {
    if (!is_app_root_file(candidates.files[i])) continue;
    roots.emplace_back(&candidates.files[i], nullptr);
    last_crate.insert_or_assign(candidates.files[i], &candidate_crate(candidates, i));
  }
  for (auto& [file, crate] : roots) crate = last_crate[*file];
  return roots;
}

// Whether a root lib.rs of the package `package` publishes `name`, trying them in candidate order.
bool published_by(const std::vector<std::pair<const std::string*, const std::string*>>& app_roots,
                  std::string_view package, std::string_view name, RootFiles& roots) {
  for (const auto& [file, crate] : app_roots) {
    // Only roots whose crate equals the package are loaded, so other Apps' files are never parsed.
    if (*crate != package) continue;
    const syntax::ParsedFile* root = load_root_file(*file, roots);
    if (root != nullptr && publishes(root->file, name)) return true;
  }
  return false;
}

}  // namespace

Status check_external_schema_types(const WalkContext& context) {
  std::map<std::string, std::string, std::less<>> recorded;  // type name -> package::Type
  RootFiles roots;
  std::vector<std::pair<const std::string*, const std::string*>> app_roots;
  // Without candidates, app_roots stays empty and every qualified entry fails the publish check
  // below.
  if (context.candidates) app_roots = app_root_files(*context.candidates);
  for (const auto& [key, entry] : context.registry.entries) {
    const Attribute* fqn = find_attribute(entry.Attributes, record::FullyQualifiedName);
    if (fqn == nullptr) continue;
    const std::string value(fqn->Value);
    // The value splits at its first colon, so "acme-weather:Gauge" gives package acme-weather and
    // name Gauge. "acme-weather::Gauge" leaves ":Gauge", which the colon check refuses.
    const std::size_t colon = value.find(':');
    if (colon == std::string::npos)
      return make_error("External schema type '" + key + "' has invalid FullyQualifiedName '" + value + "'");
    const std::string package = value.substr(0, colon);
    const std::string name = value.substr(colon + 1);
    if (name.find(':') != std::string::npos || !is_developer_package_identifier(package) || name != key)
      return make_error("External schema type '" + key + "' is not owned by the exact Kestrion App identity '" +
                        value + "'");
    if (!context.candidates || !published_by(app_roots, package, name, roots))
      return make_error("External schema type '" + package + "::" + name +
                        "' must be publicly exported under its exact name from that Kestrion App's root lib.rs");
    const std::string text = package + "::" + name;
    // The first package recorded for a name is kept. The same pair again passes, while a different
    // package for that name is an error.
    auto [it, inserted] = recorded.try_emplace(name, text);
    if (!inserted && it->second != text)
      return make_error("External schema type name '" + name + "' resolves to both '" + it->second + "' and '" +
                        text + "'");
  }
  return std::nullopt;
}
