// ambergleam-probe case SOURCE DIR --name=N --format=e01|dd [--volume=N] [--first=S --count=N]
//                        [--segment-bytes=N] [--compression=0|1|5|9] [--hash=ID] [--verify]
//                        [--detail=KEY=TEXT]... [--skip-bad] [--product-code=16|32]:
// maps SOURCE as disk 0 and runs the case engine over the whole disk, its
// N-th volume (drive list order, from 1) or a range of its sectors, writing
// the case files into DIR; prints "bad B", then "CODE NAME ACQUISITION
// [VERIFICATION]" per digest and the image files. Detail keys: case,
// evidence, examiner, description, notes. Exit 1 with the reason when the
// checks refuse the case or the run fails, 3 when it was stopped.
// ambergleam-probe case-details IMAGE: the rows of the image's detail table,
// "E|I<TAB>label<TAB>value" (E01, S01, Ex01, AFF, numbered raw
// fragments, IMG, BIN).
// ambergleam-probe case-volumes IMAGE: the volumes Load Case offers for a
// forensic image (E01, S01, Ex01, AFF, numbered raw fragments, IMG, BIN):
// the image is indexed and put on the drive list as the case page does,
// then a header line and one line per volume node,
// "start sectors fs name" (512-byte sectors of the image; fs "-" when the
// volume shows none). Exit 1 when the image does not open.
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/forensic/CaseRecord.h"
#include "recovery/forensic/ForensicCreateCase.h"
#include "recovery/forensic/ImageDetailRows.h"
#include "recovery/images/ForensicImageParser.h"
#include "recovery/images/ImageContainers.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace {

const char kCaseUsage[] =
    "usage: case SOURCE DIR --name=N --format=e01|dd [--volume=N] [--first=S --count=N] [--segment-bytes=N] "
    "[--compression=0|1|5|9] [--hash=ID] [--verify] [--detail=KEY=TEXT]... [--skip-bad] [--product-code=16|32]";

bool Number(const QString& arg, const char* name, uint64_t* out)
{
    const QString prefix = QLatin1String(name);
    if (!arg.startsWith(prefix))
        return false;
    bool ok = false;
    *out = arg.mid(prefix.size()).toULongLong(&ok);
    if (!ok)
        *out = UINT64_MAX;
    return true;
}

