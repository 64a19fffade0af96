# The browser build (Emscripten): the libraries come from ZUB_WEB_PREFIX, the prefix that
# tools/web/build-libs.sh fills from Debian's source packages. It stands in for the
# desktop's pkg-config modules under the same target names, so the targets of the main
# CMakeLists.txt link unchanged; zub_web_page() turns the zub executable into the page.
if(NOT ZUB_WEB_PREFIX OR NOT EXISTS "${ZUB_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "ZUB_WEB_PREFIX must name a prefix built by tools/web/build-libs.sh (use make web)")
endif()

# C++ exceptions are caught (JSON and file errors); the browser's default is to abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

list(APPEND CMAKE_FIND_ROOT_PATH "${ZUB_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${ZUB_WEB_PREFIX}")

function(zub_web_library name)
  set(libs)
  foreach(lib ${ARGN})
    list(APPEND libs "${ZUB_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${ZUB_WEB_PREFIX}/include;${ZUB_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

# In link order: a library before what it needs.
zub_web_library(SDL2 SDL2_image SDL2_ttf png16 freetype z SDL2)
zub_web_library(MPG123 mpg123)
# Fonts come packed with the page (see engine/sdl/font_lookup.h): no fontconfig.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)

set(ZUB_WEB_PAGE_DIR "${PROJECT_SOURCE_DIR}/web")
# The fonts the desktop finds through fontconfig (Roboto) and its fallback (DejaVu Sans),
# packed at their Debian paths.
set(ZUB_WEB_FONTS
  /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf
  /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

# The page: build/web/ holds index.html, zub.js, zub.wasm and zub.data (the assets at
# /assets and the fonts at their Debian paths, as the desktop finds them).
function(zub_web_page target out_dir)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${out_dir}")
  set(font_packs)
  foreach(font ${ZUB_WEB_FONTS})
    if(NOT EXISTS "${font}")
      message(FATAL_ERROR "${font} is missing (apt-get install fonts-roboto fonts-dejavu-core)")
    endif()
    list(APPEND font_packs "SHELL:--preload-file ${font}@${font}")
  endforeach()
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    "-sEXPORTED_FUNCTIONS=['_main','_eng_web_advance','_eng_web_frame','_eng_web_report','_eng_web_script_touches']"
    "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString','ccall']"
    # SDL2's JavaScript calls helpers of Emscripten's runtime (named in a file: a "$" does
    # not survive the build tool's command line).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${ZUB_WEB_PAGE_DIR}/runtime-helpers.txt"
    "SHELL:--pre-js ${ZUB_WEB_PAGE_DIR}/storage.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    ${font_packs})
  # The link packs the assets, so it reruns when one of them changes.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets} "${ZUB_WEB_PAGE_DIR}/storage.js")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${ZUB_WEB_PAGE_DIR}/index.html" "${out_dir}/index.html")
endfunction()
