// ambergleam-probe update-check BASE_URL [--product-code=16] [--timeout-ms=N]:
// fetches the recovery program's version text from BASE_URL (the file name is
// appended as it is) and compares it with the built-in version: one line per
// line of the text that yields an update ("minor VERSION" or "major VERSION",
// in the text's order), "none" when neither does, or "failed REASON" (exit 1).
//
// ambergleam-probe update-download BASE_URL DIR --pubkey=FILE [--expected-size=N]
// [--timeout-ms=N]: downloads the program's package and its ".sig" into the
// folder DIR/updatetmp (emptied first, mode 0700), checks the size and the
// Ed25519 signature against the public key in FILE (PEM, or base64 of the raw
// or DER key) and prints "ok PATH" (exit 0) or "failed REASON" (exit 1; the
// file is deleted then).
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "recovery/update/RecoveryVersionRule.h"
#include "recovery/update/UpdateEngine.h"
#include "recovery/update/UpdateSignature.h"

#include <QEventLoop>
#include <QFile>

namespace {

struct UpdateOptions {
    QStringList positional;
    QString publicKeyFile;
    quint64 expectedSize = update::kDefaultExpectedSize;
    int timeoutMs = update::kDefaultTimeoutMs;
    bool dataRecovery = false;
    QString error;
};

UpdateOptions ParseUpdateOptions(const QStringList& args)
{
    UpdateOptions o;
    for (const QString& a : args) {
        bool ok = true;
        if (a.startsWith(QLatin1String("--pubkey=")))
            o.publicKeyFile = a.mid(9);
        else if (a.startsWith(QLatin1String("--expected-size=")))
            o.expectedSize = a.mid(16).toULongLong(&ok);
        else if (a.startsWith(QLatin1String("--timeout-ms=")))
            o.timeoutMs = a.mid(13).toInt(&ok);
        else if (a == QLatin1String("--product-code=16"))
            o.dataRecovery = true;
        else if (a.startsWith(QLatin1String("--")))
            ok = false;
        else
            o.positional << a;
        if (!ok)
            o.error = QStringLiteral("bad option ") + a;
    }
    return o;
}

const update::UpdateProgram& ProgramFor(bool dataRecovery)
{
    static const update::UpdateProgram dataRecoveryProgram = [] {
        update::UpdateProgram p = update::kAmbergleamUpdate;
        p.versionFileName = update::kDataRecoveryVersionFileName;
        return p;
    }();
    return dataRecovery ? dataRecoveryProgram : update::kAmbergleamUpdate;
}

int Failed(const QString& reason)
{
    ProbeOut(QStringLiteral("failed ") + (reason.isEmpty() ? QStringLiteral("unknown") : reason));
    return 1;
}

int RunUpdateCheck(const QStringList& args)
{
    const UpdateOptions o = ParseUpdateOptions(args);
    if (!o.error.isEmpty() || o.positional.size() != 1)
        return Failed(o.error.isEmpty() ? QStringLiteral("usage: update-check BASE_URL") : o.error);
    const update::UpdateProgram& program = ProgramFor(o.dataRecovery);
    update::UpdateEngine engine(program);
    update::UpdateSettings settings;
    settings.link = o.positional.front();
    settings.installedVersion = QString::fromUtf8(program.builtInVersion);
    engine.OverrideSettings(settings);
    engine.SetTimeoutMs(o.timeoutMs);
    update::CheckResult result;
    QEventLoop loop;
    QObject::connect(&engine, &update::UpdateEngine::checkFinished, &loop, [&](const update::CheckResult& r) {
        result = r;
        loop.quit();
    });
    engine.CheckForUpdate(false);
    if (engine.IsBusy())
        loop.exec();
    if (result.status == update::CheckStatus::Failed)
        return Failed(result.timedOut ? QStringLiteral("timed out") : result.error);
    const QStringList lines = QString::fromUtf8(result.versionText).split(QLatin1Char('\n'));
    bool any = false;
    for (int i = 0; i < 2 && i < lines.size(); ++i) {
        const update::LineVerdict v = update::CompareRecoveryVersionLine(lines.at(i), settings.installedVersion);
        if (v.kind == update::LineUpdate::None)
            continue;
        ProbeOut((v.kind == update::LineUpdate::Major ? QStringLiteral("major ") : QStringLiteral("minor "))
                 + v.prefix);
        any = true;
    }
    if (!any)
        ProbeOut(QStringLiteral("none"));
    return 0;
}

QByteArray ReadPublicKey(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString body;
    for (const QString& line : QString::fromLatin1(f.read(64 * 1024)).split(QLatin1Char('\n')))
        if (!line.startsWith(QLatin1String("-----")))
            body += line.trimmed();
    return update::ParseEd25519PublicKey(body);
}

int RunUpdateDownload(const QStringList& args)
{
    const UpdateOptions o = ParseUpdateOptions(args);
    if (!o.error.isEmpty() || o.positional.size() != 2 || o.publicKeyFile.isEmpty())
        return Failed(o.error.isEmpty() ? QStringLiteral("usage: update-download BASE_URL DIR --pubkey=FILE")
                                        : o.error);
    const update::UpdateProgram& program = ProgramFor(o.dataRecovery);
    update::UpdateEngine engine(program);
    update::UpdateSettings settings;
    settings.link = o.positional.at(0);
    settings.installedVersion = QString::fromUtf8(program.builtInVersion);
    settings.expectedSize = o.expectedSize > 0 ? o.expectedSize : update::kDefaultExpectedSize;
    settings.publicKey = ReadPublicKey(o.publicKeyFile);
    engine.OverrideSettings(settings);
    engine.SetDownloadFolder(o.positional.at(1) + QStringLiteral("/updatetmp"));
    engine.SetTimeoutMs(o.timeoutMs);
    update::DownloadResult result;
    QEventLoop loop;
    QObject::connect(&engine, &update::UpdateEngine::downloadFinished, &loop, [&](const update::DownloadResult& r) {
        result = r;
        loop.quit();
    });
    engine.StartDownload();
    if (engine.IsBusy())
        loop.exec();
    if (result.status != update::DownloadStatus::Verified)
        return Failed(result.timedOut ? QStringLiteral("timed out") : result.error);
    ProbeOut(QStringLiteral("ok ") + result.path);
    return 0;
}

} // namespace

const ProbeCommand kProbeUpdateCheck = {"update-check", "BASE_URL [--product-code=16] [--timeout-ms=N]",
                                        &RunUpdateCheck};
const ProbeCommand kProbeUpdateDownload = {
    "update-download", "BASE_URL DIR --pubkey=FILE [--expected-size=N] [--timeout-ms=N]", &RunUpdateDownload};