int RunCase(const QStringList& args)
{
    QStringList files;
    forensic::CaseRecord r;
    r.nHashAlgorithm = 5;
    uint64_t volume = 0, first = 0, count = 0, segment = 0, level = 0, hash = 5, code = 16;
    bool haveFirst = false, haveCount = false, skipBad = false, bad = false;
    QString format;
    for (const QString& a : args) {
        if (Number(a, "--volume=", &volume) || Number(a, "--segment-bytes=", &segment)
            || Number(a, "--compression=", &level) || Number(a, "--hash=", &hash)
            || Number(a, "--product-code=", &code))
            continue;
        if (Number(a, "--first=", &first)) {
            haveFirst = true;
            continue;
        }
        if (Number(a, "--count=", &count)) {
            haveCount = true;
            continue;
        }
        if (a.startsWith(QLatin1String("--name="))) {
            r.caseName = a.mid(7);
            continue;
        }
        if (a.startsWith(QLatin1String("--format="))) {
            format = a.mid(9);
            continue;
        }
        if (a == QLatin1String("--verify")) {
            r.bVerify = 1;
            continue;
        }
        if (a == QLatin1String("--skip-bad")) {
            skipBad = true;
            continue;
        }
        if (a.startsWith(QLatin1String("--detail="))) {
            const QString kv = a.mid(9);
            const QString key = kv.section(QLatin1Char('='), 0, 0), text = kv.section(QLatin1Char('='), 1);
            if (key == QLatin1String("case"))
                r.caseNumber = text;
            else if (key == QLatin1String("evidence"))
                r.evidenceNumber = text;
            else if (key == QLatin1String("examiner"))
                r.examinerName = text;
            else if (key == QLatin1String("description"))
                r.uniqueDescription = text;
            else if (key == QLatin1String("notes"))
                r.notes = text.trimmed();
            else
                bad = true;
            continue;
        }
        if (a.startsWith(QLatin1String("--"))) {
            bad = true;
            continue;
        }
        files << a;
    }
    if (format == QLatin1String("e01"))
        r.nImageFormat = 0;
    else if (format == QLatin1String("dd"))
        r.nImageFormat = 1;
    else
        bad = true;
    if (bad || files.size() != 2 || haveFirst != haveCount || (volume && haveFirst) || (code != 16 && code != 32)
        || hash > 15 || !forensic::IsCaseCompressionLevel(int(level)) || segment > uint64_t(INT64_MAX)
        || first > uint64_t(INT64_MAX) / 2 || count > uint64_t(INT64_MAX) / 2) {
        ProbeErr(QString::fromLatin1(kCaseUsage));
        return 2;
    }
    r.nCompressionLevel = r.nImageFormat == 0 ? uint8_t(level) : 0;
    r.nHashAlgorithm = uint8_t(hash);
    r.bFragmented = segment ? 1 : 0;
    r.nFragmentSize = int64_t(segment);
    r.destination = QFileInfo(files[1]).absoluteFilePath();
    gApp.nProductCode = uint8_t(code);

    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles({files[0]});
    registry.Refresh();
    DriveList list = BuildDeviceLists(DeviceLoadOptions());
    const DriveNode* source = nullptr;
    uint64_t volumesSeen = 0;
    for (const DriveNode* n = list.head; n; n = n->next) {
        if (!n->record)
            continue;
        if (IsDiskKind(n->kind) && DiskOf(n)->driveNumber == 128 && !volume) {
            source = n;
            break;
        }
        if (volume && !IsDiskKind(n->kind) && VolumeOf(n)->driveNumber == 128 && ++volumesSeen == volume) {
            source = n;
            break;
        }
    }
    if (!source) {
        ProbeErr(QStringLiteral("case: %1: no such %2")
                     .arg(files[0], volume ? QStringLiteral("volume") : QStringLiteral("disk")));
        FreeDriveList(list);
        return 1;
    }
    if (haveFirst) {
        r.nFirstSector = int64_t(first);
        r.nEndSector = int64_t(first + count);
    } else if (IsDiskKind(source->kind)) {
        r.nEndSector = int64_t(DiskOf(source)->sectorCount);
    } else {
        r.nFirstSector = int64_t(VolumeOf(source)->firstSector);
        r.nEndSector = r.nFirstSector + int64_t(VolumeOf(source)->sectorCount);
    }
    const QString refused = forensic::CheckCaseDestination(r, source);
    if (!refused.isEmpty()) {
        ProbeErr(QStringLiteral("case: %1").arg(refused));
        FreeDriveList(list);
        return 1;
    }
    ThreadForensicCreateCase thread;
    thread.Engine().SetSkipBadSectors(skipBad ? 1 : 0);
    thread.StartCase(r, source);
    thread.wait();
    FreeDriveList(list);
    const ForensicCreateCase& engine = thread.Engine();
    ProbeOut(QStringLiteral("bad %1").arg(engine.BadSectors()));
    for (const forensic::CaseHashResult& h : engine.HashResults()) {
        QString line =
            QStringLiteral("%1 %2 %3").arg(h.code).arg(ForensicCreateCase::HashReportName(h.code), h.acquisition);
        if (!h.verification.isEmpty())
            line += QLatin1Char(' ') + h.verification;
        ProbeOut(line);
    }
    for (const QString& f : engine.ImageFiles())
        ProbeOut(QStringLiteral("file %1").arg(f));
    ProbeOut(QStringLiteral("report %1").arg(engine.ReportPath()));
    if (engine.LastEnd() == ForensicCreateCase::End::Failed) {
        ProbeErr(QStringLiteral("case: %1").arg(engine.Failure()));
        return 1;
    }
    return engine.LastEnd() == ForensicCreateCase::End::Stopped ? 3 : 0;
}

