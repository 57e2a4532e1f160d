# The program's self-test as a CTest test: `brisa-kinema --selftest` with its report in this
# folder's build folder. Included by the self-test's CMakeLists.txt.
add_test(NAME startup.selftest
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/selftest_program.sh $<TARGET_FILE:brisa-kinema>
                 ${CMAKE_CURRENT_BINARY_DIR}/selftest_report.txt)
set_tests_properties(startup.selftest PROPERTIES TIMEOUT 120 ENVIRONMENT "${KINEMA_TEST_ENVIRONMENT}")
