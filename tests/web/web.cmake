# Every tests/web/*.script is one test in a real browser: Debian's chromium, headless, plays
# the page of build/web and matches the headless pictures of the same script (skipped, with
# the reason, where the browser build, chromium or the driver's packages are missing).
# The browser's program is not the sanitized one: a sanitizer build does not run them again.
if(PAWN_SANITIZE)
  return()
endif()
set(PAWN_WEB_SITE ${CMAKE_BINARY_DIR}/web)
find_program(PAWN_NODE NAMES node nodejs)
file(GLOB web_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/*.script)
foreach(script ${web_scripts})
  get_filename_component(name ${script} NAME_WE)
  if(PAWN_NODE)
    add_test(NAME web.${name}
             COMMAND ${PAWN_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/web/browser_script.js
                     --modules ${CMAKE_BINARY_DIR}/webtest/node_modules --site ${PAWN_WEB_SITE}
                     --program $<TARGET_FILE:pawnschool> --data ${PAWN_DATA_DIR}
                     --shots ${CMAKE_BINARY_DIR}/shots/web_${name} ${script})
  else()
    add_test(NAME web.${name} COMMAND sh -c "echo 'skipped: Node.js is missing (apt-get install nodejs)'; exit 77")
  endif()
  # One browser at a time: each takes a core or more while the page loads.
  set_tests_properties(web.${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RESOURCE_LOCK browser)
endforeach()