int RunCaseDetails(const QStringList& args)
{
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--"))) {
        ProbeErr(QStringLiteral("usage: case-details IMAGE"));
        return 2;
    }
    const QString path = args[0];
    const QString suffix = QFileInfo(path).suffix().toLower();
    ForensicImageParser parser;
    QList<forensic::ImageDetailRow> rows;
    if (suffix.startsWith(QLatin1String("ex"))) {
        parser.ReadEx01Details(path);
        rows = forensic::DetailRowsOf(forensic::DetailFormat::Ex01, parser.mapEwfDetails);
    } else if (suffix == QLatin1String("aff")) {
        parser.ReadAffDetails(path);
        rows = forensic::DetailRowsOf(forensic::DetailFormat::Aff, parser.mapAffDetails);
    } else if (suffix == QLatin1String("img")) {
        parser.ReadImgDetails(path);
        rows = forensic::DetailRowsOf(forensic::DetailFormat::Raw, parser.mapImgDetails);
    } else if (suffix == QLatin1String("bin")) {
        parser.ReadBinDetails(path);
        rows = forensic::DetailRowsOf(forensic::DetailFormat::Raw, parser.mapBinDetails);
    } else if (!suffix.isEmpty() && suffix.size() >= 3 && suffix.at(0).isDigit()) {
        parser.ReadDdDetails(path);
        rows = forensic::DetailRowsOf(forensic::DetailFormat::Raw, parser.mapDdDetails);
    } else if (suffix.startsWith(QLatin1Char('e')) || suffix.startsWith(QLatin1Char('s'))) {
        parser.ReadE01Details(path);
        rows = forensic::DetailRowsOf(forensic::DetailFormat::E01, parser.mapEwfDetails);
    } else {
        ProbeErr(QStringLiteral("case-details: %1: not a forensic image").arg(path));
        return 1;
    }
    if (rows.isEmpty()) {
        ProbeErr(QStringLiteral("case-details: %1: no details could be read").arg(path));
        return 1;
    }
    for (const forensic::ImageDetailRow& row : rows)
        ProbeOut(QStringLiteral("%1\t%2\t%3")
                     .arg(row.evidence ? QStringLiteral("E") : QStringLiteral("I"), row.label,
                          QString(row.value).replace(QLatin1Char('\t'), QLatin1Char(' '))));
    return 0;
}

// The image type the Load Case page gives a file: by its first bytes (EWF,
// EWF2, AFF), else by its extension (IMG, BIN, a number for raw fragments).
uint32_t CaseImageType(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return kImageNone;
    char b[4] = {};
    file.read(b, sizeof b);
    if (std::memcmp(b, "EVF2", 4) == 0)
        return kImageEx01;
    if (std::memcmp(b, "EVF", 3) == 0)
        return kImageE01;
    if (std::memcmp(b, "AFF", 3) == 0)
        return kImageAff;
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext.contains(QLatin1String("img")))
        return kImageImg;
    if (ext.contains(QLatin1String("bin")))
        return kImageBin;
    bool number = false;
    ext.toULongLong(&number);
    return number ? kImageDd : kImageNone;
}

int RunCaseVolumes(const QStringList& args)
{
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--"))) {
        ProbeErr(QStringLiteral("usage: case-volumes IMAGE"));
        return 2;
    }
    const QString path = QFileInfo(args[0]).absoluteFilePath();
    const uint32_t type = CaseImageType(path);
    ForensicImageParser* parser = EnsureForensicImageParser();
    if (type == kImageNone || parser->OpenImage(type, path) == kContentNotOpened) {
        ProbeErr(QStringLiteral("case-volumes: %1: not a forensic image").arg(args[0]));
        return 1;
    }
    // What the parsing thread does for the page, then the page's listing.
    parser->FreeImageIndex();
    parser->Reset();
    parser->SetImageSource(type, path);
    if (!parser->BuildImageIndex()) {
        ProbeErr(QStringLiteral("case-volumes: %1: %2").arg(args[0], parser->ErrorString()));
        return 1;
    }
    parser->AddImageVolumesToDriveList();
    ProbeOut(QStringLiteral("start sectors fs name"));
    for (const DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        const DriveNodeKind kind = KindOf(n);
        if (kind != DriveNodeKind::ImageVolume && kind != DriveNodeKind::ForensicVolume)
            continue;
        const VolumeRecord* v = VolumeOf(n);
        const QString fs = Text16(v->fileSystemName, sizeof v->fileSystemName);
        ProbeOut(QStringLiteral("%1 %2 %3 %4")
                     .arg(v->firstSector)
                     .arg(v->sectorCount)
                     .arg(fs.isEmpty() ? QStringLiteral("-") : fs, Text16(v->name, sizeof v->name)));
    }
    // The image let go, its nodes leave the list.
    parser->FreeImageIndex();
    parser->Reset();
    parser->AddImageVolumesToDriveList();
    return 0;
}

} // namespace

const ProbeCommand kProbeCaseVolumes{"case-volumes", "IMAGE", &RunCaseVolumes};
const ProbeCommand kProbeCase{"case", "SOURCE DIR --name=N --format=e01|dd [options]", &RunCase};
const ProbeCommand kProbeCaseDetails{"case-details", "IMAGE", &RunCaseDetails};
