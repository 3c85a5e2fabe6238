#pragma once
// `OutOfLine<T>`: a member that most records leave empty, kept behind a pointer.
//
// A schema of a large App holds hundreds of thousands of type entries, and most of them have no
// foreign schema, string resources or document properties; held in place, those three would take
// a third of every entry. Here an empty value costs eight bytes and no allocation: storing an
// empty value (anything whose `empty()` is true) frees the pointer, so an OutOfLine is null exactly
// when its value is empty. Reading goes through `get()` or the conversion to `const T&`, which
// yield an empty T when nothing is held; writing in place goes through `edit()`.

#include <memory>
#include <utility>

template <class T>
class OutOfLine {
 public:
  OutOfLine() = default;
  OutOfLine(T value) { *this = std::move(value); }  // NOLINT: converts like the value it holds
  OutOfLine(const OutOfLine& other) : ptr_(other.ptr_ ? std::make_unique<T>(*other.ptr_) : nullptr) {}
  OutOfLine(OutOfLine&&) noexcept = default;
  OutOfLine& operator=(const OutOfLine& other) {
    if (this != &other) ptr_ = other.ptr_ ? std::make_unique<T>(*other.ptr_) : nullptr;
    return *this;
  }
  OutOfLine& operator=(OutOfLine&&) noexcept = default;
  OutOfLine& operator=(T value) {
    if (value.empty()) {
      ptr_.reset();
    } else if (ptr_) {
      *ptr_ = std::move(value);
    } else {
      ptr_ = std::make_unique<T>(std::move(value));
    }
    return *this;
  }
  ~OutOfLine() = default;

  const T& get() const { return ptr_ ? *ptr_ : empty_value(); }
  operator const T&() const { return get(); }  // NOLINT: reads like the value it holds
  // The value, made first when none is held. Leaving it empty keeps the allocation until the next
  // assignment or `clear()`.
  T& edit() {
    if (!ptr_) ptr_ = std::make_unique<T>();
    return *ptr_;
  }

  bool empty() const { return !ptr_ || ptr_->empty(); }
  void clear() { ptr_.reset(); }
  auto begin() const { return get().begin(); }
  auto end() const { return get().end(); }
  template <class Key>
  decltype(auto) operator[](Key&& key) {
    return edit()[std::forward<Key>(key)];
  }

  friend bool operator==(const OutOfLine& a, const OutOfLine& b) { return a.get() == b.get(); }
  friend bool operator==(const OutOfLine& a, const T& b) { return a.get() == b; }

 private:
  static const T& empty_value() {
    static const T value{};
    return value;
  }

  std::unique_ptr<T> ptr_;
};
