#pragma once
// Walks a root source file given as text and shows the result compactly, for the type and walker
// tests. An entry reads `name:Type[Attr=value,...]<NativeType>{children}`; a reference (BuiltinType
// false) writes its Type as `@Type`; empty parts are left out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "model/schema.h"
#include "types/walk_context.h"
#include "package/walker.h"
#include "syntax/parse.h"
#include "types/builtin_types.h"

namespace walk_fixture {

inline std::vector<std::string>* g_lines = nullptr;

// Collects the log lines of one run; restores the earlier sink when it ends.
class LogCapture {
 public:
  LogCapture() : previous_(install_log_sink(&LogCapture::sink)) { g_lines = &lines; }
  ~LogCapture() {
    install_log_sink(previous_);
    g_lines = nullptr;
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;

 private:
  static void sink(const char* line) {
    if (g_lines != nullptr) g_lines->emplace_back(line);
  }
  LogSink previous_;
};

inline std::string show(const TypeEntry& e) {
  std::string out = e.NativeName + ":" + (e.BuiltinType ? "" : "@") + e.Type;
  if (!e.Attributes.empty()) {
    out += "[";
    for (std::size_t i = 0; i < e.Attributes.size(); ++i)
      out += (i > 0 ? "," : "") + e.Attributes[i].Name + "=" + e.Attributes[i].Value;
    out += "]";
  }
  if (!e.NativeType.empty()) out += "<" + e.NativeType + ">";
  if (!e.Children.empty()) {
    out += "{";
    for (std::size_t i = 0; i < e.Children.size(); ++i) out += (i > 0 ? " " : "") + show(e.Children[i]);
    out += "}";
  }
  return out;
}

// A whole walk: the parsed file and context stay alive with the result.
struct Walk {
  syntax::ParsedFile file;
  WalkContext context;
  std::optional<Schema> schema;
  std::string error;
  std::vector<std::string> log;

  // The top-level type named `name` as `show` writes it, or "<none>".
  std::string type(std::string_view name) const {
    if (schema)
      for (const TypeEntry& t : schema->Types)
        if (t.NativeName == name) return show(t);
    return "<none>";
  }
  const TypeEntry* entry(std::string_view name) const {
    if (schema)
      for (const TypeEntry& t : schema->Types)
        if (t.NativeName == name) return &t;
    return nullptr;
  }
  std::vector<std::string> type_names() const {
    std::vector<std::string> out;
    if (schema)
      for (const TypeEntry& t : schema->Types) out.push_back(std::string(t.NativeName));
    return out;
  }
};

inline std::unique_ptr<Walk> walk(std::string source) {
  auto w = std::make_unique<Walk>();
  std::optional<syntax::SyntaxError> parse_error = syntax::parse_file(std::move(source), w->file);
  if (parse_error) {
    ADD_FAILURE() << "parse error: " << parse_error->message;
    w->error = "parse error: " + parse_error->message;
    return w;
  }
  w->context.builtins = build_builtin_type_table();
  LogCapture capture;
  Result<Schema> result = walk_package(w->context, w->file);
  w->log = std::move(capture.lines);
  if (result) {
    w->schema = std::move(result).value();
  } else {
    w->error = result.error().message;
  }
  return w;
}

// The error of walking `source`, or "" when the walk succeeds.
inline std::string walk_error(std::string source) { return walk(std::move(source))->error; }

}  // namespace walk_fixture
