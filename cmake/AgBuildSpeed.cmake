# What keeps the test build (scripts/test, CI) short: each choice here
# changes how long the compiler and linker work, never what is tested.
#
# AG_DEBUG_INFO       lines (-g1: line tables, enough for symbolized sanitizer
#                     stacks; the default of the sanitizer build) or full (-g).
# AG_SANITIZE_LEVEL   the optimisation of every library in the sanitizer build
#                     (-O1, after the build type's -O2): with ASan's and UBSan's
#                     checks, -O2 takes about half as long again to compile as
#                     -O1 (one batch of the NTFS reader: 60 s against 38 s; the
#                     libraries' objects a third less in all), and the tests
#                     run about 3 % longer at -O1.
# AG_LIGHT_TEST_CODE  the test programs' own sources (ag_add_qtest) are not
#                     optimised (AG_TEST_CODE_LEVEL, -O0) and make their
#                     sanitizer checks through calls instead of inline code:
#                     the same checks, compiled in less than half the time
#                     (-O0 takes 38 % less than -O1 for a folder's tests, whose
#                     own run time is small beside the libraries they call).
#                     They also leave out the four UndefinedBehaviorSanitizer
#                     checks that cost most to compile (null, alignment, vptr
#                     and pointer-overflow: a third of a test batch's compile
#                     time, 33 s against 21 s for the saving tests' first
#                     batch); AddressSanitizer still checks every access of
#                     theirs, and the libraries under test keep every check.
#                     The libraries under test keep the build type's flags.
# AG_LIGHT_UI_CODE    the UI libraries (those that name Qt5::Widgets) are
#                     optimised at -O1 and make their sanitizer checks through
#                     calls too: their run time is Qt's. They leave out three
#                     of the four costly UBSan checks (null, alignment and
#                     pointer-overflow: 29 % of a UI batch's compile time,
#                     20.8 s against 14.7 s for the result page's first
#                     batch): they read no disk bytes, and a null access of
#                     theirs still stops the test under AddressSanitizer. They
#                     keep vptr, which checks their many casts between widget
#                     classes. Engine libraries keep the build type's
#                     optimisation, the inline checks and every UBSan check.
# AG_LINKER           auto: lld, else gold, else the compiler's default.
# AG_PCH              the Qt and standard headers are precompiled once for the
#                     UI libraries and once for the test programs, and shared
#                     by every target of the kind (ag_use_pch).
# AG_UNITY            each target's sources are compiled sixteen at a time
#                     (AG_UNITY_BATCH), as one file (a unity build): the
#                     headers they share are read and their templates made
#                     once per batch. Sixteen rather than eight: the libraries
#                     compile in a tenth less time (the UI libraries, which
#                     load the precompiled Qt headers per batch, in a fifth
#                     less). A file's own helpers therefore have names no
#                     other file of its folder uses; a file that cannot share
#                     (generated tables, sources that must not see Qt's
#                     keyword macros) sets SKIP_UNITY_BUILD_INCLUSION.

set(ag_debug_default full)
if(AG_SANITIZE)
  set(ag_debug_default lines)
endif()
set(AG_DEBUG_INFO "${ag_debug_default}" CACHE STRING "Debug information: full (-g) or lines (-g1)")
set_property(CACHE AG_DEBUG_INFO PROPERTY STRINGS full lines)
if(AG_DEBUG_INFO STREQUAL "lines")
  # After the build type's -g, so this level wins.
  add_compile_options("$<$<CONFIG:RelWithDebInfo,Debug>:-g1>")
elseif(NOT AG_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "AG_DEBUG_INFO is full or lines, not ${AG_DEBUG_INFO}")
endif()

set(ag_sanitize_level_default "")
if(AG_SANITIZE)
  set(ag_sanitize_level_default -O1)
endif()
set(AG_SANITIZE_LEVEL "${ag_sanitize_level_default}" CACHE STRING "Optimisation of the libraries in the sanitizer build")
if(AG_SANITIZE AND AG_SANITIZE_LEVEL)
  # After the build type's level, before the UI libraries' and the tests'
  # own (target options come later on the command line and win).
  add_compile_options("$<$<CONFIG:RelWithDebInfo,Release>:${AG_SANITIZE_LEVEL}>")
endif()

