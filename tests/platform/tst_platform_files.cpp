// Settings store mapping and seeding, positioned file access, the private
// temporary folder, link-safe tree removal and modules opened on demand.
#include "platform/BlockIo.h"
#include "platform/Modules.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <memory>
#include <vector>

namespace tst_platform_files {

using namespace platform;

namespace {

using AgTest::ReadAll;

// i * 7 alone would repeat every 256 bytes; adding i / 256 shifts each block by one, so byte 0 is
// 0 and byte 256 is (1792 + 1) & 0xff = 1. The whole sequence repeats only after 65536 bytes, so a
// read from a slightly wrong offset gives different bytes.
QByteArray Pattern(int size)
{
    QByteArray b(size, 0);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 256) & 0xff);
    return b;
}

// Creates the parent folders as needed. The result of mkpath() is not checked because a missing
// folder makes the open fail. The QFile closes on return, so callers find the data in the file.
bool WriteFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

} // namespace

// Two places hold the state: m_work for sources, destinations and trees, and the configuration
// folder for the settings stores. Installer defaults and modules are looked for beside the test
// program, outside both, so the tests that put files there remove them again. The tests use
// separate file names and keys and do not build on each other's results; a slot with a "_data"
// partner runs once per row.
class TestPlatformFiles : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_work;
    // Root of the user's settings files, set once in initTestCase(); the expected paths of the
    // settings tests are built from it.
    QString m_config;

