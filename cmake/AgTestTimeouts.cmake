# Time limits of every CTest test, in seconds, in this one place.
#
# A limit is at least five times the test's time on an idle machine and
# stays well above its time on two busy cores (a CI machine running one
# build beside the tests). Tests not listed below get the default. Fixture
# scripts (fixture_NAME) and fuzz replays (fuzz_NAME) are listed by their
# test names too.
set(AG_TEST_TIMEOUT_DEFAULT 1500)

set(AG_TEST_TIMEOUTS
  PLACEHOLDER 60
)

# ag_test_timeout(NAME OUT_VAR): the limit of test NAME.
function(ag_test_timeout name out)
  set(limit ${AG_TEST_TIMEOUT_DEFAULT})
  list(FIND AG_TEST_TIMEOUTS "${name}" at)
  if(at GREATER_EQUAL 0)
    math(EXPR at "${at} + 1")
    list(GET AG_TEST_TIMEOUTS ${at} limit)
  endif()
  set(${out} ${limit} PARENT_SCOPE)
endfunction()
