/*
 * Converts a document to PDF by running LibreOffice as a separate process under a time limit.
 * Start launches it and returns; the result arrives later through the Finished signal, from
 * OnProcessFinished or OnTimeLimit, whichever comes first. Both clear m_process before emitting,
 * so a receiver may call Start again at once. Abort ends a run without emitting Finished.
 */
#include "recovery/preview/OfficeConversion.h"

#include "platform/Process.h"
#include "platform/ProcessGroup.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace preview {

OfficeConversion::OfficeConversion(QObject* parent) : QObject(parent)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &OfficeConversion::OnTimeLimit);
}

OfficeConversion::~OfficeConversion()
{
    Abort();
    if (!m_adopted.isEmpty())
        QFile::remove(m_adopted);
}

QString OfficeConversion::FindLibreOffice()
{
    QString program = platform::FindProgram(QStringLiteral("soffice"));
    if (program.isEmpty())
        program = platform::FindProgram(QStringLiteral("libreoffice"));
    return program;
}

QString OfficeConversion::PdfPathFor(const QString& document, const QString& outDir)
{
    // Must give the name LibreOffice itself chooses, which replaces only the last extension:
    // "report.v2.docx" becomes "report.v2.pdf".
    return QDir(outDir).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf"));
}

bool OfficeConversion::Start(const QString& program, const QString& document, const QString& outDir,
                             const QString& profileDir, int timeLimitMs)
{
    if (program.isEmpty() || Running())
        return false;
    m_pdf = PdfPathFor(document, outDir);
    QFile::remove(m_pdf); // a PDF left from before would pass for this run's
    m_process = std::make_unique<platform::GroupProcess>();
    m_process->setProgram(program);
    // A profile folder of its own keeps this run apart from a LibreOffice the user has open, which
    // could otherwise take over the request. The option expects a file URL, not a plain path.
    m_process->setArguments({QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profileDir).toString(),
                             QStringLiteral("--headless"), QStringLiteral("--norestore"),
                             QStringLiteral("--nolockcheck"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                             QStringLiteral("--outdir"), outDir, document});
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // Output goes to the null device, so no pipe can fill up and block the program; merged
    // channels send the error output there too.
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &OfficeConversion::OnProcessFinished);
    m_process->start();
    // Blocks the calling thread for up to ten seconds.
    if (!m_process->waitForStarted(10000)) {
        m_process->EndGroup();
        m_process->waitForFinished(5000);
        m_process.reset();
        return false;
    }
    m_limit.start(timeLimitMs > 0 ? timeLimitMs : kDefaultTimeLimitMs);
    return true;
}

bool OfficeConversion::Running() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

void OfficeConversion::Abort()
{
    m_limit.stop();
    if (!m_process)
        return;
    // Disconnected first, because waitForFinished can deliver the finished signal, and
    // OnProcessFinished would then release m_process in the middle of this method.
    disconnect(m_process.get(), nullptr, this, nullptr);
    if (m_process->state() != QProcess::NotRunning) {
        m_process->EndGroup();
        m_process->waitForFinished(5000);
    }
    m_process.reset();
}

void OfficeConversion::OnProcessFinished()
{
    m_limit.stop();
    // The exit code is not consulted: a normal exit counts as success only if a non-empty PDF
    // exists.
    const bool made = m_process->exitStatus() == QProcess::NormalExit && QFileInfo(m_pdf).isFile()
                      && QFileInfo(m_pdf).size() > 0;
    // Deleting the process here directly would destroy the sender while its signal is still
    // running.
    m_process.release()->deleteLater(); // its own signal is being delivered
    emit Finished(made ? m_pdf : QString(), false);
}

void OfficeConversion::OnTimeLimit()
{
    if (!m_process)
        return;
    disconnect(m_process.get(), nullptr, this, nullptr);
    m_process->EndGroup();
    m_process->waitForFinished(5000);
    m_process.reset();
    QFile::remove(m_pdf); // a half-written PDF is not shown
    // The empty path with true tells the receiver that time ran out; other failures send false.
    emit Finished(QString(), true);
}

} // namespace preview

#include "moc_OfficeConversion.cpp"
