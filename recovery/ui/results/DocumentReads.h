#pragma once
// The work behind the preview of documents, texts, web pages, PDFs and
// archives: the copy of the found file on a thread of its own (a text is
// decoded and an archive listed there too), then, for an Office document,
// its conversion into PDF by LibreOffice: a child process with its own
// profile folder and a time limit, watched from the event loop, never
// waited for. GlobalApp::bPreviewBusy is set while either runs.
//
// The generations are those of the preview reads: a result is handed on
// only when it belongs to the latest preview; Stop drops the work under
// way (a clear of the results, the end of the owner).
#include "recovery/preview/ArchiveListing.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/foundlist/FoundList.h"

#include <QObject>
#include <QString>
#include <memory>

class PreviewReads;
namespace preview {
class OfficeConversion;
}

// How a document is shown: an Office document turned into PDF pages, a
// PDF's pages, a text or a web page in the text view, an archive's listing.
enum class DocumentRoute : uint8_t { Office, Pdf, Text, Html, Archive };

class DocumentReads : public QObject {
    Q_OBJECT
public:
    using Route = DocumentRoute;

    explicit DocumentReads(PreviewReads& reads, QObject* parent = nullptr);
    ~DocumentReads() override;

    // The time limit of one LibreOffice run (default 30 s).
    void SetConversionLimit(int ms) { m_conversionLimitMs = ms; }
    // Looks for LibreOffice, which an Office document needs; false when it
    // is not installed.
    bool FindOfficeProgram();
    // Copies rec (the record is copied; the found list may change) and
    // hands on what its route makes: one of the signals below follows.
    void Start(const FoundFileRecord& rec, const QString& name, Route route, const SourceFamily& family);
    // Drops a copy or a conversion under way (its result is not handed on)
    // and clears the busy flag; nothing when none runs.
    void Stop();

signals:
    // The latest work ended without anything to show.
    void NothingMade();
    // A PDF to show: a found one or an Office document's conversion.
    void PdfMade(const QString& pdf);
    void TextMade(const QString& text, bool html);
    void ArchiveListed(const preview::ArchiveListing& listing);

private:
    struct Read;
    struct ReadStop {
        void operator()(Read* read) const;
    };
    struct ConversionDelete {
        void operator()(preview::OfficeConversion* conversion) const;
    };
    void OnReadDone(quint64 generation);
    void StartOfficeConversion();
    void OnOfficeConversionDone(const QString& pdf, bool timedOut);

    PreviewReads& m_reads;
    std::unique_ptr<Read, ReadStop> m_read;
    std::unique_ptr<preview::OfficeConversion, ConversionDelete> m_officeConversion;
    QString m_officeProgram;
    QString m_officeCopy;
    int m_officeAttempt = 0;
    quint64 m_officeGeneration = 0;
    int m_conversionLimitMs = 30000;
};
