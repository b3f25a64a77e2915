#pragma once
// Shared by the FAT and exFAT saver tests: a saving job writing into a
// temporary destination, found records made from a scan's entries, and the checks of archives (unzip -t, and the
// entries read back).
#include "tests/support/FakeSources.h"
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/saving/DestinationNames.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/saving/SavedFileOutput.h"
#include "platform/BlockIo.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <string>

namespace savetest {

// Records of a scan's entries, with their names kept alive.
class Records {
public:
    FoundFileRecord Of(const FoundEntry& e)
    {
        FoundFileRecord rec = FoundListIntake::ToRecord(e);
        m_names.push_back(e.name.toStdU16String());
        rec.pName = m_names.back().data();
        return rec;
    }

private:
    std::deque<std::u16string> m_names;
};

// The saving job of a test, its destination a new temporary folder. The
// job's questions are answered by the test's own lambdas (direct
// connections: the savers run on the test's thread).
struct Job {
    QTemporaryDir dir;
    QSavingFilesThread job;
    explicit Job(uint8_t family)
    {
        job.strDestPath = dir.path() + QLatin1Char('/');
        job.strCurrentFolder = job.strDestPath;
        job.bySourceFamily = family;
    }
    // Where a file of that found name is saved (names are made safe first).
    QString Path(const QString& name) const { return job.strCurrentFolder + SafeDestinationName(name); }
    // Saves into the folder of a record's path (made below the destination).
    void EnterFolderOf(const QString& path)
    {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        job.strCurrentFolder = job.strDestPath + (slash > 0 ? path.left(slash + 1) : QString());
        QDir().mkpath(job.strCurrentFolder);
    }
    void AnswerReadErrors(int choice, int* asked)
    {
        QObject::connect(&job, &QSavingFilesThread::ErrorInfoMsg, &job,
                         [choice, asked](int* c, int*, const QString&) {
                             *c = choice;
                             ++*asked;
                         },
                         Qt::DirectConnection);
    }
};

// The job's single archive "Recovered Data.zip" with a folder path of
// folder names below the destination.
class SingleArchive {
public:
    SingleArchive(QSavingFilesThread& job, const QStringList& folders) : m_job(job)
    {
        m_path = job.strDestPath + QStringLiteral("Recovered Data.zip");
        QString error;
        m_device = SavedFileOutput::CreateDestinationDevice(m_path, &error);
        m_zip = std::make_unique<QuaZip>(m_device.get());
        m_zip->setZip64Enabled(true);
        m_zip->setUtf8Enabled(true);
        m_ok = m_device && m_zip->open(QuaZip::mdCreate);
        job.pArchive = m_zip.get();
        m_names.push_back(job.strDestPath.toStdU16String());
        for (const QString& f : folders)
            m_names.push_back(f.toStdU16String());
        m_nodes.resize(m_names.size());
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            m_nodes[i].pName = m_names[i].data();
            m_nodes[i].pPrev = i ? &m_nodes[i - 1] : nullptr;
            m_nodes[i].pNext = i + 1 < m_nodes.size() ? &m_nodes[i + 1] : nullptr;
        }
        job.pPathHead = &m_nodes.front();
        job.pPathTail = &m_nodes.back();
    }
    ~SingleArchive() { Close(); }
    bool Ok() const { return m_ok; }
    QString Path() const { return m_path; }
    void Close()
    {
        if (m_zip && m_zip->isOpen())
            m_zip->close();
        m_job.pArchive = nullptr;
        m_job.pPathHead = m_job.pPathTail = nullptr;
        m_device.reset();
    }

private:
    QSavingFilesThread& m_job;
    QString m_path;
    std::unique_ptr<QIODevice> m_device;
    std::unique_ptr<QuaZip> m_zip;
    std::deque<std::u16string> m_names;
    std::vector<SavePathNode> m_nodes;
    bool m_ok = false;
};

// unzip -t on an archive: true when every entry tests fine.
inline bool UnzipTestsFine(const QString& zip)
{
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("unzip"), {QStringLiteral("-t"), zip});
    return r.exitCode == 0 && r.out.contains("No errors detected");
}

// SHA-256 (hex) of every file entry of an archive by its name, read back
// through QuaZip (unzip -t above checks the same archive on its own).
inline QMap<QString, QByteArray> ZipEntrySha256(const QString& zip)
{
    QMap<QString, QByteArray> out;
    QuaZip archive(zip);
    if (!archive.open(QuaZip::mdUnzip))
        return out;
    for (bool more = archive.goToFirstFile(); more; more = archive.goToNextFile()) {
        const QString name = archive.getCurrentFileName();
        if (name.endsWith(QLatin1Char('/')))
            continue;
        QuaZipFile entry(&archive);
        if (!entry.open(QIODevice::ReadOnly))
            continue;
        out.insert(name, AgTest::Sha256(entry.readAll()));
        entry.close();
    }
    archive.close();
    return out;
}

// Resets what the savers read of the process state between tests.
inline void ResetSavingState()
{
    gApp.bStopSaving = 0;
    gApp.bSavingRunning = 1;
    gApp.bFileExistSkip = gApp.bFileExistSkipAll = gApp.bFileExistRename = gApp.bFileExistRenameAll = 0;
    gApp.bFileExistOverwrite = gApp.bFileExistOverwriteAll = 0;
    gApp.nProductCode = 0;
    gApp.nProductMode = 0;
    gApp.bHashDuringSaving = 0;
    platform::WritableFile::SetWriteLimitForTests(-1);
}

// A volume scanned by one of the program's cluster readers, held where the
// savers find it (the gApp slot), and read through a source that may have
// unreadable bytes.
template <typename Reader, EngineHandle<Reader> GlobalApp::*Slot>
struct ClusterScan {
    FileByteSource file;
    std::vector<std::unique_ptr<AgTest::BadRangeSource>> bad;
    std::unique_ptr<MemoryByteSource> memory;
    ByteSource* current = nullptr;
    Reader* scanner = nullptr;
    FoundCollector found;
    Records records;

    bool Run(const QString& image) { return file.Open(image) && Scan(&file); }
    bool RunBytes(const QByteArray& bytes)
    {
        memory = std::make_unique<MemoryByteSource>(bytes);
        return Scan(memory.get());
    }
    bool Scan(ByteSource* source)
    {
        (gApp.*Slot).Reset(new Reader);
        scanner = (gApp.*Slot).get();
        current = source;
        if (!scanner->InitScanSource(source, 0, 0))
            return false;
        return scanner->StartQuickScan(found) > 0;
    }
    // The same scan read from now on through a source whose bytes
    // [from, to) cannot be read.
    void MakeUnreadable(uint64_t from, uint64_t to)
    {
        bad.push_back(std::make_unique<AgTest::BadRangeSource>(*current, from, to));
        current = bad.back().get();
        scanner->InitScanSource(current, 0, 0);
    }
    const FoundEntry* Entry(const QString& path, bool deleted = false) const
    {
        for (const FoundEntry& e : found.Entries())
            if (!e.IsFolder() && e.IsDeleted() == deleted && found.PathOf(e) == path)
                return &e;
        return nullptr;
    }
    uint64_t ClusterOffset(uint32_t cluster) const
    {
        return scanner->ClusterToSector(cluster) * scanner->Geometry().bytesPerSector;
    }
};

} // namespace savetest
