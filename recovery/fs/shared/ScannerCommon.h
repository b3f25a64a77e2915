#pragma once
// What the scanners do alike: waiting out a pause and seeing a stop,
// counting failed reads against the limit, placing the volume on its source,
// and walking the folder work stack and the deleted folders (their signals
// and life cycle: ScannerBase.h). The scanners keep their own state and pass
// it in; where they differ (how one folder is listed) they pass a callable.
#include "recovery/fs/shared/FoundSink.h"

#include <QHash>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The byte source the readers read through (to be replaced by the drive
// node's byte source).
class ByteSource;

// Waits while the scan is paused (and not stopped); true when a stop was
// asked for.
bool ScanStopRequested();

// Adds sectors to the scan's failed-read count. Past the limit (2000 unless
// set) ask is called: an answer of 1 stops the scan, 2 makes *skipAlerts
// true so the scan goes on without asking again; no answer (any other
// value) changes nothing, and the next failed read asks again.
void CountBadRead(uint32_t sectors, bool* skipAlerts, const std::function<void(int*)>& ask);

// A stop asked for before the final phase marks the scan as aborted and is
// cleared, so the tree of what was found is still built.
void NoteStopAsAborted();

// The bytes of the volume at volumeStart on source, volumeBytes long (0: to
// the end of the source), cut to whole 512-byte sectors. False (with
// *placedBytes 0) without a source or when the start lies past its end.
bool PlaceVolume(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes, uint64_t* placedBytes);

// Reads count sectors of bytesPerSector from sector on of the volume placed
// at volumeStart on source. A range outside the volume is zeroed; it and a
// failed read count in *readErrors and give false.
bool ReadVolumeRange(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes, uint64_t bytesPerSector,
                     uint64_t sector, uint32_t count, void* buffer, uint32_t* readErrors);

// Lists the folders on the work stack until it is empty or the scan stops;
// listOne lists one folder and pushes the folders it meets. Siblings keep
// their listing order: the first folder met is listed first. The stack is
// left empty.
template <class DirWork, class ListOne>
void DrainWorkStack(std::vector<DirWork>& work, ListOne listOne)
{
    while (!work.empty()) {
        if (ScanStopRequested())
            break;
        const DirWork dir = work.back();
        work.pop_back();
        const size_t before = work.size();
        listOne(dir);
        std::reverse(work.begin() + long(before), work.end());
    }
    work.clear();
}

// The state a scanner keeps of the folders it has filed, for
// FileDeletedFolders.
template <class DirWork>
struct FolderFiling {
    std::vector<DirWork>& deletedFolders;                 // deleted folders met, not filed yet
    QHash<uint32_t, uint32_t>& folderByCluster;           // first cluster -> own id
    QHash<uint32_t, uint32_t>& deletedFolderByCluster;    // first cluster -> own id, not listed yet
    const QHash<uint32_t, FoundEntry>& folderNames;       // first cluster -> entry that names it
    FoundTreeBuilder& tree;
    std::vector<DirWork>& work;
};

// Deleted folders met by the listing are filed and walked here (runStack
// lists what each one pushes on the work stack); folders found alive in the
// meantime are passed over.
template <class DirWork, class RunStack>
void FileDeletedFolders(FolderFiling<DirWork> f, RunStack runStack)
{
    size_t rounds = 0;
    while (!f.deletedFolders.empty() && rounds++ < 1000000) {
        if (ScanStopRequested())
            break;
        const DirWork dir = f.deletedFolders.front();
        f.deletedFolders.erase(f.deletedFolders.begin());
        if (f.folderByCluster.contains(dir.cluster))
            continue;
        FoundEntry folder = f.folderNames.value(dir.cluster);
        folder.ownId = dir.ownId;
        f.folderByCluster.insert(dir.cluster, dir.ownId);
        f.deletedFolderByCluster.remove(dir.cluster);
        f.tree.AddFolder(folder);
        f.work.push_back(dir);
        runStack();
    }
}
