/*
 * Turns a test program's command line into the arguments for Qt Test, adding two options of its
 * own: --all-but runs the functions it does not name, and --rows K/N runs the K-th of N shares of
 * the chosen functions' data rows. The constructor sorts the arguments into options and functions,
 * completes the functions from the test's meta-object, and for --rows starts the same executable
 * again to list the data tags. A bad option or a failed listing prints to stderr and clears m_ok;
 * a choice that leaves nothing to run sets m_empty.
 */
#include "tests/support/TestFunctionChoice.h"

#include <QHash>
#include <QMetaMethod>
#include <QMetaObject>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace testgroup {

namespace {

// The options of Qt Test that take the next argument as their value: that
// argument is no function name.
bool TakesValue(const QByteArray& option)
{
    static const char* const options[] = {
        "-o",      "-maxwarnings",  "-eventdelay",   "-keydelay",    "-mousedelay", "-iterations",
        "-median", "-minimumvalue", "-minimumtotal", "-perfcounter", "-seed"};
    for (const char* o : options)
        if (option == o)
            return true;
    return false;
}

QByteArray OwnProgram()
{
    char path[4096];
    // readlink writes no terminator, so the length comes from its result; an error gives an empty
    // array, which DataTags takes as a failure.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? QByteArray(path, int(n)) : QByteArray();
}

// The data tags of each test function, as "PROGRAM TEST -datatags" prints
// them ("Class function tag" a line, "Class function" for one without rows).
// False when that run fails.
bool DataTags(const QMetaObject& test, const QByteArray& testName, QHash<QByteArray, QList<QByteArray>>* tags)
{
    const QByteArray program = OwnProgram();
    int pipeEnds[2];
    if (program.isEmpty() || ::pipe(pipeEnds) != 0)
        return false;
    // The child gets no --rows among its arguments, so its run does not list tags in turn.
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::dup2(pipeEnds[1], 1);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        // A folder's executable takes the test's name first; a test's own
        // program takes none.
        const QByteArray own = program.mid(program.lastIndexOf('/') + 1);
        // A copy of its own, because execv wants writable char pointers.
        QByteArray name = testName;
        char datatags[] = "-datatags";
        char* args[] = {const_cast<char*>(program.constData()), name.data(), datatags, nullptr};
        if (own == testName)
            args[1] = datatags, args[2] = nullptr;
        ::execv(program.constData(), args);
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    QByteArray out;
    char buffer[65536];
    // The pipe is drained before waitpid: a child with more output than the pipe holds would block
    // in its write and never exit. A read broken off by a signal is tried again.
    for (;;) {
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0)
            out.append(buffer, int(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    // A failed execv ends the child with 127 and is caught here too, so partial output is never
    // taken for the full list.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    // The space keeps a class Disk from matching the lines of a class DiskImage.
    const QByteArray prefix = QByteArray(test.className()) + ' ';
    for (const QByteArray& line : out.split('\n')) {
        if (!line.startsWith(prefix))
            continue;
        const QByteArray rest = line.mid(prefix.size());
        // Only the first space splits, as a tag may hold spaces itself: "Reads small file" gives
        // the function Reads and the tag "small file".
        const int space = rest.indexOf(' ');
        const QByteArray function = space < 0 ? rest : rest.left(space);
        // This makes an entry even for a function without rows; the constructor tells such a
        // function (empty list) from an unknown one (no entry).
        QList<QByteArray>& rows = (*tags)[function];
        if (space >= 0 && !rows.contains(rest.mid(space + 1)))
            rows.append(rest.mid(space + 1)); // (a tag used twice runs both rows: it is taken once)
    }
    return true;
}

} // namespace

// Picks what Qt Test runs as test functions: private slots without parameters that return void,
// less the data functions and the four set-up and clean-up slots.
QList<QByteArray> TestFunctionsOf(const QMetaObject& test)
{
    QList<QByteArray> names;
    for (int i = 0; i < test.methodCount(); ++i) {
        const QMetaMethod m = test.method(i);
        const QByteArray name = m.name();
        if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Private || m.parameterCount() != 0
            || m.returnType() != QMetaType::Void || name.isEmpty() || name.endsWith("_data") || name == "initTestCase"
            || name == "cleanupTestCase" || name == "init" || name == "cleanup")
            continue;
        names.append(name);
    }
    return names;
}

FunctionChoice::FunctionChoice(const QMetaObject& test, int argc, char** argv)
{
    QList<QByteArray> options; // everything but the functions, in order
    QList<QByteArray> functions;
    bool allBut = false;
    QList<QByteArray> elsewhere;
    int share = 0, shares = 0;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        // Checked before the branches below, which step to the next argument without looking
        // whether there is one.
        if ((arg == "--all-but" || arg == "--rows") && i + 1 >= argc) {
            std::fprintf(stderr, "%s: %s needs a value\n", argv[0], arg.constData());
            m_ok = false;
        } else if (arg == "--all-but") {
            allBut = true;
            elsewhere += QByteArray(argv[++i]).split(',');
        } else if (arg == "--rows") {
            const QList<QByteArray> kn = QByteArray(argv[++i]).split('/');
            // A missing or non-numeric part becomes 0, so "2/x" fails the range check as 2 > 0.
            share = kn.value(0).toInt();
            shares = kn.value(1).toInt();
            if (kn.size() != 2 || share < 1 || share > shares) {
                std::fprintf(stderr, "%s: --rows takes K/N, 1 <= K <= N\n", argv[0]);
                m_ok = false;
            }
        } else if (arg.startsWith('-')) {
            // The value has to travel with its option; otherwise "-seed 5" would leave 5 among the
            // functions.
            options.append(arg);
            if (TakesValue(arg) && i + 1 < argc)
                options.append(argv[++i]);
        } else {
            functions.append(arg);
        }
    }
    const QList<QByteArray> all = TestFunctionsOf(test);
    if (allBut) {
        for (const QByteArray& name : elsewhere) {
            // A misspelt name is an error, since ignoring it would run the function meant to be
            // left out.
            if (!name.isEmpty() && !all.contains(name)) {
                std::fprintf(stderr, "%s: --all-but names %s, which is no test function of %s\n", argv[0],
                             name.constData(), test.className());
                m_ok = false;
            }
        }
        // A function also named on its own stays chosen even when --all-but lists it.
        for (const QByteArray& name : all)
            if (!elsewhere.contains(name) && !functions.contains(name))
                functions.append(name);
    }
    if (shares > 0 && m_ok) {
        if (functions.isEmpty()) {
            std::fprintf(stderr, "%s: --rows needs the functions whose rows it shares\n", argv[0]);
            m_ok = false;
        }
        QHash<QByteArray, QList<QByteArray>> tags;
        // DataTags compares this with the executable's file name to decide whether the test's name
        // must be passed on.
        const QByteArray testName = QByteArray(argv[0]).mid(QByteArray(argv[0]).lastIndexOf('/') + 1);
        if (m_ok && !DataTags(test, testName, &tags)) {
            std::fprintf(stderr, "%s: the data tags could not be listed\n", argv[0]);
            m_ok = false;
        }
        QList<QByteArray> rows;
        for (const QByteArray& function : functions) {
            if (function.contains(':') || !tags.contains(function)) {
                std::fprintf(stderr, "%s: --rows takes whole test functions, not %s\n", argv[0], function.constData());
                m_ok = false;
                continue;
            }
            const QList<QByteArray>& list = tags[function];
            // A function without rows cannot be divided, so the first share alone runs it.
            if (list.isEmpty() && share == 1)
                rows.append(function);
            // Rows are dealt out in turn: with 7 rows and N = 3, share 1 takes indexes 0, 3 and 6,
            // share 2 takes 1 and 4, share 3 takes 2 and 5. Each row falls to exactly one share,
            // provided all shares see the same tag order.
            for (int j = share - 1; j < list.size(); j += shares)
                rows.append(function + ':' + list[j]);
        }
        functions = rows;
        // Qt Test runs every function when none is named, so an empty share has to be flagged and
        // not just passed on as an empty list.
        m_empty = functions.isEmpty();
    } else if (allBut) {
        m_empty = functions.isEmpty();
    }
    m_args.append(argv[0]);
    if (allBut || shares > 0) {
        m_args += options;
        m_args += functions;
    } else {
        // Without the options every argument stays as it was, in its place.
        for (int i = 1; i < argc; ++i)
            m_args.append(argv[i]);
    }
    // The pointers lead into the arrays of m_args, so they are taken after the last append, and
    // m_args must not change while they are in use.
    for (QByteArray& a : m_args)
        m_pointers.push_back(a.data());
    // Ends the array with a null pointer, as argv itself ends.
    m_pointers.push_back(nullptr);
}

} // namespace testgroup
