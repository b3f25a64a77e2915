/*
 * Runs one version check or one installer download at a time as a chain of stages kept in m_stage.
 * Fetch queues a transfer to the worker thread, and the answer comes back to OnFetched on the
 * engine's own thread, which picks the next step from the stage: Version ends a check, Installer
 * leads on to Signature, and Signature ends a download. The settings are read afresh when a run
 * starts and kept in m_settings, so its stages work with the same values. FinishCheck and
 * FinishDownload close a run: they go back to Idle first and emit the result last.
 */
#include "recovery/update/UpdateEngine.h"

#include "platform/Process.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "recovery/update/TransferWorker.h"
#include "recovery/update/UpdateSignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

namespace update {

namespace {

// The codes double as group names in the settings store. The comparison with them is
// case-sensitive, so "de" is not found and gets the EN key.
const char* const kLanguageCodes[] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};
const QString kInstallerPlaceholder = QStringLiteral("{installer}");

// Queued signals and QVariant can carry the two result structs only after registration. The return
// value exists so that a static variable can be initialised with the call, which runs it once per
// process.
int RegisterTypes()
{
    qRegisterMetaType<update::CheckResult>();
    qRegisterMetaType<update::DownloadResult>();
    return 0;
}

} // namespace

QString LanguageLinkKey(const QString& languageCode)
{
    for (const char* code : kLanguageCodes)
        if (languageCode == QLatin1String(code))
            return languageCode + QStringLiteral("/UpdateNewLink");
    return QStringLiteral("EN/UpdateNewLink");
}

UpdateSettings ReadUpdateSettings(const UpdateProgram& program, const QString& languageCode,
                                  const QString& defaultsPath)
{
    UpdateSettings out;
    const QString key = QString::fromUtf8(program.registryKey);
    auto store = platform::OpenRegistryKey(key);
    out.link = store->value(LanguageLinkKey(languageCode)).toString().trimmed();
    // A version built into the program wins, and the store's "Version" is then not looked at.
    out.installedVersion = program.builtInVersion ? QString::fromUtf8(program.builtInVersion)
                                                  : store->value(QStringLiteral("Version")).toString().trimmed();
    bool ok = false;
    const quint64 size = store->value(QStringLiteral("AverageUpdateSize")).toString().trimmed().toULongLong(&ok);
    // Text that is no number, a missing value and 0 end alike in the default: "abc" leaves ok
    // false, "0" fails the second test, and both give 10485760.
    out.expectedSize = ok && size > 0 ? size : kDefaultExpectedSize;

    // What decides which code may run comes from the installation only.
    const QString path = defaultsPath.isEmpty() ? platform::InstallerDefaultsPath(key) : defaultsPath;
    // Without this file the key stays empty, which makes StartDownload refuse, and so does the
    // command, which makes PlanInstallStep choose the folder.
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        QSettings defaults(path, QSettings::IniFormat);
        // Has to come before the first value() call: Qt 5 otherwise reads the bytes of an INI file
        // as Latin-1 and garbles other characters in a command or path.
        defaults.setIniCodec("UTF-8");
        out.publicKey = ParseEd25519PublicKey(defaults.value(QStringLiteral("UpdatePublicKey")).toString());
        out.installCommand = defaults.value(QStringLiteral("InstallCommand")).toStringList();
        // An entry with nothing after the equals sign reads as a list of one empty string.
        // Dropping empty strings makes that an empty list, so PlanInstallStep never takes an empty
        // program name from the front.
        out.installCommand.removeAll(QString());
    }
    return out;
}

QString UpdateFolder(const UpdateProgram& program)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/Veltran/updates/") + QString::fromUtf8(program.name);
}

// The placeholder is replaced inside an argument too: "--file={installer}" becomes "--file=" plus
// the path. Each argument stays one list entry, so blanks in the path do not split it. The first
// entry, the program, is taken as it stands.
InstallStep PlanInstallStep(const UpdateSettings& settings, const QString& installerPath)
{
    InstallStep step;
    step.folder = QFileInfo(installerPath).absolutePath();
    if (settings.installCommand.isEmpty()) {
        step.openFolder = true;
        return step;
    }
    step.program = settings.installCommand.front();
    for (int i = 1; i < settings.installCommand.size(); ++i) {
        QString arg = settings.installCommand.at(i);
        arg.replace(kInstallerPlaceholder, installerPath);
        step.arguments << arg;
    }
    return step;
}

