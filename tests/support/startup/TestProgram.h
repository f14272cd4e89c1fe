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

// Registers `run` under the file it is written in. The name is unique in its compiled file,
// which may hold several test files (a unity build).
#define TESTPROGRAM_JOIN2(a, b) a##b
#define TESTPROGRAM_JOIN(a, b) TESTPROGRAM_JOIN2(a, b)
#define TESTPROGRAM_ADD(run)                                                                       \
    namespace {                                                                                    \
    [[maybe_unused]] const int TESTPROGRAM_JOIN(testObjectAdded,                                   \
                                                __COUNTER__) = testprogram::add(__FILE__, run);    \
    }

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                        \
    TESTPROGRAM_ADD([](int argc, char* argv[]) -> int {                                            \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                    \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        __VA_ARGS__                                                                                \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    })
