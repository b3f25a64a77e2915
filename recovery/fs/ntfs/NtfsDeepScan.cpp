// The NTFS deep scan: the boot sector and $MFT's run table when they can be
// had, else MFT records met sector by sector over the whole volume, with the
// geometry derived from them; then the cluster scan of unused space
// (NtfsClusterScan.cpp), the journal and the tree.
#include "recovery/fs/ntfs/NTFileSys.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/ntfs/NtfsScanCommon.h"
#include "recovery/fs/shared/FatRemains.h"

#include <QHash>
#include <algorithm>
#include <cstring>

using namespace ntfs;

namespace {

// Where $MFT starts, from the records met sector by sector: the place that
// most numbered user records agree on (their offset less number x record
// size); without such records, the copy of $MFT's own record (one without
// a number in its header; with the first cluster of its runs) that lies
// where its runs say and behind which most unnumbered records line up;
// -1 when neither tells.
int64_t MftStartOfRecords(const std::vector<std::pair<uint32_t, uint64_t>>& numbered,
                          const std::vector<uint64_t>& unnumbered,
                          const std::vector<std::pair<uint64_t, uint64_t>>& mftCopies, uint32_t rb)
{
    QHash<uint64_t, uint32_t> votes;
    for (const auto& p : numbered)
        if (p.first >= kFirstUserRecord && p.second >= uint64_t(p.first) * rb)
            ++votes[p.second - uint64_t(p.first) * rb];
    uint32_t bestVotes = 0;
    const uint64_t voted = MostVoted(votes, uint64_t(0), &bestVotes);
    int64_t best = bestVotes ? int64_t(voted) : -1;
    if (best >= 0 || !rb)
        return best;
    // Few copies of record 0 exist ($MFT's and the one in $MFTMirr). The
    // copy at $MFT's start lies where its own first run says (first cluster
    // x a cluster size); the count of records behind it settles the rest.
    for (size_t c = 0; c < mftCopies.size() && c < 16; ++c) {
        const uint64_t at = mftCopies[c].first, lcn = mftCopies[c].second;
        const uint64_t cb = lcn && at % lcn == 0 ? at / lcn : 0;
        if (cb < 512 || cb > 65536 || (cb & (cb - 1)))
            continue;
        uint32_t behind = 0;
        for (uint64_t u : unnumbered)
            if (u >= at && (u - at) % rb == 0)
                ++behind;
        if (behind > bestVotes || (behind == bestVotes && int64_t(at) < best)) {
            bestVotes = behind;
            best = int64_t(at);
        }
    }
    return best;
}

} // namespace

