#include "types/import_map.h"

#include <utility>

namespace {

std::string extend(const std::string& prefix, std::string_view segment) {
  if (prefix.empty()) return std::string(segment);
  std::string extended = prefix;
  extended.append("::").append(segment);
  return extended;
}

}  // namespace

ImportMap build_import_map(const syntax::File& file) {
  ImportMap imports;
  // An explicit stack: use trees nest as deep as the parser allows. Members are pushed in reverse
  // so that they are taken in source order.
  std::vector<std::pair<const syntax::UseTree*, std::string>> pending;
  for (const syntax::Item& item : file.items) {
    if (item.kind != syntax::ItemKind::Use || !item.use_tree) continue;
    pending.emplace_back(&*item.use_tree, std::string());
    while (!pending.empty()) {
      auto [tree, prefix] = std::move(pending.back());
      pending.pop_back();
      switch (tree->kind) {
        case syntax::UseTreeKind::Path: {
          std::string extended = extend(prefix, tree->ident);
          for (auto it = tree->children.rbegin(); it != tree->children.rend(); ++it) pending.emplace_back(&*it, extended);
          break;
        }
        case syntax::UseTreeKind::Group:
          for (auto it = tree->children.rbegin(); it != tree->children.rend(); ++it) pending.emplace_back(&*it, prefix);
          break;
        // A name always gets the separator, also after an empty prefix: `use Widget;` maps Widget
        // to "::Widget", a path from the crate roots.
        case syntax::UseTreeKind::Name:
          imports.names.insert_or_assign(std::string(tree->ident), prefix + "::" + std::string(tree->ident));
          break;
        case syntax::UseTreeKind::Rename:
          imports.names.insert_or_assign(std::string(tree->rename), prefix + "::" + std::string(tree->ident));
          break;
        case syntax::UseTreeKind::Glob:
          if (!prefix.empty()) imports.glob_prefixes.push_back(std::move(prefix));
          break;
      }
    }
  }
  return imports;
}

std::string qualify_path(std::string_view path, const ImportMap& imports) {
  std::size_t cut = path.find("::");
  std::string_view first = path.substr(0, cut);
  auto mapped = imports.names.find(first);
  if (mapped == imports.names.end()) return std::string(path);
  std::string qualified = mapped->second;
  if (cut != std::string_view::npos) qualified.append(path.substr(cut));
  return qualified;
}
