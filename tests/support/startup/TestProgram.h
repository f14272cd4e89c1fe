#pragma once

// The test files of one folder are linked into one program, which the build links again under
// each file's test name. Each file's QTEST_MAIN registers its test class under the file's name
// instead of defining main(); the program runs the class of the name it was started as.
// Included ahead of every test file.

#include <QtTest/qtest.h>

namespace testprogram {

using Runner = int (*)(int argc, char* argv[]);

// Registers the test class of the file `file` (its __FILE__).
int add(const char* file, Runner run);

} // namespace testprogram

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                        \
    namespace {                                                                                    \
    int runTestObject(int argc, char* argv[]) {                                                    \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                    \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        __VA_ARGS__                                                                                \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    [[maybe_unused]] const int testObjectAdded = testprogram::add(__FILE__, runTestObject);        \
    }
