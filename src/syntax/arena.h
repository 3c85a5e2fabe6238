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

template <class T>
class List;

class Arena {
 public:
  Arena() = default;
  // A moved-from arena is empty: its blocks, and the room left in the last one, went with the move.
  Arena(Arena&& other) noexcept { *this = std::move(other); }
  Arena& operator=(Arena&& other) noexcept {
    if (this != &other) {
      blocks_ = std::move(other.blocks_);
      at_ = std::exchange(other.at_, nullptr);
      limit_ = std::exchange(other.limit_, nullptr);
      next_block_ = std::exchange(other.next_block_, kFirstBlock);
      reserved_ = std::exchange(other.reserved_, 0);
      other.blocks_.clear();
    }
    return *this;
  }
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

  // A list of copies of the `count` objects at `items`, placed in the arena after their count.
  template <class T>
  List<T> list(const T* items, std::size_t count);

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

// A list of nodes in an arena: read like a const std::vector. Empty by default. A node holds
// many lists, most of them empty, so a list is one pointer: its count sits in front of its first
// element, and an empty list points nowhere.
template <class T>
class List {
 public:
  using value_type = T;
  using const_iterator = const T*;
  using const_reverse_iterator = std::reverse_iterator<const T*>;

  List() = default;

  const T* begin() const { return items_; }
  const T* end() const { return items_ + size(); }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
  T* begin() { return items_; }
  T* end() { return items_ + size(); }
  std::size_t size() const {
    if (items_ == nullptr) return 0;
    std::uint32_t count;
    std::memcpy(&count, reinterpret_cast<const std::byte*>(items_) - sizeof count, sizeof count);
    return count;
  }
  bool empty() const { return items_ == nullptr; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  T& operator[](std::size_t i) { return items_[i]; }
  // Bounds-checked, for readers that cannot know the length.
  const T& at(std::size_t i) const {
    if (i >= size()) throw std::out_of_range("syntax::List::at");
    return items_[i];
  }
  const T& front() const { return items_[0]; }
  const T& back() const { return items_[size() - 1]; }
  const T* data() const { return items_; }

  // The list whose count and elements start at `counted` (see `CountedItems`).
  static List at_counted(std::byte* counted) {
    List out;
    out.items_ = reinterpret_cast<T*>(counted + kCountRoom);
    return out;
  }
  // The room in front of the first element: the count, padded to the elements' alignment.
  static constexpr std::size_t kCountRoom = alignof(T) > sizeof(std::uint32_t) ? alignof(T) : sizeof(std::uint32_t);

 private:
  T* items_ = nullptr;
};

// A list of a fixed size outside any arena (a constant list shared by many nodes).
template <class T, std::size_t N>
struct CountedItems {
  alignas(T) std::byte bytes[List<T>::kCountRoom + sizeof(T) * N];

  explicit CountedItems(const T (&items)[N]) {
    const std::uint32_t count = N;
    std::memcpy(bytes + List<T>::kCountRoom - sizeof count, &count, sizeof count);
    for (std::size_t i = 0; i < N; ++i) new (bytes + List<T>::kCountRoom + sizeof(T) * i) T(items[i]);
  }
  List<T> list() { return List<T>::at_counted(bytes); }
};

template <class T>
List<T> Arena::list(const T* items, std::size_t count) {
  static_assert(std::is_trivially_copyable_v<T>, "lists are copied byte for byte");
  if (count == 0) return {};
  constexpr std::size_t room = List<T>::kCountRoom;
  auto* at = static_cast<std::byte*>(allocate(room + sizeof(T) * count, room > alignof(T) ? room : alignof(T)));
  const auto count32 = static_cast<std::uint32_t>(count);
  std::memcpy(at + room - sizeof count32, &count32, sizeof count32);
  std::memcpy(at + room, items, sizeof(T) * count);
  return List<T>::at_counted(at);
}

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
