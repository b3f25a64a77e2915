# Helpers shared by every folder of the build.

# Images made by others (each with a README): beside the repository unless
# told otherwise, e.g. for a work tree that lies elsewhere.
set(AG_TESTDATA_DIR "${CMAKE_SOURCE_DIR}/../shared/testdata" CACHE PATH "Folder of the shared test images")

include(AgTestTimeouts)

# AddressSanitizer options of the tests that check for leaks. The runtime of
# GCC 12 takes a thread's dynamic TLS block for an old-glibc one whenever the
# block happens to start 16 bytes past a page boundary, and then reads two
# words before it as the block's bounds; the leak check at exit, which scans
# every thread's TLS, then crashes ("Tracer caught signal 11") after all test
# functions passed, in about one run in twenty-five. intercept_tls_get_addr=0
# leaves the interception out: the check still scans static TLS, stacks,
# registers and globals (it could only report more, never less).
set(AG_ASAN_TEST_OPTIONS "detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:intercept_tls_get_addr=0")

# ThreadSanitizer options of every test and build-time tool (AG_TSAN): the
# suppressions of reports that are not races of ours, with a reason each.
# AG_TSAN_LOG_DIR, when set, writes each test's reports to NAME.PID there
# instead of to the test's output (tests/tools/tsan-summary.py sorts them).
set(AG_TSAN_LOG_DIR "" CACHE PATH "Folder for the ThreadSanitizer reports of each test (AG_TSAN)")
set(AG_TSAN_OPTIONS "suppressions=${CMAKE_SOURCE_DIR}/tests/tsan.supp history_size=4 second_deadlock_stack=1")

# ag_tsan_env(OUT NAME): the entries of a test's environment for the thread
# checker (TSAN_OPTIONS and Qt Test's watchdog), or nothing without AG_TSAN.
function(ag_tsan_env out name)
  set(value "")
  if(AG_TSAN)
    set(options "${AG_TSAN_OPTIONS}")
    if(AG_TSAN_LOG_DIR)
      string(APPEND options " log_path=${AG_TSAN_LOG_DIR}/${name}")
    endif()
    # Qt Test's own watchdog ends a test function after five minutes, which a
    # long function under the checker on a busy machine can pass: the test's
    # CTest time limit decides instead.
    set(value "TSAN_OPTIONS=${options}" "QTEST_FUNCTION_TIMEOUT=3600000")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# ag_tsan_link_executables(DIR): links OBJECT library ag_tsan_qt into every
