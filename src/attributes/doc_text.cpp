#include "attributes/doc_text.h"

#include <cstddef>
#include <span>
#include <utility>

#include "base/unicode.h"

namespace {

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// `[key]`: the trimmed inner text is the key; it must be non-empty and hold no bracket.
std::optional<std::string_view> property_key(std::string_view line) {
  line = text::trim(line);
  if (line.size() < 3 || line.front() != '[' || line.back() != ']') return std::nullopt;
  std::string_view key = text::trim(line.substr(1, line.size() - 2));
  if (key.empty() || key.find_first_of("[]") != std::string_view::npos) return std::nullopt;
  return key;
}

std::string join_lines(std::span<const std::string_view> lines, std::size_t begin, std::size_t end) {
  std::size_t size = 0;
  for (std::size_t i = begin; i < end; ++i) size += lines[i].size() + 1;
  std::string out;
  out.reserve(size);
  for (std::size_t i = begin; i < end; ++i) {
    if (i > begin) out += '\n';
    out += lines[i];
  }
  return out;
}

// The lines of one doc value as `split_doc_lines` cuts them, without collecting them.
template <class Visit>
void for_each_line(std::string_view value, Visit visit) {
  for (;;) {
    std::size_t end = value.find('\n');
    std::string_view line = value.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    visit(line);
    if (end == std::string_view::npos) break;
    value.remove_prefix(end + 1);
  }
}

// Every raw line of every doc attribute with a string value, numbered in order across the list.
template <class Visit>
void for_each_doc_line(const SourceAttributes& attrs, Visit visit) {
  for (const SourceAttribute& attr : attrs) {
    if (!attr.is_doc || !attr.doc) continue;
    for_each_line(*attr.doc, visit);
  }
}

// The cleaned text lines as `read_doc_lines` gives them, as views into the attributes' values.
std::vector<std::string_view> doc_line_views(const SourceAttributes& attrs) {
  std::vector<std::string_view> lines;
  for_each_doc_line(attrs, [&](std::string_view raw) {
    std::string_view line = clean_doc_line(raw);
    if (is_attribute_line(line) || starts_with(line, "@")) return;
    lines.push_back(line);
  });
  return lines;
}

DocText parse_doc_lines(std::span<const std::string_view> lines) {
  DocText doc;

  // The properties section runs from the first marker line to the end; each marker starts a section
  // that ends at the next marker. A repeated key takes the later section's value.
  std::size_t end = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (property_key(lines[i])) {
      end = i;
      break;
    }
  }
  for (std::size_t i = end; i < lines.size();) {
    std::string key(*property_key(lines[i]));
    std::size_t next = i + 1;
    while (next < lines.size() && !property_key(lines[next])) ++next;
    doc.DocumentProperties.insert_or_assign(std::move(key), std::string(text::trim(join_lines(lines, i + 1, next))));
    i = next;
  }

  while (end > 0 && lines[end - 1].empty()) --end;
  std::size_t name = 0;
  while (name < end && lines[name].empty()) ++name;
  if (name == end) return doc;
  doc.DisplayName = lines[name];
  std::size_t description = name + 1;
  while (description < end && lines[description].empty()) ++description;
  // A one-line description is common; it needs no joined copy to be trimmed.
  if (description + 1 == end)
    doc.Description = text::trim(lines[description]);
  else if (description < end)
    doc.Description = text::trim(join_lines(lines, description, end));
  return doc;
}

}  // namespace

std::vector<std::string_view> split_doc_lines(std::string_view value) {
  std::vector<std::string_view> lines;
  for_each_line(value, [&](std::string_view line) { lines.push_back(line); });
  return lines;
}

std::string_view clean_doc_line(std::string_view line) {
  line = text::trim(line);
  if (starts_with(line, "*") && !starts_with(line, "**")) line = text::trim(line.substr(1));
  return line;
}

bool is_attribute_line(std::string_view line) { return starts_with(line, "#[") && line.back() == ']'; }

bool is_separator_line(std::string_view line) { return starts_with(line, "----"); }

std::vector<std::string> read_doc_lines(const SourceAttributes& attrs) {
  std::vector<std::string_view> views = doc_line_views(attrs);
  return std::vector<std::string>(views.begin(), views.end());
}

DocText parse_doc_text(const std::vector<std::string>& lines) {
  std::vector<std::string_view> views(lines.begin(), lines.end());
  return parse_doc_lines(views);
}

DocTexts read_doc_texts(const SourceAttributes& attrs) {
  std::vector<std::string_view> lines = doc_line_views(attrs);
  std::span<const std::string_view> all(lines);
  DocTexts texts;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!is_separator_line(lines[i])) continue;
    texts.element = parse_doc_lines(all.subspan(i + 1));
    all = all.first(i);
    break;
  }
  texts.item = parse_doc_lines(all);
  return texts;
}

DocText read_description(const SourceAttributes& attrs) { return std::move(read_doc_texts(attrs).item); }

namespace {

// The number of the first separator line among every raw doc line of the list, attribute lines and
// `@` lines included.
std::optional<std::size_t> separator_line_number(const SourceAttributes& attrs) {
  std::size_t number = 0;
  std::optional<std::size_t> separator;
  for_each_doc_line(attrs, [&](std::string_view raw) {
    if (!separator && is_separator_line(clean_doc_line(raw))) separator = number;
    ++number;
  });
  return separator;
}

}  // namespace

bool has_attribute_lines(const SourceAttributes& attrs) {
  bool found = false;
  for_each_doc_line(attrs, [&](std::string_view raw) { found = found || is_attribute_line(clean_doc_line(raw)); });
  return found;
}

bool has_doc_separator(const SourceAttributes& attrs) { return separator_line_number(attrs).has_value(); }

SplitAttributes split_doc_at_separator(const SourceAttributes& attrs) {
  std::optional<std::size_t> separator = separator_line_number(attrs);
  if (!separator) return SplitAttributes{attrs, {}};
  std::size_t number = 0;

  SplitAttributes split;
  for (const SourceAttribute& attr : attrs) {
    if (!attr.is_doc) {
      split.item.push_back(attr);
      continue;
    }
    if (!attr.doc) continue;  // `#[doc(hidden)]` and the like have no place in either list
    std::vector<std::string_view> lines = split_doc_lines(*attr.doc);
    std::string before;
    std::string after;
    bool any_before = false;
    bool any_after = false;
    for (std::string_view line : lines) {
      std::string& out = number < *separator ? before : after;
      bool& any = number < *separator ? any_before : any_after;
      if (number != *separator) {
        if (any) out += '\n';
        out += line;
        any = true;
      }
      ++number;
    }
    if (any_before) split.item.push_back(make_doc_attribute(std::move(before)));
    if (any_after) split.element.push_back(make_doc_attribute(std::move(after)));
  }
  return split;
}
