#pragma once
// Scans of disc images in the optical tests: the stand-in (or a disc in
// memory) behind the scanner, and each volume of a kind listed as the
// fixtures list them (path<TAB>size<TAB>sha256, folders path/<TAB>0<TAB>).
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/foundlist/FoundList.h"
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <memory>
#include <set>

namespace opticaltest {

using namespace optical;

inline QString NameOf(const FoundFileRecord* r) { return FoundRecordName(*r); }

inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Little-endian fields written into a sector image.
inline void PutLe(QByteArray& b, int at, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[at + i] = char(v >> (8 * i));
}
inline void Put16(QByteArray& b, int at, uint16_t v) { PutLe(b, at, v, 2); }
inline void Put32(QByteArray& b, int at, uint32_t v) { PutLe(b, at, v, 4); }

// The files a recover saved below dir, as sorted rows name<TAB>size<TAB>sha256.
inline QStringList SavedFileRows(const QString& dir)
{
    QStringList saved;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        saved << QStringLiteral("%1\t%2\t%3").arg(QFileInfo(path).fileName()).arg(QFileInfo(path).size())
                     .arg(QString::fromLatin1(AgTest::Sha256OfFile(path)));
    }
    saved.sort();
    return saved;
}

// The files of fixture rows (path<TAB>size<TAB>sha256) as SavedFileRows gives
// them: folders left out, names without their folders.
inline QStringList FileRowsByName(const QStringList& rows)
{
    QStringList files;
    for (const QString& row : rows)
        if (!row.section('\t', 0, 0).endsWith('/'))
            files << row.section('\t', 0, 0).section('/', -1) + '\t' + row.section('\t', 1);
    files.sort();
    return files;
}

inline QStringList ExpectedRows(const QString& path)
{
    QStringList rows = QString::fromUtf8(FileBytes(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    rows.sort();
    return rows;
}

struct KindVolume {
    QString label;
    QStringList rows;  // path<TAB>size<TAB>sha256, sorted
};

// The labels of volumes, sorted.
inline QStringList Labels(const QList<KindVolume>& vols)
{
    QStringList out;
    for (const KindVolume& v : vols)
        out << v.label;
    out.sort();
    return out;
}

// One scan of a disc image (from its file, or patched bytes in memory).
struct Scan {
    std::unique_ptr<DiscMedium> disc;
    CCDInfo info;
    OpticalDriveRecord* drive = nullptr;
    FoundListOpticalBuilder builder;
    std::unique_ptr<CDFilesys> fs;

    bool Open(const QString& path, const std::set<uint32_t>& unreadable = {})
    {
        QString error;
        auto image = ImageDisc::Open(path, &error);
        if (!image)
            return false;
        image->SetUnreadable(unreadable);
        disc = std::move(image);
        return Start();
    }
    bool OpenBytes(const QByteArray& bytes)
    {
        disc = std::make_unique<MemoryDisc>(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        return Start();
    }
    bool Start()
    {
        drive = info.AddMedium(*disc, QStringLiteral("udf"));
        info.ChooseDrive(drive);
        FreeFoundList();
        fs.reset(new CDFilesys(&info, disc.get(), &builder));
        fs->ScanDisc();
        return true;
    }
    QByteArray Data(const FoundFileRecord& r, bool* complete)
    {
        QByteArray d;
        fs->ReadFileData(r, [&](const char* p, size_t n) {
            d.append(p, int(n));
            return true;
        }, complete);
        return d;
    }
    // The volumes of one kind, listed as the fixtures list them.
    QList<KindVolume> Volumes(uint8_t kind = kKindUdf)
    {
        QMap<uint32_t, FoundFileRecord*> byId;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            byId.insert(r->dwOwnId, r);
        QMap<uint32_t, KindVolume> vols;
        for (FoundFileRecord* r : byId)
            if (r->dwOwnId > 200 && r->dwOwnId < 500 && (r->bReaderFlags & 0x0F) == kind)
                vols.insert(r->dwOwnId, KindVolume{NameOf(r), {}});
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r)) {
            if (r->dwOwnId < 501 || (r->bReaderFlags & 0x0F) != kind)
                continue;
            QString path = NameOf(r);
            FoundFileRecord* p = byId.value(r->dwParentId);
            for (int guard = 0; p && p->dwOwnId >= 501 && guard < 200; ++guard) {
                path = NameOf(p) + QLatin1Char('/') + path;
                p = byId.value(p->dwParentId);
            }
            if (!p || !vols.contains(p->dwOwnId))
                continue;
            if (r->bAttributes & kOpticalAttrFolder) {
                vols[p->dwOwnId].rows << path + QStringLiteral("/\t0\t");
            } else {
                bool complete = false;
                const QByteArray d = Data(*r, &complete);
                vols[p->dwOwnId].rows << QStringLiteral("%1\t%2\t%3").arg(path).arg(r->nSize)
                                             .arg(QString::fromLatin1(complete ? AgTest::Sha256(d) : QByteArray("unreadable")));
            }
        }
        QList<KindVolume> out;
        for (KindVolume& v : vols) {
            v.rows.sort();
            out << v;
        }
        return out;
    }
    const FoundFileRecord* Named(const QString& name, uint8_t kind = kKindUdf) const
    {
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            if (NameOf(r) == name && (r->bReaderFlags & 0x0F) == kind)
                return r;
        return nullptr;
    }
    ~Scan() { FreeFoundList(); }
};

} // namespace opticaltest
