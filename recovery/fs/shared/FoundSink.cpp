/*
 * Collects what a scan found and puts it into tree order. FoundTreeBuilder takes folders and files
 * in any order, can be thinned by KeepWantedOnly, and then Emit hands everything to a sink,
 * parents before children. FoundCollector is such a sink: it keeps the entries in arrival order
 * with an index by id, from which paths and dump lines are built.
 */
#include "recovery/fs/shared/FoundSink.h"

#include <QSet>
#include <deque>

void FoundCollector::InsertFoundRecord(const FoundEntry& entry)
{
    // The index is taken before the push, so it is the position the entry is about to get. When an
    // id comes twice, both entries stay, but Find returns the later one.
    m_byId.insert(entry.ownId, m_entries.size());
    m_entries.push_back(entry);
}

const FoundEntry* FoundCollector::Find(uint32_t id) const
{
    auto it = m_byId.constFind(id);
    // The pointer leads into the vector, so the next InsertFoundRecord or Clear may invalidate it.
    return it == m_byId.constEnd() ? nullptr : &m_entries[*it];
}

QString FoundCollector::PathOf(const FoundEntry& entry) const
{
    QStringList parts{entry.name};
    uint32_t parent = entry.parentId;
    // The depth limit ends a loop of parent ids. An unknown parent ends the climb as well, and the
    // path then starts at the topmost folder that was found.
    for (int depth = 0; depth < 4096 && parent != kScanRootId && parent != 0; ++depth) {
        if (parent == kLostFoldersId) {
            parts.prepend(QStringLiteral("Lost Folders"));
            break;
        }
        const FoundEntry* p = Find(parent);
        if (!p)
            break;
        parts.prepend(p->name);
        parent = p->parentId;
    }
    return parts.join(QLatin1Char('/'));
}

QStringList FoundCollector::DumpLines() const
{
    QStringList lines;
    for (const FoundEntry& e : m_entries) {
        lines << QStringLiteral("%1%2\t%3\t%4\t%5")
                     .arg(e.IsFolder() ? QLatin1Char('d') : QLatin1Char('f'))
                     .arg(e.IsDeleted() ? QStringLiteral(" *") : QString())
                     .arg(PathOf(e))
                     .arg(e.size)
                     .arg(e.location);
    }
    return lines;
}

void FoundCollector::Clear()
{
    m_entries.clear();
    m_byId.clear();
}

void FoundTreeBuilder::AddFolder(const FoundEntry& folder)
{
    // The first folder filed under an id wins. m_folderOrder lists each key of m_folders once and
    // keeps the order of arrival, which the hash does not.
    if (m_folders.contains(folder.ownId))
        return;
    m_folders.insert(folder.ownId, folder);
    m_folderOrder.push_back(folder.ownId);
}

void FoundTreeBuilder::AddFile(const FoundEntry& file) { m_files.push_back(file); }

uint32_t FoundTreeBuilder::AddLostPlaceholder(uint32_t id, const QString& name, FoundFsCode code)
{
    if (!m_folders.contains(id)) {
        FoundEntry f;
        f.ownId = id;
        f.parentId = kLostFoldersId;
        f.name = name;
        f.attribute = 0x10;
        f.flags = kFoundDeleted;
        f.fsCode = code;
        AddFolder(f);
    }
    return id;
}

void FoundTreeBuilder::KeepWantedOnly(const std::function<bool(const FoundEntry&)>& wanted)
{
    std::vector<FoundEntry> kept;
    QSet<uint32_t> keptFolders;
    for (FoundEntry& file : m_files) {
        if (!wanted(file))
            continue;
        // The folders above the file, up to the root, an unknown parent or
        // a folder kept before (which also ends a parent loop).
        for (uint32_t id = file.parentId; m_folders.contains(id) && !keptFolders.contains(id);
             id = m_folders.value(id).parentId)
            keptFolders.insert(id);
        kept.push_back(std::move(file));
    }
    m_files = std::move(kept);
    std::vector<uint32_t> order;
    for (uint32_t id : m_folderOrder) {
        if (keptFolders.contains(id))
            order.push_back(id);
        else
            m_folders.remove(id);
    }
    m_folderOrder = std::move(order);
}

