#pragma once
// `Box<T>`: a node part kept out of line, owned by value.
//
// The tree keeps the parts that only some nodes have (a function's signature, an impl's trait
// path, a qualified path's self type) behind a pointer, so a node pays eight bytes for each part it
// lacks instead of the part's full size. A Box reads like a `std::optional<T>`: it is empty until
// assigned, and copying it copies what it holds. Reading an empty Box through a const reference
// yields a default-constructed T, so a reader may look at a member whatever the node's kind;
// writing through a non-const reference fills an empty Box with a default T first.

#include <memory>
#include <utility>

namespace syntax {

template <class T>
class Box {
 public:
  Box() = default;
  Box(T value) : ptr_(std::make_unique<T>(std::move(value))) {}  // NOLINT: converts like optional
  Box(const Box& other) : ptr_(other.ptr_ ? std::make_unique<T>(*other.ptr_) : nullptr) {}
  Box(Box&&) noexcept = default;
  Box& operator=(const Box& other) {
    if (this != &other) ptr_ = other.ptr_ ? std::make_unique<T>(*other.ptr_) : nullptr;
    return *this;
  }
  Box& operator=(Box&&) noexcept = default;
  Box& operator=(T value) {
    if (ptr_) {
      *ptr_ = std::move(value);
    } else {
      ptr_ = std::make_unique<T>(std::move(value));
    }
    return *this;
  }
  ~Box() = default;

  bool has_value() const { return ptr_ != nullptr; }
  explicit operator bool() const { return ptr_ != nullptr; }
  void reset() { ptr_.reset(); }

  const T& operator*() const { return ptr_ ? *ptr_ : empty(); }
  const T* operator->() const { return &**this; }
  T& operator*() {
    if (!ptr_) ptr_ = std::make_unique<T>();
    return *ptr_;
  }
  T* operator->() { return &**this; }

 private:
  static const T& empty() {
    static const T value{};
    return value;
  }

  std::unique_ptr<T> ptr_;
};

}  // namespace syntax