bool NTFileSys::DeriveGeometryFromRecords(const QHash<uint32_t, uint64_t>& offsets, uint32_t rb)
{
    // Records of the main $MFT lie at its start plus number x record size:
    // the most common start wins.
    QHash<uint64_t, uint32_t> votes;
    for (auto it = offsets.constBegin(); it != offsets.constEnd(); ++it)
        if (it.key() >= kFirstUserRecord && it.value() >= uint64_t(it.key()) * rb)
            ++votes[it.value() - uint64_t(it.key()) * rb];
    uint32_t best = 0;
    const uint64_t mftStart = MostVoted(votes, uint64_t(0), &best);
    auto accept = [&](uint32_t clusterBytes) {
        m_geo.clusterBytes = clusterBytes;
        m_geo.bytesPerSector = std::min<uint32_t>(512, clusterBytes);
        m_geo.sectorsPerCluster = clusterBytes / m_geo.bytesPerSector;
        m_geo.recordBytes = rb;
        m_geo.totalSectors = m_volumeBytes / m_geo.bytesPerSector;
        m_geo.mftCluster = mftStart / clusterBytes;
        m_geoKnown = true;
        return true;
    };
    // The copy of record 0 (in $MFTMirr when the head of $MFT is gone) gives
    // the cluster where $MFT starts.
    std::vector<uint8_t> buf(rb);
    if (best && offsets.contains(0) && ReadVolume(offsets.value(0), buf.data(), rb)) {
        MftRecord r0 = ParseMftRecord(buf.data(), rb);
        if (const MftAttribute* d = r0.Find(kAttrData)) {
            if (d->nonResident) {
                auto runs = DecodeRunList(buf.data() + d->runListOffset, d->runListLength, 0, 0);
                if (!runs.empty() && runs.front().lcn > 0 && mftStart % uint64_t(runs.front().lcn) == 0) {
                    const uint64_t cb = mftStart / uint64_t(runs.front().lcn);
                    if (cb >= 512 && cb <= 65536 && !(cb & (cb - 1)))
                        return accept(uint32_t(cb));
                }
            }
        }
    }
    // Otherwise the records' allocated sizes vote for the cluster size.
    if (!m_votedSectorsPerCluster)
        m_votedSectorsPerCluster = SearchCriticalInformation(32);
    if (VotedClusterBytes())
        return accept(VotedClusterBytes());
    // Otherwise the index blocks of the folders vote: the cluster size that
    // puts most first runs of $INDEX_ALLOCATION on an "INDX" block wins.
    QHash<uint32_t, uint32_t> sizeVotes;
    uint32_t examined = 0;
    for (auto it = offsets.constBegin(); it != offsets.constEnd() && examined < 256; ++it) {
        if (!ReadVolume(it.value(), buf.data(), rb))
            continue;
        MftRecord r = ParseMftRecord(buf.data(), rb);
        const MftAttribute* ia = r.Find(kAttrIndexAllocation, QStringLiteral("$I30"));
        if (!ia || !ia->nonResident)
            continue;
        auto runs = DecodeRunList(buf.data() + ia->runListOffset, ia->runListLength, 0, 0);
        if (runs.empty() || runs.front().Sparse())
            continue;
        ++examined;
        for (uint32_t cb = 512; cb <= 65536; cb <<= 1) {
            const uint64_t at = uint64_t(runs.front().lcn) * cb;
            char sig[4];
            if (at + 4 <= m_volumeBytes && m_source->ReadExact(m_volumeStart + at, sig, 4)
                && std::memcmp(sig, "INDX", 4) == 0)
                ++sizeVotes[cb];
        }
    }
    const uint32_t bestSize = MostVoted(sizeVotes, 0u);
    if (bestSize)
        return accept(bestSize);
    return false;
}

