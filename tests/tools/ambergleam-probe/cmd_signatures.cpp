// ambergleam-probe signatures [--db FILE] FILE...: loads the file-type
// database (by default HeaderFile64.cfg in the executables' folder,
// $AG_BIN_DIR or <build>/bin) and prints, for each FILE, the type ids whose
// signatures its first sector carries: "FILE<TAB>id,id,...". Rejected records are
// reported on standard error; the exit code is 1 when any was rejected or
// a file could not be read.
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/SignatureLookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

int RunSignatures(const QStringList& argsIn)
{
    QStringList args = argsIn;
    QString db;
    if (args.size() >= 2 && args.first() == QLatin1String("--db")) {
        args.removeFirst();
        db = args.takeFirst();
    }
    if (db.isEmpty()) {
        // The probe lives in <build>/tests/bin, the executables in <build>/bin.
        const QString bin = QString::fromLocal8Bit(qgetenv("AG_BIN_DIR"));
        db = (bin.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin") : bin)
            + QStringLiteral("/HeaderFile64.cfg");
    }
    gApp.nProductCode = kProductDataRecovery;
    gApp.strHeaderFilePath = QDir::cleanPath(db);
    FileTypeLoadReport report;
    LoadFileTypeSignatures(gApp, &report);
    int rc = 0;
    if (!report.opened) {
        ProbeErr(QStringLiteral("signatures: cannot open %1").arg(gApp.strHeaderFilePath));
        return 1;
    }
    for (const QString& line : report.rejected) {
        ProbeErr(QStringLiteral("signatures: rejected %1").arg(line));
        rc = 1;
    }
    for (const QString& path : args) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ProbeErr(QStringLiteral("signatures: cannot read %1").arg(path));
            rc = 1;
            continue;
        }
        const QByteArray head = file.read(512).leftJustified(512, '\0');
        QMultiMap<uint16_t, uint16_t> found;
        MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()), found);
        QStringList ids;
        for (uint16_t id : found.keys()) ids << QString::number(id);
        ProbeOut(path + QLatin1Char('\t') + ids.join(QLatin1Char(',')));
    }
    FreeFileTypeLists();
    return rc;
}

} // namespace

const ProbeCommand kProbeSignatures{"signatures", "[--db FILE] FILE...", &RunSignatures};
