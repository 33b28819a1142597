# The page: solitaire.js + .wasm + .data (the assets and the two fonts, packaged once), beside
# index.html, the manifest, the service worker and the icons.
set(page_dir ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(fonts_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
set(latin_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(cjk_font /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
# The CJK font cut down to the characters the localization table uses: 0.3 MB instead of 19.
add_custom_command(
  OUTPUT ${fonts_dir}/cjk.otf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${fonts_dir}
  COMMAND pyftsubset ${cjk_font} --font-number=0 --text-file=${CMAKE_SOURCE_DIR}/assets/localization.csv
          --output-file=${fonts_dir}/cjk.otf
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/localization.csv
  COMMENT "Cutting the CJK font down to the game's texts")
add_custom_target(web_fonts DEPENDS ${fonts_dir}/cjk.otf)
add_dependencies(solitaire web_fonts)

# The game looks for its fonts where Debian installs them; the page puts them at the same paths.
target_compile_definitions(solitaire PRIVATE TOLVAREN_ASSETS_DIR="/assets")
target_link_options(solitaire PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -sMAX_WEBGL_VERSION=2
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sEXPORTED_RUNTIME_METHODS=FS -lidbfs.js
  # SDL's audio resumes the browser's sound at the first touch with these helpers (their names
  # begin with "$", so they come from a file rather than through the shell).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page_dir}/audio-helpers.json
  "SHELL:--pre-js ${page_dir}/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${latin_font}@${latin_font}"
  "SHELL:--preload-file ${fonts_dir}/cjk.otf@${cjk_font}"
  "SHELL:--exclude-file *README.md")
set_property(TARGET solitaire APPEND PROPERTY LINK_DEPENDS ${page_dir}/pre.js ${fonts_dir}/cjk.otf)
set_target_properties(solitaire PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)

# Files the page serves as they are; the service worker names this build's files, so a new
# build replaces the offline copy.
add_custom_command(TARGET solitaire POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_dir}/index.html ${page_dir}/manifest.webmanifest
          ${page_dir}/icon.svg $<TARGET_FILE_DIR:solitaire>
  COMMAND ${CMAKE_COMMAND} -DOUT=$<TARGET_FILE_DIR:solitaire> -DPAGE=${page_dir}
          -P ${page_dir}/Finish.cmake
  VERBATIM)
