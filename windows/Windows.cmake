# The Windows version (included by the top CMakeLists.txt when cross-building for Windows; see
# scripts/windows.sh): Qt without its SVG module, the platform layer's Win32 files in place of the
# X11 ones, the artwork drawn into pictures at build time, icons and version data for the programs,
# and the tests run under Wine.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Test)
set(ZINKEL_QT_SVG "")
# GCC 12 warns of an overlapping copy inside std::string where there is none (its bug 105329), and
# only in this compiler's optimised code; the warning would stop the build that treats warnings as
# errors.
add_compile_options(-Wno-restrict)
set(ZINKEL_PLATFORM_LIBRARIES user32 gdi32)
# The X11 and Wayland files; their Windows counterparts are the files ending in Win.cpp.
set(ZINKEL_X11_SOURCES ${CMAKE_SOURCE_DIR}/platform/system/CapsLock.cpp ${CMAKE_SOURCE_DIR}/platform/system/FrameX11.cpp
                       ${CMAKE_SOURCE_DIR}/platform/system/ZoomWayland.cpp)

# Tests and programs of the build run under Wine, in a Wine prefix of the build (windows/wine-run.sh)
# that finds Qt's DLLs and the compiler's runtime on its PATH.
set(ZINKEL_WINE_RUNNER "${CMAKE_SOURCE_DIR}/windows/wine-run.sh" CACHE FILEPATH "runs a program under Wine")
set(ZINKEL_WINE_PATH "" CACHE STRING "folders of the DLLs the programs need (Qt, compiler runtime)")
set(ZINKEL_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix" CACHE PATH "the Wine prefix of the tests")
string(REPLACE ";" ":" _wine_path "${ZINKEL_WINE_PATH}")
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZINKEL_WINE_RUNNER} --prefix ${ZINKEL_WINEPREFIX} --path ${_wine_path})

# The artwork: there is no SVG renderer in the Windows build, so the host's draws every picture at
# every pixel ratio the programs use (windows/ArtRender.cpp); the programs pick the one that fits.
set(ZINKEL_ART_RENDERER "" CACHE FILEPATH "the host tool that draws the artwork (windows/artrender)")
if(NOT EXISTS "${ZINKEL_ART_RENDERER}")
  message(FATAL_ERROR "ZINKEL_ART_RENDERER must name the host's zinkel-artrender (scripts/windows.sh builds it)")
endif()
file(GLOB _svg CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/svg/*.svg)
set(ZINKEL_ART_BASE ${CMAKE_BINARY_DIR}/art)
set(ZINKEL_ART)
set(ZINKEL_ICONS)
foreach(svg ${_svg})
  get_filename_component(stem ${svg} NAME_WE)
  foreach(ratio 100 125 150 175 200 250 300)
    list(APPEND ZINKEL_ART ${ZINKEL_ART_BASE}/${stem}_${ratio}.png)
  endforeach()
  if(stem MATCHES "_icon$")
    list(APPEND ZINKEL_ICONS ${ZINKEL_ART_BASE}/${stem}.ico)
  endif()
endforeach()
add_custom_command(OUTPUT ${ZINKEL_ART} ${ZINKEL_ICONS}
  COMMAND ${ZINKEL_ART_RENDERER} ${ZINKEL_ART_BASE} ${_svg}
  DEPENDS ${_svg} ${ZINKEL_ART_RENDERER}
  COMMENT "Drawing the artwork for Windows" VERBATIM)
add_custom_target(zinkel_art_pictures DEPENDS ${ZINKEL_ART} ${ZINKEL_ICONS})

# Icon, version data and manifest of each program; windowed programs without a console.
function(zinkel_windows_programs)
  add_dependencies(zinkel_common zinkel_art_pictures)
  foreach(name ${ARGN})
    if(name STREQUAL "zinkel1")
      set(ZINKEL_RC_TITLE "Zinkel – Glücksspiele")
    else()
      set(ZINKEL_RC_TITLE "Zinkel – Verteilungen")
    endif()
    set(ZINKEL_RC_NAME ${name})
    set(ZINKEL_RC_ICON ${ZINKEL_ART_BASE}/${name}_icon.ico)
    configure_file(${CMAKE_SOURCE_DIR}/windows/Programm.rc.in ${CMAKE_BINARY_DIR}/${name}.rc @ONLY
                   NEWLINE_STYLE UNIX)
    target_sources(${name} PRIVATE ${CMAKE_BINARY_DIR}/${name}.rc)
    set_source_files_properties(${CMAKE_BINARY_DIR}/${name}.rc PROPERTIES OBJECT_DEPENDS "${ZINKEL_RC_ICON}")
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
    add_dependencies(${name} zinkel_art_pictures)
    # The C and C++ runtimes of the compiler come as DLLs beside the program (Qt needs them anyway).
  endforeach()
endfunction()
