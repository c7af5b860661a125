# The program for a web browser (make web): one folder to put on any static web host, with the
# page, its script, the program (pawnschool.js and .wasm), the data package (pawnschool.data,
# the native build's data folder) and the icon.
set(PAWN_WEB_DATA "" CACHE PATH "The data folder the native build's tools drew")
set(PAWN_WEB_ICONS "" CACHE PATH "The native build's icons folder")
set(PAWN_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page and the program go")
if(NOT EXISTS ${PAWN_WEB_DATA}/font8.chv)
  message(FATAL_ERROR "PAWN_WEB_DATA must name the native build's data folder (make build draws it)")
endif()

add_executable(pawnschool web_main.cpp)
target_link_libraries(pawnschool PRIVATE pawn_app pawn_shell)
set_target_properties(pawnschool PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${PAWN_WEB_SITE})
# The page's queries (web_main.cpp, the backend's waiting state) are called from JavaScript.
set(web_exports _main _malloc _free _pawn_web_waiting _pawn_keep_progress _pawn_text_on_screen _pawn_panel_line _pawn_screen_texts
    _pawn_piece_at _pawn_square_centre)
list(JOIN web_exports "," web_exports)
target_link_options(pawnschool PRIVATE
  # Every wait of the program pauses it and hands the browser its event loop.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=131072
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=33554432 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=${web_exports} -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8
  "SHELL:--preload-file ${PAWN_WEB_DATA}@/data" "SHELL:--exclude-file *.stamp")
set_property(TARGET pawnschool APPEND PROPERTY LINK_DEPENDS ${PAWN_WEB_DATA}/art.stamp ${PAWN_WEB_DATA}/OPENING.LIB
             ${PAWN_WEB_DATA}/sound.stamp)

# The page of our own around the program's canvas.
set(page_files index.html page.js page.css)
set(site_files)
foreach(f ${page_files})
  add_custom_command(OUTPUT ${PAWN_WEB_SITE}/${f}
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/${f} ${PAWN_WEB_SITE}/${f}
                     DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/${f})
  list(APPEND site_files ${PAWN_WEB_SITE}/${f})
endforeach()
set(icon ${PAWN_WEB_ICONS}/hicolor/64x64/apps/pawnschool.png)
if(EXISTS ${icon})
  add_custom_command(OUTPUT ${PAWN_WEB_SITE}/icon.png COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${PAWN_WEB_SITE}/icon.png
                     DEPENDS ${icon})
  list(APPEND site_files ${PAWN_WEB_SITE}/icon.png)
endif()
add_custom_target(web ALL DEPENDS pawnschool ${site_files})
