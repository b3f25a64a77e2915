#pragma once
// The case creation engine: copies the evidence range of a case record into
// an EWF (.E01) or raw (.001) image, single or split, digests what it reads
// (MD5, SHA-1 and the chosen algorithm), optionally reads the finished image
// back for the verification digests, and writes the text report beside it.
// ThreadForensicCreateCase runs one case on its own thread.
#include "platform/BlockIo.h"
#include "recovery/forensic/CaseRecord.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThread>
#include <cstdint>
#include <functional>

struct DriveNode;

namespace forensic {

struct CaseHashResult {
    int code = 0;         // hash catalogue identifier
    QString acquisition;  // upper-case hexadecimal digest of the data read
    QString verification; // the same over the image read back (verify only)
};

} // namespace forensic

// The engine the global state holds (GlobalApp::forensicCreateCase).

class ForensicCreateCase : public QObject {
    Q_OBJECT
public:
    // Reads sectors of the source: unit (bytes per sector / 512), drive
    // number, first sector, buffer, bytes; 0 when the read fails.
    using SectorRead = std::function<int(uint32_t, uint8_t, int64_t, void*, uint32_t)>;
    enum class End {
        Completed,
        Stopped,
        Failed
    };

    static constexpr uint32_t kChunkSize = 32768;
    static constexpr uint32_t kTableEntryLimit = 16375;
    static constexpr uint32_t kReadBlockBytes = 4194304;

    ForensicCreateCase();
    ~ForensicCreateCase() override;

    // Tests: another source reader, and the bad-sector mode (-1 the user
    // setting, 0 re-read a failed block sector by sector, 1 zero it whole).
    void SetSectorReadForTests(SectorRead read) { m_read = std::move(read); }
    void SetSkipBadSectors(int mode) { m_skipMode = mode; }

    // One whole case: the image, the digests, the verification and the text
    // report. Never throws. `source` is the evidence drive-list node (its
    // record gives the drive number and sector size).
    End RunCase(const forensic::CaseRecord& record, const DriveNode* source);
    void Reset();

    // Results of the last run, readable until the next one starts.
    End LastEnd() const { return m_end; }
    QString Failure() const { return m_failure; }
    const QList<forensic::CaseHashResult>& HashResults() const { return m_hashResults; }
    const QStringList& ImageFiles() const { return lstImageFiles; }
    const QList<QPair<QString, QString>>& ReportLines() const { return lstReportLines; }
    QString ReportPath() const { return m_reportPath; }
    uint64_t BadSectors() const { return m_badSectors; }
    uint64_t SectorsWritten() const { return m_sectorsDone; }
    bool VerificationFinished() const { return m_verifyFinished; }

    static QString SegmentFileName(uint32_t n);
    static QString FragmentExtension(uint32_t n);
    // zlib stream of the data at the level, then the data's Adler-32 (little
    // endian). Throws std::runtime_error("Compression failed") when zlib
    // refuses.
    static QByteArray CompressChunk(const uint8_t* data, size_t length, int level);
    static QString GetOsVersionText();
    static QString GetAppVersionText();
    // The PDF report writer (path, report lines, fragment paths, error):
    // installed by the report library at start-up; without it no PDF is made.
    using PdfReportWriter = bool (*)(const QString&, const QList<QPair<QString, QString>>&, const QStringList&,
                                     QString*);
    static void SetPdfReportWriter(PdfReportWriter writer);
    QString PdfReportPath() const { return m_pdfPath; }
    // Name of a hash identifier in the reports ("SHA256", "KECCAK_224").
    static QString HashReportName(int code);

signals:
    void CreateCaseProgressReset();
    void MaximumCreateCaseProgress(unsigned long maximum);
    void CreateCaseProgressValue(unsigned long value);
    void CreateCaseDisplayLable(QString text, long long first, long long end);
    void BadSectorValue();
    void CreateBadImageProgressValue();
    void CreateCaseSectorRead(QString text);
    void CaseInfoRow(QString strInfo, QString strInfoValue);

private:
    struct Digests;
    struct EwfState;

    void BeginCaseReport();
    void WriteCaseReportTail();
    void WriteReportLine(const QString& label, const QString& value, bool fileOnly);
    void Row(const QString& label, const QString& value);
    void Separator();
    void AcquiredRangeRows();
    void WriteImage();
    void WriteDd();
    void WriteE01();
    bool ReadBlock(int64_t sector, uint32_t count, uint8_t* buffer);
    void Verify();
    void Fail(const QString& why);
    bool Stopped() const;

    SectorRead m_read;
    int m_skipMode = -1;
    bool m_skipBad = false;
    const forensic::CaseRecord* m_record = nullptr;
    const DriveNode* m_source = nullptr;
    uint8_t m_drive = 0;
    uint32_t nSectorFactor = 1;
    Digests* m_digests = nullptr;
    QList<int> lstHashIds;
    QList<forensic::CaseHashResult> m_hashResults;
    QStringList lstImageFiles;
    QList<QPair<QString, QString>> lstReportLines;
    QElapsedTimer timerAcquisition;
    platform::WritableFile m_reportFile;
    bool m_reportFailed = false;
    QString m_reportPath;
    QString m_pdfPath;
    End m_end = End::Completed;
    QString m_failure;
    uint64_t m_badSectors = 0;
    uint64_t m_sectorsDone = 0;
    bool m_verifyFinished = false;
};

class ThreadForensicCreateCase : public QThread {
    Q_OBJECT
public:
    explicit ThreadForensicCreateCase(QObject* parent = nullptr);
    ~ThreadForensicCreateCase() override;

    ForensicCreateCase& Engine() { return m_engine; }
    // Copies the record and starts the run; the source node must stay valid
    // until FinishImageCreate.
    void StartCase(const forensic::CaseRecord& record, const DriveNode* source);

signals:
    void FinishImageCreate(bool bStopFlag);
    void CreateCaseProgressReset();
    void MaximumCreateCaseProgress(unsigned long maximum);
    void CreateCaseProgressValue(unsigned long value);
    void CreateCaseDisplayLable(QString text, long long first, long long end);
    void BadSectorValue();
    void CreateBadImageProgressValue();
    void CreateCaseSectorRead(QString text);
    void OnTextWriteInBrowser(QString strInfo, QString strInfoValue);

protected:
    void run() override;

private:
    ForensicCreateCase m_engine;
    forensic::CaseRecord m_record;
    const DriveNode* m_source = nullptr;
    QMutex m_mutex;
};