option(AG_LIGHT_TEST_CODE "Test programs' own sources unoptimised, with out-of-line sanitizer checks" ${AG_SANITIZE})
option(AG_LIGHT_UI_CODE "UI libraries with out-of-line sanitizer checks" ${AG_SANITIZE})
set(ag_asan_calls "")
if(AG_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(ag_asan_calls --param=asan-instrumentation-with-call-threshold=0)
endif()
set(AG_TEST_CODE_LEVEL -O0 CACHE STRING "Optimisation of the test programs' own sources (AG_LIGHT_TEST_CODE)")
set(AG_TEST_CODE_OPTIONS "")
if(AG_LIGHT_TEST_CODE)
  set(ag_light_ubsan "")
  if(AG_SANITIZE)
    set(ag_light_ubsan -fno-sanitize=null,alignment,vptr,pointer-overflow)
  endif()
  set(AG_TEST_CODE_OPTIONS ${AG_TEST_CODE_LEVEL} ${ag_asan_calls} ${ag_light_ubsan})
endif()
set(AG_UI_CODE_OPTIONS "")
if(AG_LIGHT_UI_CODE)
  set(ag_ui_ubsan "")
  if(AG_SANITIZE)
    set(ag_ui_ubsan -fno-sanitize=null,alignment,pointer-overflow)
  endif()
  set(AG_UI_CODE_OPTIONS -O1 ${ag_asan_calls} ${ag_ui_ubsan})
endif()

# Linking: lld when the compiler can use it (much faster than ld.bfd on the
# two hundred test programs), else gold, else the default.
include(CheckLinkerFlag)
set(AG_LINKER "auto" CACHE STRING "Linker: auto (lld, then gold), lld, gold or default")
set(ag_linker_flag "")
if(AG_LINKER STREQUAL "auto")
  check_linker_flag(CXX -fuse-ld=lld AG_HAVE_LLD)
  if(AG_HAVE_LLD)
    set(ag_linker_flag -fuse-ld=lld)
  else()
    check_linker_flag(CXX -fuse-ld=gold AG_HAVE_GOLD)
    if(AG_HAVE_GOLD)
      set(ag_linker_flag -fuse-ld=gold)
    endif()
  endif()
elseif(AG_LINKER STREQUAL "lld" OR AG_LINKER STREQUAL "gold")
  set(ag_linker_flag -fuse-ld=${AG_LINKER})
endif()
if(ag_linker_flag AND NOT AG_FUZZ)
  add_link_options(${ag_linker_flag})
endif()

option(AG_UNITY "Compile each target's sources in batches (unity build)" ON)
set(AG_UNITY_BATCH 16 CACHE STRING "Sources compiled together in one unity batch")
set(CMAKE_UNITY_BUILD ${AG_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${AG_UNITY_BATCH})
if(AG_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # A class of a source holding a member of that source's own unnamed-namespace
  # type is fine in the source itself; GCC warns once the source is one of a
  # batch.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endif()

option(AG_PCH "Precompiled Qt and standard headers for the UI libraries and the tests" ON)

# One precompiled file serves every target of its kind, so it holds only
# headers that do not depend on macros that differ between targets (QtTest's
# do: QT_WIDGETS_LIB, QT_NETWORK_LIB). Engine libraries have none: most of
# their time is code generation, and Qt's keyword macros (slots, signals,
# emit) must not reach engine sources that do not include Qt.
set(AG_PCH_HEADERS
  <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>
  <algorithm> <array> <atomic> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <functional> <limits> <map> <memory> <mutex> <set> <string> <utility> <vector>)

if(AG_PCH)
  # ccache caches the precompiled headers and the objects built with them
  # when it may ignore their defines, times and file dates.
  if(CCACHE_PROGRAM)
    set(ag_launcher env "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" "${CCACHE_PROGRAM}")
    set(CMAKE_C_COMPILER_LAUNCHER ${ag_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ag_launcher})
  endif()
  set(ag_pch_source "${CMAKE_BINARY_DIR}/ag_pch.cpp")
  file(CONFIGURE OUTPUT "${ag_pch_source}" CONTENT "// The precompiled headers' own target.\n")
  set(ag_pch_pools ag_pch_widgets)
  add_library(ag_pch_widgets OBJECT "${ag_pch_source}")
  target_link_libraries(ag_pch_widgets PRIVATE Qt5::Widgets)
  target_compile_options(ag_pch_widgets PRIVATE ${AG_UI_CODE_OPTIONS})
  if(AG_BUILD_TESTS)
    list(APPEND ag_pch_pools ag_pch_tests)
    add_library(ag_pch_tests OBJECT "${ag_pch_source}")
    target_link_libraries(ag_pch_tests PRIVATE Qt5::Widgets)
    target_compile_options(ag_pch_tests PRIVATE ${AG_TEST_CODE_OPTIONS})
  endif()
  # CMake adds -Winvalid-pch: a precompiled header that does not fit a target
  # is a warning, not a silently slower build.
  foreach(pool IN LISTS ag_pch_pools)
    target_precompile_headers(${pool} PRIVATE ${AG_PCH_HEADERS})
    set_target_properties(${pool} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endforeach()
endif()

# ag_use_pch(TARGET KIND): TARGET's C++ sources start with the precompiled
# headers of KIND: widgets (UI libraries, compiled with AG_UI_CODE_OPTIONS) or tests (test programs, compiled
# with AG_TEST_CODE_OPTIONS). MOC_INCLUDED: the target's own moc output is
# included by its sources, so the generated mocs_compilation.cpp is empty and
# loading the headers there would only cost time.
function(ag_use_pch target kind)
  cmake_parse_arguments(ARG "MOC_INCLUDED" "" "" ${ARGN})
  if(AG_PCH AND TARGET ag_pch_${kind})
    target_precompile_headers(${target} REUSE_FROM ag_pch_${kind})
    if(ARG_MOC_INCLUDED)
      set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endif()
endfunction()
