// Reading and writing the shared hook block while other processes use it. The
// block has no lock: every field is written with one store and read with one
// load. These accesses are volatile, so the compiler neither drops, merges,
// splits nor reorders them, and each store comes after a release fence, so a
// reader that sees a flag set also sees what was written before it (the cursor
// lock's point before the lock). Loads come before an acquire fence. Needs no
// runtime: the hook library compiles it in.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "shared/A_globtr.h"

namespace shared::access {

// The block is packed: a field may sit at any address.
template <class T>
struct __attribute__((packed, may_alias)) Unaligned {
  T value;
};

template <class T>
inline T LoadAt(const MouseHookSharedData* d, size_t offset) {
  T v = reinterpret_cast<const volatile Unaligned<T>*>(reinterpret_cast<const uint8_t*>(d) + offset)->value;
  __atomic_thread_fence(__ATOMIC_ACQUIRE);
  return v;
}

template <class T>
inline void StoreAt(MouseHookSharedData* d, size_t offset, T v) {
  __atomic_thread_fence(__ATOMIC_RELEASE);
  reinterpret_cast<volatile Unaligned<T>*>(reinterpret_cast<uint8_t*>(d) + offset)->value = v;
}

// Points and rectangles go member by member, in order; their last member is
// stored last.
template <>
inline Point32 LoadAt<Point32>(const MouseHookSharedData* d, size_t offset) {
  return {LoadAt<int32_t>(d, offset), LoadAt<int32_t>(d, offset + 4)};
}
template <>
inline void StoreAt<Point32>(MouseHookSharedData* d, size_t offset, Point32 v) {
  StoreAt<int32_t>(d, offset, v.x);
  StoreAt<int32_t>(d, offset + 4, v.y);
}
template <>
inline Rect32 LoadAt<Rect32>(const MouseHookSharedData* d, size_t offset) {
  return {LoadAt<int32_t>(d, offset), LoadAt<int32_t>(d, offset + 4), LoadAt<int32_t>(d, offset + 8),
          LoadAt<int32_t>(d, offset + 12)};
}
template <>
inline void StoreAt<Rect32>(MouseHookSharedData* d, size_t offset, Rect32 v) {
  StoreAt<int32_t>(d, offset, v.left);
  StoreAt<int32_t>(d, offset + 4, v.top);
  StoreAt<int32_t>(d, offset + 8, v.right);
  StoreAt<int32_t>(d, offset + 12, v.bottom);
}

// Fields that several writers hand over between them (the hotspot that is
// pending and the one that fired) change with one atomic operation each. Both
// are 4-byte aligned within the block, whose view starts on a page.
inline int32_t* AtomicField(MouseHookSharedData* d, size_t offset) {
  return reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(d) + offset);
}
static_assert(offsetof(MouseHookSharedData, PendingHotspot) % 4 == 0);
static_assert(offsetof(MouseHookSharedData, FiredHotspot) % 4 == 0);

}  // namespace shared::access

// By field name: GLOBTR_LOAD(d, CursorLocked), GLOBTR_STORE(d, QuietUntil, due).
#define GLOBTR_LOAD(d, Field)                                                           \
  ::shared::access::LoadAt<decltype(::shared::MouseHookSharedData::Field)>((d),          \
                                                                           offsetof(::shared::MouseHookSharedData, Field))
#define GLOBTR_STORE(d, Field, value)                                                    \
  ::shared::access::StoreAt<decltype(::shared::MouseHookSharedData::Field)>(             \
      (d), offsetof(::shared::MouseHookSharedData, Field),                               \
      static_cast<decltype(::shared::MouseHookSharedData::Field)>(value))
#define GLOBTR_ATOMIC(d, Field) ::shared::access::AtomicField((d), offsetof(::shared::MouseHookSharedData, Field))
