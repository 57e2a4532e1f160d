# The hyphenation dictionaries that Debian's hyphen-* packages install, compiled at build time
# (libhyphen parses the patterns once, in compile_hyphen_dictionary) and assembled into the
# library so that every language is built in and read back without parsing. Sets
# KINEMA_HYPHEN_DICTIONARIES to the generated assembly file and the compiled files it holds.
set(kinema_hyphen_languages
  cs hyph_cs_CZ.dic  de hyph_de_DE.dic  en hyph_en_US.dic  es hyph_es_ES.dic
  fr hyph_fr.dic     hu hyph_hu_HU.dic  it hyph_it_IT.dic  nl hyph_nl_NL.dic
  pl hyph_pl_PL.dic  sk hyph_sk_SK.dic)

# A build tool: it runs on this machine, so it carries no sanitizers (libhyphen's own
# loader leaks a few strings, which would fail a build under LeakSanitizer).
add_executable(compile_hyphen_dictionary tools/compile_hyphen_dictionary.cpp)
target_include_directories(compile_hyphen_dictionary PRIVATE src)
target_include_directories(compile_hyphen_dictionary SYSTEM PRIVATE ${HYPHEN_INCLUDE_DIR})
target_link_libraries(compile_hyphen_dictionary PRIVATE ${HYPHEN_LIBRARY} PkgConfig::LZ4 kinema_options)
target_compile_options(compile_hyphen_dictionary PRIVATE -fno-sanitize=all)
target_link_options(compile_hyphen_dictionary PRIVATE -fno-sanitize=all)

set(asm "/* Generated from hyphen_dictionaries.cmake. */\n\t.section .rodata\n")
set(compiled)
list(LENGTH kinema_hyphen_languages count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET kinema_hyphen_languages ${i} lang)
  list(GET kinema_hyphen_languages ${j} file)
  find_file(dic_${lang} ${file} PATHS /usr/share/hyphen NO_DEFAULT_PATH REQUIRED)
  get_filename_component(real ${dic_${lang}} REALPATH)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/hyphen_${lang}.compiled)
  add_custom_command(OUTPUT ${out}
    COMMAND compile_hyphen_dictionary ${real} ${out}
    DEPENDS compile_hyphen_dictionary ${real}
    COMMENT "Compiling the ${lang} hyphenation dictionary"
    VERBATIM)
  list(APPEND compiled ${out})
  string(APPEND asm
    "\t.global kinema_hyphen_${lang}\n\t.global kinema_hyphen_${lang}_end\n"
    "\t.balign 16\nkinema_hyphen_${lang}:\n\t.incbin \"${out}\"\nkinema_hyphen_${lang}_end:\n")
endforeach()
string(APPEND asm "\t.section .note.GNU-stack,\"\",@progbits\n")

set(hyphen_asm ${CMAKE_CURRENT_BINARY_DIR}/hyphen_dictionaries.S)
file(CONFIGURE OUTPUT ${hyphen_asm} CONTENT "${asm}")
set_source_files_properties(${hyphen_asm} PROPERTIES OBJECT_DEPENDS "${compiled}")
set(KINEMA_HYPHEN_DICTIONARIES ${hyphen_asm} ${compiled})
