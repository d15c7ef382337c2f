# The web page, built with Emscripten (`emcmake cmake`): the portable core, the dialog
# model and platform/web compiled to WebAssembly, then put into one self-contained
# vidomat.html with the page's markup, style and script (platform/web/page/). Included
# by the root CMakeLists.txt after the core library is defined.

# Small rather than fast: the page is one file that a browser loads whole, and every
# keystroke's work is far below a millisecond either way.
target_compile_options(vidomat_core PRIVATE -Os)

add_library(vidomat_web_platform STATIC
  ${VIDOMAT_SHARED_SOURCES}
  platform/shared/dialog_model.cpp
  platform/fault/fault_file_system.cpp
  platform/web/web_storage_file_system.cpp
  platform/web/web_native_file_system.cpp
  platform/web/web_view.cpp
  shell/resources/icon_pictures.cpp
)
target_include_directories(vidomat_web_platform PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(vidomat_web_platform PUBLIC vidomat_core)
target_compile_options(vidomat_web_platform PRIVATE -Os)
# The core's file system is the browser's storage: it follows the core on the link line.
target_link_libraries(vidomat_core PUBLIC vidomat_web_platform)

# The program as one script with the WebAssembly inside (base64), for the web only, with
# no file system of Emscripten's own. Asyncify lets the message boxes and the About box
# wait for their answer inside the core while the page goes on.
# The files that only the page calls into (exports) or that only define the page's
# functions (imports) are linked as they are, not taken from a library by need.
add_executable(vidomat-web
  platform/web/web_main.cpp
  platform/web/web_gestures.cpp
  platform/web/web_hooks.cpp
  platform/web/web_storage_imports.cpp
)
target_link_libraries(vidomat-web PRIVATE vidomat_web_platform vidomat_core)
set_target_properties(vidomat-web PROPERTIES SUFFIX ".js")
# Emscripten's optimiser runs on Node.js and needs acorn, which Debian keeps in a folder
# of its own that Node.js does not search.
set_target_properties(vidomat-web PROPERTIES
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
target_compile_options(vidomat-web PRIVATE -Os)
target_link_options(vidomat-web PRIVATE
  -Os
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=['page_message_box','page_about_box']"
  -sSINGLE_FILE=1
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
  -sEXPORTED_FUNCTIONS=['_main']
)

set(VIDOMAT_PAGE_SOURCES
  ${CMAKE_SOURCE_DIR}/platform/web/page/vidomat.html
  ${CMAKE_SOURCE_DIR}/platform/web/page/vidomat.css
  ${CMAKE_SOURCE_DIR}/platform/web/page/vidomat.js)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/vidomat.html
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/platform/web/page
    -DPROGRAM=$<TARGET_FILE:vidomat-web> -DVERSION=${PROJECT_VERSION}
    -DOUTPUT=${CMAKE_BINARY_DIR}/vidomat.html
    -P ${CMAKE_SOURCE_DIR}/cmake/web_page.cmake
  DEPENDS vidomat-web ${VIDOMAT_PAGE_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/web_page.cmake
  COMMENT "Putting the page together: vidomat.html")
add_custom_target(vidomat-page ALL DEPENDS ${CMAKE_BINARY_DIR}/vidomat.html)
