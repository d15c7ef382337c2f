# Turns a text file into a C++ header holding it as a zero-terminated char array, at
# build time: cmake -DINPUT=file -DOUTPUT=header -DNAME=array -P embed_text.cmake
file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
file(WRITE "${OUTPUT}"
  "// Made by cmake/embed_text.cmake from ${INPUT}; do not edit.\n"
  "#pragma once\n"
  "const char ${NAME}[] = {${bytes}0x00};\n")