# executable defined in DIR and below (AG_TSAN), but for the build's host
# tools built without sanitizers (target property AG_HOST_TOOL).
function(ag_tsan_link_executables dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(host ${target} AG_HOST_TOOL)
    if(type STREQUAL "EXECUTABLE" AND NOT host)
      target_link_libraries(${target} PRIVATE ag_tsan_qt)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    ag_tsan_link_executables("${subdir}")
  endforeach()
endfunction()

# ag_add_library(NAME SOURCES ... [LIBS ...])
# One library per folder, static or (AG_SHARED_LIBS) shared. Engine
# libraries link QtCore only; UI libraries name Qt5::Widgets in LIBS.
function(ag_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(AG_SHARED_LIBS)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC Qt5::Core ${ARG_LIBS})
  # UI libraries share the precompiled Qt headers; engine libraries gain
  # little from them (most of their time is code generation).
  # Each source includes the moc output of its own header (moc_NAME.cpp), so
  # that it is compiled in the source's unity batch, not once more on its own.
  if("Qt5::Widgets" IN_LIST ARG_LIBS)
    target_compile_options(${name} PRIVATE ${AG_UI_CODE_OPTIONS})
    ag_use_pch(${name} widgets MOC_INCLUDED)
  endif()
endfunction()

# ag_add_module(NAME SOURCES ... [LIBS ...])
# A module libag_NAME.so that a program opens when it first needs it
# (platform/Modules.h), built into AG_MODULE_DIR, the modules folder beside
# the programs. LIBS are shared libraries from outside the project (Qt, the
# large library the module is for): a module links none of the project's own
# libraries, so no code or global is in a process twice. Only the entry
# points marked AG_MODULE_EXPORT are visible.
function(ag_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  foreach(lib IN LISTS ARG_LIBS)
    if(TARGET ${lib})
      get_target_property(imported ${lib} IMPORTED)
      if(NOT imported)
        message(FATAL_ERROR "module ${name} links ${lib}, a library of the project")
      endif()
    endif()
  endforeach()
  add_library(ag_${name} MODULE ${ARG_SOURCES})
  target_include_directories(ag_${name} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(ag_${name} PRIVATE Qt5::Core ${ARG_LIBS})
  set_target_properties(ag_${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY "${AG_MODULE_DIR}"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# ag_use_module(TARGET NAME): TARGET opens module NAME, so building TARGET
# (or anything linking it) builds the module too.
function(ag_use_module target name)
  add_dependencies(${target} ag_${name})
endfunction()

# ag_add_qtest(NAME SOURCES ... [LIBS ...] [LABELS ...] [FIXTURES ...] [FUNCTIONS ...]
#              [SHARES SUFFIX:F[,G...][:K/N] ...] [STANDALONE])
# A Qt Test program run by CTest. Widgets run offscreen; settings and
# temporary files go to a private folder below the build tree. Its time
# limit comes from cmake/AgTestTimeouts.cmake. With FUNCTIONS, CTest runs one
# test per test function, NAME_FUNCTION, side by side, each with its own
# folder and time limit.
#
# SHARES runs a long test as several CTest tests that run side by side, each
# with the test's fixtures, its own folder and time limit: NAME_SUFFIX runs
# the test functions F, G ... (with :K/N their rows K, K + N, K + 2N ...;
# the shares of a function's rows name the same N and each K from 1 to N),
# and NAME runs every function that no share names, a function added later
# among them. A share naming a function that is not there fails, as does
# NAME when a function is named that the test lacks (tests/support/
# TestFunctionChoice.h). The shares and NAME start before shorter tests.
# Only a folder's executable takes them: a STANDALONE test (or every test
# without AG_TEST_GROUPS) runs whole as NAME.
#
# With AG_TEST_GROUPS the programs of one folder are one executable,
# tests_FOLDER, compiled as a unity build: CTest runs "tests_FOLDER NAME", which
# runs the test of NAME.cpp as its own program would (tests/support/
# TestGroupMain.cpp). Each test source keeps its code in a namespace named
# after it, so that the sources of a folder compile together. STANDALONE
# keeps a program of its own (a source built twice with other definitions).
option(AG_TEST_GROUPS "One unity-built test executable per folder" ON)
# A folder's tests are mostly one batch: each batch loads the precompiled
# headers and makes Qt Test's templates again (a third less time than
# batches of eight for the folders of more than eight tests).
set(AG_TEST_GROUP_BATCH 32 CACHE STRING "Test sources compiled together in one unity batch")

function(ag_add_qtest name)
  cmake_parse_arguments(ARG "STANDALONE" "TIMEOUT" "SOURCES;LIBS;LABELS;FIXTURES;FUNCTIONS;SHARES" ${ARGN})
  if(AG_TEST_GROUPS AND NOT ARG_STANDALONE)
    list(GET ARG_SOURCES 0 first)
    get_filename_component(first_name "${first}" NAME_WE)
    if(NOT first_name STREQUAL name)
      message(FATAL_ERROR "${name}: the first source of a grouped test is ${name}.cpp (or give STANDALONE)")
    endif()
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    set(target tests_${folder})
    if(NOT TARGET ${target})
      add_executable(${target})
      set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin"
        UNITY_BUILD ON
        UNITY_BUILD_BATCH_SIZE ${AG_TEST_GROUP_BATCH}
        UNITY_BUILD_CODE_BEFORE_INCLUDE "#include \"tests/support/TestGroupEntry.h\"")
      # main() (tests/support/TestGroupMain.cpp) is compiled once for all folders.
      target_link_libraries(${target} PRIVATE ag_test_group_main Qt5::Test ag_test_support)
      # A test class (in its file's namespace) holding members of the file's
      # own unnamed-namespace types is used by that file alone; GCC warns of it
      # once the file is not the compiled source itself.
      target_compile_options(${target} PRIVATE ${AG_TEST_CODE_OPTIONS} -Wno-subobject-linkage)
      ag_use_pch(${target} tests MOC_INCLUDED)
    endif()
    target_sources(${target} PRIVATE ${ARG_SOURCES})
    if(ARG_LIBS)
      target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    endif()
    set_property(GLOBAL PROPERTY AG_TEST_TARGET_${name} ${target})
    set(run ${target} ${name})
  else()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin")
    target_link_libraries(${name} PRIVATE Qt5::Test ag_test_support ${ARG_LIBS})
    target_compile_options(${name} PRIVATE ${AG_TEST_CODE_OPTIONS})
    ag_use_pch(${name} tests MOC_INCLUDED)
    set_property(GLOBAL PROPERTY AG_TEST_TARGET_${name} ${name})
    set(run ${name})
  endif()
  if(ARG_SHARES AND AG_TEST_GROUPS AND NOT ARG_STANDALONE)
    ag_qtest_shares(${name} "${run}" "${ARG_SHARES}" "${ARG_LABELS}" "${ARG_FIXTURES}")
  elseif(NOT ARG_FUNCTIONS)
    ag_qtest_run(${name} "${run}" "" "${ARG_LABELS}" "${ARG_FIXTURES}")
  endif()
  foreach(function IN LISTS ARG_FUNCTIONS)
    ag_qtest_run(${name}_${function} "${run}" ${function} "${ARG_LABELS}" "${ARG_FIXTURES}")
  endforeach()
  if(ARG_TIMEOUT)
    message(AUTHOR_WARNING "${name}: time limits are kept in cmake/AgTestTimeouts.cmake; TIMEOUT ${ARG_TIMEOUT} is ignored")
  endif()
endfunction()

# ag_test_dependencies(NAME TARGET ...): what the program of test NAME needs
# built before it runs (its own executable or its folder's).
function(ag_test_dependencies name)
  get_property(target GLOBAL PROPERTY AG_TEST_TARGET_${name})
  if(NOT target)
    message(FATAL_ERROR "ag_test_dependencies: no test ${name}")
  endif()
  add_dependencies(${target} ${ARGN})
endfunction()

# The CTest tests of a test run in SHARES (see ag_add_qtest), after checking
# that every row of a function split by rows has a share.
function(ag_qtest_shares name run shares labels fixtures)
  set(named "")
  set(whole "")
  set(split "")
  foreach(share IN LISTS shares)
    string(REPLACE ":" ";" fields "${share}")
    list(LENGTH fields count)
    if(count LESS 2 OR count GREATER 3)
      message(FATAL_ERROR "${name}: a share is SUFFIX:FUNCTION[,FUNCTION...][:K/N], not ${share}")
    endif()
    list(GET fields 0 suffix)
    list(GET fields 1 functions)
    string(REPLACE "," ";" functions "${functions}")
    set(arguments ${functions})
    if(count EQUAL 3)
      list(GET fields 2 rows)
      if(NOT rows MATCHES "^([1-9][0-9]*)/([1-9][0-9]*)$" OR CMAKE_MATCH_1 GREATER CMAKE_MATCH_2)
        message(FATAL_ERROR "${name}_${suffix}: its rows are K/N with 1 <= K <= N, not ${rows}")
      endif()
      list(APPEND arguments --rows ${rows})
      foreach(function IN LISTS functions)
        list(APPEND split ${function})
        list(APPEND rows_of_${function} ${rows})
      endforeach()
    else()
      list(APPEND whole ${functions})
    endif()
    list(APPEND named ${functions})
    ag_qtest_run(${name}_${suffix} "${run}" "${arguments}" "${labels}" "${fixtures}")
    ag_qtest_first(${name}_${suffix})
  endforeach()
  # A function runs whole in one share, or each of its N shares of rows once.
  list(REMOVE_DUPLICATES split)
  foreach(function IN LISTS whole split)
    list(FIND named ${function} first)
    list(FIND whole ${function} isWhole)
    set(again ${named})
    list(REMOVE_AT again ${first})
    if(isWhole GREATER_EQUAL 0 AND function IN_LIST again)
      message(FATAL_ERROR "${name}: ${function} is named by two shares")
    endif()
  endforeach()
  foreach(function IN LISTS split)
    set(rows ${rows_of_${function}})
    list(GET rows 0 first)
    string(REGEX REPLACE "^.*/" "" of "${first}")
    set(want "")
    foreach(k RANGE 1 ${of})
      list(APPEND want ${k}/${of})
    endforeach()
    list(SORT rows)
    list(SORT want)
    if(NOT rows STREQUAL want)
      message(FATAL_ERROR "${name}: the rows of ${function} are shared as ${rows}, not each of ${want} once")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES named)
  string(REPLACE ";" "," named "${named}")
  ag_qtest_run(${name} "${run}" "--all-but;${named}" "${labels}" "${fixtures}")
  ag_qtest_first(${name})
endfunction()

# A test that CTest starts before the others (and its fixtures before it):
# its cost is its time limit, where CTest knows no time of its own yet.
function(ag_qtest_first name)
  ag_test_timeout(${name} limit)
  set_tests_properties(${name} PROPERTIES COST ${limit})
endfunction()

# One CTest test of a Qt Test program: the whole or one test function. RUN is
# the command (the executable, and the test's name for a folder's executable).
function(ag_qtest_run name run function labels fixtures)
  add_test(NAME ${name} COMMAND ${run} ${function})
  set(home "${CMAKE_BINARY_DIR}/tests/home/${name}")
  file(MAKE_DIRECTORY "${home}")
  set(env
    "QT_QPA_PLATFORM=offscreen"
    "XDG_CONFIG_HOME=${home}/config"
    "XDG_RUNTIME_DIR=${home}/runtime"
    "HOME=${home}"
    "TMPDIR=${home}/tmp"
    "AG_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "AG_BINARY_DIR=${CMAKE_BINARY_DIR}"
    "AG_BIN_DIR=${AG_BIN_DIR}"
    "AG_FIXTURE_DIR=${CMAKE_BINARY_DIR}/fixtures"
    "AG_TESTDATA_DIR=${AG_TESTDATA_DIR}"
    "ASAN_OPTIONS=${AG_ASAN_TEST_OPTIONS}"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
  ag_test_timeout(${name} limit)
  # Qt Test's own watchdog ends a test function after five minutes, which a
  # long table of rows passes on two busy cores: the test's time limit
  # decides instead.
  math(EXPR watchdog "${limit} * 1000")
  list(APPEND env "QTEST_FUNCTION_TIMEOUT=${watchdog}")
  ag_tsan_env(tsan_env ${name})
  list(APPEND env ${tsan_env})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${limit})
  if(labels)
    set_tests_properties(${name} PROPERTIES LABELS "${labels}")
  endif()
  if(fixtures)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${fixtures}")
  endif()
endfunction()

# ag_add_ui_test(NAME SCRIPT [ARGS ...] [FIXTURES name ...])
# A script that drives a running program from outside over AT-SPI (the UI
# harness beside the repository), run as python3 SCRIPT ARGS, with a home of
# its own.
function(ag_add_ui_test name script)
  cmake_parse_arguments(ARG "" "" "ARGS;FIXTURES" ${ARGN})
  add_test(NAME ${name} COMMAND python3 "${script}" ${ARG_ARGS})
  set(home "${CMAKE_BINARY_DIR}/tests/home/${name}")
  file(MAKE_DIRECTORY "${home}/tmp")
  ag_test_timeout(${name} limit)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${limit} ENVIRONMENT "HOME=${home};TMPDIR=${home}/tmp")
  if(ARG_FIXTURES)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${ARG_FIXTURES}")
  endif()
endfunction()

# ag_add_fixture(NAME SCRIPT [ARGS ...])
# A fixture script that writes test images into ${CMAKE_BINARY_DIR}/fixtures.
# Scripts cache their output there and do nothing when it is up to date.
# Tests name it in FIXTURES.
function(ag_add_fixture name script)
  add_test(NAME fixture_${name}
           COMMAND "${script}" "${CMAKE_BINARY_DIR}/fixtures" ${ARGN})
  ag_test_timeout(fixture_${name} limit)
  ag_tsan_env(tsan_env fixture_${name})
  set_tests_properties(fixture_${name} PROPERTIES
    FIXTURES_SETUP ${name}
    TIMEOUT ${limit}
    ENVIRONMENT "AG_SOURCE_DIR=${CMAKE_SOURCE_DIR};AG_BINARY_DIR=${CMAKE_BINARY_DIR};AG_BIN_DIR=${AG_BIN_DIR};AG_TESTDATA_DIR=${AG_TESTDATA_DIR};AG_PROBE=${CMAKE_BINARY_DIR}/tests/bin/ambergleam-probe;${tsan_env}")
endfunction()

# ag_add_fuzzer(NAME SOURCES ... [LIBS ...] [CORPUS dir-or-file ...] [FIXTURE name]
#               [MAX_LEN bytes])
# A target that defines LLVMFuzzerTestOneInput. With AG_FUZZ and clang it is a
# libFuzzer binary; otherwise it links a small driver that replays the corpus
# and a fixed number of pseudo-random inputs, and runs as a CTest test.
# FIXTURE names the fixture script that writes the seeds of CORPUS. MAX_LEN
# caps the inputs of a campaign (longer seeds are cut to it); without it
# they run up to the longest seed. Every target is listed in
# fuzz/targets.tsv of the build folder (name, fixture, seeds, MAX_LEN) for
# fuzz/run-campaign.sh.
function(ag_add_fuzzer name)
  cmake_parse_arguments(ARG "" "FIXTURE;MAX_LEN" "SOURCES;LIBS;CORPUS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz/bin")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY AG_FUZZ_TARGETS "${name}")
  string(REPLACE ";" "," seeds "${ARG_CORPUS}")
  set_property(GLOBAL APPEND PROPERTY AG_FUZZ_MANIFEST "${name}\t${ARG_FIXTURE}\t${seeds}\t${ARG_MAX_LEN}")
  if(AG_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    # The harness is test code; the driver is built once for every target.
    target_compile_options(${name} PRIVATE ${AG_TEST_CODE_OPTIONS})
    if(NOT TARGET ag_fuzz_replay)
      add_library(ag_fuzz_replay OBJECT "${CMAKE_SOURCE_DIR}/fuzz/replay_driver.cpp")
      target_compile_options(ag_fuzz_replay PRIVATE ${AG_TEST_CODE_OPTIONS})
      set_target_properties(ag_fuzz_replay PROPERTIES AUTOMOC OFF)
    endif()
    target_link_libraries(${name} PRIVATE ag_fuzz_replay)
    set(corpus "")
    if(ARG_CORPUS)
      set(corpus "${ARG_CORPUS}")
    endif()
    add_test(NAME ${name} COMMAND ${name} ${corpus})
    ag_test_timeout(${name} limit)
    ag_tsan_env(tsan_env ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${limit} LABELS fuzz
      ENVIRONMENT "AG_FIXTURE_DIR=${CMAKE_BINARY_DIR}/fixtures;ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0;${tsan_env}")
    if(ARG_FIXTURE)
      set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${ARG_FIXTURE}")
    endif()
  endif()
endfunction()
