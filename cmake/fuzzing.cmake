# Fuzz targets: one per reader of outside input (docs/decisions/0011).
#
# velmora_add_fuzzer(NAME SOURCES ... LIBRARIES ... CORPUS DIR [DICTIONARIES FILE ...])
#
# One name in both builds. With VELMORA_FUZZERS (clang) NAME is a libFuzzer
# program, every library it links is built with coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer, and the target `velmora_fuzzers` builds them all
# and nothing else; scripts/fuzz.sh reads the list of targets, their seed
# corpora and dictionaries from build/fuzz/fuzzers.txt. Otherwise (the g++
# builds) NAME links the seed driver and runs over its seed corpus as the ctest
# NAME_seeds, so every seed (and every crash input kept there) is replayed by
# every native build, sanitizers included.

if(VELMORA_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELMORA_FUZZERS needs clang: cmake --preset fuzz (README, Fuzzing)")
  endif()
  # An error of UBSan must end the run like ASan's, or the fuzzer goes on past it.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(velmora_fuzzers)
endif()

function(velmora_add_fuzzer name)
  cmake_parse_arguments(PARSE_ARGV 1 FUZZ "" "CORPUS" "SOURCES;LIBRARIES;DICTIONARIES")
  if(NOT FUZZ_CORPUS)
    message(FATAL_ERROR "velmora_add_fuzzer(${name}): a fuzz target needs its seed CORPUS")
  endif()
  add_executable(${name} ${FUZZ_SOURCES})
  target_link_libraries(${name} PRIVATE ${FUZZ_LIBRARIES})
  if(VELMORA_FUZZERS)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(velmora_fuzzers ${name})
    string(JOIN "," dictionaries ${FUZZ_DICTIONARIES})
    set_property(GLOBAL APPEND PROPERTY VELMORA_FUZZ_TARGETS
                 "${name}\t$<TARGET_FILE:${name}>\t${FUZZ_CORPUS}\t${dictionaries}")
  else()
    target_link_libraries(${name} PRIVATE fuzz_seed_driver)
    add_test(NAME ${name}_seeds COMMAND ${name} ${FUZZ_CORPUS})
  endif()
endfunction()

# Called once every room is added: the list scripts/fuzz.sh runs, one target a
# line (name, program, seed corpus, dictionaries separated by commas).
function(velmora_write_fuzz_list)
  if(VELMORA_FUZZERS)
    get_property(targets GLOBAL PROPERTY VELMORA_FUZZ_TARGETS)
    string(JOIN "\n" content ${targets})
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzzers.txt CONTENT "${content}\n")
  endif()
endfunction()
