# Shared settings and helpers for every library, program and test.

include(GoogleTest)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_library(kinema_options INTERFACE)
target_compile_options(kinema_options INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wconversion -Wno-sign-conversion -Wno-missing-field-initializers>)
# Float results must not depend on the compiler fusing multiplies and adds.
target_compile_options(kinema_options INTERFACE -ffp-contract=off)
if(KINEMA_WERROR)
  target_compile_options(kinema_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Werror>)
endif()
if(KINEMA_SANITIZE)
  set(kinema_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${kinema_san})
  add_link_options(${kinema_san})
endif()

# kinema_library(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# A library whose public headers live in <folder>/include.
function(kinema_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                                      PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE kinema_options ${ARG_PRIVATE_DEPS})
endfunction()

# What every test runs with: the leak checker of sanitized builds passes over the system
# libraries' own leaks, and does not track the dynamic thread-local blocks of loaded
# libraries (the sanitizer runtime of g++ 12 was seen to misread their bounds now and then,
# and its leak check then crashed at exit once the graphics driver was loaded).
set(KINEMA_TEST_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/leak_suppressions.txt:intercept_tls_get_addr=0")

# kinema_tests(<library> SOURCES ... [DEPS ...] [NAME <ctest name>] [EXCLUDE <gtest filter>])
# One GoogleTest binary per library; CTest runs its cases one by one, each named after
# the library (or NAME, where a program's name is the better handle), a dot and the case,
# so that `ctest -R model` still selects a library. EXCLUDE leaves cases out.
function(kinema_tests lib)
  cmake_parse_arguments(ARG "" "NAME;EXCLUDE" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_NAME)
    set(ARG_NAME ${lib})
  endif()
  set(exe ${ARG_NAME}_tests)
  add_executable(${exe} ${ARG_SOURCES})
  target_link_libraries(${exe} PRIVATE ${lib} ${ARG_DEPS} platform_testing kinema_options GTest::gtest GTest::gmock GTest::gtest_main)
  set(filter)
  if(ARG_EXCLUDE)
    set(filter TEST_FILTER "-${ARG_EXCLUDE}")
  endif()
  gtest_discover_tests(${exe} TEST_PREFIX "${ARG_NAME}." ${filter} DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 600 ENVIRONMENT "${KINEMA_TEST_ENVIRONMENT}")
endfunction()

# kinema_screen_test(<ctest name> <program> <folder> [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value>...])
# Runs the program on a virtual X display (gui/tests/screenshot/run_under_xvfb.sh), its
# screenshots kept in <folder> of the build tree; the program's exit code 77 (no X display
# to be had) skips it. TIMEOUT defaults to 120 seconds.
function(kinema_screen_test name program folder)
  cmake_parse_arguments(ARG "" "TIMEOUT" "ENVIRONMENT" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(environment ${KINEMA_TEST_ENVIRONMENT} ${ARG_ENVIRONMENT})
  add_test(NAME ${name}
           COMMAND sh ${PROJECT_SOURCE_DIR}/gui/tests/screenshot/run_under_xvfb.sh $<TARGET_FILE:${program}>
                   ${CMAKE_CURRENT_BINARY_DIR}/${folder})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}")
endfunction()

# kinema_path_defines(<source>... DEFINES <NAME="path">...)
# Paths of this checkout, given as macros to only the files that use them: ccache finds a
# file compiled in another checkout only when its command names no absolute path.
function(kinema_path_defines)
  cmake_parse_arguments(ARG "" "" "DEFINES" ${ARGN})
  set_property(SOURCE ${ARG_UNPARSED_ARGUMENTS} APPEND PROPERTY COMPILE_DEFINITIONS ${ARG_DEFINES})
endfunction()

# kinema_testing(<library> DEPS ...)
# `<library>_testing`: the helpers in the calling folder that the tests and benchmarks of
# the library and of its users share, headers only, with what they link.
function(kinema_testing lib)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_library(${lib}_testing INTERFACE)
  target_include_directories(${lib}_testing INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${lib}_testing INTERFACE ${ARG_DEPS})
endfunction()

# kinema_embed_text(<target> <text file> <symbol> <namespace>)
# Compiles the file's text into the target as `const char <symbol>[]`, made again when the
# file changes.
function(kinema_embed_text target input name namespace)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DNAME=${name} -DNAMESPACE=${namespace}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
    DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
    COMMENT "Embedding ${input}")
  target_sources(${target} PRIVATE ${output})
endfunction()

# kinema_embed_files(<target> <header> <namespace> <symbol> <file>...)
# Compiles the files' names and bytes into the target as the span <symbol> of `EmbeddedFile`
# records that <header> (an include path of the target) declares; made again when a file
# changes.
function(kinema_embed_files target header namespace name)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.cpp)
  string(REPLACE ";" "|" inputs "${ARGN}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUTS=${inputs} -DOUTPUT=${output} -DHEADER=${header} -DNAMESPACE=${namespace}
            -DNAME=${name} -P ${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake
    DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake
    COMMENT "Embedding the files of ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

# kinema_text_table(<target> <data file> <header> <namespace> <enum> <function>)
# Checks a shell text table's data file at build time and adds its generated header
# (include path <header>) and records to <target>.
function(kinema_text_table target data header name_space enum_name function_name)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated)
  get_filename_component(stem ${header} NAME_WE)
  set(out_header ${out}/include/${header})
  set(out_source ${out}/${stem}.cpp)
  get_filename_component(out_header_dir ${out_header} DIRECTORY)
  add_custom_command(OUTPUT ${out_header} ${out_source}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_header_dir}
    COMMAND text_table_generator table ${data} ${out_header} ${out_source} ${header} ${name_space} ${enum_name}
            ${function_name}
    DEPENDS text_table_generator ${data}
    COMMENT "Generating the ${enum_name} table")
  target_sources(${target} PRIVATE ${out_source} ${out_header})
  target_include_directories(${target} PUBLIC ${out}/include)
endfunction()
