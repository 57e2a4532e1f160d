# BLAKE3 from the official C sources that Debian's librust-blake3-dev installs.
# `blake3` carries the x86-64 SIMD kernels (picked at run time by blake3_dispatch.c);
# `blake3_portable` is the same hash without them, built to check that both agree.

set(KINEMA_BLAKE3_DIR /usr/share/cargo/registry/blake3-1.3.1/c)
if(NOT EXISTS ${KINEMA_BLAKE3_DIR}/blake3.h)
  message(FATAL_ERROR "BLAKE3 sources not found in ${KINEMA_BLAKE3_DIR} (package librust-blake3-dev)")
endif()

function(kinema_blake3_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEFINES" ${ARGN})
  add_library(${name} STATIC
    ${KINEMA_BLAKE3_DIR}/blake3.c
    ${KINEMA_BLAKE3_DIR}/blake3_dispatch.c
    ${KINEMA_BLAKE3_DIR}/blake3_portable.c
    ${ARG_SOURCES})
  target_include_directories(${name} SYSTEM PUBLIC ${KINEMA_BLAKE3_DIR})
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
  target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:ASM>:-Wa,--noexecstack>)
  set_target_properties(${name} PROPERTIES C_STANDARD 11 POSITION_INDEPENDENT_CODE ON)
endfunction()

kinema_blake3_library(blake3 SOURCES
  ${KINEMA_BLAKE3_DIR}/blake3_sse2_x86-64_unix.S
  ${KINEMA_BLAKE3_DIR}/blake3_sse41_x86-64_unix.S
  ${KINEMA_BLAKE3_DIR}/blake3_avx2_x86-64_unix.S
  ${KINEMA_BLAKE3_DIR}/blake3_avx512_x86-64_unix.S)
kinema_blake3_library(blake3_portable DEFINES
  BLAKE3_NO_SSE2 BLAKE3_NO_SSE41 BLAKE3_NO_AVX2 BLAKE3_NO_AVX512)

# The wrapper (platform/blake3.hpp) is header-only, so one test source checks both builds.
target_link_libraries(platform PUBLIC blake3)
foreach(variant blake3 blake3_portable)
  add_executable(${variant}_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests/blake3/blake3_test.cpp)
  target_include_directories(${variant}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${variant}_tests PRIVATE ${variant} kinema_options GTest::gtest GTest::gtest_main)
  string(REPLACE "_" "-" test_name ${variant})
  gtest_discover_tests(${variant}_tests TEST_PREFIX "${test_name}." DISCOVERY_TIMEOUT 60)
endforeach()
