# The Windows program, cross-built with MinGW-w64 (toolchain: cmake/mingw-w64-x86_64.cmake):
# the portable core on platform/win32, the shell and the resources. Included by the root
# CMakeLists.txt after the core library is defined.

# The generated resources are written by programs that run on the build machine; they
# are built with its own compiler as a project of their own.
include(ExternalProject)
set(VIDOMAT_HOST_TOOLS ${CMAKE_BINARY_DIR}/host-tools)
ExternalProject_Add(resource_tools
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/shell/resources
  BINARY_DIR ${VIDOMAT_HOST_TOOLS}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS
    ${VIDOMAT_HOST_TOOLS}/write_dialog_resource
    ${VIDOMAT_HOST_TOOLS}/write_icons
    ${VIDOMAT_HOST_TOOLS}/resource_file_test
    ${VIDOMAT_HOST_TOOLS}/snapshot_diff)

# The headless driver on the in-memory dialog, built for the build machine from the same
# sources, to compare the two drivers' snapshots.
set(VIDOMAT_HOST_DRIVER ${CMAKE_BINARY_DIR}/host-driver)
if(CMAKE_GENERATOR MATCHES "Make")
  set(VIDOMAT_HOST_DRIVER_BUILD $(MAKE)) # shares the make's jobs
else()
  set(VIDOMAT_HOST_DRIVER_BUILD ${CMAKE_COMMAND} --build . --target)
endif()
ExternalProject_Add(memory_driver
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${VIDOMAT_HOST_DRIVER}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DVIDOMAT_GTK=OFF
  # One target after the other: two at once would build what they share twice over.
  BUILD_COMMAND ${VIDOMAT_HOST_DRIVER_BUILD} vidomat-script
    COMMAND ${VIDOMAT_HOST_DRIVER_BUILD} vidomat-random-script
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${VIDOMAT_HOST_DRIVER}/vidomat-script ${VIDOMAT_HOST_DRIVER}/vidomat-random-script)

