#pragma once
// `InternedText`: a text that many records share, held as one pointer into a pool that lives as long
// as the process.
//
// A large schema holds hundreds of thousands of attribute records whose names come from a few dozen
// constants; a std::string per name would cost 32 bytes, and a heap block for every name longer
// than the small-string buffer ("FullyQualifiedName"). An InternedText costs 8 bytes and reads as a
// std::string_view.
//
// Invariant: the pointer always leads to text that is never freed or moved. Texts made from a
// std::string, a std::string_view or a literal are copied into the pool (once per distinct text),
// so no conversion keeps a pointer to the caller's storage. Constants made with `constant<"...">()`
// point to static storage and cost no lookup when used. Equality compares the texts, so a constant
// and a pooled copy of the same text are equal.
//
// The pool is not locked: the program runs on one thread.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

class InternedText {
 public:
  // A text literal usable as a template argument, so that each constant has its own static storage.
  template <std::size_t N>
  struct Literal {
    char chars[N];
    constexpr Literal(const char (&text)[N]) {  // NOLINT: converts a literal in a template argument
      for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
    }
  };

  constexpr InternedText() : text_(&kEmpty) {}
  InternedText(std::string_view text);  // NOLINT: interns, like a text assigned to a std::string member
  InternedText(const std::string& text) : InternedText(std::string_view(text)) {}  // NOLINT: interns
  InternedText(const char* text) : InternedText(std::string_view(text)) {}         // NOLINT: interns

  // A constant of static storage; no pool lookup, then or later.
  template <Literal Text>
  static constexpr InternedText constant() {
    return InternedText(&kStored<Text>);
  }

  constexpr std::string_view view() const { return *text_; }
  constexpr operator std::string_view() const { return *text_; }  // NOLINT: reads as a text
  constexpr std::size_t size() const { return text_->size(); }
  constexpr bool empty() const { return text_->empty(); }
  // The reading members of std::string_view, for code written against a std::string member.
  constexpr std::size_t find(std::string_view part, std::size_t from = 0) const { return text_->find(part, from); }
  constexpr std::size_t find(char c, std::size_t from = 0) const { return text_->find(c, from); }
  constexpr std::size_t rfind(std::string_view part, std::size_t from = std::string_view::npos) const {
    return text_->rfind(part, from);
  }
  constexpr std::size_t rfind(char c, std::size_t from = std::string_view::npos) const { return text_->rfind(c, from); }
  constexpr std::string_view substr(std::size_t from, std::size_t count = std::string_view::npos) const {
    return text_->substr(from, count);
  }
  constexpr bool starts_with(std::string_view part) const { return text_->starts_with(part); }
  constexpr bool ends_with(std::string_view part) const { return text_->ends_with(part); }

  friend constexpr bool operator==(InternedText a, InternedText b) {
    return a.text_ == b.text_ || *a.text_ == *b.text_;
  }
  friend constexpr bool operator==(InternedText a, std::string_view b) { return *a.text_ == b; }
  friend constexpr bool operator==(InternedText a, const char* b) { return *a.text_ == std::string_view(b); }
  friend bool operator==(InternedText a, const std::string& b) { return *a.text_ == std::string_view(b); }

  // Joined into a new std::string, as a std::string member would be in a message.
  friend std::string operator+(InternedText a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    return joined.append(*a.text_).append(b);
  }
  friend std::string operator+(std::string_view a, InternedText b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    return joined.append(a).append(*b.text_);
  }
  friend std::ostream& operator<<(std::ostream& out, InternedText text);

 private:
  constexpr explicit InternedText(const std::string_view* stored) : text_(stored) {}

  static constexpr std::string_view kEmpty{};
  template <Literal Text>
  static constexpr std::string_view kStored{Text.chars, sizeof(Text.chars) - 1};

  const std::string_view* text_;
};
