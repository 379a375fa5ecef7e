// The platform's private-profile reader, asked as any program asks it.
#include <windows.h>

#include <vector>

#include "e2e/inspect/inspect.h"

namespace inspect {

std::string PrivateProfileString(const std::string& file, const std::string& section, const std::string& key,
                                 const std::string& fallback) {
  std::vector<char> buffer(4096);
  DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(),
                                     static_cast<DWORD>(buffer.size()), file.c_str());
  return std::string(buffer.data(), n);
}

int PrivateProfileInt(const std::string& file, const std::string& section, const std::string& key, int fallback) {
  return static_cast<int>(GetPrivateProfileIntA(section.c_str(), key.c_str(), fallback, file.c_str()));
}

}  // namespace inspect
