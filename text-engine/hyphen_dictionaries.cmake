# The hyphenation dictionaries that Debian's hyphen-* packages install, assembled into the
# library so that every language is built in. Sets KINEMA_HYPHEN_DICTIONARIES to the
# generated assembly file.
set(kinema_hyphen_languages
  cs hyph_cs_CZ.dic  de hyph_de_DE.dic  en hyph_en_US.dic  es hyph_es_ES.dic
  fr hyph_fr.dic     hu hyph_hu_HU.dic  it hyph_it_IT.dic  nl hyph_nl_NL.dic
  pl hyph_pl_PL.dic  sk hyph_sk_SK.dic)

set(asm "/* Generated from hyphen_dictionaries.cmake. */\n\t.section .rodata\n")
set(files)
list(LENGTH kinema_hyphen_languages count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET kinema_hyphen_languages ${i} lang)
  list(GET kinema_hyphen_languages ${j} file)
  find_file(dic_${lang} ${file} PATHS /usr/share/hyphen NO_DEFAULT_PATH REQUIRED)
  get_filename_component(real ${dic_${lang}} REALPATH)
  list(APPEND files ${real})
  string(APPEND asm
    "\t.global kinema_hyphen_${lang}\n\t.global kinema_hyphen_${lang}_end\n"
    "\t.balign 16\nkinema_hyphen_${lang}:\n\t.incbin \"${real}\"\nkinema_hyphen_${lang}_end:\n")
endforeach()
string(APPEND asm "\t.section .note.GNU-stack,\"\",@progbits\n")

set(KINEMA_HYPHEN_DICTIONARIES ${CMAKE_CURRENT_BINARY_DIR}/hyphen_dictionaries.S)
file(CONFIGURE OUTPUT ${KINEMA_HYPHEN_DICTIONARIES} CONTENT "${asm}")
set_source_files_properties(${KINEMA_HYPHEN_DICTIONARIES} PROPERTIES OBJECT_DEPENDS "${files}")
