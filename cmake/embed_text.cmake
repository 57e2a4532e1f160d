# cmake -DINPUT=<text file> -DOUTPUT=<cpp file> -DNAME=<symbol> -DNAMESPACE=<ns> -P embed_text.cmake
# Writes a C++ file that defines `const char NAME[]` in NAMESPACE holding the file's text.
file(READ "${INPUT}" text)
# The file's name alone: a path of the checkout would make the output differ between clones.
get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp" "// Made at build time from ${input_name}.\nnamespace ${NAMESPACE} {\nextern const char ${NAME}[];\nconst char ${NAME}[] = R\"embedded(${text})embedded\";\n}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