size_t NTFileSys::StartDeepScan(FoundSink& sink)
{
    // What the window held during the scan is not kept past it.
    const ReadAheadResetAtEnd resetAtEnd{*this};
    ClearScanData();
    InitMembers();
    bDeepScan = true;
    emit ResetProgress();
    // Phase 1: the boot sector (or its backup) and $MFT's run table when
    // they can be had; without them the records themselves tell the
    // geometry after phase 2.
    emit PhaseStarted(tr("Phase 1 of 5"), 3);
    bool mftLocated = false;
    if (LoadBootSector())
        mftLocated = LoadMftRunTable();
    // Directory clusters of an older FAT volume are noted by the cluster
    // scan of phase 3.
    m_fatRemains.reset(new FatRemainsSearch(m_source, m_volumeStart, 512, m_volumeBytes / 512));
    // Phase 2: the records of $MFT through its run table; when $MFT cannot
    // be located, MFT records wherever they lie on the volume. This sweep
    // reads the volume once more than the cluster scan would alone, and is
    // kept for what the cluster scan cannot do: it tells the record size,
    // where $MFT starts and, through record 0, the cluster size before any
    // cluster is examined; it meets records at every sector, also those
    // behind a wiped first slot of a cluster; and every extension record is
    // known before the base records that name it are examined.
    emit PhaseStarted(tr("Phase 2 of 5"), 6);
    emit ProcessInfo(tr("Searching MetaData"));
    emit StopProcess(1);
    uint32_t recordBytes = m_geoKnown ? m_geo.recordBytes : 0;
    if (m_geoKnown && m_geo.clusterBytes)
        m_mftStartBytes = int64_t(m_geo.mftCluster * m_geo.clusterBytes);
    // The records met sector by sector: those whose header tells their
    // number, and the NTFS 3.0 records that are numbered by their place
    // once the start of $MFT is known.
    std::vector<std::pair<uint32_t, uint64_t>> numbered;
    std::vector<uint64_t> unnumbered;
    std::vector<std::pair<uint64_t, uint64_t>> mftCopies; // offset, first cluster of its runs
    if (mftLocated) {
        ReadMftRecords();
    } else {
        const uint64_t sectors = m_volumeBytes / 512;
        emit SetMaxProgressValue(static_cast<unsigned long>(sectors));
        const QString ofTotal = tr(" of ") + QString::number(sectors);
        // Look for records at every 512-byte boundary: records are aligned
        // to their size from a cluster-aligned $MFT start.
        std::vector<uint8_t> block(kReadChunk);
        std::vector<uint8_t> rec(65536);
        for (uint64_t at = 0; at < m_volumeBytes; at += kReadChunk) {
            m_lowMemory.Check();
            if (StopRequested() || gApp.bStoppedForLowMemory.load())
                break;
            const size_t n = size_t(std::min<uint64_t>(kReadChunk, m_volumeBytes - at));
            if (!ReadVolume(at, block.data(), n))
                std::memset(block.data(), 0, n); // a failed read is never parsed as data
            for (size_t off = 0; off + 512 <= n; off += 512) {
                const uint8_t* p = block.data() + off;
                if (std::memcmp(p, "FILE", 4) != 0)
                    continue;
                // The update-sequence count tells the record size (one entry
                // per 512-byte stride).
                const uint32_t strides = platform::LoadLE16(p + 6);
                const uint32_t rb = recordBytes ? recordBytes : (strides >= 2 ? (strides - 1) * 512 : 0);
                if (rb < 1024 || rb > 4096 || (rb & (rb - 1)))
                    continue;
                ++m_stats.recordsExamined;
                if (at + off + rb > m_volumeBytes)
                    continue;
                if (off + rb <= n)
                    std::memcpy(rec.data(), p, rb);
                else if (!ReadVolume(at + off, rec.data(), rb))
                    continue;
                MftRecord r = ParseMftRecord(rec.data(), rb);
                if (!r.valid) {
                    ++m_stats.recordsSkipped;
                    continue;
                }
                // A formatted slot that was never used (its number field
                // often 0) must not hide the record that owns the number:
                // record 0 is $MFT's own, with its runs.
                const MftAttribute* data = r.Find(kAttrData);
                if (r.attributes.empty() || (r.hasRecordNumber && r.recordNumber == 0 && (!data || !data->nonResident)))
                    continue;
                if (!recordBytes)
                    recordBytes = rb;
                if (at + off == 0)
                    continue;
                if (!r.hasRecordNumber) {
                    unnumbered.push_back(at + off);
                    // $MFT's own record (or its copy in $MFTMirr): named
                    // "$MFT" in the root, with runs.
                    const MftAttribute* name = r.Find(kAttrFileName);
                    if (data && data->nonResident && name && !name->nonResident && mftCopies.size() < 64) {
                        const FileNameInfo fn = ParseFileName(rec.data() + name->valueOffset, name->valueLength);
                        const auto runs = DecodeRunList(rec.data() + data->runListOffset, data->runListLength, 0, 0);
                        if (fn.valid && fn.parentRecord == kRootRecord && fn.name == QLatin1String("$MFT")
                            && !runs.empty() && !runs.front().Sparse())
                            mftCopies.emplace_back(at + off, uint64_t(runs.front().lcn));
                    }
                } else if (r.recordNumber < kMaxRecordNumber)
                    numbered.emplace_back(r.recordNumber, at + off);
            }
            emit SetProgressValue(static_cast<unsigned long>((at + n) / 512));
            emit ProcessInfo(tr("Processing existing files ") + QString::number((at + n) / 512) + ofTotal);
        }
    }
    if (!recordBytes)
        return 0;
    if (!mftLocated) {
        // Where $MFT starts: the boot sector's word, else the place that
        // most numbered records agree on, else (a volume of NTFS 3.0
        // records only) the copy of $MFT's own record that most records
        // line up behind.
        if (m_mftStartBytes < 0)
            m_mftStartBytes = MftStartOfRecords(numbered, unnumbered, mftCopies, recordBytes);
        m_geo.recordBytes = recordBytes;
        for (uint64_t at : unnumbered) {
            // One off the grid of $MFT's records gets no number.
            if (m_mftStartBytes < 0 || at < uint64_t(m_mftStartBytes)
                || (at - uint64_t(m_mftStartBytes)) % recordBytes) {
                ++m_stats.recordsSkipped;
                continue;
            }
            const uint64_t n = (at - uint64_t(m_mftStartBytes)) / recordBytes;
            if (n < kMaxRecordNumber)
                numbered.emplace_back(uint32_t(n), at);
        }
        // One record stands for each number (extension records, $Bitmap,
        // $LogFile are looked up by it): the one at its place in $MFT, else
        // the first met.
        std::sort(numbered.begin(), numbered.end());
        for (const auto& p : numbered) {
            const bool atPlace =
                m_mftStartBytes >= 0 && p.second == uint64_t(m_mftStartBytes) + uint64_t(p.first) * recordBytes;
            if (atPlace || !m_recordOffsets.contains(p.first))
                m_recordOffsets.insert(p.first, p.second);
        }
    }
    if (!m_geoKnown) {
        if (!DeriveGeometryFromRecords(m_recordOffsets, recordBytes)) {
            // Without a cluster size the names and the tree still stand;
            // data reads assume the common 4 KiB.
            m_geo.clusterBytes = 4096;
            m_geo.sectorsPerCluster = 8;
            m_geo.recordBytes = recordBytes;
            m_geo.totalSectors = m_volumeBytes / 512;
        }
    }
    m_geo.recordBytes = recordBytes;
    // The records found are examined (the clusters they claim are known
    // from here on). $MFT's runs from whichever copy of record 0 survived,
    // for the extension records that were not met on the way.
    if (m_mftRuns.empty() && m_recordOffsets.contains(0)) {
        std::vector<uint8_t> buf;
        MftRecord r0;
        MftLocator l0;
        l0.byteOffset = m_recordOffsets.value(0);
        if (ReadRecordAt(l0, buf, &r0))
            if (const MftAttribute* d = r0.Find(kAttrData))
                if (d->nonResident) {
                    m_mftRuns = DecodeRunList(buf.data() + d->runListOffset, d->runListLength, 0, m_geo.ClusterCount());
                    m_mftBytes = std::min<uint64_t>(uint64_t(std::max<int64_t>(d->dataSize, 0)),
                                                    CountRunListClusters(m_mftRuns) * m_geo.clusterBytes);
                }
    }
    // Every record met is examined, by number; the one that stands for a
    // number goes first. (The records of a located $MFT were examined as
    // they were read.)
    std::stable_sort(numbered.begin(), numbered.end(),
                     [this](const std::pair<uint32_t, uint64_t>& x, const std::pair<uint32_t, uint64_t>& y) {
                         if (x.first != y.first)
                             return x.first < y.first;
                         return m_recordOffsets.value(x.first) == x.second
                                && m_recordOffsets.value(y.first) != y.second;
                     });
    std::vector<uint8_t> buf;
    emit SetMaxProgressValue(static_cast<unsigned long>(numbered.size()));
    unsigned long examined = 0;
    for (const auto& found : numbered) {
        const uint32_t number = found.first;
        ++gApp.nEntryCounter;
        m_lowMemory.CheckAtSample(gApp.nEntryCounter);
        if (StopRequested() || gApp.bStoppedForLowMemory.load())
            break;
        if ((++examined & 255) == 0)
            emit SetProgressValue(examined);
        MftLocator loc;
        loc.recordNumber = number;
        loc.byteOffset = found.second;
        if (m_examinedOffsets.contains(loc.byteOffset))
            continue;
        // Metadata records are never listed: only the one that stands for
        // the number counts (an older copy's runs are not this volume's).
        if (number < kFirstUserRecord && m_recordOffsets.value(number) != loc.byteOffset)
            continue;
        MftRecord r;
        if (!ReadRecordAt(loc, buf, &r))
            continue;
        // Every record that passes the checks takes the next entry id,
        // whether or not it is listed.
        const uint32_t id = NextEntryId();
        if (!id)
            break;
        m_examinedOffsets.insert(loc.byteOffset);
        if (!m_idByRecord.contains(number))
            m_idByRecord.insert(number, id);
        ExamineRecord(number, r, buf.data(), loc, id);
    }
    // Phase 3: the clusters that $Bitmap marks unused (or every cluster)
    // are searched for MFT records, FAT directories and files to carve.
    emit PhaseStarted(tr("Phase 3 of 5"), 1);
    if (!gApp.bStoppedForLowMemory.load())
        ScanUnusedClusters(); // every cluster when $Bitmap cannot be read
    // The final phase: the journal, then the FAT folders in unused space
    // (phase 4, when any were met), then the tree (phase 5). What was found
    // before a stop is still listed; a stop for low memory lists nothing.
    if (gApp.bStoppedForLowMemory.load())
        return 0;
    if (m_nodes.empty())
        return m_stats.carvedFiles;
    if (gApp.bStopScan.load()) {
        gApp.bScanAborted.store(1);
        gApp.bStopScan.store(0);
        m_stoppedWithResults = true;
    }
    // The stop was taken back above: the journal is read for what was found.
    AnalyseLogFile();
    return FileNodes(sink, !m_stoppedWithResults);
}