bool RunInstallCommand(const InstallStep& step)
{
    if (step.openFolder || step.program.isEmpty())
        return false;
    return platform::StartDetached(step.program, step.arguments, step.folder);
}

UpdateEngine::UpdateEngine(const UpdateProgram& program, QObject* parent) : QObject(parent), m_program(program)
{
    static const int registered = RegisterTypes();
    Q_UNUSED(registered);
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("update"));
    // Created without a parent, because Qt does not move an object that has one to another thread.
    // The destructor therefore deletes it by hand.
    m_worker = new TransferWorker;
    m_worker->moveToThread(m_thread);
    connect(m_worker, &TransferWorker::Fetched, this, &UpdateEngine::OnFetched);
    connect(m_worker, &TransferWorker::Progress, this, &UpdateEngine::OnProgress);
    m_thread->start(QThread::LowPriority);
}

UpdateEngine::~UpdateEngine()
{
    // Comes first so that no late answer is delivered to an engine that is being destroyed. The
    // wait below has no time limit and blocks the calling thread until the worker thread has
    // ended.
    disconnect(m_worker, nullptr, this, nullptr);
    QMetaObject::invokeMethod(m_worker, "Abort", Qt::QueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_worker; // its thread has ended: nothing else touches it
    m_worker = nullptr;
}

// Stays in force for later runs; language code and defaults path no longer influence Settings()
// from then on.
void UpdateEngine::OverrideSettings(const UpdateSettings& settings)
{
    m_override = settings;
    m_overridden = true;
}

QString UpdateEngine::DownloadFolder() const
{
    return m_downloadFolder.isEmpty() ? UpdateFolder(m_program) : m_downloadFolder;
}

UpdateSettings UpdateEngine::Settings() const
{
    return m_overridden ? m_override : ReadUpdateSettings(m_program, m_languageCode, m_defaultsPath);
}

// When a precondition fails, checkFinished is emitted before this returns true, so a caller must
// have connected its slot beforehand.
bool UpdateEngine::CheckForUpdate(bool askedByUser)
{
    if (IsBusy())
        return false;
    m_asked = askedByUser;
    m_cancelled = false;
    m_settings = Settings();
    CheckResult result;
    result.askedByUser = askedByUser;
    if (m_settings.link.isEmpty()) {
        result.error = tr("No update address is configured.");
        FinishCheck(result);
        return true;
    }
    // Link and file name are joined without a separator, so the link has to bring its own final
    // slash: one ending in "updates" would give "updatesFennolite.txt".
    const QUrl url(m_settings.link + QString::fromUtf8(m_program.versionFileName), QUrl::StrictMode);
    if (!IsAllowedUpdateUrl(url)) {
        result.error = tr("The update address is not a secure (https) address.");
        FinishCheck(result);
        return true;
    }
    // With no installed version the comparison finds nothing newer and would report NoUpdate;
    // stopping here makes it an error instead.
    if (m_settings.installedVersion.isEmpty()) {
        result.error = tr("The installed version is not known.");
        FinishCheck(result);
        return true;
    }
    m_stage = Stage::Version;
    Fetch(url, QString(), kMaxVersionTextBytes);
    return true;
}

bool UpdateEngine::StartDownload()
{
    if (IsBusy())
        return false;
    m_cancelled = false;
    m_settings = Settings();
    DownloadResult result;
    m_installerUrl = QUrl(m_settings.link + QString::fromUtf8(m_program.installerName), QUrl::StrictMode);
    if (m_settings.link.isEmpty() || !IsAllowedUpdateUrl(m_installerUrl)) {
        result.error = tr("The update address is not a secure (https) address.");
        FinishDownload(result);
        return true;
    }
    // Checked before the folder is touched: without a key VerifyFileSignature could only return
    // false after a long transfer.
    if (m_settings.publicKey.isEmpty()) {
        result.error = tr("The installation holds no key to check the update with.");
        FinishDownload(result);
        return true;
    }
    const QString folder = DownloadFolder();
    // The conditions run left to right and stop at the first failure: clear the old folder, create
    // it anew, then limit it to its owner. The transfer may write into it only after all three.
    if (!platform::RemoveTreeNoFollow(folder) || !QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        result.error = tr("The download folder %1 could not be prepared.").arg(QDir::toNativeSeparators(folder));
        FinishDownload(result);
        return true;
    }
    m_installerPath = folder + QLatin1Char('/') + QString::fromUtf8(m_program.installerName);
    m_stage = Stage::Installer;
    Fetch(m_installerUrl, m_installerPath, kMaxInstallerBytes);
    return true;
}

// Only asks for the end. The engine stays busy until the worker's answer reaches OnFetched, and
// m_cancelled makes a download end as Cancelled even if that answer reports success.
void UpdateEngine::Cancel()
{
    if (!IsBusy())
        return;
    m_cancelled = true;
    QMetaObject::invokeMethod(m_worker, "Abort", Qt::QueuedConnection);
}

void UpdateEngine::Fetch(const QUrl& url, const QString& target, qint64 maxBytes)
{
    // The new number makes answers and progress of earlier transfers recognisable as stale; both
    // slots drop them. The lambda captures copies, so the worker thread reads no engine member.
    const int id = ++m_fetchId;
    const int timeoutMs = m_timeoutMs;
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, id, url, target, maxBytes, timeoutMs] {
            worker->Fetch(id, url, target, maxBytes, timeoutMs);
        },
        Qt::QueuedConnection);
}

