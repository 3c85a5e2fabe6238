#include "attributes/doc_text.h"

#include <cstddef>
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

std::string join_lines(const std::vector<std::string>& lines, std::size_t begin, std::size_t end) {
  std::string out;
  for (std::size_t i = begin; i < end; ++i) {
    if (i > begin) out += '\n';
    out += lines[i];
  }
  return out;
}

// Every raw line of every doc attribute with a string value, numbered in order across the list.
template <class Visit>
void for_each_doc_line(const SourceAttributes& attrs, Visit visit) {
  for (const SourceAttribute& attr : attrs) {
    if (!attr.is_doc || !attr.doc) continue;
    for (std::string_view line : split_doc_lines(*attr.doc)) visit(line);
  }
}

}  // namespace

std::vector<std::string_view> split_doc_lines(std::string_view value) {
  std::vector<std::string_view> lines;
  for (;;) {
    std::size_t end = value.find('\n');
    std::string_view line = value.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    value.remove_prefix(end + 1);
  }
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
  std::vector<std::string> lines;
  for_each_doc_line(attrs, [&](std::string_view raw) {
    std::string_view line = clean_doc_line(raw);
    if (is_attribute_line(line) || starts_with(line, "@")) return;
    lines.emplace_back(line);
  });
  return lines;
}

DocText parse_doc_text(const std::vector<std::string>& lines) {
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
  doc.Description = text::trim(join_lines(lines, description, end));
  return doc;
}

DocTexts read_doc_texts(const SourceAttributes& attrs) {
  std::vector<std::string> lines = read_doc_lines(attrs);
  DocTexts texts;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!is_separator_line(lines[i])) continue;
    std::vector<std::string> after(std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                                   std::make_move_iterator(lines.end()));
    lines.resize(i);
    texts.element = parse_doc_text(after);
    break;
  }
  texts.item = parse_doc_text(lines);
  return texts;
}

DocText read_description(const SourceAttributes& attrs) { return std::move(read_doc_texts(attrs).item); }

SplitAttributes split_doc_at_separator(const SourceAttributes& attrs) {
  // Attribute lines and `@` lines count here: the numbering runs over every raw line.
  std::size_t number = 0;
  std::optional<std::size_t> separator;
  for_each_doc_line(attrs, [&](std::string_view raw) {
    if (!separator && is_separator_line(clean_doc_line(raw))) separator = number;
    ++number;
  });
  if (!separator) return SplitAttributes{attrs, {}};

  SplitAttributes split;
  number = 0;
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
