# cmake -DINPUTS=<file>|<file>... -DOUTPUT=<cpp file> -DHEADER=<include> -DNAMESPACE=<ns> -DNAME=<symbol>
#       -P embed_files.cmake
# Writes a C++ file that defines `const std::span<const EmbeddedFile> NAME` in NAMESPACE: each
# input's file name and bytes, in the order given. HEADER declares `EmbeddedFile` (a file
# name and a span of bytes) and NAME.
string(REPLACE "|" ";" inputs "${INPUTS}")
# Sixteen bytes a line.
string(REPEAT "0x..," 16 line)
set(arrays "")
set(rows "")
set(index 0)
foreach(input IN LISTS inputs)
  file(READ "${input}" hex HEX)
  # The file's name alone: a path of the checkout would make the output differ between clones.
  get_filename_component(input_name "${input}" NAME)
  if(hex STREQUAL "")
    # C++ has no array of no elements: an empty file is an empty span.
    string(APPEND rows "    {\"${input_name}\", {}},\n")
  else()
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
    string(APPEND arrays "const std::uint8_t file_${index}[] = {\n${bytes}};\n")
    string(APPEND rows "    {\"${input_name}\", file_${index}},\n")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Made at build time from the embedded files.\n#include \"${HEADER}\"\n\n"
           "namespace ${NAMESPACE} {\n\nnamespace {\n\n${arrays}\nconst EmbeddedFile files[] = {\n${rows}};\n\n}\n\n"
           "const std::span<const EmbeddedFile> ${NAME} = files;\n\n}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
