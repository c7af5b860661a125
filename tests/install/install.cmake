# make install into a temporary DESTDIR and make package, checked (skipped without their tools).
add_test(NAME install.destdir
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install/install_test.sh ${CMAKE_BINARY_DIR}
                 ${CMAKE_CURRENT_SOURCE_DIR}/install/to_menu.script)
add_test(NAME install.package COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install/package_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install.destdir install.package PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

# The manual page keeps up with the README: its options, its keys and the files kept.
add_test(NAME install.manual_matches_readme
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/install/manual_matches_readme.py ${CMAKE_SOURCE_DIR})
