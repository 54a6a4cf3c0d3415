# KV_FUZZ: a build for the fuzz targets in fuzz/. Every library is compiled for libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer, so a fault inside any reader is seen where it
# happens; clang only, as libFuzzer comes with clang.
option(KV_FUZZ "Build the fuzz targets in fuzz/ (clang, with ASan and UBSan)" OFF)
if(KV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KV_FUZZ needs clang (CC=clang CXX=clang++); this is ${CMAKE_CXX_COMPILER_ID}")
  endif()
  # -O1 and line tables only: the build is quick enough for the test suite, and a report still
  # names every file and line of its stack.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -O1 -gline-tables-only)
  add_link_options(-fsanitize=address,undefined)
endif()
