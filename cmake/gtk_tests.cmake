# Tests of the Linux program on a virtual X display of its own (Xvfb), set up once for
# all of them and ended at the end. They share the display's one pointer and keyboard,
# so they run one at a time. Included by the root CMakeLists.txt.
if(NOT TARGET snapshot_diff)
  add_executable(snapshot_diff tests/win32/snapshot_diff.cpp)
endif()

set(VIDOMAT_GTK_SESSION ${CMAKE_BINARY_DIR}/gtk-session)
set(VIDOMAT_GTK_WORK ${CMAKE_BINARY_DIR}/gtk-tests)
add_test(NAME gtk.session_start
  COMMAND ${CMAKE_SOURCE_DIR}/tests/gtk/gtk_session.sh start ${VIDOMAT_GTK_SESSION})
add_test(NAME gtk.session_stop
  COMMAND ${CMAKE_SOURCE_DIR}/tests/gtk/gtk_session.sh stop ${VIDOMAT_GTK_SESSION})
set_tests_properties(gtk.session_start PROPERTIES FIXTURES_SETUP gtk TIMEOUT 60)
set_tests_properties(gtk.session_stop PROPERTIES FIXTURES_CLEANUP gtk TIMEOUT 60)

# GTK keeps some of its allocations until the process ends; the leak check would report
# them, not faults of the program.
set(VIDOMAT_GTK_TEST_ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

# The GTK dialog's notifications in a real window.
find_package(GTest REQUIRED)
add_executable(gtk_dialog_tests tests/gtk/gtk_dialog_test.cpp)
target_link_libraries(gtk_dialog_tests PRIVATE vidomat_platform_gtk vidomat_core GTest::gtest
  GTest::gtest_main)
add_test(NAME gtk.dialog COMMAND ${CMAKE_SOURCE_DIR}/tests/gtk/on_display.sh
  ${VIDOMAT_GTK_SESSION} $<TARGET_FILE:gtk_dialog_tests>)

# What a screen reader does through the combo box's accessible, in process.
add_executable(gtk_accessible_tests tests/gtk/gtk_accessible_test.cpp)
target_link_libraries(gtk_accessible_tests PRIVATE vidomat_platform_gtk vidomat_core GTest::gtest
  GTest::gtest_main)
add_test(NAME gtk.accessible COMMAND ${CMAKE_SOURCE_DIR}/tests/gtk/on_display.sh
  ${VIDOMAT_GTK_SESSION} $<TARGET_FILE:gtk_accessible_tests>)
# The window in the user's theme and at the desktop's text size, each on a display of its
# own with room for the dialog at twice its size: the contrast of every text under four
# themes, the dialog's geometry at four text sizes. The screenshots stay in
# gtk-tests/look.
add_executable(gtk_look_tests tests/gtk/gtk_look_test.cpp)
target_link_libraries(gtk_look_tests PRIVATE vidomat_platform_gtk vidomat_core GTest::gtest
  GTest::gtest_main)
set(VIDOMAT_GTK_LOOK_TESTS)
foreach(theme Adwaita Adwaita:dark HighContrast HighContrastInverse)
  string(REPLACE ":" "-" name ${theme})
  add_test(NAME gtk.look.theme.${name}
    COMMAND ${CMAKE_COMMAND} -E env GTK_THEME=${theme}
      ${CMAKE_SOURCE_DIR}/tests/gtk/on_own_display.sh 1600x1200 ${VIDOMAT_GTK_WORK}/look
      $<TARGET_FILE:gtk_look_tests> --gtest_filter=*EveryText*)
  list(APPEND VIDOMAT_GTK_LOOK_TESTS gtk.look.theme.${name})
endforeach()
foreach(factor 1 1.25 1.5 2)
  add_test(NAME gtk.look.text_${factor}
    COMMAND ${CMAKE_COMMAND} -E env GDK_DPI_SCALE=${factor}
      ${CMAKE_SOURCE_DIR}/tests/gtk/on_own_display.sh 1600x1200 ${VIDOMAT_GTK_WORK}/look
      $<TARGET_FILE:gtk_look_tests> --gtest_filter=*TheDialogGrows*)
  list(APPEND VIDOMAT_GTK_LOOK_TESTS gtk.look.text_${factor})
endforeach()
add_test(NAME gtk.look.text_setting
  COMMAND ${CMAKE_SOURCE_DIR}/tests/gtk/on_own_display.sh 1600x1200 ${VIDOMAT_GTK_WORK}/look
    $<TARGET_FILE:gtk_look_tests> --gtest_filter=*TextScalingSetting*)
list(APPEND VIDOMAT_GTK_LOOK_TESTS gtk.look.text_setting)
# They share the folder of their screenshots.
set_tests_properties(${VIDOMAT_GTK_LOOK_TESTS} PROPERTIES RESOURCE_LOCK gtk_look TIMEOUT 120
  ENVIRONMENT "${VIDOMAT_GTK_TEST_ENVIRONMENT}")

# vidomat itself: real input, the close, the settings folder, and no display.
add_test(NAME gtk.program
  COMMAND ${CMAKE_SOURCE_DIR}/tests/gtk/run_program.sh $<TARGET_FILE:vidomat>
    ${VIDOMAT_GTK_SESSION} ${VIDOMAT_GTK_WORK}/program)

# What a screen reader learns of vidomat through AT-SPI, on a session bus of the test's
# own: the accessible trees of the dialog, its open list and its boxes, against the
# table in tests/gtk/accessible_tree.expected.
add_test(NAME gtk.accessible_tree
  COMMAND ${CMAKE_SOURCE_DIR}/tests/gtk/accessible_tree.sh $<TARGET_FILE:vidomat>
    ${VIDOMAT_GTK_SESSION} ${VIDOMAT_GTK_WORK}/accessible_tree
    ${CMAKE_SOURCE_DIR}/tests/gtk/accessible_tree.expected)

# Every scenario script is played by the in-memory driver and by the GTK driver, and
# their snapshots must be the same; and again with the desktop's text at 1.5 times its
# size (gtk.scenario_text_1.5.*), where the dialog grows with its font and what the
# dialog sees stays the same.
# Known differences are listed here with their reason; their tests stay registered but
# disabled. (None at present.)
set(VIDOMAT_SCENARIOS_DIFFERING_ON_GTK)
file(GLOB VIDOMAT_GTK_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/*.script)
set(VIDOMAT_GTK_TESTS gtk.program gtk.dialog gtk.accessible gtk.accessible_tree)
foreach(script ${VIDOMAT_GTK_SCENARIOS})
  get_filename_component(name ${script} NAME_WE)
  foreach(variant scenario scenario_text_1.5)
    if(variant STREQUAL "scenario")
      set(text_scale)
    else()
      set(text_scale GDK_DPI_SCALE=1.5)
    endif()
    add_test(NAME gtk.${variant}.${name}
      COMMAND ${CMAKE_COMMAND} -E env ${text_scale}
        ${CMAKE_SOURCE_DIR}/tests/scenarios/compare_drivers.sh
        $<TARGET_FILE:vidomat-script> $<TARGET_FILE:vidomat-script-gtk> GTK
        $<TARGET_FILE:snapshot_diff> ${VIDOMAT_GTK_WORK}/${variant}/${name} ${script}
        ${VIDOMAT_GTK_SESSION})
    list(APPEND VIDOMAT_GTK_TESTS gtk.${variant}.${name})
    if(name IN_LIST VIDOMAT_SCENARIOS_DIFFERING_ON_GTK)
      set_tests_properties(gtk.${variant}.${name} PROPERTIES DISABLED TRUE)
    endif()
  endforeach()
endforeach()
set_tests_properties(${VIDOMAT_GTK_TESTS} PROPERTIES
  FIXTURES_REQUIRED gtk RESOURCE_LOCK gtk_display TIMEOUT 180
  ENVIRONMENT "${VIDOMAT_GTK_TEST_ENVIRONMENT}")

# vidomat natively on Wayland, under a headless weston of its own (no X display).
add_test(NAME gtk.wayland
  COMMAND ${CMAKE_SOURCE_DIR}/tests/gtk/wayland.sh $<TARGET_FILE:vidomat>
    ${VIDOMAT_GTK_WORK}/wayland)
set_tests_properties(gtk.wayland PROPERTIES TIMEOUT 120
  ENVIRONMENT "${VIDOMAT_GTK_TEST_ENVIRONMENT}")

# Without a display the program says so and ends with a failure status.
add_test(NAME gtk.without_display
  COMMAND ${CMAKE_SOURCE_DIR}/tests/gtk/without_display.sh $<TARGET_FILE:vidomat>)
set_tests_properties(gtk.without_display PROPERTIES
  ENVIRONMENT "${VIDOMAT_GTK_TEST_ENVIRONMENT}")

# Video files dropped onto the real window from a second program (vidomat_drag_source)
# by a real drag of the X test extension; the files are read by vidomat-video-info
# beside the test program.
add_executable(vidomat_drag_source tests/gtk/drag_source.cpp)
target_link_libraries(vidomat_drag_source PRIVATE PkgConfig::GTK3)
add_executable(gtk_drop_tests tests/gtk/gtk_drop_test.cpp)
target_link_libraries(gtk_drop_tests PRIVATE vidomat_platform_gtk vidomat_core GTest::gtest
  GTest::gtest_main PkgConfig::XTEST)
target_compile_definitions(gtk_drop_tests PRIVATE
  VIDOMAT_DRAG_SOURCE="$<TARGET_FILE:vidomat_drag_source>"
  VIDOMAT_MEDIA_TEST_FILES="${CMAKE_BINARY_DIR}/media-test-files")
set_target_properties(gtk_drop_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(gtk_drop_tests vidomat-video-info vidomat_drag_source)
add_test(NAME gtk.drop COMMAND ${CMAKE_SOURCE_DIR}/tests/gtk/on_display.sh
  ${VIDOMAT_GTK_SESSION} $<TARGET_FILE:gtk_drop_tests>)
set_tests_properties(gtk.drop PROPERTIES FIXTURES_REQUIRED "gtk;media_files"
  RESOURCE_LOCK gtk_display TIMEOUT 180 ENVIRONMENT "${VIDOMAT_GTK_TEST_ENVIRONMENT}")
