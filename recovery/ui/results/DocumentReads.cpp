#include "recovery/ui/results/DocumentReads.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/preview/ArchiveListing.h"
#include "recovery/preview/OfficeConversion.h"
#include "recovery/preview/PreviewTemp.h"
#include "recovery/preview/TextPreview.h"
#include "recovery/ui/results/PreviewReads.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <atomic>

namespace {

// A text shows at most this much of its start (a larger one would hold the
// view for minutes).
constexpr qint64 kTextShowLimit = 16 * 1024 * 1024;

} // namespace

// One copy of a document or an archive for the preview, on its own thread.
struct DocumentReads::Read {
    std::atomic<bool> stop{false};
    alignas(8) FoundFileRecord rec{};
    QString name;
    Route route = Route::Text;
    SourceFamily family;
    quint64 generation = 0;
    PreviewReads::Copier copier;
    std::unique_ptr<QThread> thread;
    // Written by the thread, read after it finished.
    QString path; // Office and PDF routes: the copy, kept
    bool copied = false;
    QString text;
    preview::ArchiveListing listing;

    void Run()
    {
        path = PreviewReads::CopyRecord(rec, name, family, copier, &stop);
        copied = !path.isEmpty();
        if (!copied || stop)
            return;
        if (route == Route::Text || route == Route::Html) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                text = preview::DecodePreviewText(file.read(kTextShowLimit));
            file.close();
            QFile::remove(path);
            path.clear();
        } else if (route == Route::Archive) {
            listing = preview::ListArchive(path);
            QFile::remove(path); // the archive goes whatever its listing gave
            path.clear();
        }
    }
};

void DocumentReads::ReadStop::operator()(Read* read) const
{
    if (read->thread) {
        read->stop = true;
        read->thread->wait();
    }
    if (!read->path.isEmpty())
        QFile::remove(read->path);
    delete read;
    gApp.bPreviewBusy = 0;
}

void DocumentReads::ConversionDelete::operator()(preview::OfficeConversion* conversion) const
{
    delete conversion; // ends a run under way
}

DocumentReads::DocumentReads(PreviewReads& reads, QObject* parent) : QObject(parent), m_reads(reads) {}

DocumentReads::~DocumentReads() = default;

bool DocumentReads::FindOfficeProgram()
{
    m_officeProgram = preview::OfficeConversion::FindLibreOffice();
    return !m_officeProgram.isEmpty();
}

void DocumentReads::Stop()
{
    const bool working = m_read || (m_officeConversion && m_officeConversion->Running());
    if (!working)
        return;
    m_reads.NextGeneration(); // a result still queued is dropped
    m_read.reset();
    if (m_officeConversion)
        m_officeConversion->Abort();
    if (!m_officeCopy.isEmpty())
        QFile::remove(m_officeCopy);
    m_officeCopy.clear();
    gApp.bPreviewBusy = 0;
}

void DocumentReads::Start(const FoundFileRecord& rec, const QString& name, Route route, const SourceFamily& family)
{
    const quint64 generation = m_reads.NextGeneration();
    std::unique_ptr<Read, ReadStop> read(new Read);
    read->rec = rec; // the records outlive the read (Stop runs before they go)
    read->name = name;
    read->route = route;
    read->family = family;
    read->generation = generation;
    read->copier = m_reads.CurrentCopier();
    StartPreviewRead(m_read, std::move(read), this, [this](quint64 done) { OnReadDone(done); });
}

void DocumentReads::OnReadDone(quint64 generation)
{
    if (!m_read || m_read->generation != generation || !m_reads.IsLatest(generation))
        return;
    const Route route = m_read->route;
    const bool copied = m_read->copied;
    const QString path = m_read->path;
    m_read->path.clear(); // kept: handed on below
    const QString text = m_read->text;
    const preview::ArchiveListing listing = m_read->listing;
    m_read.reset();
    if (!copied) {
        emit NothingMade();
        return;
    }
    switch (route) {
    case Route::Office:
        m_officeCopy = path;
        m_officeAttempt = 0;
        m_officeGeneration = generation;
        gApp.bPreviewBusy = 1; // until the conversion has ended
        StartOfficeConversion();
        return;
    case Route::Pdf:
        emit PdfMade(path);
        break;
    case Route::Text:
    case Route::Html:
        emit TextMade(text, route == Route::Html);
        break;
    case Route::Archive:
        emit ArchiveListed(listing);
        break;
    }
}

void DocumentReads::StartOfficeConversion()
{
    if (!m_officeConversion) {
        m_officeConversion.reset(new preview::OfficeConversion);
        connect(m_officeConversion.get(), &preview::OfficeConversion::Finished, this,
                &DocumentReads::OnOfficeConversionDone);
    }
    ++m_officeAttempt;
    m_officeConversion->AdoptFile(m_officeCopy); // deleted with the owner if it goes meanwhile
    const QString folder = preview::PreviewTempFolder();
    const bool started =
        !folder.isEmpty()
        && m_officeConversion->Start(m_officeProgram, m_officeCopy, folder,
                                     QDir(folder).filePath(QStringLiteral("lo-profile")), m_conversionLimitMs);
    if (!started)
        OnOfficeConversionDone(QString(), false);
}

void DocumentReads::OnOfficeConversionDone(const QString& pdf, bool timedOut)
{
    Q_UNUSED(timedOut);
    if (!m_reads.IsLatest(m_officeGeneration)) {
        QFile::remove(pdf);
        return;
    }
    // A run that made no PDF is tried once more (a first run may fail while
    // LibreOffice sets up its profile); then nothing is shown.
    if (pdf.isEmpty() && m_officeAttempt < 2) {
        StartOfficeConversion();
        return;
    }
    QFile::remove(m_officeCopy);
    m_officeCopy.clear();
    m_officeConversion->AdoptFile(QString());
    if (pdf.isEmpty())
        emit NothingMade();
    else
        emit PdfMade(pdf);
}

#include "moc_DocumentReads.cpp"
