#include "recovery/foundlist/FoundListDump.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundIndex.h"
#include "recovery/foundlist/FoundList.h"

#include <QIODevice>
#include <mutex>
#include <QSet>
#include <QStringList>

const char kFoundListDumpHeader[] = "volume\tpath\tsize\tdeleted\tsha256";

namespace {

constexpr int kMaxPathDepth = 4096;

QString Hex(uint32_t v, int width, const char* prefix)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(v, width, 16, QLatin1Char('0')).toUpper();
}

// The name a record shows under: its name copy, the collecting folder's name
// when it has none, else its own id as the tree shows it.
QString DisplayName(const FoundFileRecord& rec)
{
    QString name = FoundRecordName(rec);
    if (!name.isEmpty()) return name;
    if (rec.dwOwnId == kLostFoldersId) return QStringLiteral("Lost Folders");
    return QString::number(rec.dwOwnId);
}

// The folder record that holds rec: among the records with the parent's own
// id, a folder of the same file system, else any folder. Caller holds the lock.
const FoundFileRecord* ParentFolderLocked(const FoundFileRecord& rec)
{
    const FoundFileRecord* anyFolder = nullptr;
    const FoundFileRecord* sameFs = nullptr;
    // Newest first, without a copy of the list.
    found_list_detail::Index().ForEachWithId(rec.dwParentId, [&](const FoundFileRecord* p) {
        if (p == &rec || !(p->bAttributes & kFoundAttrFolder))
            return true;
        if (p->bFileSystemCode == rec.bFileSystemCode) {
            sameFs = p;
            return false;
        }
        if (!anyFolder)
            anyFolder = p;
        return true;
    });
    return sameFs ? sameFs : anyFolder;
}

QString PathLocked(const FoundFileRecord& rec)
{
    const FoundFileRecord* root = gApp.pFoundRoot;
    QStringList parts;
    parts.prepend(EscapeFoundPathPart(DisplayName(rec)));
    QSet<const FoundFileRecord*> seen;
    seen.insert(&rec);
    const FoundFileRecord* cur = &rec;
    for (int depth = 0; depth < kMaxPathDepth; ++depth) {
        const uint32_t parentId = cur->dwParentId;
        if (root && (parentId == root->dwOwnId || cur == root)) break;
        if (parentId == 0 && cur->dwOwnId != 0) break;
        const FoundFileRecord* parent = ParentFolderLocked(*cur);
        if (!parent || parent == root) {
            if (!parent) parts.prepend(QStringLiteral("#") + QString::number(parentId));
            break;
        }
        if (seen.contains(parent)) { // a damaged volume's parent loop
            parts.prepend(QStringLiteral("#") + QString::number(parentId));
            break;
        }
        seen.insert(parent);
        parts.prepend(EscapeFoundPathPart(DisplayName(*parent)));
        cur = parent;
    }
    return parts.join(QLatin1Char('/'));
}

} // namespace

QString EscapeFoundPathPart(const QString& part)
{
    QString out;
    out.reserve(part.size());
    const int n = part.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = part.at(i);
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == '/' || u == '\\') {
            out += Hex(u, 2, "\\x");
        } else if (c.isHighSurrogate() && i + 1 < n && part.at(i + 1).isLowSurrogate()) {
            out += c;
            out += part.at(++i);
        } else if (c.isSurrogate()) {
            out += Hex(u, 4, "\\u");
        } else {
            out += c;
        }
    }
    return out;
}

QString FoundRecordPath(const FoundFileRecord& rec)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return PathLocked(rec);
}

bool WriteFoundListDump(QIODevice& out, uint64_t volumeStartSector, const FoundDataReader& reader,
                        const FoundDigestOf& digestOf)
{
    if (out.write(kFoundListDumpHeader) < 0 || out.write("\n") < 0) return false;
    const FoundFileRecord* root = FoundListHead();
    const QString volume = QString::number(volumeStartSector);
    FileHash hash(QCryptographicHash::Sha256); // one for every file, started afresh each time
    for (const FoundFileRecord* rec = NextFoundRecord(root); rec; rec = NextFoundRecord(rec)) {
        const bool folder = (rec->bAttributes & kFoundAttrFolder) != 0;
        QString digest;
        const QByteArray made = !folder && digestOf ? digestOf(*rec) : QByteArray();
        if (!made.isEmpty()) {
            digest = QString::fromLatin1(made).toLower();
        } else if (!folder && reader) {
            hash.Reset();
            digest = reader(*rec, hash) ? QString::fromLatin1(hash.Result().toHex()) : QStringLiteral("unreadable");
        }
        const QString line = volume + QLatin1Char('\t') + FoundRecordPath(*rec) + QLatin1Char('\t')
            + QString::number(folder ? 0 : rec->nSize) + QLatin1Char('\t')
            + QLatin1Char((rec->bFlags & kFoundDeleted) ? '1' : '0') + QLatin1Char('\t') + digest
            + QLatin1Char('\n');
        if (out.write(line.toUtf8()) < 0) return false;
    }
    return true;
}
