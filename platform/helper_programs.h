// Programs the main program starts beside itself and ends when it ends, such
// as the host of the hooks for 32-bit programs.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/types.h"

namespace platform {

using HelperHandle = Handle<struct HelperTag>;

class HelperPrograms {
 public:
  virtual ~HelperPrograms() = default;
  // Whether 32-bit programs run on this system beside this 64-bit process
  // (a 64-bit Windows with its 32-bit subsystem): their input needs hooks of
  // their own word size.
  virtual bool Runs32BitPrograms() = 0;
  // Starts the program file with the arguments; none when it is missing or
  // would not start.
  virtual HelperHandle StartProgram(std::string_view path, std::string_view arguments) = 0;
  // Asks the program to end (a quit message to its first thread), waits for
  // it at most waitMs, then terminates it; the handle is spent either way.
  virtual void EndProgram(HelperHandle program, std::uint32_t waitMs) = 0;
};

}  // namespace platform