find_program(VIDOMAT_WINDRES NAMES x86_64-w64-mingw32-windres REQUIRED)
set(VIDOMAT_RESOURCES ${CMAKE_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${VIDOMAT_RESOURCES})

add_custom_command(OUTPUT ${VIDOMAT_RESOURCES}/dialog_resources.rc
  COMMAND ${VIDOMAT_HOST_TOOLS}/write_dialog_resource ${VIDOMAT_RESOURCES}/dialog_resources.rc
  DEPENDS resource_tools ${VIDOMAT_HOST_TOOLS}/write_dialog_resource
  COMMENT "Writing dialog 130, menu 109, accelerators 109 and dialog 103 from the layout table")
add_custom_command(OUTPUT ${VIDOMAT_RESOURCES}/icon_107.ico ${VIDOMAT_RESOURCES}/icon_108.ico
  COMMAND ${VIDOMAT_HOST_TOOLS}/write_icons
    ${VIDOMAT_RESOURCES}/icon_107.ico ${VIDOMAT_RESOURCES}/icon_108.ico
  DEPENDS resource_tools ${VIDOMAT_HOST_TOOLS}/write_icons
  COMMENT "Drawing icons 107 and 108")
# The compiled resources are kept as a .res file, which the resource test reads, and
# the very same file is turned into the object that is linked into the programs.
add_custom_command(OUTPUT ${VIDOMAT_RESOURCES}/vidomat.res
  COMMAND ${VIDOMAT_WINDRES} -O res -I ${VIDOMAT_RESOURCES}
    ${CMAKE_SOURCE_DIR}/shell/resources/vidomat.rc ${VIDOMAT_RESOURCES}/vidomat.res
  WORKING_DIRECTORY ${VIDOMAT_RESOURCES}
  DEPENDS ${CMAKE_SOURCE_DIR}/shell/resources/vidomat.rc
    ${VIDOMAT_RESOURCES}/dialog_resources.rc
    ${VIDOMAT_RESOURCES}/icon_107.ico ${VIDOMAT_RESOURCES}/icon_108.ico)
add_custom_command(OUTPUT ${VIDOMAT_RESOURCES}/vidomat_resources.o
  COMMAND ${VIDOMAT_WINDRES} -J res -O coff -i ${VIDOMAT_RESOURCES}/vidomat.res
    -o ${VIDOMAT_RESOURCES}/vidomat_resources.o
  DEPENDS ${VIDOMAT_RESOURCES}/vidomat.res)
set_source_files_properties(${VIDOMAT_RESOURCES}/vidomat_resources.o
  PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)

# The platform on user32 and kernel32, linked as objects: the core calls into it, so
# the linker must not drop any of it.
add_library(vidomat_platform_win32 OBJECT
  platform/win32/win32_platform.cpp
  platform/win32/win32_file_system.cpp)
target_link_libraries(vidomat_platform_win32 PUBLIC vidomat_core)

add_executable(vidomat WIN32
  shell/win_main.cpp
  shell/application.cpp
  $<TARGET_OBJECTS:vidomat_platform_win32>
  ${VIDOMAT_RESOURCES}/vidomat_resources.o)
target_link_libraries(vidomat PRIVATE vidomat_core)
target_link_options(vidomat PRIVATE $<$<CONFIG:Release>:-s>)

# The scenario driver on the real dialog: the same program, driven with real input, its
# settings file under the layer that makes file operations fail on request.
add_executable(vidomat-script-win32
  tools/vidomat_script/main.cpp
  tools/vidomat_script/script_runner.cpp
  tools/vidomat_script/snapshot.cpp
  platform/shared/text_encoding.cpp
  tools/vidomat_script/driven_real.cpp
  tools/vidomat_script/driven_win32.cpp
  tools/vidomat_script/driven_in_process.cpp
  shell/application.cpp
  platform/fault/fault_file_system.cpp
  $<TARGET_OBJECTS:vidomat_platform_win32>
  ${VIDOMAT_RESOURCES}/vidomat_resources.o)
set_target_properties(vidomat-script-win32 PROPERTIES OUTPUT_NAME vidomat-script)
target_link_libraries(vidomat-script-win32 PRIVATE vidomat_core)
target_link_options(vidomat-script-win32 PRIVATE $<$<CONFIG:Release>:-s>)

enable_testing()
add_test(NAME resources COMMAND ${VIDOMAT_HOST_TOOLS}/resource_file_test)
set_tests_properties(resources PROPERTIES
  ENVIRONMENT VIDOMAT_RESOURCE_FILE=${VIDOMAT_RESOURCES}/vidomat.res)
add_test(NAME needs_only_system_dlls
  COMMAND ${CMAKE_SOURCE_DIR}/tests/win32/check_imports.sh $<TARGET_FILE:vidomat>)

# Tests under Wine, on a virtual X display of their own with a fresh Wine prefix. The
# session is set up once for all of them and removed at the end.
add_executable(window_probe tests/win32/window_probe.cpp)
set(VIDOMAT_WINE_SESSION ${CMAKE_BINARY_DIR}/wine-session)
set(VIDOMAT_WINE_WORK ${CMAKE_BINARY_DIR}/wine-tests)
add_test(NAME wine.session_start
  COMMAND ${CMAKE_SOURCE_DIR}/tests/win32/wine_session.sh start ${VIDOMAT_WINE_SESSION})
add_test(NAME wine.session_stop
  COMMAND ${CMAKE_SOURCE_DIR}/tests/win32/wine_session.sh stop ${VIDOMAT_WINE_SESSION})
set_tests_properties(wine.session_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 180)
set_tests_properties(wine.session_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
# The real edit fields that take only what fits their width, measured on dialog 130 of
# these resources and compared with the in-memory dialog's font and width tables.
add_executable(edit_width_probe
  tests/win32/edit_width_probe.cpp
  platform/shared/edit_width.cpp
  platform/shared/dialog_units.cpp
  ${VIDOMAT_RESOURCES}/vidomat_resources.o)
target_link_libraries(edit_width_probe PRIVATE vidomat_core)
add_test(NAME wine.edit_widths
  COMMAND ${CMAKE_SOURCE_DIR}/tests/win32/check_edit_widths.sh $<TARGET_FILE:edit_width_probe>
    ${VIDOMAT_WINE_SESSION} ${VIDOMAT_WINE_WORK}/edit_widths)
set_tests_properties(wine.edit_widths PROPERTIES
  FIXTURES_REQUIRED wine RESOURCE_LOCK wine_display TIMEOUT 180)
foreach(name drive_program screenshot_dialog)
  add_test(NAME wine.${name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/win32/${name}.sh $<TARGET_FILE:vidomat>
      $<TARGET_FILE:window_probe> ${VIDOMAT_WINE_SESSION} ${VIDOMAT_WINE_WORK}/${name})
  set_tests_properties(wine.${name} PROPERTIES
    FIXTURES_REQUIRED wine RESOURCE_LOCK wine_display TIMEOUT 180)
endforeach()

# Every scenario script is played by both drivers, and their snapshots must be the same.
# Known differences are listed here; their tests stay registered but disabled:
# - field_too_wide_text: typing into a medium text already wider than its field. Wine's
#   edit field then also removes the character before the caret; the window system's
#   documentation has a field without CBS_AUTOHSCROLL refuse only the inserted text, and
#   the in-memory dialog follows the documentation.
set(VIDOMAT_SCENARIOS_DIFFERING_ON_WINDOWS field_too_wide_text)
file(GLOB VIDOMAT_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/*.script)
foreach(script ${VIDOMAT_SCENARIOS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME wine.scenario.${name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/win32/compare_drivers.sh
      ${VIDOMAT_HOST_DRIVER}/vidomat-script $<TARGET_FILE:vidomat-script-win32>
      ${VIDOMAT_HOST_TOOLS}/snapshot_diff ${VIDOMAT_WINE_SESSION}
      ${VIDOMAT_WINE_WORK}/scenarios/${name} ${script})
  set_tests_properties(wine.scenario.${name} PROPERTIES
    FIXTURES_REQUIRED wine RESOURCE_LOCK wine_display TIMEOUT 180)
  if(name IN_LIST VIDOMAT_SCENARIOS_DIFFERING_ON_WINDOWS)
    set_tests_properties(wine.scenario.${name} PROPERTIES DISABLED TRUE)
  endif()
endforeach()

# A few random scenario scripts, played by both drivers and compared the same way
# (`make fidelity` plays as many as asked).
add_test(NAME wine.fidelity
  COMMAND ${CMAKE_SOURCE_DIR}/tests/fidelity/fidelity.sh --session ${VIDOMAT_WINE_SESSION}
    ${VIDOMAT_HOST_DRIVER}/vidomat-random-script ${VIDOMAT_HOST_DRIVER}/vidomat-script
    ${VIDOMAT_HOST_TOOLS}/snapshot_diff ${VIDOMAT_WINE_WORK}/fidelity 1 12
    wine=$<TARGET_FILE:vidomat-script-win32>)
set_tests_properties(wine.fidelity PROPERTIES
  FIXTURES_REQUIRED wine RESOURCE_LOCK wine_display TIMEOUT 600)
