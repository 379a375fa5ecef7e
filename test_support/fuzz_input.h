#pragma once
// A fuzz input read from the front as the bytes a fake source hands out;
// zeros once it is used up, so a short input still drives a whole run.

#include <cstddef>
#include <cstdint>

namespace test_support {

struct FuzzInput {
  const std::uint8_t* data;
  std::size_t size;
  bool empty() const { return size == 0; }
  std::uint8_t U8() {
    if (!size) return 0;
    --size;
    return *data++;
  }
  // Little-endian, read in order (the operands of | have no order of their own).
  std::uint16_t U16() {
    std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | U8() << 8);
  }
  std::uint32_t U32() {
    std::uint32_t low = U16();
    return low | static_cast<std::uint32_t>(U16()) << 16;
  }
};

}  // namespace test_support
