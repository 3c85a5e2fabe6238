#pragma once
// The one error value of the pipeline: a message made with its final wording where the failure is
// found and handed back unchanged by every caller. No layer adds a prefix.

#include <optional>
#include <string>
#include <utility>
#include <variant>

struct GenerationError {
  std::string message;
};

// A rule either passes (empty) or returns its error. Dropping a rule's result does not compile.
struct [[nodiscard]] Status : std::optional<GenerationError> {
  using std::optional<GenerationError>::optional;
};

inline GenerationError make_error(std::string message) { return GenerationError{std::move(message)}; }

// A value or the error that prevented it.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}                // NOLINT: implicit on purpose
  Result(GenerationError error) : state_(std::move(error)) {}  // NOLINT: implicit on purpose

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const GenerationError& error() const& { return std::get<1>(state_); }
  GenerationError&& error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, GenerationError> state_;
};
