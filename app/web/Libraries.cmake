# The libraries of the browser build, from the prefix scripts/build-web-deps.sh fills, under the
# same target names the desktop build takes from pkg-config and CMake packages.
set(TOLVAREN_WEB_DEPS "${CMAKE_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH
    "Where the browser build's libraries are installed")
set(deps "${TOLVAREN_WEB_DEPS}")
if(NOT EXISTS "${deps}/lib/libSDL2.a")
  message(FATAL_ERROR "No browser libraries in ${deps}: run scripts/build-web-deps.sh first")
endif()

function(tolvaren_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${deps}/include")
  list(TRANSFORM ARGN PREPEND "${deps}/lib/lib")
  list(TRANSFORM ARGN APPEND ".a")
  target_link_libraries(${target} INTERFACE ${ARGN})
endfunction()

# Static archives in link order: each before what it needs.
tolvaren_web_library(PkgConfig::SDL2 SDL2_ttf SDL2_image SDL2_mixer freetype SDL2)
target_include_directories(PkgConfig::SDL2 INTERFACE "${deps}/include/SDL2")
tolvaren_web_library(PkgConfig::SQLITE3 sqlite3)
tolvaren_web_library(PkgConfig::JPEG jpeg)
tolvaren_web_library(PkgConfig::LIBMD md)
# The browser parses URLs itself (engine/web), so no URL library is built for it.
add_library(PkgConfig::URIPARSER INTERFACE IMPORTED)
tolvaren_web_library(fmt::fmt fmt)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${deps}/include")
# No X server and no threads in the page.
add_library(PkgConfig::X11 INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A routine hands over to the next one by a tail call (symmetric transfer), which WebAssembly
# has only with its tail-call feature (every current browser engine runs it).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
