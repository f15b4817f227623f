# The environment the tests run in under ctest.
#
# A locale with a decimal comma of the build's own, for the tests that check
# that number text ignores the locale: a fresh system has none installed, so
# it is compiled with localedef into the build folder, and the tests find it
# through LOCPATH (which glibc searches before its own locale folders).
set(ZEL_TEST_LOCPATH ${PROJECT_BINARY_DIR}/locale)
set(ZEL_TEST_LOCALE de_DE.UTF-8)

find_program(ZEL_LOCALEDEF localedef)
find_path(ZEL_LOCALE_SOURCES de_DE PATHS /usr/share/i18n/locales NO_DEFAULT_PATH)
if(NOT ZEL_LOCALEDEF OR NOT ZEL_LOCALE_SOURCES)
  message(FATAL_ERROR "The tests need localedef and the de_DE locale source "
    "(Debian package locales; scripts/install-deps installs it).")
endif()

add_custom_command(
  OUTPUT ${ZEL_TEST_LOCPATH}/${ZEL_TEST_LOCALE}/LC_NUMERIC
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZEL_TEST_LOCPATH}
  COMMAND ${ZEL_LOCALEDEF} -i de_DE -f UTF-8 ${ZEL_TEST_LOCPATH}/${ZEL_TEST_LOCALE}
  COMMENT "Compiling the ${ZEL_TEST_LOCALE} locale for the tests"
  VERBATIM)
add_custom_target(zel_test_locale ALL DEPENDS ${ZEL_TEST_LOCPATH}/${ZEL_TEST_LOCALE}/LC_NUMERIC)

set(ZEL_TEST_ENVIRONMENT LOCPATH=${ZEL_TEST_LOCPATH})
if(ZEL_SANITIZE MATCHES "address")
  list(APPEND ZEL_TEST_ENVIRONMENT LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/LeakSuppressions.txt)
endif()

# Fails, rather than letting the decimal-comma tests skip, when the locale the
# tests are given has no decimal comma.
add_test(NAME TestLocale.HasADecimalComma COMMAND locale -k decimal_point)
set_tests_properties(TestLocale.HasADecimalComma PROPERTIES
  ENVIRONMENT "${ZEL_TEST_ENVIRONMENT};LC_ALL=${ZEL_TEST_LOCALE}"
  PASS_REGULAR_EXPRESSION "decimal_point=\",\"")

# Gives the environment to the tests that gtest_discover_tests finds in the
# given programs. Its own PROPERTIES argument cannot carry a list, so the
# environment is set by a file ctest reads after the discovered tests.
function(zel_test_environment)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/zel_test_environment.cmake)
  file(WRITE ${script} "foreach(program ${ARGN})\n"
    "  if(DEFINED \${program}_TESTS)\n"
    "    set_tests_properties(\${\${program}_TESTS} PROPERTIES ENVIRONMENT [==[${ZEL_TEST_ENVIRONMENT}]==])\n"
    "  endif()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
