#pragma once
// The update of every program: fetch the version text, compare it with the
// installed version, download the installer into a private folder emptied
// first, check its size and its detached Ed25519 signature, and only then
// hand it to the install step. All transfers run on a worker thread of their
// own, each with a time-out (no data for that long) and a cancel.
//
// Addresses: https only. Plain http is accepted for loopback hosts alone, so
// that tests can serve the channel from a local server.
#include "recovery/update/UpdateProgram.h"
#include "recovery/update/UpdateUrl.h"
#include "recovery/update/UpdateVersion.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QThread;

namespace update {

// Minimum size of a complete installer when the settings name none.
constexpr quint64 kDefaultExpectedSize = 10485760;
// Larger answers are refused: the version text, the signature, the installer.
constexpr qint64 kMaxVersionTextBytes = 64 * 1024;
constexpr qint64 kMaxSignatureBytes = 1024;
constexpr qint64 kMaxInstallerBytes = qint64(4) << 30;
constexpr int kDefaultTimeoutMs = 30000;

// The values of one program's update, from its settings store (link and
// installed version) and from the installer defaults beside the program
// (public key and install command: never from the user's own file).
struct UpdateSettings {
    QString link;                                // base link; the channel's file names are appended as they are
    QString installedVersion;                    // built into the program, or "Version" of the store
    quint64 expectedSize = kDefaultExpectedSize; // "AverageUpdateSize"; 0 or missing: the default
    QByteArray publicKey;                        // "UpdatePublicKey": raw 32 bytes, empty when missing or malformed
    QStringList installCommand;                  // "InstallCommand": program, then arguments; "{installer}" is the file
};

// "DE/UpdateNewLink" and so on; a code that is none of the eleven gives EN's key.
QString LanguageLinkKey(const QString& languageCode);

// Reads the settings of a program; defaultsPath empty: the installer defaults
// beside the executable.
UpdateSettings ReadUpdateSettings(const UpdateProgram& program, const QString& languageCode,
                                  const QString& defaultsPath = QString());

// The private folder (mode 0700) of a program's downloads, below the user's
// cache folder, named after the program.
QString UpdateFolder(const UpdateProgram& program);

enum class CheckStatus {
    UpdateFound,
    NoUpdate,
    Failed
};
struct CheckResult {
    CheckStatus status = CheckStatus::Failed;
    UpdateFindings findings;
    bool askedByUser = false;
    bool timedOut = false;
    QString error;         // why a check failed, for the log and the user who asked
    QByteArray versionText; // the text the server gave (empty when none came)
};

enum class DownloadStatus {
    Verified,
    Failed,
    Cancelled
};
struct DownloadResult {
    DownloadStatus status = DownloadStatus::Failed;
    QString path; // the verified installer
    bool timedOut = false;
    QString error;
};

// The install step for a verified installer: the configured command, or,
// without one, opening the folder that holds it.
struct InstallStep {
    bool openFolder = false;
    QString program;
    QStringList arguments;
    QString folder;
};
InstallStep PlanInstallStep(const UpdateSettings& settings, const QString& installerPath);
// Starts a command step detached (argument list, no shell); a folder step is
// the caller's (it needs the desktop services). False when it did not start.
bool RunInstallCommand(const InstallStep& step);

class TransferWorker;

class UpdateEngine : public QObject {
    Q_OBJECT
public:
    explicit UpdateEngine(const UpdateProgram& program, QObject* parent = nullptr);
    ~UpdateEngine() override; // cancels a transfer and waits for the worker

    const UpdateProgram& Program() const { return m_program; }
    void SetLanguageCode(const QString& code) { m_languageCode = code; }
    void SetDefaultsPath(const QString& path) { m_defaultsPath = path; }
    void SetTimeoutMs(int ms) { m_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs; }
    // Test tooling: these values instead of the stores', and another
    // download folder (emptied first like the program's own).
    void OverrideSettings(const UpdateSettings& settings);
    void SetDownloadFolder(const QString& folder) { m_downloadFolder = folder; }
    QString DownloadFolder() const;
    UpdateSettings Settings() const;

    bool IsBusy() const { return m_stage != Stage::Idle; }
    // Each ends in exactly one checkFinished / downloadFinished; false when
    // the engine is busy (nothing is started then).
    bool CheckForUpdate(bool askedByUser);
    bool StartDownload();
    void Cancel();

signals:
    void checkFinished(const update::CheckResult& result);
    void downloadProgress(qint64 received, qint64 total);
    void downloadFinished(const update::DownloadResult& result);

private slots:
    void OnFetched(int id, bool ok, bool timedOut, const QByteArray& data, const QString& error);
    void OnProgress(int id, qint64 received, qint64 total);

private:
    enum class Stage {
        Idle,
        Version,
        Installer,
        Signature
    };
    void Fetch(const QUrl& url, const QString& target, qint64 maxBytes);
    void FinishCheck(CheckResult result);
    void FinishDownload(DownloadResult result);

    const UpdateProgram& m_program;
    QString m_languageCode = QStringLiteral("EN");
    QString m_defaultsPath;
    QString m_downloadFolder;
    bool m_overridden = false;
    UpdateSettings m_override;
    int m_timeoutMs = kDefaultTimeoutMs;
    Stage m_stage = Stage::Idle;
    bool m_asked = false;
    bool m_cancelled = false;
    int m_fetchId = 0;
    UpdateSettings m_settings;
    QString m_installerPath;
    QUrl m_installerUrl;
    QThread* m_thread = nullptr;
    TransferWorker* m_worker = nullptr;
};

} // namespace update

Q_DECLARE_METATYPE(update::CheckResult)
Q_DECLARE_METATYPE(update::DownloadResult)