private slots:
    // Qt Test runs no test function when this one fails, so the others can rely on both folders
    // being known.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY(!m_config.isEmpty());
    }

    // --- settings -----------------------------------------------------------

    void registryKeyToIniPath_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("relative");
        // The hive, "Software" and the 32-bit view part are dropped, the remaining parts become
        // folders, and the last one gets ".ini". Machine and user keys therefore share one file,
        // and the rows that follow must all arrive at this path.
        const QString product = QStringLiteral("Veltran Data Recovery/Zudev Ororudod/Veltran Zudev Ororudod for Windows.ini");
        QTest::newRow("machine, 32-bit view")
            << "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\Veltran Zudev Ororudod for Windows" << product;
        QTest::newRow("machine")
            << "HKEY_LOCAL_MACHINE\\Software\\Veltran Data Recovery\\Zudev Ororudod\\Veltran Zudev Ororudod for Windows" << product;
        QTest::newRow("user, 32-bit view")
            << "HKEY_CURRENT_USER\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\Veltran Zudev Ororudod for Windows" << product;
        QTest::newRow("user, other case")
            << "HKEY_CURRENT_USER\\SOFTWARE\\Veltran Data Recovery\\Zudev Ororudod\\Veltran Zudev Ororudod for Windows" << product;
        QTest::newRow("short hive, forward slashes")
            << "HKCU/Software/Veltran Data Recovery/Zudev Ororudod/Veltran Zudev Ororudod for Windows" << product;
        QTest::newRow("no hive") << "Software\\Vendor\\App" << "Vendor/App.ini";
        // Empty parts between doubled separators and after the last one are dropped, so they make
        // neither empty folder names nor a file called just ".ini".
        QTest::newRow("doubled and trailing separators") << "HKEY_CURRENT_USER\\\\Software\\Vendor\\\\App\\" << "Vendor/App.ini";
        // Dot parts are removed, not resolved: "..", "..", "etc", ".", "passwd" leaves etc/passwd,
        // and the file stays below the configuration folder.
        QTest::newRow("dot parts cannot climb out") << "HKEY_CURRENT_USER\\Software\\..\\..\\etc\\.\\passwd" << "etc/passwd.ini";
        // With no part left to name the file, a fixed name takes its place.
        QTest::newRow("nothing after Software") << "HKEY_LOCAL_MACHINE\\Software" << "default.ini";
    }

    void registryKeyToIniPath()
    {
        QFETCH(QString, key);
        QFETCH(QString, relative);
        QCOMPARE(RegistryKeyToIniPath(key), m_config + QLatin1Char('/') + relative);
        // The same relative path serves under two roots: the user's folder, and "defaults" beside
        // the program, where the installer's values are looked up.
        QCOMPARE(InstallerDefaultsPath(key), QCoreApplication::applicationDirPath() + QStringLiteral("/defaults/") + relative);
    }

    void roundTripWithSubKeys()
    {
        const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\PlatformTest\\RoundTrip");
        // Removes what an earlier run may have left, so the values read below can only come from
        // this one.
        QFile::remove(RegistryKeyToIniPath(key));
        {
            auto s = OpenRegistryKey(key);
            s->setValue(QStringLiteral("Top"), 7);
            // QSettings separates groups with a slash, so the key has to go through SubKeyPath()
            // first: "Options\Recent" becomes the entry Recent in the group Options. The value has
            // non-ASCII letters to test the encoding as well.
            s->setValue(SubKeyPath(QStringLiteral("Options\\Recent")), QStringLiteral("Zürich ü"));
            QVERIFY(SyncSettings(*s));
        }
        QVERIFY(QFileInfo::exists(RegistryKeyToIniPath(key)));
        auto s = OpenRegistryKey(key);
        QCOMPARE(s->value(QStringLiteral("Top")).toInt(), 7);
        // "A\B" and "A/B" name the same group.
        QCOMPARE(s->value(QStringLiteral("Options/Recent")).toString(), QStringLiteral("Zürich ü"));
        s->beginGroup(QStringLiteral("Options"));
        QCOMPARE(s->value(QStringLiteral("Recent")).toString(), QStringLiteral("Zürich ü"));
        s->endGroup();
        // Looks at the bytes of the file, because QSettings objects in one process can share
        // cached data and would agree with each other even without a proper section on disk.
        QVERIFY(ReadAll(RegistryKeyToIniPath(key)).contains("[Options]"));
    }

    void userStoreKeepsQtLocation()
    {
        {
            auto s = OpenUserStore(QStringLiteral("PlatformTestOrg"), QStringLiteral("PlatformTestApp"));
            s->setValue(QStringLiteral("Window/Width"), 850);
            QVERIFY(SyncSettings(*s));
            // Checks the folder only; the file name below it is left to the store.
            QCOMPARE(QFileInfo(s->fileName()).absolutePath(), m_config + QStringLiteral("/PlatformTestOrg"));
        }
        auto s = OpenUserStore(QStringLiteral("PlatformTestOrg"), QStringLiteral("PlatformTestApp"));
        QCOMPARE(s->value(QStringLiteral("Window/Width")).toInt(), 850);
    }

    void installerDefaultsSeedMissingKeys()
    {
        const QString key = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\PlatformTest\\Seeded");
        const QString userPath = RegistryKeyToIniPath(key);
        const QString defaultsPath = InstallerDefaultsPath(key);
        // Written before the store is opened, because opening is what copies the defaults.
        // Language exists in both files, InstallPath and Interval only here. Keys under [General]
        // are read without a group name, which is how QSettings treats that section.
        QVERIFY(WriteFile(defaultsPath, "[General]\nLanguage=3\nInstallPath=/opt/x\n[Update]\nInterval=14\n"));
        QVERIFY(WriteFile(userPath, "[General]\nLanguage=9\n"));
        {
            auto s = OpenRegistryKey(key);
            QCOMPARE(s->value(QStringLiteral("Language")).toInt(), 9); // the user's value stays
            QCOMPARE(s->value(QStringLiteral("InstallPath")).toString(), QStringLiteral("/opt/x"));
            QCOMPARE(s->value(QStringLiteral("Update/Interval")).toInt(), 14);
        }
        // Seeded values are written to the user's file.
        const QByteArray user = ReadAll(userPath);
        QVERIFY(user.contains("Interval=14"));
        QVERIFY(user.contains("Language=9"));
        // This file lies beside the program and would outlive the test. Removing it also sets up
        // the next step, an open that finds no defaults.
        QVERIFY(QFile::remove(defaultsPath));
        // With no defaults file at all the store opens as it is.
        auto s = OpenRegistryKey(key);
        QCOMPARE(s->value(QStringLiteral("Language")).toInt(), 9);
    }

    void garbageFilesDoNotBreakTheStore_data()
    {
        QTest::addColumn<QByteArray>("userContent");
        QTest::addColumn<QByteArray>("defaultsContent");
        QByteArray binary(4096, 0);
        // 131 is odd, so any 256 bytes in a row contain all byte values, among them zero, line
        // ends, brackets, quotes and backslashes.
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 131 + 17) & 0xff);
        QTest::newRow("binary user file") << binary << QByteArray();
        // Each line breaks a different rule: a section without its bracket, an empty key, a line
        // without "=", an empty section name, a bad escape with an open quote, and a @Variant
        // value that stops without its closing parenthesis.
        QTest::newRow("broken lines") << QByteArray("[unclosed\n=novalue\nkey\n[]\n\\x=\"unterminated\nA=@Variant(\\0\\0\\0\\x7f\n")
                                      << QByteArray();
        QTest::newRow("binary defaults") << QByteArray("[General]\nKept=1\n") << binary;
    }

    void garbageFilesDoNotBreakTheStore()
    {
        QFETCH(QByteArray, userContent);
        QFETCH(QByteArray, defaultsContent);
        const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\PlatformTest\\Garbage");
        QVERIFY(WriteFile(RegistryKeyToIniPath(key), userContent));
        if (!defaultsContent.isEmpty())
            QVERIFY(WriteFile(InstallerDefaultsPath(key), defaultsContent));
        auto s = OpenRegistryKey(key);
        QVERIFY(s != nullptr);
        const QStringList keys = s->allKeys();
        for (const QString& k : keys)
            s->value(k); // every value can be read back without harm
        // Starts as true, so the false checked below must come from toInt() failing on "x", which
        // shows that the default was returned for the missing key.
        bool ok = true;
        s->value(QStringLiteral("Missing"), QStringLiteral("x")).toInt(&ok);
        QVERIFY(!ok);
        // Holds for the last row only, where the user's file is sound and the defaults are not:
        // broken defaults must not cost the user a value.
        if (userContent.startsWith("[General]"))
            QCOMPARE(s->value(QStringLiteral("Kept")).toInt(), 1);
        // All rows use the same key, so a defaults file left behind would be picked up by the next
        // open of it.
        QFile::remove(InstallerDefaultsPath(key));
    }

    void syncReportsUnwritableStore()
    {
        // Folders cannot be created under /proc even by root, so the write fails whoever runs the
        // test; an ordinary protected folder would let root through.
        QSettings s(QStringLiteral("/proc/nonexistent-folder/store.ini"), QSettings::IniFormat);
        // Gives the sync something to write; without a pending change it would have no reason to
        // fail.
        s.setValue(QStringLiteral("A"), 1);
        QVERIFY(!SyncSettings(s));
    }

    // --- read-only sources --------------------------------------------------

    void readAt_data()
    {
        // The source has 10000 bytes. 4096 + 5904 ends exactly there, a read at 9990 gets the last
        // 10 of 512 bytes, and from 10000 on the count is 0, which means the end and not an error.
        QTest::addColumn<qulonglong>("offset");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("expected");
        QTest::newRow("first sector") << 0ULL << 512 << 512;
        QTest::newRow("unaligned middle") << 4093ULL << 1000 << 1000;
        QTest::newRow("up to the end") << 4096ULL << 5904 << 5904;
        QTest::newRow("across the end") << 9990ULL << 512 << 10;
        QTest::newRow("at the end") << 10000ULL << 16 << 0;
        QTest::newRow("past the end") << 1000000ULL << 16 << 0;
        QTest::newRow("nothing asked") << 100ULL << 0 << 0;
    }

    void readAt()
    {
        QFETCH(qulonglong, offset);
        QFETCH(int, length);
        QFETCH(int, expected);
        const QByteArray content = Pattern(10000);
        const QString path = m_work.filePath(QStringLiteral("source.bin"));
        QVERIFY(WriteFile(path, content));
        ReadOnlyFile f(path);
        QVERIFY2(f.IsOpen(), qPrintable(f.ErrorString()));
        QCOMPARE(f.Size(), uint64_t(10000));
        QCOMPARE(f.LogicalSectorSize(), 512u);
        QVERIFY(!f.IsBlockDevice());
        // Eight bytes longer than the request and filled with a marker, so a write past the end
        // shows. For "across the end" the buffer has 520 bytes, of which 10 change and 510 must
        // still be 0xAA.
        QByteArray buf(length + 8, char(0xAA));
        QCOMPARE(f.ReadAt(offset, buf.data(), size_t(length)), int64_t(expected));
        if (expected > 0)
            QCOMPARE(buf.left(expected), content.mid(int(offset), expected));
        QCOMPARE(buf.mid(expected), QByteArray(length + 8 - expected, char(0xAA))); // nothing written beyond
        // Unlike ReadAt(), this accepts only a full read. Zero bytes asked and zero read counts as
        // full, so "nothing asked" succeeds while "at the end" fails.
        QCOMPARE(f.ReadExactAt(offset, buf.data(), size_t(length)), expected == length);
        if (expected != length)
            QVERIFY(!f.ErrorString().isEmpty());
    }

    // Only a regular file or a block device is a source. A FIFO is refused
    // at once (its open would wait for a writer for ever), and so are a
    // character device, a socket and a folder, each with a message that
    // says what it is; the QFile opener of the image readers does the same.
    void sourceKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("words"); // in the message; empty: opens
        QTest::newRow("regular file") << "file" << QString();
        QTest::newRow("FIFO") << "fifo" << "a pipe (FIFO)";
        QTest::newRow("character device") << "/dev/null" << "a character device";
        QTest::newRow("socket") << "socket" << "a socket";
        QTest::newRow("folder") << "folder" << "a folder";
    }
    // Creates one object of the given kind, opens it through ReadOnlyFile and through
    // OpenSourceFile(), and requires the same outcome from both, down to the text of the message.
    void sourceKinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, words);
        QTemporaryDir dir;
        QString path = dir.filePath(kind);
        std::unique_ptr<AgTest::Fifo> fifo;
        int sock = -1;
        if (kind == "file") {
            QVERIFY(WriteFile(path, "data"));
        } else if (kind == "fifo") {
            fifo = std::make_unique<AgTest::Fifo>(path);
            QVERIFY(fifo->Made());
        } else if (kind == "socket") {
            sock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            const QByteArray native = QFile::encodeName(path);
            // sun_path is a fixed array. The strict comparison leaves room for a terminating zero,
            // which the zero-initialised address already provides.
            QVERIFY(size_t(native.size()) < sizeof addr.sun_path);
            std::memcpy(addr.sun_path, native.constData(), size_t(native.size()));
            // Binding is what creates the socket's entry in the folder; nobody has to listen on
            // it.
            QVERIFY(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(kind));
        } else {
            // The device row carries its full path as the kind, which replaces the path built
            // inside the temporary folder.
            path = kind;
        }
        ReadOnlyFile f;
        QFile q;
        bool opened = false, qOpened = false;
        QString qError;
        // Both opens sit in one callable so that the FIFO case can hand them to OpenedWithin() and
        // fail when they block; the other kinds call it directly.
        auto open = [&] {
            opened = f.Open(path);
            qOpened = platform::OpenSourceFile(q, path, &qError);
        };
        if (fifo)
            QVERIFY2(fifo->OpenedWithin(open), "the open of a FIFO waited for a writer");
        else
            open();
        // Closed before the comparisons, because a failing one returns from the function and would
        // leave the descriptor open.
        if (sock >= 0) ::close(sock);
        QCOMPARE(opened, words.isEmpty());
        QCOMPARE(qOpened, words.isEmpty());
        if (words.isEmpty()) {
            QCOMPARE(f.Size(), uint64_t(4));
            QCOMPARE(q.readAll(), QByteArray("data"));
            // The descriptor reads as any other: blocking, read-only.
            QCOMPARE(::fcntl(f.Fd(), F_GETFL) & (O_NONBLOCK | O_ACCMODE), O_RDONLY);
            return;
        }
        QVERIFY2(f.ErrorString().contains(words) && f.ErrorString().contains(path), qPrintable(f.ErrorString()));
        // Callers may use either opener, so the user must get the same words from both.
        QVERIFY2(qError == f.ErrorString(), qPrintable(qError));
    }

    void readErrors()
    {
        ReadOnlyFile missing;
        QVERIFY(!missing.Open(m_work.filePath(QStringLiteral("no-such-file"))));
        QVERIFY(missing.ErrorString().contains(QStringLiteral("no-such-file")));
        char buf[16];
        // -1 tells a source that is not open from the 0 that marks the end of one that is.
        QCOMPARE(missing.ReadAt(0, buf, sizeof buf), int64_t(-1));
        QVERIFY(!missing.ReadExactAt(0, buf, sizeof buf));
        QCOMPARE(missing.Size(), uint64_t(0));

        // The system call itself opens a folder for reading without complaint, so the refusal has
        // to come from a check of the file type.
        ReadOnlyFile folder;
        QVERIFY(!folder.Open(m_work.path()));
        QVERIFY(!folder.IsOpen());
        QVERIFY(!ReadOnlyFile(QString()).IsOpen());

        const QString path = m_work.filePath(QStringLiteral("small.bin"));
        QVERIFY(WriteFile(path, "abc"));
        ReadOnlyFile f(path);
        QVERIFY(f.IsOpen());
        // File offsets are signed 64-bit numbers. INT64_MAX + 5 cannot be expressed as one and is
        // an error. INT64_MAX - 1 can, and simply lies past the end, so the answer is 0 even
        // though offset plus length would overflow.
        QCOMPARE(f.ReadAt(uint64_t(INT64_MAX) + 5, buf, sizeof buf), int64_t(-1));
        QCOMPARE(f.ReadAt(uint64_t(INT64_MAX) - 1, buf, sizeof buf), int64_t(0));
        QCOMPARE(f.ReadAt(0, nullptr, 4), int64_t(-1));

        // Moving hands the descriptor over.
        ReadOnlyFile moved(std::move(f));
        QVERIFY(!f.IsOpen());
        QVERIFY(moved.IsOpen());
        QCOMPARE(moved.ReadAt(1, buf, 2), int64_t(2));
        QCOMPARE(QByteArray(buf, 2), QByteArray("bc"));
        // Moves the descriptor back into an object that had given it up: a moved-from file can be
        // assigned to again, and one object at a time owns the descriptor.
        f = std::move(moved);
        QVERIFY(f.IsOpen());
        QVERIFY(!moved.IsOpen());
    }

    void concurrentReaders()
    {
        // One open source read from several threads at once: every read must
        // see its own offset (positioned reads, no shared file position).
        const QByteArray content = Pattern(1 << 18);
        const QString path = m_work.filePath(QStringLiteral("shared.bin"));
        QVERIFY(WriteFile(path, content));
        // Const, so the reads compile only as long as they need no change to the object, which is
        // what lets the threads share it without a lock.
        const ReadOnlyFile f(path);
        QVERIFY(f.IsOpen());
        // The threads only count; the comparison with zero waits until all are joined, so no test
        // macro runs outside the main thread.
        std::atomic<int> mismatches{ 0 };
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t]() {
                QByteArray buf(777, 0);
                for (int i = 0; i < 300; ++i) {
                    // The modulo keeps offset + 777 within the file. For t = 1 and i = 2 the
                    // offset is 65521 + 8198 = 73719, below the limit of 262144 - 777 = 261367, so
                    // it stays as it is.
                    const uint64_t offset = (uint64_t(t) * 65521 + uint64_t(i) * 4099) % (content.size() - buf.size());
                    if (!f.ReadExactAt(offset, buf.data(), size_t(buf.size())) || buf != content.mid(int(offset), buf.size()))
                        ++mismatches;
                    // Mixes reads past the end with the others; they must give 0 while other
                    // threads are reading real data.
                    if (f.ReadAt(uint64_t(content.size()) + uint64_t(i), buf.data(), 1) != 0)
                        ++mismatches;
                }
            });
        }
        for (std::thread& th : threads)
            th.join();
        QCOMPARE(mismatches.load(), 0);
    }

    void sourceIsNeverWritable()
    {
        const QString path = m_work.filePath(QStringLiteral("keep.bin"));
        QVERIFY(WriteFile(path, "original"));
        ReadOnlyFile f(path);
        QVERIFY(f.IsOpen());
        const int flags = ::fcntl(f.Fd(), F_GETFL);
        QCOMPARE(flags & O_ACCMODE, O_RDONLY);
        // A program started while the source is open must not inherit its descriptor.
        QVERIFY(::fcntl(f.Fd(), F_GETFD) & FD_CLOEXEC);
        // Cleared first so that the value checked below is the one set by this write. EBADF is
        // what the kernel returns for writing to a descriptor opened for reading only.
        errno = 0;
        QCOMPARE(::write(f.Fd(), "x", 1), ssize_t(-1));
        QCOMPARE(errno, EBADF);
        QCOMPARE(ReadAll(path), QByteArray("original"));
    }

    void realBlockDevice()
    {
        // Reading a machine disk needs the rights to open it; skipped otherwise.
        const QStringList candidates = QDir(QStringLiteral("/sys/block")).entryList(
            QStringList() << "vd*" << "sd*" << "nvme*" << "xvd*", QDir::Dirs | QDir::System);
        // The first device that opens is tested and the rest are left alone; those this user may
        // not open are passed over.
        for (const QString& name : candidates) {
            ReadOnlyFile dev(QStringLiteral("/dev/") + name);
            if (!dev.IsOpen())
                continue;
            QVERIFY(dev.IsBlockDevice());
            QFile sizeAttr(QStringLiteral("/sys/block/%1/size").arg(name));
            QVERIFY(sizeAttr.open(QIODevice::ReadOnly));
            const uint64_t sectors = sizeAttr.readAll().trimmed().toULongLong();
            // The attribute counts 512-byte units and Size() counts bytes, so 2048 units are
            // 1048576 bytes.
            QCOMPARE(dev.Size(), sectors * 512);
            const uint32_t lss = dev.LogicalSectorSize();
            QVERIFY(lss == 512 || lss == 4096);
            // A drive without a medium has size 0 and no first sector to read.
            if (dev.Size() >= lss) {
                QByteArray sector(int(lss), 0);
                QVERIFY2(dev.ReadExactAt(0, sector.data(), lss), qPrintable(dev.ErrorString()));
            }
            return;
        }
        QSKIP("no readable block device on this machine");
    }

    // --- destinations -------------------------------------------------------

    void writableFile()
    {
        const QString path = m_work.filePath(QStringLiteral("out.bin"));
        WritableFile w;
        QVERIFY2(w.Create(path), qPrintable(w.ErrorString()));
        // The file grows step by step: "hello" fills 0 to 4, "XY" lands on 10 and 11, "!" follows
        // at 12, and "J" replaces the first byte. Bytes 5 to 9 were not written and read as zeros,
        // which makes 13 bytes.
        QVERIFY(w.Append("hello", 5));
        QVERIFY(w.WriteAt(10, "XY", 2));   // leaves a hole
        QVERIFY(w.Append("!", 1));         // continues after the furthest byte
        QVERIFY(w.WriteAt(0, "J", 1));
        w.Close();
        // The length is given because the text contains zero bytes, at the first of which a plain
        // literal would end.
        QCOMPARE(ReadAll(path), QByteArray("Jello\0\0\0\0\0XY!", 13));

        // The mask can only be read by setting another one, so it is set to 0 and put back at
        // once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // The process mask applies to the new file: with 022 the mode is 0644, with 077 it is
        // 0600.
        QCOMPARE(st.st_mode & 0777, 0644 & ~mask);

        // Opening without truncation appends after the existing bytes.
        QVERIFY(w.Create(path, false));
        // The append position starts at the existing 13 bytes, not at 0, so the file ends up with
        // 15.
        QVERIFY(w.Append("++", 2));
        w.Close();
        QCOMPARE(ReadAll(path), QByteArray("Jello\0\0\0\0\0XY!++", 15));

        QVERIFY(w.Create(path)); // truncates
        w.Close();
        QCOMPARE(QFileInfo(path).size(), qint64(0));

        QVERIFY(!w.WriteAt(0, "x", 1)); // closed
        QVERIFY(!w.ErrorString().isEmpty());
        // Create() does not make missing folders, unlike the WriteFile() helper above.
        QVERIFY(!w.Create(m_work.filePath(QStringLiteral("missing-folder/out.bin"))));
    }

    void writableFileRefusesFinalLink()
    {
        const QString target = m_work.filePath(QStringLiteral("victim.txt"));
        const QString link = m_work.filePath(QStringLiteral("link.txt"));
        QVERIFY(WriteFile(target, "precious"));
        QVERIFY(QFile::link(target, link));
        WritableFile w;
        // Create() truncates unless told otherwise, so following the link would empty the target
        // even before a byte was written. The unchanged text afterwards rules out both.
        QVERIFY(!w.Create(link));
        QVERIFY(!w.ErrorString().isEmpty());
        QCOMPARE(ReadAll(target), QByteArray("precious"));
    }

    // --- temporary folder ---------------------------------------------------

    void privateTempDir()
    {
        // The variable must be set for this test; without it the test fails and is not skipped.
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        QVERIFY(!runtime.isEmpty());
        QVERIFY(QDir().mkpath(runtime)); // must exist before the first use
        const QString dir = PrivateTempDir();
        QVERIFY(!dir.isEmpty());
        QCOMPARE(PrivateTempDir(), dir); // one per process
        QCOMPARE(QFileInfo(dir).absolutePath(), QFileInfo(runtime).absoluteFilePath());
        struct stat st;
        // lstat does not follow a link, so a link to a folder placed at this path would fail the
        // S_ISDIR check.
        QCOMPARE(::lstat(QFile::encodeName(dir).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
    }

    void removeTreeNoFollow()
    {
        // Targets that the links below point to. Their content is compared after each removal to
        // show that only the links went.
        const QString outside = m_work.filePath(QStringLiteral("outside"));
        QVERIFY(WriteFile(outside + QStringLiteral("/keep/data.txt"), "keep me"));
        QVERIFY(WriteFile(outside + QStringLiteral("/file.txt"), "keep me too"));

        const QString tree = m_work.filePath(QStringLiteral("tree"));
        QVERIFY(WriteFile(tree + QStringLiteral("/a/b/c/deep.txt"), "x"));
        QVERIFY(WriteFile(tree + QStringLiteral("/top.txt"), "x"));
        // The tree holds one entry of each difficult kind at different depths: a link to a folder,
        // a link to a file, a link to nothing, and a FIFO, whose plain open for reading would wait
        // for a writer.
        QVERIFY(QFile::link(outside + QStringLiteral("/keep"), tree + QStringLiteral("/a/dirlink")));
        QVERIFY(QFile::link(outside + QStringLiteral("/file.txt"), tree + QStringLiteral("/a/b/filelink")));
        QVERIFY(QFile::link(QStringLiteral("/nonexistent/target"), tree + QStringLiteral("/dangling")));
        QVERIFY(::mkfifo(QFile::encodeName(tree + QStringLiteral("/a/fifo")).constData(), 0600) == 0);

        QVERIFY(RemoveTreeNoFollow(tree));
        QVERIFY(!QFileInfo::exists(tree));
        QCOMPARE(ReadAll(outside + QStringLiteral("/keep/data.txt")), QByteArray("keep me"));
        QCOMPARE(ReadAll(outside + QStringLiteral("/file.txt")), QByteArray("keep me too"));

        // The path itself a link to a folder: the link goes, the folder stays.
        const QString topLink = m_work.filePath(QStringLiteral("toplink"));
        QVERIFY(QFile::link(outside, topLink));
        QVERIFY(RemoveTreeNoFollow(topLink));
        QVERIFY(!QFileInfo(topLink).isSymLink());
        QCOMPARE(ReadAll(outside + QStringLiteral("/keep/data.txt")), QByteArray("keep me"));

        // A path that does not exist counts as removed, so callers need not check first. An empty
        // path is refused, since it names nothing.
        QVERIFY(RemoveTreeNoFollow(m_work.filePath(QStringLiteral("never-existed"))));
        QVERIFY(!RemoveTreeNoFollow(QString()));
    }

    // --- modules ------------------------------------------------------------

    void modulesOpenedOnDemand_data()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<bool>("found");
        // Text the error message must contain; looked at only in rows where the symbol is not
        // found.
        QTest::addColumn<QString>("errorNames");
        QTest::newRow("entry point") << QByteArray("test_module") << QByteArray("ag_test_module_answer") << true << QString();
        QTest::newRow("symbol the module lacks") << QByteArray("test_module") << QByteArray("ag_no_such_entry") << false
                                                 << "ag_no_such_entry";
        QTest::newRow("symbol the module hides") << QByteArray("test_module") << QByteArray("ag_test_module_hidden") << false
                                                 << "ag_test_module_hidden";
        // Callers pass the bare name: "no_such_module" stands for the file
        // libag_no_such_module.so, and the message gives the full file name.
        QTest::newRow("no such module") << QByteArray("no_such_module") << QByteArray("ag_test_module_answer") << false
                                        << "libag_no_such_module.so was not found";
        // The file is there but cannot be loaded, which must be reported differently from a module
        // that was not found.
        QTest::newRow("damaged module") << QByteArray("damaged_module") << QByteArray("ag_test_module_answer") << false
                                        << "libag_damaged_module.so could not be loaded";
    }

    void modulesOpenedOnDemand()
    {
        QFETCH(QByteArray, module);
        QFETCH(QByteArray, symbol);
        QFETCH(bool, found);
        QFETCH(QString, errorNames);
        // A damaged module in the folder beside the program, which is searched first.
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/modules");
        // value(0) gives a null string for an empty list, so the check fails cleanly instead of
        // reading past the end.
        QVERIFY(ModuleFolders().value(0) == beside);
        QVERIFY(QDir().mkpath(beside));
        QFile damaged(beside + QStringLiteral("/libag_damaged_module.so"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The literal is split because a hex escape takes in all hex digits that follow, and the E
        // of "ELF" would become part of it.
        QVERIFY(damaged.write("\x7f" "ELF but not much more") > 0);
        damaged.close();

        // Looked up from several threads at once, each gets the same answer.
        constexpr int kThreads = 4;
        // Each thread writes only its own slot here and in errors, so no lock is needed; the slots
        // are read after the joins.
        void* seen[kThreads] = {};
        QString errors[kThreads];
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&, i] { seen[i] = ModuleSymbol(module.constData(), symbol.constData(), &errors[i]); });
        for (std::thread& t : threads)
            t.join();
        // Removed before the results are checked, so a failing check leaves no damaged module
        // beside the program.
        QVERIFY(damaged.remove());
        for (int i = 0; i < kThreads; ++i) {
            // All threads must get the same address, or null in all of them for a row that is not
            // found.
            QCOMPARE(seen[i], seen[0]);
            QCOMPARE(seen[i] != nullptr, found);
            if (!found)
                QVERIFY2(errors[i].contains(errorNames), qPrintable(errors[i]));
        }
        if (found) {
            auto answer = ModuleFunction<int (*)(int)>(module.constData(), symbol.constData());
            QVERIFY(answer);
            // The entry point doubles its argument, so 21 gives 42. This shows that the typed
            // pointer can be called and is not merely non-null.
            QCOMPARE(answer(21), 42);
        }
    }

    void removeTreeBoundsDepth()
    {
        // A tree deeper than the removal goes is refused, not a crash.
        QString path = m_work.filePath(QStringLiteral("deep"));
        // Kept apart because path grows by 300 levels below; the removal and the clean-up both
        // start at the top.
        const QString root = path;
        for (int i = 0; i < 300; ++i)
            path += QStringLiteral("/d");
        QVERIFY(QDir().mkpath(path));
        QVERIFY(!RemoveTreeNoFollow(root));
        QVERIFY(QFileInfo::exists(root));
        // Qt's own removal clears the tree that RemoveTreeNoFollow() has just refused, without
        // waiting for the temporary folder to go.
        QVERIFY(QDir(root).removeRecursively());
    }
};

} // namespace tst_platform_files

// The macro creates the QCoreApplication before the tests run, which applicationDirPath() needs
// for the defaults and modules folders.
QTEST_GUILESS_MAIN(tst_platform_files::TestPlatformFiles)
#include "tst_platform_files.moc"
