#pragma once
// The memory a syntax tree lives in.
//
// A parsed file holds millions of small nodes on a large input. Giving each list and each
// out-of-line part its own heap allocation made allocation, and the free at the end, the larger
// part of the parse, and the allocator's headers and the vectors' spare capacity a large part of
// the tree's memory. Instead every node of one tree is placed in an `Arena` owned with the tree:
// memory is taken from large blocks by moving a pointer, and released all at once when the arena
// goes. Nodes therefore hold only trivially destructible members: `List<T>` (a pointer and a
// count) for their lists, `Box<T>` (a pointer) for their optional parts, string views into the
// token buffer's text and token indices. Copying a node copies those pointers, so a copy shares its
// children and stays valid exactly as long as the arena does (as the views stay valid as long as
// the token buffer does). Blocks never move, so moving the arena keeps every node where it is.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace syntax {

class Arena {
 public:
  Arena() = default;
  Arena(Arena&&) noexcept = default;
  Arena& operator=(Arena&&) noexcept = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena() = default;

  // `size` bytes aligned to `align` (at most alignof(std::max_align_t)).
  void* allocate(std::size_t size, std::size_t align) {
    std::size_t pad = static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(at_)) & (align - 1);
    if (static_cast<std::size_t>(limit_ - at_) < size + pad) [[unlikely]]
      return allocate_in_new_block(size);
    std::byte* result = at_ + pad;
    at_ = result + size;
    return result;
  }

  // A copy of `value` placed in the arena.
  template <class T>
  T* make(T value) {
    static_assert(std::is_trivially_destructible_v<T>, "the arena runs no destructors");
    return new (allocate(sizeof(T), alignof(T))) T(std::move(value));
  }

  // A copy of the `count` objects at `items` placed in the arena; null when `count` is 0.
  template <class T>
  T* copy(const T* items, std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>, "lists are copied byte for byte");
    if (count == 0) return nullptr;
    void* to = allocate(sizeof(T) * count, alignof(T));
    std::memcpy(to, items, sizeof(T) * count);
    return static_cast<T*>(to);
  }

  // Sizes the first block for a tree expected to need about `bytes`, so that a large file's tree
  // does not start in small blocks. Only a hint; ignored once a block exists.
  void expect(std::size_t bytes) {
    if (blocks_.empty()) next_block_ = bytes < kFirstBlock ? kFirstBlock : bytes;
  }

  // Bytes taken from the system, and those of them handed out (less the ends of full blocks), for
  // the benchmarks.
  std::size_t reserved_bytes() const { return reserved_; }
  std::size_t used_bytes() const { return reserved_ - static_cast<std::size_t>(limit_ - at_); }

 private:
  static constexpr std::size_t kFirstBlock = 4096;
  static constexpr std::size_t kLargestGrowth = std::size_t{4} << 20;

  void* allocate_in_new_block(std::size_t size) {
    // Blocks grow geometrically up to a few megabytes; a request larger than the next block gets a
    // block of its own size.
    std::size_t block = next_block_ > size ? next_block_ : size;
    blocks_.push_back(std::unique_ptr<std::byte[]>(new std::byte[block]));
    reserved_ += block;
    std::byte* start = blocks_.back().get();
    at_ = start + size;
    limit_ = start + block;
    if (next_block_ < kLargestGrowth) next_block_ *= 2;
    return start;
  }

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* at_ = nullptr;
  std::byte* limit_ = nullptr;
  std::size_t next_block_ = kFirstBlock;
  std::size_t reserved_ = 0;
};

// A list of nodes in an arena: read like a const std::vector. Empty by default.
template <class T>
class List {
 public:
  using value_type = T;
  using const_iterator = const T*;
  using const_reverse_iterator = std::reverse_iterator<const T*>;

  List() = default;
  List(T* items, std::uint32_t count) : items_(items), count_(count) {}

  const T* begin() const { return items_; }
  const T* end() const { return items_ + count_; }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
  T* begin() { return items_; }
  T* end() { return items_ + count_; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  T& operator[](std::size_t i) { return items_[i]; }
  // Bounds-checked, for readers that cannot know the length.
  const T& at(std::size_t i) const {
    if (i >= count_) throw std::out_of_range("syntax::List::at");
    return items_[i];
  }
  const T& front() const { return items_[0]; }
  const T& back() const { return items_[count_ - 1]; }
  const T* data() const { return items_; }

 private:
  T* items_ = nullptr;
  std::uint32_t count_ = 0;
};

// An optional part of a node, kept out of line in an arena so that a node pays one pointer for a
// part it lacks. Reading an empty Box yields a default-constructed T, so a reader may look at a
// member whatever the node's kind.
template <class T>
class Box {
 public:
  Box() = default;
  explicit Box(T* value) : ptr_(value) {}

  bool has_value() const { return ptr_ != nullptr; }
  explicit operator bool() const { return ptr_ != nullptr; }
  void reset() { ptr_ = nullptr; }

  const T& operator*() const { return ptr_ != nullptr ? *ptr_ : empty(); }
  const T* operator->() const { return &**this; }
  // Writing goes through a Box that holds a value.
  T& operator*() { return *ptr_; }
  T* operator->() { return ptr_; }

 private:
  static const T& empty() {
    static const T value{};
    return value;
  }

  T* ptr_ = nullptr;
};

}  // namespace syntax