void UpdateEngine::OnProgress(int id, qint64 received, qint64 total)
{
    if (id == m_fetchId && m_stage == Stage::Installer)
        emit downloadProgress(received, total);
}

void UpdateEngine::OnFetched(int id, bool ok, bool timedOut, const QByteArray& data, const QString& error)
{
    if (id != m_fetchId)
        return;
    if (m_stage == Stage::Version) {
        CheckResult result;
        result.askedByUser = m_asked;
        result.timedOut = timedOut;
        if (ok)
            result.versionText = data;
        // The status is Failed from the start, so the two error branches set just the text.
        if (!ok) {
            result.error = error;
        } else if (data.size() < 4) {
            result.error = tr("The version information on the server is empty.");
        } else {
            // value() yields an empty string past the end, so a text of one line is no error.
            const QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
            const VersionLinesRule rule = m_program.linesRule ? m_program.linesRule : &EvaluateVersionLines;
            result.findings = rule(m_settings.installedVersion, lines.value(0), lines.value(1));
            result.status = result.findings.Any() ? CheckStatus::UpdateFound : CheckStatus::NoUpdate;
        }
        FinishCheck(result);
        return;
    }
    DownloadResult result;
    result.timedOut = timedOut;
    if (m_cancelled) {
        result.status = DownloadStatus::Cancelled;
        FinishDownload(result);
        return;
    }
    if (!ok) {
        result.error = error;
        FinishDownload(result);
        return;
    }
    if (m_stage == Stage::Installer) {
        // A missing file has size 0. The limit itself passes: with the default, 10485759 bytes are
        // refused and 10485760 accepted.
        const quint64 size = quint64(QFileInfo(m_installerPath).size());
        if (size < m_settings.expectedSize) {
            result.error = tr("Update failed due to partial download.");
            FinishDownload(result);
            return;
        }
        // The answer to this second transfer enters OnFetched again under a new number and, with
        // the stage changed, goes on to the signature check below.
        m_stage = Stage::Signature;
        QUrl sigUrl(m_installerUrl.toString() + QStringLiteral(".sig"), QUrl::StrictMode);
        Fetch(sigUrl, QString(), kMaxSignatureBytes);
        return;
    }
    if (!VerifyFileSignature(m_installerPath, data, m_settings.publicKey)) {
        result.error = tr("The downloaded update is not signed by the publisher.");
        FinishDownload(result);
        return;
    }
    result.status = DownloadStatus::Verified;
    result.path = m_installerPath;
    FinishDownload(result);
}

void UpdateEngine::FinishCheck(CheckResult result)
{
    m_stage = Stage::Idle;
    // A check whose answer arrived in spite of the cancel keeps its finding; only a failed one
    // gets this text.
    if (m_cancelled && result.status == CheckStatus::Failed)
        result.error = tr("Cancelled.");
    emit checkFinished(result);
}

void UpdateEngine::FinishDownload(DownloadResult result)
{
    m_stage = Stage::Idle;
    // The path can still be that of an earlier verified run. A new run that fails before setting
    // its own path removes that file as well.
    if (result.status != DownloadStatus::Verified && !m_installerPath.isEmpty())
        QFile::remove(m_installerPath);
    if (result.status != DownloadStatus::Verified)
        m_installerPath.clear();
    emit downloadFinished(result);
}

} // namespace update

#include "moc_UpdateEngine.cpp"
