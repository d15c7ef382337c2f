# The scenario driver of the web page (platform/web, built by `make web` into
# build-web/vidomat.html): the real-input engine with a backend that plays the scripts in
# headless Chromium through the Node program in tools/web_browser. It builds natively and
# needs no WebAssembly toolchain; its tests need the page, Node.js and Chromium.
# Included by the root CMakeLists.txt.
set(VIDOMAT_WEB_PAGE ${CMAKE_SOURCE_DIR}/build-web/vidomat.html CACHE FILEPATH
  "The web page vidomat-script-web plays on when VIDOMAT_WEB_PAGE is not set in its environment")

# What the driver and its browser say to each other: JSON lines, the settings file in
# base64 as the page keeps it, and the page's texts back in Windows-1252.
add_library(vidomat_web_wire STATIC
  tools/vidomat_script/web_json.cpp
  tools/vidomat_script/web_text.cpp
)
target_include_directories(vidomat_web_wire PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(vidomat_web_wire PUBLIC vidomat_platform_shared)

add_executable(vidomat-script-web
  tools/vidomat_script/main.cpp
  tools/vidomat_script/script_runner.cpp
  tools/vidomat_script/snapshot.cpp
  tools/vidomat_script/driven_real.cpp
  tools/vidomat_script/driven_web.cpp
  tools/vidomat_script/driven_web_program.cpp
  tools/vidomat_script/web_browser.cpp
)
target_compile_definitions(vidomat-script-web PRIVATE
  VIDOMAT_WEB_PAGE_DEFAULT="${VIDOMAT_WEB_PAGE}"
  VIDOMAT_WEB_BROWSER_DIR="${CMAKE_SOURCE_DIR}/tools/web_browser")
target_link_libraries(vidomat-script-web PRIVATE vidomat_web_wire vidomat_platform_shared vidomat_core)
