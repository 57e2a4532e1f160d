# cmake -DFOLDER=<folder of SVG files> -DOUTPUT=<header> -P embed_drawings.cmake
# Writes a header that defines `icons::kDrawings`: one `Drawing` per SVG file of the folder,
# sorted by name, each holding the file's name without ".svg", its asset path
# "icons/<name>.svg" and its text.
file(GLOB files "${FOLDER}/*.svg")
list(SORT files)
list(LENGTH files count)
set(rows "")
foreach(file IN LISTS files)
  get_filename_component(name "${file}" NAME_WE)
  file(READ "${file}" text)
  string(FIND "${text}" ")svg\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${name}.svg holds the text that ends its literal")
  endif()
  string(APPEND rows "    {\"${name}\", \"icons/${name}.svg\", R\"svg(${text})svg\"},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "#pragma once
// Made at build time from the vendored Lucide drawings.

#include <array>

#include \"drawing.hpp\"

namespace icons {

inline constexpr std::array<Drawing, ${count}> kDrawings{{
${rows}}};

}  // namespace icons
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
