// corvidane-probe repair IN OUTDIR [--reference FILE] [--hevc-index-above=BYTES] [--window-bytes=BYTES]
//                 [--whole-read-bytes=BYTES]
// Runs one repair job on IN (with --reference, the repair guided by that
// sample video) and saves the repaired files into OUTDIR. --hevc-index-above
// lowers the size above which an HEVC recording with PCM sound is indexed
// into the log (100 MiB in the program), and --window-bytes reads an MP4/MOV
// file in windows of that size (64 MiB in the program), so that small
// recordings cross many windows; --whole-read-bytes refuses to read a file
// whole into memory above that size (half the memory available in the
// program), so that a test sees which files are read whole. Prints
// "repaired<TAB>PATH" per output (a file of that name already in OUTDIR is
// kept as it was). Exit 0 when IN was repaired, 1 when not
// (the reason on stderr, OUTDIR left empty), 2 on a usage error or when IN
// cannot be read. An output that lacks a track of the recording (its sound
// not rebuilt, say) is saved too but listed as "partial<TAB>PATH", with what
// it lacks on stderr, and the exit is 1. Nothing that the job wrote stays in
// the work folder: the probe's own, so that probes may run side by side.
#include "video_repair/engine/EngineState.h"
#include "video_repair/engine/ThreadVideoRepair.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {
int Usage()
{
    std::fprintf(stderr, "usage: corvidane-probe repair IN OUTDIR [--reference FILE] [--hevc-index-above=BYTES] "
                         "[--window-bytes=BYTES] [--whole-read-bytes=BYTES]\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    qint64 hevcIndexAbove = -1, windowBytes = 0, wholeReadBytes = 0;
    for (int i = args.size() - 1; i >= 0; --i) {
        const bool hevc = args[i].startsWith(QLatin1String("--hevc-index-above="));
        const bool whole = args[i].startsWith(QLatin1String("--whole-read-bytes="));
        if (!hevc && !whole && !args[i].startsWith(QLatin1String("--window-bytes=")))
            continue;
        bool ok = false;
        const qint64 v = args[i].section(QLatin1Char('='), 1).toLongLong(&ok);
        if (!ok || v < 0)
            return Usage();
        (hevc ? hevcIndexAbove : whole ? wholeReadBytes : windowBytes) = v;
        args.removeAt(i);
    }
    if (args.size() != 3 && args.size() != 5)
        return Usage();
    if (args[0] != QLatin1String("repair"))
        return Usage();
    QString reference;
    if (args.size() == 5) {
        if (args[3] != QLatin1String("--reference"))
            return Usage();
        reference = args[4];
    }
    const QString in = args[1];
    const QString outDir = args[2];
    const QFileInfo info(in);
    if (!info.exists() || (info.isFile() && !info.isReadable())) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(in));
        return 2;
    }
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(outDir));
        return 2;
    }

    strReferenceFile = reference;
    bReferenceMode = !reference.isEmpty();
    ThreadVideoRepair repair;
    if (hevcIndexAbove >= 0)
        repair.SetHevcIndexRange(uint64_t(hevcIndexAbove), 3221225472ull);
    repair.SetMp4WindowBytes(uint64_t(windowBytes));
    repair.SetWholeReadLimit(uint64_t(wholeReadBytes));
    bool repaired = false;
    QString reason;
    QEventLoop loop;
    QObject::connect(&repair, &ThreadVideoRepair::WriteStatus,
                     [&](bool ok, bool, const QString&, bool) { repaired = repaired || ok; });
    QObject::connect(&repair, &ThreadVideoRepair::WriteAVIFileStatus,
                     [&](bool ok, const QString&) { repaired = repaired || ok; });
    QObject::connect(&repair, &ThreadVideoRepair::RepairFailureReason,
                     [&](const QString&, const QString& why) { reason = why; });
    QString missing;
    QObject::connect(&repair, &ThreadVideoRepair::RepairShortfall,
                     [&](const QString&, const QString& what) { missing = what; });
    QObject::connect(&repair, &ThreadVideoRepair::RepairFinish, &loop, &QEventLoop::quit);
    QObject::connect(&repair, &ThreadVideoRepair::ProcessAborted, &loop, &QEventLoop::quit);
    // The job works in this process's own folder, which goes once the
    // outputs are saved (or the repair failed): probes that run side by
    // side never touch each other's files.
    const auto cleanUp = qScopeGuard([] { ThreadVideoRepair::RemoveOwnWorkRoot(); });
    repair.StartRepair({in}, bReferenceMode);
    loop.exec();
    repair.wait();

    if (!repaired || listRepairedFiles.isEmpty()) {
        std::fprintf(stderr, "not repaired: %s\n", qPrintable(reason.isEmpty() ? QStringLiteral("unknown") : reason));
        return 1;
    }
    // Nothing of the job stays in the work folder, so a repaired file is
    // given its name in OUTDIR where both lie on one file system (written
    // once); elsewhere the saving thread copies it, as the program saves.
    QStringList toCopy;
    for (const QString& f : qAsConst(listRepairedFiles)) {
        const QByteArray from = QFile::encodeName(f);
        const QByteArray to = QFile::encodeName(outDir + QLatin1Char('/') + QFileInfo(f).fileName());
        if (::link(from.constData(), to.constData()) == 0)
            ::unlink(from.constData());
        else if (errno != EEXIST) // an existing file is never replaced
            toCopy << f;
    }
    if (!toCopy.isEmpty()) {
        ThreadFileSaving saving;
        QObject::connect(&saving, &ThreadFileSaving::ProgressFinish, &loop, &QEventLoop::quit);
        saving.StartSaving(toCopy, outDir);
        loop.exec();
        saving.wait();
    }
    const char* role = missing.isEmpty() ? "repaired" : "partial";
    for (const QString& f : qAsConst(listRepairedFiles))
        std::printf("%s\t%s\n", role, qPrintable(outDir + QLatin1Char('/') + QFileInfo(f).fileName()));
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "not fully repaired: %s\n", qPrintable(missing));
        return 1;
    }
    return 0;
}
