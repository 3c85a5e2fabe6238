#include "package/reexport_map.h"

#include <vector>

void collect_reexports(const syntax::File& file, std::map<std::string, std::string, std::less<>>& out) {
  // An explicit stack: use trees nest as deep as the parser allows.
  std::vector<const syntax::UseTree*> pending;
  for (const syntax::Item& item : file.items) {
    if (item.kind != syntax::ItemKind::Use || item.vis.kind != syntax::VisKind::Public) continue;
    pending.push_back(&*item.use_tree);
    while (!pending.empty()) {
      const syntax::UseTree& tree = *pending.back();
      pending.pop_back();
      switch (tree.kind) {
        case syntax::UseTreeKind::Path:
        case syntax::UseTreeKind::Group:
          // Members in reverse so that they come off the stack in source order.
          for (auto it = tree.children.rbegin(); it != tree.children.rend(); ++it) pending.push_back(&*it);
          break;
        case syntax::UseTreeKind::Name: out.insert_or_assign(std::string(tree.ident), std::string(tree.ident)); break;
        case syntax::UseTreeKind::Rename: out.insert_or_assign(std::string(tree.rename), std::string(tree.ident)); break;
        case syntax::UseTreeKind::Glob: break;
      }
    }
  }
}
