// fennolite-probe repair IN OUTDIR [--sample FILE]
//
// Runs the normal repair pass on IN (with --sample: the JPEG or the HEIC
// sample pass), OUTDIR being the work folder, and prints one line
// ROLE<TAB>PATH per output (ROLE: repaired, thumbnail or extracted).
// Exit 0 with outputs (a row that is not repaired, or repaired in part,
// says so on stderr); 1 without (the reason on stderr, nothing left in
// OUTDIR); 2 on a usage error or an unreadable input.
#include "photo_repair/engine/RepairThread.h"
#include "photo_repair/raw/SourceFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>

namespace {

int Usage(const QString& why)
{
    QTextStream err(stderr);
    if (!why.isEmpty())
        err << "fennolite-probe: " << why << "\n";
    err << "usage: fennolite-probe repair IN OUTDIR [--sample FILE]\n";
    return 2;
}

// A regular file that can be opened for reading, or the reason it cannot.
QString Unreadable(const QString& path)
{
    SourceFile file;
    QString reason;
    return file.Open(path, &reason) ? QString() : reason;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 6)
        return Usage(QString());
    if (args[1] != QLatin1String("repair"))
        return Usage(QStringLiteral("unknown command ") + args[1]);
    QString sample;
    if (args.size() == 6) {
        if (args[4] != QLatin1String("--sample"))
            return Usage(QStringLiteral("unknown option ") + args[4]);
        sample = QFileInfo(args[5]).absoluteFilePath();
    }
    const QString in = QFileInfo(args[2]).absoluteFilePath();
    const QString outDir = QFileInfo(args[3]).absoluteFilePath();
    QTextStream err(stderr);
    if (const QString why = Unreadable(in); !why.isEmpty()) {
        err << "fennolite-probe: " << args[2] << ": " << why << "\n";
        return 2;
    }
    if (!sample.isEmpty()) {
        if (const QString why = Unreadable(sample); !why.isEmpty()) {
            err << "fennolite-probe: " << args[5] << ": " << why << "\n";
            return 2;
        }
    }
    if (!QDir().mkpath(outDir))
        return Usage(QStringLiteral("cannot make ") + args[3]);

    RepairRow row;
    row.id = 1;
    row.name = QFileInfo(in).fileName();
    row.path = in;
    QRepairThread thread;
    thread.SetRows({row});
    thread.SetWorkFolder(outDir);
    const QString suffix = QFileInfo(in).suffix().toUpper();
    const bool heic = suffix == QLatin1String("HEIC") || suffix == QLatin1String("HEIF");
    if (!sample.isEmpty()) {
        PassState().strSampleFilePath = sample;
        if (suffix == QLatin1String("JPG") || suffix == QLatin1String("JPEG")) {
            EngineState().nJpegSampleMode = 1;
            thread.SetSampleQueue({in});
        } else if (heic) {
            EngineState().nHeicSampleMode = 1;
            PassState().nSampleRowId = row.id;
        } else {
            return Usage(QStringLiteral("--sample repairs JPEG and HEIC files only"));
        }
    }
    thread.StartRepair();
    thread.wait();

    const QVector<RepairOutput> outputs = thread.Outputs();
    QTextStream out(stdout);
    for (const RepairOutput& o : outputs) {
        QString role = o.type.toLower();
        if (role.isEmpty())
            role = heic ? QStringLiteral("repaired") : QStringLiteral("extracted");
        out << role << '\t' << o.path << '\n';
    }
    const QVector<RepairRow> rows = thread.Rows();
    if (!outputs.isEmpty()) {
        // Outputs of a row that is not repaired (thumbnails alone), or of
        // one repaired in part: the row's status on stderr.
        // (A repaired row's status: the lower part lost in per cent, or in
        // words what is lost.)
        const QString reason = rows.isEmpty() ? QString() : rows[0].reason;
        if (!rows.isEmpty() && (rows[0].status != kRowRepaired || !reason.isEmpty()))
            err << "fennolite-probe: " << args[2] << ": "
                << (rows[0].status == kRowRepaired
                        ? (rows[0].reason.toInt() > 0 ? QStringLiteral("repaired: the lower %1 % is lost")
                                                      : QStringLiteral("repaired: %1"))
                              .arg(rows[0].reason)
                        : QStringLiteral("not repaired: ") + rows[0].reason)
                << "\n";
        return 0;
    }
    // No output: leave no folder of ours behind either.
    for (const char* sub : {"HEIC_Repaired", "Thumbnail Repaired"})
        QDir(outDir).rmdir(QLatin1String(sub));
    const QString reason = rows.isEmpty() || rows[0].reason.isEmpty() ? QStringLiteral("no output") : rows[0].reason;
    err << "fennolite-probe: " << args[2] << ": " << reason << "\n";
    return 1;
}
