#pragma once
// Which test functions, and which of their rows, one run of a test program
// takes: a long test is run by CTest as several tests, each a share of it,
// side by side (see ag_add_qtest's SHARES). Two options, read and taken out
// before Qt Test sees the arguments:
//
//   --all-but F,G,...  every test function of the object but those named
//                      (a name that is no test function fails the run), so
//                      that a function added later runs here;
//   --rows K/N         of the functions named, the rows K, K + N, K + 2N ...
//                      (counting from 1, by their data tags); a function
//                      without rows runs where K is 1.
//
// With them, the other options keep their order, before the functions
// chosen (the value of a Qt Test option that takes one is no function
// name); without them every argument passes unchanged.
#include <QByteArray>
#include <QList>
#include <vector>

struct QMetaObject;

namespace testgroup {

// The test functions of a test class as Qt Test runs them, in its order.
QList<QByteArray> TestFunctionsOf(const QMetaObject& test);

class FunctionChoice {
public:
    // argv[0] is the test's name (its program's, or the folder's entry).
    FunctionChoice(const QMetaObject& test, int argc, char** argv);
    bool ok() const { return m_ok; }
    // The options chose no function at all (Qt Test would run every one).
    bool empty() const { return m_empty; }
    int argc() const { return int(m_pointers.size()) - 1; }
    char** argv() { return m_pointers.data(); }

private:
    QList<QByteArray> m_args;
    std::vector<char*> m_pointers;
    bool m_ok = true;
    bool m_empty = false;
};

} // namespace testgroup
