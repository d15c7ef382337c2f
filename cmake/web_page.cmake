cmake_minimum_required(VERSION 3.16)
# Puts vidomat.html together (cmake -P): the page's markup with its style and its script
# and the program's script (with the WebAssembly inside) written into it, so that the
# one file works opened from disk, with no request to anywhere.
#   SOURCE_DIR  platform/web/page    PROGRAM  the program's script    OUTPUT  vidomat.html
file(READ ${SOURCE_DIR}/vidomat.html page)
file(READ ${SOURCE_DIR}/vidomat.css style)
file(READ ${SOURCE_DIR}/vidomat.js script)
file(READ ${PROGRAM} program)
# A script inside the page must not end it early.
foreach(part script program)
  string(REPLACE "</script" "<\\/script" ${part} "${${part}}")
endforeach()
string(REPLACE "</style" "<\\/style" style "${style}")
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@PAGE_SCRIPT@" "${script}" page "${page}")
string(REPLACE "@PROGRAM_SCRIPT@" "${program}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