size_t FoundTreeBuilder::Emit(FoundSink& sink, FoundFsCode code)
{
    size_t filed = 0;
    QHash<uint32_t, std::vector<uint32_t>> children;
    // Built in order of arrival, so siblings reach the sink in that order. The lists keep the
    // original parent ids, even when a folder is moved below "Lost Folders" later.
    for (uint32_t id : m_folderOrder)
        children[m_folders.value(id).parentId].push_back(id);

    QSet<uint32_t> placed{kScanRootId};
    bool lostMade = false;
    auto fileFolder = [&](uint32_t id) {
        sink.InsertFoundRecord(m_folders.value(id));
        placed.insert(id);
        ++filed;
    };
    // Files everything below start, level by level. start itself must have been filed already; the
    // check against placed keeps a folder in a loop from being filed twice.
    auto walk = [&](uint32_t start) {
        std::deque<uint32_t> queue{start};
        while (!queue.empty()) {
            const uint32_t parent = queue.front();
            queue.pop_front();
            auto it = children.constFind(parent);
            if (it == children.constEnd())
                continue;
            for (uint32_t id : *it) {
                if (placed.contains(id))
                    continue;
                fileFolder(id);
                queue.push_back(id);
            }
        }
    };
    walk(kScanRootId);
    // Folders not reached from the root: their chain of parents ends at an
    // unknown id or loops. The topmost folder of each such chain goes below
    // "Lost Folders".
    for (uint32_t id : m_folderOrder) {
        if (placed.contains(id))
            continue;
        uint32_t top = id;
        QSet<uint32_t> seen{top};
        for (;;) {
            // Climbs to the topmost known folder. If 20 and 21 name each other as parent, the
            // climb from 20 goes to 21 and stops there, since 20 was seen; 21 is then filed below
            // "Lost Folders" and walk(21) files 20 under it.
            const uint32_t parent = m_folders.value(top).parentId;
            if (!m_folders.contains(parent) || placed.contains(parent) || seen.contains(parent))
                break;
            top = parent;
            seen.insert(top);
        }
        if (placed.contains(top))
            continue;
        if (!lostMade) {
            FoundEntry lost;
            lost.ownId = kLostFoldersId;
            lost.parentId = kScanRootId;
            lost.name = QStringLiteral("Lost Folders");
            lost.attribute = 0x10;
            lost.fsCode = code;
            sink.InsertFoundRecord(lost);
            placed.insert(kLostFoldersId);
            ++filed;
            lostMade = true;
        }
        FoundEntry& f = m_folders[top];
        // The parent must be changed before fileFolder, which passes on the entry as it stands in
        // m_folders.
        if (f.parentId != kLostFoldersId && !placed.contains(f.parentId))
            f.parentId = kLostFoldersId;
        fileFolder(top);
        walk(top);
    }
    // Files come last, when placed holds the id of every folder the sink was given, so a parent
    // missing from it is one the sink never got.
    for (FoundEntry& file : m_files) {
        if (file.parentId == 0)
            file.parentId = kScanRootId;
        if (!placed.contains(file.parentId)) {
            if (!lostMade) {
                FoundEntry lost;
                lost.ownId = kLostFoldersId;
                lost.parentId = kScanRootId;
                lost.name = QStringLiteral("Lost Folders");
                lost.attribute = 0x10;
                lost.fsCode = code;
                sink.InsertFoundRecord(lost);
                placed.insert(kLostFoldersId);
                ++filed;
                lostMade = true;
            }
            file.parentId = kLostFoldersId;
        }
        sink.InsertFoundRecord(file);
        ++filed;
    }
    // Counts the entries handed over, "Lost Folders" included, whether or not the sink accepted
    // them.
    return filed;
}
