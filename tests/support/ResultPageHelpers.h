#pragma once
// Helpers of the result-page tests: a scripted filing on a thread of its
// own as a scanner does it, taking every announced record onto the page, a
// reader's quick scan of an image filed on such a thread or on the test's
// own, and a stand-in for the copy of a found file's data that the preview
// reads. Header only: the tests that use them link the result page's library.
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/preview/PreviewTemp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <functional>
#include <mutex>

namespace AgTest {

// Runs a scripted filing on a thread of its own, as a scanner does, and
// flushes the sink's last batch.
class FilingThread final : public QThread {
public:
    explicit FilingThread(std::function<void()> script) : m_script(std::move(script)) {}

protected:
    void run() override
    {
        m_script();
        ResultSink::Instance().Flush();
    }

private:
    std::function<void()> m_script;
};

// Takes every record the sink has announced, on this (the page's) thread.
inline void TakeAll(ScanResultPageWdgt& page)
{
    ResultSink::Instance().Flush();
    QTRY_COMPARE_WITH_TIMEOUT(page.RecordsShown(), FoundRecordCount(), 30000);
}

// Runs a reader's quick scan of an image on a filing thread, as the scan
// threads do, and takes its records onto the page. A failure ends the
// caller's test only when it checks QTest::currentTestFailed().
template <typename Reader>
void QuickScanOntoPage(ScanResultPageWdgt& page, const QString& image, ScannerCode code, const QString& rootName,
                       unsigned long waitMs)
{
    FileByteSource source;
    QVERIFY(source.Open(image));
    Reader scanner;
    QVERIFY(scanner.InitScanSource(&source, 0, 0));
    FilingThread worker([&] {
        FoundListIntake intake(code, rootName);
        scanner.StartQuickScan(intake);
    });
    worker.start();
    QVERIFY(worker.wait(waitMs));
    TakeAll(page);
}

// Files a reader's quick scan of an image on this thread, with no record
// refused, and flushes the sink's last batch. A failure ends the caller's
// test only when it checks QTest::currentTestFailed().
template <typename Reader>
void QuickScanHere(const QString& image, ScannerCode code, const QString& rootName)
{
    FileByteSource source;
    QVERIFY(source.Open(image));
    Reader scanner;
    QVERIFY(scanner.InitScanSource(&source, 0, 0));
    {
        FoundListIntake intake(code, rootName);
        scanner.StartQuickScan(intake);
        QCOMPARE(intake.Refused(), 0u);
    }
    ResultSink::Instance().Flush();
}

// A stand-in copy: writes the bytes kept for the record's own id into a
// temporary file, or fails for ids without bytes. Counts its calls and
// remembers the names and file systems it was given.
struct StandInCopier {
    QHash<uint32_t, QByteArray> files;
    std::atomic<int> calls{0};
    QStringList names;
    QList<int> fileSystems;
    std::mutex mutex;

    ScanResultPageWdgt::PreviewCopier Make()
    {
        return [this](const FoundFileRecord& rec, const QString& name, int64_t, QString* path,
                      const std::atomic<bool>*) {
            ++calls;
            {
                std::lock_guard<std::mutex> lock(mutex);
                names << name;
                fileSystems << rec.bFileSystemCode;
            }
            const uint32_t id = rec.dwOwnId; // a packed field: read, never bound
            if (!files.contains(id))
                return preview::DataOutcome::Unreadable;
            *path = preview::PreviewTempPath(name);
            QFile out(*path);
            if (!out.open(QIODevice::WriteOnly))
                return preview::DataOutcome::Unreadable;
            out.write(files.value(id));
            return preview::DataOutcome::Complete;
        };
    }
};

} // namespace AgTest
