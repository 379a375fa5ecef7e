// Helper programs on Windows: started with CreateProcess, ended with a quit
// message to their first thread, terminated when they do not end in time.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/helper_programs.h"

namespace platform::win32 {

class Win32HelperPrograms final : public HelperPrograms {
 public:
  ~Win32HelperPrograms() override;
  bool Runs32BitPrograms() override;
  HelperHandle StartProgram(std::string_view path, std::string_view arguments) override;
  void EndProgram(HelperHandle program, std::uint32_t waitMs) override;

 private:
  struct Running {
    void* process = nullptr;  // HANDLE; none once ended
    std::uint32_t thread = 0;
  };
  std::vector<Running> running_;  // a handle is its index + 1
};

}  // namespace platform::win32
