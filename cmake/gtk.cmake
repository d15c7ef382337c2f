# The Linux program: the same core on GTK 3 (Wayland or X11), and its scenario driver,
# which plays the scripts as real X input on the real window (on X11). Included by the root CMakeLists.txt.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
# The theme, compiled in from its style sheet.
set(VIDOMAT_GTK_THEME_HEADER ${CMAKE_BINARY_DIR}/generated/platform/gtk/gtk_theme_css.h)
add_custom_command(OUTPUT ${VIDOMAT_GTK_THEME_HEADER}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_SOURCE_DIR}/platform/gtk/gtk_theme.css
    -DOUTPUT=${VIDOMAT_GTK_THEME_HEADER} -DNAME=gtk_theme_css
    -P ${CMAKE_SOURCE_DIR}/cmake/embed_text.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/platform/gtk/gtk_theme.css ${CMAKE_SOURCE_DIR}/cmake/embed_text.cmake
  VERBATIM)
# The dialog model with the GTK view over it (the window, the combo boxes, the boxes),
# the process set-up and the theme, what a screen reader learns of it (ATK), and the
# accessors only the scenario driver uses.
add_library(vidomat_platform_gtk STATIC
  platform/shared/dialog_model.cpp
  platform/gtk/gtk_dialog.cpp
  platform/gtk/gtk_combo_box.cpp
  platform/gtk/gtk_combo_view.cpp
  platform/gtk/gtk_combo_box_accessible.cpp
  platform/gtk/gtk_dialog_face.cpp
  platform/gtk/gtk_accessible.cpp
  platform/gtk/gtk_boxes.cpp
  platform/gtk/gtk_icons.cpp
  platform/gtk/gtk_setup.cpp
  platform/gtk/gtk_theme.cpp
  platform/gtk/gtk_scale.cpp
  platform/gtk/gtk_platform.cpp
  platform/gtk/gtk_drop.cpp
  ${VIDOMAT_GTK_THEME_HEADER}
  shell/resources/icon_pictures.cpp
)
target_include_directories(vidomat_platform_gtk PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(vidomat_platform_gtk PRIVATE ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(vidomat_platform_gtk PUBLIC vidomat_file_drop vidomat_platform_shared vidomat_core
  PkgConfig::GTK3)

add_executable(vidomat
  shell/linux_main.cpp
  shell/settings_folder.cpp
)
target_compile_definitions(vidomat PRIVATE VIDOMAT_VERSION="${PROJECT_VERSION}")
target_link_libraries(vidomat PRIVATE vidomat_platform_gtk vidomat_core)
# A dropped video file is read by the program beside it.
add_dependencies(vidomat vidomat-video-info)

# The scenario driver belongs to the tests: it needs the X test extension.
if(VIDOMAT_TESTS)
  pkg_check_modules(XTEST REQUIRED IMPORTED_TARGET x11 xtst)
  add_executable(vidomat-script-gtk
    tools/vidomat_script/main.cpp
    tools/vidomat_script/script_runner.cpp
    tools/vidomat_script/snapshot.cpp
    tools/vidomat_script/driven_real.cpp
    tools/vidomat_script/driven_gtk.cpp
    tools/vidomat_script/driven_in_process.cpp
  )
  target_link_libraries(vidomat-script-gtk PRIVATE vidomat_platform_gtk vidomat_file_fault vidomat_core
    PkgConfig::XTEST)
endif()
