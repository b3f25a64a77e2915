#pragma once
// The recovery program's update, once per start: the hidden checker asks the
// update engine for the version text (on the engine's worker, with a
// time-out: the window stays responsive and a silent server ends the check
// without a word), the offer names the newer version, and the download window
// shows the verified download until the start hook takes the package and the
// program ends. Only the engine talks to the network; https only, plain http
// only to a loopback host.
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/update/UpdateEngine.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;

namespace recoveryupdate {

// The update of the running product code and product key: the version text
// "VeltranDataRecovery.txt" under the data-recovery product code, else
// "Ambergleam.txt"; the package "Ambergleam".
const update::UpdateProgram& CurrentProgram();

// The seams of the flow. Tests replace them; the program keeps the defaults.
struct Hooks {
    // Runs the install step on the verified package: the configured command
    // (argument list), else the package's folder opened. True when it started.
    std::function<bool(const update::InstallStep&)> install;
    // Ends the program once the install step has started (QCoreApplication::quit).
    std::function<void()> quit;
    // Transfers give up after this long without data.
    int timeoutMs = update::kDefaultTimeoutMs;
    // The installer defaults (public key, install command); empty: beside the program.
    QString defaultsPath;
};
Hooks& CurrentHooks();
void ResetHooks();

// The bytes of every file in the folder and its subfolders (hidden ones
// too; links are not followed); 0 for a missing folder.
qint64 GetFolderSize(const QString& path);

// "Time Elapsed: 3 sec (1.50 MB copied) ".
QString ElapsedText(qint64 elapsedMs, qint64 bytes);

// The offer's sentence: the minor update when there is one, else the major release.
QString OfferText(const update::UpdateFindings& findings);

// The General page's factory: builds the hidden checker, which starts the check.
QObject* CreateUpdateChecker(QWidget* parent);

} // namespace recoveryupdate

class QShowUpdate;
class QDownloadApp;

// Never shown: it runs the check and, when a line of the version text is
// newer, shows the offer over the main window.
class QCheckUpdate : public QDialog {
    Q_OBJECT
public:
    explicit QCheckUpdate(QWidget* parent = nullptr);

    update::UpdateEngine& Engine() { return m_engine; }
    QShowUpdate* Offer() const { return m_offer; }
    const update::CheckResult& Result() const { return m_result; }

    QProgressBar* progressBar = nullptr;
    QLabel* label = nullptr;

signals:
    void checkEnded(bool offered);

private:
    void OnChecked(const update::CheckResult& result);

    update::UpdateEngine m_engine;
    update::CheckResult m_result;
    QShowUpdate* m_offer = nullptr;
};

// "Software Update": the offered version, Update and Cancel.
class QShowUpdate : public FramelessDialog {
    Q_OBJECT
public:
    QShowUpdate(int pageId, const update::UpdateFindings& findings, QWidget* parent = nullptr);

    QDownloadApp* Download() const { return m_download; }

    QTextEdit* textEdit = nullptr;
    QPushButton* UpdateButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_4 = nullptr;

public slots:
    void DownloadApp();
    void CancelDownload();

protected:
    void RetranslateUi() override;

private:
    update::UpdateFindings m_findings;
    QDownloadApp* m_download = nullptr;
};

// The download: elapsed time and megabytes, Cancel, then the start hook and
// the program's end, or "Update failed" and the program goes on.
class QDownloadApp : public FramelessDialog {
    Q_OBJECT
public:
    explicit QDownloadApp(int pageId, QWidget* parent = nullptr);

    enum class State {
        Running,
        Stalled,
        Failed,
        Cancelled,
        Started
    };
    State CurrentState() const { return m_state; }
    update::UpdateEngine& Engine() { return m_engine; }
    const update::DownloadResult& Result() const { return m_result; }

    QLabel* label = nullptr;
    QLabel* ThirdPageImageLabel = nullptr;
    QLabel* TransferRateLabel = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QProgressBar* ExeDownLoadProgressBar = nullptr;
    QLabel* TimeElapsedLabel = nullptr;
    QLabel* DownLoadLabel = nullptr;
    QLabel* RestartLabel = nullptr;
    QLabel* DownLoadProgressLabel = nullptr;
    QLabel* InfoLabel = nullptr;

signals:
    void finished(); // CurrentState() tells how

public slots:
    void OnDownloadStart();
    void OnTimerLoadSlot();
    void OnCancel();

protected:
    void RetranslateUi() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void StartDownload();
    void OnDownloadFinished(const update::DownloadResult& result);
    void HideProgress();
    void End(State state);

    update::UpdateEngine m_engine;
    update::DownloadResult m_result;
    QElapsedTimer m_elapsed;
    QTimer* m_timer = nullptr;
    quint64 m_expectedSize = update::kDefaultExpectedSize;
    State m_state = State::Running;
};
