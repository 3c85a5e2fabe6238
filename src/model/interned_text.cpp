#include "model/interned_text.h"

#include <deque>
#include <ostream>
#include <unordered_map>

namespace {

// Deques, so that a stored text and its view never move; the pool is never destroyed, so that a
// text read during exit (a static's destructor) is still there.
struct Pool {
  std::deque<std::string> texts;
  std::deque<std::string_view> views;
  std::unordered_map<std::string_view, const std::string_view*> index;
};

Pool& pool() {
  static Pool* const pool = new Pool;
  return *pool;
}

}  // namespace

InternedText::InternedText(std::string_view text) : text_(&kEmpty) {
  if (text.empty()) return;
  Pool& p = pool();
  if (auto found = p.index.find(text); found != p.index.end()) {
    text_ = found->second;
    return;
  }
  const std::string& stored = p.texts.emplace_back(text);
  text_ = &p.views.emplace_back(stored);
  p.index.emplace(*text_, text_);
}

std::ostream& operator<<(std::ostream& out, InternedText text) { return out << text.view(); }
