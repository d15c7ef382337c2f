# Tests of the web page in headless Chromium: every scenario script played by the
# in-memory driver and by vidomat-script-web on the page (VIDOMAT_WEB_PAGE, which
# `make web` builds), a few random scripts, and the accessibility check with axe-core.
# They need Node.js, Chromium and the npm packages of tools/web_browser (`make deps`).
# Included by the root CMakeLists.txt.
if(NOT TARGET snapshot_diff)
  add_executable(snapshot_diff tests/win32/snapshot_diff.cpp)
endif()
set(VIDOMAT_WEB_WORK ${CMAKE_BINARY_DIR}/web-tests)
set(VIDOMAT_WEB_TEST_ENVIRONMENT "VIDOMAT_WEB_PAGE=${VIDOMAT_WEB_PAGE}")

# Every scenario script is played by both drivers, and their snapshots must be the same.
# Known differences are listed here with their reason; their tests stay registered but
# disabled. (None at present.)
set(VIDOMAT_SCENARIOS_DIFFERING_ON_WEB)
file(GLOB VIDOMAT_WEB_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/*.script)
set(VIDOMAT_WEB_TESTS)
foreach(script ${VIDOMAT_WEB_SCENARIOS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME web.scenario.${name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/scenarios/compare_drivers.sh
      $<TARGET_FILE:vidomat-script> $<TARGET_FILE:vidomat-script-web> web
      $<TARGET_FILE:snapshot_diff> ${VIDOMAT_WEB_WORK}/scenarios/${name} ${script})
  list(APPEND VIDOMAT_WEB_TESTS web.scenario.${name})
  if(name IN_LIST VIDOMAT_SCENARIOS_DIFFERING_ON_WEB)
    set_tests_properties(web.scenario.${name} PROPERTIES DISABLED TRUE)
  endif()
endforeach()

# A few random scenario scripts (`make fidelity` plays as many as asked).
add_test(NAME web.fidelity
  COMMAND ${CMAKE_SOURCE_DIR}/tests/fidelity/fidelity.sh
    $<TARGET_FILE:vidomat-random-script> $<TARGET_FILE:vidomat-script>
    $<TARGET_FILE:snapshot_diff> ${VIDOMAT_WEB_WORK}/fidelity 1 12
    web=$<TARGET_FILE:vidomat-script-web>)
list(APPEND VIDOMAT_WEB_TESTS web.fidelity)

# The page's roles and names: axe-core finds no violation in the dialog, with a list
# open, in the About box and in a message box.
add_test(NAME web.accessibility
  COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/accessibility_check.js ${VIDOMAT_WEB_PAGE})
list(APPEND VIDOMAT_WEB_TESTS web.accessibility)

# Each test starts a browser of its own; one at a time keeps the machine's load low.
set_tests_properties(${VIDOMAT_WEB_TESTS} PROPERTIES
  RESOURCE_LOCK web_browser TIMEOUT 600 ENVIRONMENT "${VIDOMAT_WEB_TEST_ENVIRONMENT}")

# Without the page the driver says where it looked and stops.
add_test(NAME web.driver_without_page
  COMMAND ${CMAKE_COMMAND} -E env VIDOMAT_WEB_PAGE=${VIDOMAT_WEB_WORK}/no-such-page.html
    $<TARGET_FILE:vidomat-script-web> ${CMAKE_SOURCE_DIR}/tests/scenarios/about_box.script)
set_tests_properties(web.driver_without_page PROPERTIES
  PASS_REGULAR_EXPRESSION "no web page at .*no-such-page.html")
