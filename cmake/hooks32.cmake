# The 64-bit Windows build also makes the 32-bit hook library and its host
# (and the harness's 32-bit recording window) with mingw's 32-bit compiler, in
# a build of its own under this one, and puts them beside Velmora.exe. Without
# that compiler the 64-bit programs are made alone; the Wine suite says so.
find_program(VELMORA_I686_CXX i686-w64-mingw32-g++-posix)
if(NOT VELMORA_I686_CXX)
  message(WARNING "i686-w64-mingw32-g++-posix not found: no Kinhook32.dll or Kinhost32.exe")
  return()
endif()
include(ExternalProject)
ExternalProject_Add(hooks32
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/hooks32
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-i686.cmake
    -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
    -DVELMORA_OUTPUT_DIR=${CMAKE_BINARY_DIR}/bin
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)
