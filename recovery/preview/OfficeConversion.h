#pragma once
// Office documents turned into PDF for the preview by LibreOffice without a
// window: one document per run, a profile folder of this program's own (so
// that a LibreOffice the user has open is neither used nor disturbed), an
// argument list, a time limit, and at the limit only the run's own
// processes are ended.
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace platform {
class GroupProcess;
}

namespace preview {

class OfficeConversion : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeLimitMs = 30000;

    explicit OfficeConversion(QObject* parent = nullptr);
    ~OfficeConversion() override;

    // The LibreOffice program on PATH ("soffice", else "libreoffice");
    // empty when LibreOffice is not installed.
    static QString FindLibreOffice();
    // The PDF that converting document into folder outDir makes.
    static QString PdfPathFor(const QString& document, const QString& outDir);

    // Starts converting document; Finished follows once. False (and no
    // signal) when the program cannot be started or a run is under way.
    bool Start(const QString& program, const QString& document, const QString& outDir,
               const QString& profileDir, int timeLimitMs = kDefaultTimeLimitMs);
    bool Running() const;
    // Ends a run under way without a signal.
    void Abort();
    // A file deleted when this object goes (the document's copy while it is
    // being converted); an empty path lets go of it.
    void AdoptFile(const QString& path) { m_adopted = path; }

signals:
    // pdf is empty when no PDF was made; timedOut when the limit ended the run.
    void Finished(const QString& pdf, bool timedOut);

private:
    void OnProcessFinished();
    void OnTimeLimit();
    std::unique_ptr<platform::GroupProcess> m_process;
    QTimer m_limit;
    QString m_pdf;
    QString m_adopted;
};

} // namespace preview
