#pragma once
// The test programs of one folder are built into one executable (see
// ag_add_qtest): each test source is compiled as before, but its
// QTEST_MAIN, QTEST_GUILESS_MAIN or QTEST_APPLESS_MAIN adds an entry named
// after the source file instead of defining main(). TestGroupMain.cpp runs
// the entry that its first argument names, with the same application object,
// attributes, initMain() and source path that Qt Test's own main() gives. The
// entry takes the options of TestFunctionChoice.h out of its arguments first.
#include "tests/support/TestFunctionChoice.h"
#include "tests/support/TestGroupRegistry.h"

#include <QtTest>

#include <cstdio>

#define AG_TEST_GROUP_JOIN2(a, b) a##b
#define AG_TEST_GROUP_JOIN(a, b) AG_TEST_GROUP_JOIN2(a, b)
#define AG_TEST_GROUP_ENTRY(TestObject, body)                                                                          \
    namespace {                                                                                                        \
    const bool AG_TEST_GROUP_JOIN(ag_test_group_entry_,                                                                \
                                  __COUNTER__) = ::testgroup::AddEntry(__FILE__, [](int argc, char** argv) -> int {    \
        ::testgroup::FunctionChoice choice(TestObject::staticMetaObject, argc, argv);                                  \
        if (!choice.ok())                                                                                              \
            return 1;                                                                                                  \
        if (choice.empty()) {                                                                                          \
            std::fprintf(stdout, "%s: no test function is left to this run\n", argv[0]);                               \
            return 0;                                                                                                  \
        }                                                                                                              \
        argc = choice.argc();                                                                                          \
        argv = choice.argv();                                                                                          \
        body                                                                                                           \
    });                                                                                                                \
    }

#undef QTEST_MAIN
#undef QTEST_GUILESS_MAIN
#undef QTEST_APPLESS_MAIN

#define QTEST_MAIN(TestObject) AG_TEST_GROUP_ENTRY(TestObject, QTEST_MAIN_IMPL(TestObject))

#define QTEST_GUILESS_MAIN(TestObject)                                                                                 \
    AG_TEST_GROUP_ENTRY(TestObject, TESTLIB_SELFCOVERAGE_START(#TestObject)                                            \
                                            QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)                        \
                                        < TestObject > ();                                                             \
                        QCoreApplication app(argc, argv); app.setAttribute(Qt::AA_Use96Dpi, true); TestObject tc;      \
                        QTEST_SET_MAIN_SOURCE_PATH return QTest::qExec(&tc, argc, argv);)

#define QTEST_APPLESS_MAIN(TestObject)                                                                                 \
    AG_TEST_GROUP_ENTRY(TestObject, TESTLIB_SELFCOVERAGE_START(TestObject) TestObject tc;                              \
                        QTEST_SET_MAIN_SOURCE_PATH return QTest::qExec(&tc, argc, argv);)
