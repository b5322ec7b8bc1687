# ostrell_gtest(NAME sources... LIBS libs...)
#   A GoogleTest executable registered with CTest, one CTest entry per test case.
function(ostrell_gtest name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "OSTRELL_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# ostrell_qtest(NAME sources... LIBS libs...)
#   A Qt Test executable run on the offscreen platform, so no display is needed.
function(ostrell_qtest name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OSTRELL_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

include(GoogleTest)
