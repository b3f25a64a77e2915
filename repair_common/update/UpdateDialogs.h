#pragma once
// The update as the repair programs show it: the offer of a newer version,
// the download with its progress and a Cancel, and the flow that leads from
// the check over the verified download to the install step. The engine does
// the network and the checks; these windows only show what it reports.
#include "recovery/update/UpdateEngine.h"

#include <QDialog>
#include <QElapsedTimer>

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QProgressBar;
class QMessageBox;
class QPushButton;
class QTextEdit;

namespace repair {

// One row of a dialog's geometry table: 96-DPI pixels, scaled when applied.
struct GeometryRow {
    const char* object;
    int x, y, w, h;
};

// The offer's per-language tables (EN; DE for DE, FR and ES; IT) and the
// download dialog's one table. The first row is "CentralFrame" below the
// title strip, the others are its children.
using OfferGeometry = std::array<GeometryRow, 7>;
const OfferGeometry& OfferGeometryFor(const QString& languageCode);
using DownloadGeometry = std::array<GeometryRow, 7>;
extern const DownloadGeometry kDownloadGeometry;
constexpr int kUpdateDialogWidth = 490;
constexpr int kUpdateDialogHeight = 400;

// The offer sentence: the minor update when there is one, else the major release.
QString OfferSentence(const update::UpdateFindings& findings);

// Frameless dialog of the update with its title strip and drag.
class UpdateDialogBase : public QDialog {
    Q_OBJECT
public:
    QLabel* TitleLabel() const { return m_title; }
    QFrame* CentralFrame() const { return m_central; }

protected:
    UpdateDialogBase(int stripWidth, QWidget* parent);
    // A program's own form: only the frameless window, its modality and the
    // drag strip; the form makes every widget.
    struct OwnForm {};
    UpdateDialogBase(OwnForm, int stripWidth, QWidget* parent);
    void ApplyRows(const GeometryRow* rows, int count);
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    QLabel* m_title = nullptr;
    QFrame* m_central = nullptr;
    int m_stripWidth;
};

class QShowUpdate : public UpdateDialogBase {
    Q_OBJECT
public:
    QShowUpdate(const QString& productName, const update::UpdateFindings& findings, const QString& languageCode,
                int stripWidth, QWidget* parent);
    QPushButton* UpdateButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QTextEdit* textEdit = nullptr;
    QLabel* label = nullptr;

protected:
    // For a program's own form, which sets the members above.
    QShowUpdate(OwnForm tag, int stripWidth, QWidget* parent) : UpdateDialogBase(tag, stripWidth, parent) {}
};

class QDownloadApp : public UpdateDialogBase {
    Q_OBJECT
public:
    QDownloadApp(int stripWidth, QWidget* parent);
    void OnStarted();
    void OnProgress(qint64 received, qint64 total);
    QLabel* DownLoadLabel = nullptr;
    QLabel* InfoLabel = nullptr;
    QProgressBar* ExeDownLoadProgressBar = nullptr;
    QLabel* TimeElapsedLabel = nullptr;
    QLabel* DownLoadProgressLabel = nullptr;
    QLabel* TransferRateLabel = nullptr; // only in forms that have one
    QPushButton* CancelButton = nullptr;
    void reject() override;

signals:
    void cancelRequested();

protected:
    // For a program's own form, which sets the members above.
    QDownloadApp(OwnForm tag, int stripWidth, QWidget* parent) : UpdateDialogBase(tag, stripWidth, parent) {}

private:
    QElapsedTimer m_elapsed;
};

// From the check to the install step. The install step and the program's end
// are seams, so that tests see them without running an installer.
class UpdateFlow : public QObject {
    Q_OBJECT
public:
    UpdateFlow(const update::UpdateProgram& program, const QString& productName, QWidget* window,
               QObject* parent = nullptr);
    update::UpdateEngine& Engine() { return m_engine; }
    void SetLanguageCode(const QString& code);
    void SetStripWidth(int width) { m_stripWidth = width; }
    // Runs the check; a check not asked for shows nothing unless it finds an update.
    void Start(bool askedByUser);

    // Default: the configured command, or the folder opened in the file manager.
    std::function<bool(const update::InstallStep&)> install;
    // Default: QCoreApplication::quit.
    std::function<void()> quit;
    // Shows a message of the flow; default: MessageBox(text), run modally.
    std::function<void(const QString& text)> message;
    // The information box of a message, over the window.
    std::unique_ptr<QMessageBox> MessageBox(const QString& text) const;
    // The program's own offer and download dialogs; by default the shared ones.
    std::function<QShowUpdate*(const update::UpdateFindings& findings, QWidget* parent)> makeOffer;
    std::function<QDownloadApp*(QWidget* parent)> makeDownload;

    QDownloadApp* DownloadDialog() const { return m_download; }

signals:
    void finished(); // the flow has ended and the program goes on

private:
    void OnChecked(const update::CheckResult& result);
    void OnDownloaded(const update::DownloadResult& result);
    void Message(const QString& text);

    update::UpdateEngine m_engine;
    QString m_productName;
    QString m_languageCode = QStringLiteral("EN");
    QWidget* m_window;
    int m_stripWidth = 602;
    QDownloadApp* m_download = nullptr;
};

} // namespace repair
