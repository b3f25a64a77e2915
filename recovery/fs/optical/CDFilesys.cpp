/*
 * Scans the medium of the chosen drive, files what it finds through a tree builder, and later
 * streams the data of a filed entry back to a consumer. ScanDisc goes session by session and track
 * by track; ISO 9660 and Joliet trees are walked here, while UDF and HFS volumes go to readers
 * that file through callbacks into this object. Where descriptors, path tables or roots cannot be
 * read, sector searches look for roots, tables and directories instead. These steps share the
 * current session, the current volume id and kind, and the sets of walked directories and visited
 * sectors, so a volume has to be started before its entries are filed. Counters and the stop flag
 * live in gApp.
 */
#include "recovery/fs/optical/CDFilesys.h"

#include "recovery/app/DateTime.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/HFSFileSys.h"
#include "recovery/fs/optical/UDFileSys.h"
#include "recovery/foundlist/OpticalRecords.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

namespace optical {

namespace {

// Directories larger than this are read only so far (a directory of 16 MiB
// holds several hundred thousand records).
constexpr uint32_t kMaxDirectoryBytes = 16u << 20;
// The table size comes from the disc, and ReadUserSectors allocates what it is asked for. The cap
// keeps a damaged descriptor to 4 MiB, which is 2048 sectors, instead of up to 4 GiB.
constexpr uint32_t kMaxPathTableBytes = 4u << 20;
// Bounds the recursion between ReadDirectory and WalkRecords. Loops are already cut by
// m_walkedDirs; this limit is for a long chain of different directories one inside another, which
// would otherwise use up the stack.
constexpr int kMaxDepth = 128;
// Sectors read in one request when a file's data is streamed.
constexpr uint32_t kStreamBatch = 32;

// Rounds up, so 2048 bytes need 1 sector, 2049 need 2 and 0 need none. The sum is made in 64 bits,
// so a length close to 4 GiB does not wrap to a small count.
uint32_t SectorsFor(uint64_t bytes, uint32_t sectorSize) { return uint32_t((bytes + sectorSize - 1) / sectorSize); }

// Discs keep one time, in the modification slot, as decimal numbers of
// local time: the date DDMMYYYY in the low word, the time HHMMSS in the
// high one.
void SetTimes(FoundFileRecord& r, uint64_t ft)
{
    // A zero time means the disc gave none; the record then keeps the time fields it was created
    // with.
    if (ft == 0)
        return;
    // The input counts 100-nanosecond steps from 1601, and 11644473600 is the number of seconds
    // from 1601 to 1970. An input of 116444736000000000 therefore gives 0, and earlier times come
    // out negative, which is why the result is signed.
    const qint64 secs = qint64(ft / 10000000ULL) - 11644473600LL;
    uint32_t dateNumber = 0, timeNumber = 0; // the record is packed: no pointers to its fields
    // The results are plain numbers, so a leading zero is lost: 7 March 2004, 14:05:09 is 7032004
    // and 140509. When the conversion fails, the record stays as it was.
    if (UnixTimeToDecimalNumbers(secs, true, &dateNumber, &timeNumber)) {
        r.dwModifiedLow = dateNumber;
        r.dwModifiedHigh = timeNumber;
    }
}

} // namespace

// ---- builders ----

void FoundListOpticalBuilder::AddDriveItem()
{
    // The counters behind the session, track and folder ids restart here, so this has to run
    // before the first AddSessionItem of a disc. The scanner calls it when gApp.nFoundEntries is
    // still 0, which makes it happen once per scan.
    ResetOpticalRunningIds();
    MakeOpticalDriveRoot(m_driveName);
}

// Gives the item its id and parent from running counters: a session goes under id 1, a track under
// the latest session, anything else (the scanner passes 201 for volumes) under the latest track.
// The order of calls thus decides the tree: session, then its track, then the volumes of that
// track. A track filed before its session would hang under the previous one.
uint32_t FoundListOpticalBuilder::AddSessionItem(FoundFileRecord* rec, uint8_t kind, uint8_t number, const QString& name)
{
    // The given name counts just for the default case; sessions and tracks replace it with a
    // translated word and the number, so their callers pass an empty string.
    QString text = name;
    switch (kind) {
    case 1:
        text = QCoreApplication::translate("ScanResultPageWdgt", "Session") + QLatin1Char(' ') + QString::number(number);
        rec->dwOwnId = ++nOpticalSessionId;
        rec->dwParentId = 1;
        break;
    case 101:
        text = QCoreApplication::translate("ScanResultPageWdgt", "Track") + QLatin1Char(' ') + QString::number(number);
        rec->dwOwnId = ++nOpticalTrackId;
        rec->dwParentId = nOpticalSessionId;
        break;
    default:
        rec->dwOwnId = ++nOpticalFolderId;
        rec->dwParentId = nOpticalTrackId;
        break;
    }
    AppendOpticalRecord(*rec, text);
    return rec->dwOwnId;
}

void FoundListOpticalBuilder::AddEntry(FoundFileRecord* rec, const QString& name)
{
    // Unlike AddSessionItem this sets neither dwOwnId nor dwParentId: the caller must have filled
    // both before the call. What the append returns is kept in the caller's own record.
    rec->pLink = AppendOpticalRecord(*rec, name);
}

// ---- helpers ----

int64_t OpticalSavedSize(const FoundFileRecord& r)
{
    // The record holds the size of the samples alone, while ReadFileData sends a 44-byte WAV
    // header before them. One second of CD audio, 75 sectors of 2352 bytes, is 176400 bytes in the
    // record and 176444 once saved.
    return (r.bAttributes & kOpticalAttrAudio) ? r.nSize + 44 : r.nSize;
}

QString OpticalSavedName(const FoundFileRecord& r, const QString& name)
{
    // The comparison ignores case, so "Track 1.WAV" is kept and "Track 1" becomes "Track 1.wav".
    // Entries that are not audio keep their names.
    if ((r.bAttributes & kOpticalAttrAudio) && !name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        return name + QStringLiteral(".wav");
    return name;
}

// Writes exactly 44 bytes to h, which must have room for them. Numbers are stored byte by byte,
// lowest first, as WAV wants them, whatever the byte order of the machine. dataSize may be at most
// 0xFFFFFFFF - 36, or the RIFF size wraps; ReadFileData limits it to that before the call.
void MakeWavHeader(uint8_t* h, uint32_t rate, uint16_t bits, uint16_t channels, uint32_t dataSize)
{
    auto put32 = [](uint8_t* p, uint32_t v) {
        p[0] = uint8_t(v);
        p[1] = uint8_t(v >> 8);
        p[2] = uint8_t(v >> 16);
        p[3] = uint8_t(v >> 24);
    };
    auto put16 = [](uint8_t* p, uint16_t v) {
        p[0] = uint8_t(v);
        p[1] = uint8_t(v >> 8);
    };
    memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the remaining 36 bytes of the header plus
    // the samples.
    put32(h + 4, dataSize + 36);
    memcpy(h + 8, "WAVE", 4);
    memcpy(h + 12, "fmt ", 4);
    // The format chunk of plain PCM is 16 bytes long, and the format tag 1 that follows stands for
    // PCM.
    put32(h + 16, 16);
    put16(h + 20, 1);
    put16(h + 22, channels);
    put32(h + 24, rate);
    // Bytes per second: for 2 channels, 16 bits and 44100 Hz this is 1411200 / 8 = 176400. The
    // next field, bytes per sample frame, is 4 for the same values.
    put32(h + 28, uint32_t(channels) * bits * rate / 8);
    put16(h + 32, uint16_t(channels * bits / 8));
    put16(h + 34, bits);
    memcpy(h + 36, "data", 4);
    put32(h + 40, dataSize);
}

} // namespace optical

using namespace optical;

// ---- scanner ----

CDFilesys::CDFilesys(CCDInfo* info, DiscMedium* medium, OpticalTreeBuilder* builder, QObject* parent)
    : QObject(parent), m_info(info), m_medium(medium), m_builder(builder)
{
    // Creating a scanner sets the program-wide counters back, so the totals of an earlier scan are
    // gone from here on. nFoundEntries must be 0 at the start, because ScanDisc and
    // ReadAudioTracks take that as the sign that the drive item has yet to be filed.
    gApp.nFoundBytes = 0;
    gApp.nFoundFiles = 0;
    gApp.nFoundFolders = 0;
    gApp.nFoundEntries = 0;
    gApp.nEntryCounter = 0;
}

CDFilesys::~CDFilesys() = default;

// Drops what the scan collected but keeps m_drive, m_medium and m_builder, so ReadFileData can
// still serve the entries already filed. The piece lists of split files are held by the drive
// record and are not touched here.
void CDFilesys::ReleaseDiscData()
{
    m_iso = Volume();
    m_joliet = Volume();
    m_visitedSectors.clear();
    m_walkedDirs.clear();
    m_sessionHistory.clear();
    m_historySectors.clear();
    m_historyWalked = false;
    m_udfHistoryWalked = false;
    m_oldCopies.clear();
    m_session = nullptr;
}

// Stopping is cooperative: the loops of the scan ask here between steps and leave by their normal
// way out, so a stopped scan still files back its results and clears its running flag.
bool CDFilesys::Stopped() const { return gApp.bStopScan.load() != 0; }

// Reads count sectors into out and returns whether all of them came. On a medium that is not a CD,
// or in mode kMode1, the medium supplies 2048 bytes per sector; otherwise the sectors are read raw
// and cut according to their own headers. On failure delivered stays 0 and the content of out must
// not be used: after a read error its first 8 bytes are cleared, but the rest may be old or
// partial.
bool CDFilesys::ReadDriveSectors(uint32_t lba, uint32_t count, uint8_t* out, size_t outSize, uint8_t mode, size_t* delivered)
{
    size_t done = 0;
    if (delivered)
        *delivered = 0;
    const bool cd = m_medium->Family() == 1;
    if (mode == kMode1 || !cd) {
        const size_t need = size_t(count) * 2048;
        if (need > outSize)
            return false;
        if (!m_medium->ReadUser(lba, count, out)) {
            memset(out, 0, std::min<size_t>(8, outSize));
            return false;
        }
        if (delivered)
            *delivered = need;
        return true;
    }
    uint8_t raw[kRawSector];
    for (uint32_t i = 0; i < count; ++i) {
        if (!m_medium->ReadRaw(lba + i, 1, raw)) {
            memset(out, 0, std::min<size_t>(8, outSize));
            return false;
        }
        const uint8_t* src = raw;
        size_t n = kRawSector;
        if (mode != kModeRaw) {
            // Byte 15 of a raw sector is its mode. Mode 1 data begins after 12 sync and 4 header
            // bytes; mode 2 has 8 more bytes of subheader, so its data begins at 24. Bit 0x20 of
            // byte 18 marks Form 2 with 2324 data bytes instead of 2048. If byte 15 is neither 1
            // nor 2, the mode asked for decides the length.
            if (raw[15] == 1) {
                src = raw + 16;
                n = 2048;
            } else if (raw[15] == 2) {
                src = raw + 24;
                n = (raw[18] & 0x20) ? kForm2Sector : 2048;
            } else {
                src = raw + 24;
                n = mode == kMode2Form2 ? kForm2Sector : 2048;
            }
        }
        // A sector bigger than the caller's room is not cut into it.
        if (done + n > outSize)
            return false;
        // Sectors are packed without gaps, and the two forms differ in length, so the position of
        // sector i in out is not i times a fixed size when forms are mixed. The total goes to
        // delivered at the end.
        memcpy(out + done, src, n);
        done += n;
    }
    if (delivered)
        *delivered = done;
    return true;
}

bool CDFilesys::ReadUserSectors(uint32_t lba, uint32_t count, std::vector<uint8_t>* out)
{
    // The vector is resized and zeroed before the read, so its old content is lost even on
    // failure, and after a failure it is not empty. A caller that tests for emptiness later has to
    // clear it itself, as ReadPathTableAndRoot does.
    out->assign(size_t(count) * 2048, 0);
    size_t got = 0;
    if (ReadDriveSectors(lba, count, out->data(), out->size(), kMode1, &got))
        return true;
    // Counts failed requests, not sectors: one bad sector in a request of 32 adds 1, and so do 32
    // bad ones.
    ++m_stats.unreadableSectors;
    return false;
}

// Lists the sectors a contiguous entry covers, by the bytes its kind of sector carries. An entry
// of 4700 bytes takes 2 audio sectors of 2352 bytes, but 3 of 2324 or of 2048. A size of 0 or
// below gives an empty list.
std::vector<uint32_t> CDFilesys::GetFileSectorList(uint32_t first, int64_t size, uint8_t attribute) const
{
    const uint32_t sectorSize = (attribute & kOpticalAttrAudio) ? uint32_t(kRawSector)
                                : (attribute & kOpticalAttrForm2) ? uint32_t(kForm2Sector) : 2048u;
    const uint64_t sectors = size > 0 ? (uint64_t(size) + sectorSize - 1) / sectorSize : 0;
    std::vector<uint32_t> list;
    // A damaged size could claim billions of sectors, so the memory reserved beforehand is capped
    // at about a million entries. The loop below ends at the last 32-bit sector number and steps
    // by m_sectorsPerUnit, which must not be 0.
    list.reserve(size_t(std::min<uint64_t>(sectors, 1u << 20)));
    for (uint64_t i = 0; i < sectors && first + i <= 0xFFFFFFFFu; i += m_sectorsPerUnit)
        list.push_back(uint32_t(first + i));
    return list;
}

// Counts and announces the entry, then leaves the rest to the builder. The caller has to set the
// parent and own ids first and to count the entry as file or folder itself; nFoundEntries and the
// byte total are kept here.
void CDFilesys::AddEntry(FoundFileRecord& rec, const QString& name)
{
    ++gApp.nFoundEntries;
    m_builder->AddEntry(&rec, name);
    ++gApp.nEntryCounter;
    emit SetProgressValue(gApp.nEntryCounter);
    emit SetStatusMsg(false);
    emit ProcessInfo(QString::number(gApp.nFoundEntries.load()) + QLatin1Char(' ') + tr("Entries Found"));
    // Folder sizes are the sizes of directory tables, not of user data, so they stay out of the
    // byte total. A negative size counts as 0, as it would turn into a huge unsigned number.
    if (!(rec.bAttributes & kOpticalAttrFolder))
        gApp.nFoundBytes += uint64_t(std::max<int64_t>(rec.nSize, 0));
}

// Starts a volume: its id and kind become the current ones, under which later entries are filed.
// m_walkedDirs is emptied because another volume may name the same directories and must be able to
// list them again; m_visitedSectors is kept, so the searches still pass over what was read.
uint32_t CDFilesys::AddVolumeItem(const QString& label, uint8_t kind, uint32_t location)
{
    FoundFileRecord rec = optical::BlankRecord();
    rec.bAttributes = kOpticalAttrFolder;
    rec.nSize = 2048;
    rec.qwFirstUnit = location;
    rec.bReaderDetail = m_session ? m_session->sectorMode : 0;
    rec.bMftRecordIndex = m_session ? m_session->number : 0;
    // The low four bits of bReaderFlags hold the volume kind. ReadFileData reads the bits above as
    // flags (0x10 for embedded data, 0x40 for a file in pieces), so a kind must not spill into
    // them.
    rec.bReaderFlags = kind & 0x0F;
    ++gApp.nFoundEntries;
    ++gApp.nFoundFolders;
    m_volumeId = m_builder->AddSessionItem(&rec, 201, 0, label);
    emit SetStatusMsg(false);
    m_volumeKind = kind;
    m_walkedDirs.clear();
    return m_volumeId;
}

// Runs a whole scan of the chosen drive and does nothing when no drive is chosen. State that
// belongs to one scan, such as the visited sectors and the marks for session histories already
// walked, is cleared first; otherwise a second scan would skip what the first one had seen.
void CDFilesys::ScanDisc()
{
    m_drive = m_info ? m_info->ChosenDrive() : nullptr;
    if (!m_drive)
        return;
    m_visitedSectors.clear();
    m_sessionHistory.clear();
    m_historySectors.clear();
    m_historyWalked = false;
    m_udfHistoryWalked = false;
    m_advanceModeDone = false;
    gApp.bScanThreadRunning = 1;
    gApp.bStopScan = 0;
    emit ProcessInfo(tr("Searching critical information..."));
    // The progress maximum is the sector count divided by 50 per session: 350000 sectors in 2
    // sessions give 3500. With no sessions or no known size it is 0, which avoids a division by
    // zero.
    const uint64_t perStep = uint64_t(m_drive->sessions.size()) * 50;
    emit SetMaxProgressValue(perStep && m_drive->sectors ? (unsigned long)(uint64_t(m_drive->sectors) / perStep) : 0);
    gApp.nEntryCounter = 1;
    emit SetProgressValue(1);

    for (size_t si = 0; si < m_drive->sessions.size() && !Stopped(); ++si) {
        // The scan and the UDF and HFS readers work on this copy through m_session. Changes they
        // make to it reach the drive's record by the explicit assignments at the end of the loop;
        // a field not named there is lost.
        DiscSessionRecord copy = m_drive->sessions[si];
        m_session = &copy;
        m_isoDirCount = m_jolietDirCount = 0;
        // The drive item is filed with the first session. Afterwards nFoundEntries is above 0, so
        // later sessions go under the same item.
        if (gApp.nFoundEntries == 0) {
            gApp.nFoundEntries = 1;
            ++gApp.nFoundFolders;
            m_builder->AddDriveItem();
            emit SetStatusMsg(false);
        }
        ++gApp.nFoundEntries;
        ++gApp.nFoundFolders;
        FoundFileRecord srec = optical::BlankRecord();
        srec.bAttributes = kOpticalAttrFolder;
        srec.qwFirstUnit = copy.firstTrackStart;
        srec.nSize = copy.length;
        srec.bReaderDetail = copy.sectorMode;
        srec.bMftRecordIndex = copy.number;
        m_sessionId = m_builder->AddSessionItem(&srec, 1, copy.number, QString());

        // The number shown for a track runs within the session and is not its number on the disc,
        // except that after audio tracks it continues behind the last of them.
        unsigned running = 1;
        // discContent 3 is a disc with audio and data. Under its rule audio tracks are filed and
        // the remaining ones are treated as data, even with an unknown mode. The other rule files
        // Form 2 tracks as files, walks Mode 1 and Mode 2 Form 1 tracks and passes over the rest,
        // audio included.
        bool otherRule = m_drive->discContent != 3;
        for (size_t ti = 0; ti < copy.tracks.size() && !Stopped(); ++ti) {
            const DiscTrackEntry& t = copy.tracks[ti];
            if (!otherRule) {
                if (t.sectorMode == kMode2Form2) {
                    // A Form 2 track on a mixed disc: the rest is walked by
                    // the rule of data media.
                    m_drive->discContent = 2;
                    // The change to discContent is made in the drive's record, so the sessions
                    // after this one begin with the data rule too.
                    otherRule = true;
                } else if (t.sectorMode == kModeAudio) {
                    // The audio tracks of a session are filed in one call. With tracks 2 to 5
                    // recorded as audio, ReadAudioTracks files 2, 3, 4 and 5, running becomes 6
                    // and the loop below skips the entries up to number 5. Without a recorded
                    // range the run is this one track.
                    const unsigned a = copy.firstAudioTrack ? copy.firstAudioTrack : t.number;
                    const unsigned b = copy.lastAudioTrack ? copy.lastAudioTrack : t.number;
                    ReadAudioTracks(1, a, b);
                    running = b + 1;
                    while (ti + 1 < copy.tracks.size() && copy.tracks[ti + 1].number <= b)
                        ++ti;
                    continue;
                }
            }
            if (otherRule) {
                if (t.sectorMode == kMode2Form2) {
                    AddTrackFile(t, running++, kOpticalAttrForm2);
                    continue;
                }
                if (t.sectorMode != kMode1 && t.sectorMode != kMode2Form1)
                    continue;
            }
            // A data track.
            ++gApp.nFoundEntries;
            ++gApp.nFoundFolders;
            FoundFileRecord trec = optical::BlankRecord();
            trec.bAttributes = kOpticalAttrFolder;
            trec.qwFirstUnit = t.start;
            trec.nSize = t.size;
            trec.bReaderDetail = t.sectorMode;
            trec.bMftRecordIndex = copy.number;
            m_builder->AddSessionItem(&trec, 101, uint8_t(running++), QString());
            // Where ISO 9660 and UDF share a session, both need a readable track. Without UDF the
            // ISO pass runs even on a track not marked readable, since it has its own searches for
            // damaged media.
            if (copy.isoPresent && (!copy.udfPresent || t.readable))
                ScanIsoVolumes(copy);
            if (copy.udfPresent && t.readable && !Stopped())
                ScanUdfVolume(copy);
            if (copy.hfsPresent)
                ScanHfsVolume(copy);
        }
        // Results back into the drive's own session record.
        DiscSessionRecord& own = m_drive->sessions[si];
        own.isoResults[0] = m_iso.summary.RootExtent();
        own.isoResults[1] = m_iso.summary.lPathTable;
        own.isoResults[2] = m_joliet.summary.RootExtent();
        own.isoResults[3] = m_joliet.summary.lPathTable;
        // The UDF reader put these values into the session copy; without this step they would
        // vanish with it.
        if (copy.udfPresent) {
            own.udfVirtual = copy.udfVirtual;
            own.udfMetadata = copy.udfMetadata;
            own.udfSequenceSector = copy.udfSequenceSector;
            own.udfPartitionStart = copy.udfPartitionStart;
            own.udfFileSetSector = copy.udfFileSetSector;
            own.udfRootEntrySector = copy.udfRootEntrySector;
            own.udfRootDirectorySector = copy.udfRootDirectorySector;
            own.udfVatDataSector = copy.udfVatDataSector;
            own.udfMetadataFileLocation = copy.udfMetadataFileLocation;
            own.udfRevision = copy.udfRevision;
            own.udfOlderSequences = copy.udfOlderSequences;
            own.udfOlderRevisions = copy.udfOlderRevisions;
        }
        // m_session points to a variable of this loop round, so it must not outlive it. The
        // searches and the filing code test it for null.
        m_session = nullptr;
    }
    emit ProcessInfo(QString());
    gApp.bScanThreadRunning = 0;
}

// Files a whole track as one file directly under the session. 1000 Form 2 sectors give 2324000
// bytes. ReadFileData later picks the same sector size from the attribute, so size and attribute
// have to match.
void CDFilesys::AddTrackFile(const DiscTrackEntry& t, unsigned number, uint8_t attribute)
{
    FoundFileRecord rec = optical::BlankRecord();
    rec.bAttributes = attribute;
    rec.qwFirstUnit = t.start;
    // Form 2 sectors carry 2324 bytes each: all of them are the file's.
    rec.nSize = int64_t(t.size) * (attribute == kOpticalAttrForm2 ? int64_t(kForm2Sector) : int64_t(kRawSector));
    rec.bReaderDetail = attribute == kOpticalAttrForm2 ? kMode2Form2 : kModeAudio;
    rec.dwParentId = m_sessionId;
    rec.dwOwnId = m_nextEntryId++;
    ++gApp.nFoundFolders;
    AddEntry(rec, tr("Track") + QLatin1Char(' ') + QString::number(number));
}

// Files audio tracks as entries. With withinScan set it serves ScanDisc and files the given range
// under the current session; with 0 it is a run of its own, which takes the range from the table
// of contents, clears the stop flag and creates the drive and session items itself.
void CDFilesys::ReadAudioTracks(int withinScan, unsigned first, unsigned last)
{
    m_drive = m_info ? m_info->ChosenDrive() : m_drive;
    if (!m_drive)
        return;
    gApp.bScanThreadRunning = 1;
    if (!withinScan)
        gApp.bStopScan = 0;
    std::vector<TocTrack> toc;
    uint32_t leadOut = 0;
    if (!m_medium->ReadToc(&toc, &leadOut) || toc.empty())
        return;
    if (!withinScan) {
        first = toc.front().number;
        last = toc.back().number;
    }
    // Track numbers come from the medium: only those 1 to 99 exist.
    first = std::max(1u, std::min(first, 99u));
    // Below, last is left as it is: when it is smaller than first, the loop files nothing. The
    // limits also keep the numbers within the 8 bits of DiscTrackEntry::number.
    last = std::min(last, 99u);
    emit ProcessInfo(tr("Reading Audio Tracks..."));
    for (unsigned n = first; n <= last && !Stopped(); ++n) {
        // The numbers need not be without gaps; one missing from the table of contents is passed
        // over.
        auto it = std::find_if(toc.begin(), toc.end(), [n](const TocTrack& t) { return t.number == n; });
        if (it == toc.end())
            continue;
        DiscTrackEntry t;
        t.number = uint8_t(n);
        t.start = it->start;
        // A track ends where the next entry of the table begins, the last one at the lead-out. A
        // start of 1000 with the next track at 16000 gives 15000 sectors, or 35280000 bytes. If
        // the table puts the end before the start, the size is 0 instead of wrapping round.
        const uint32_t end = (it + 1 != toc.end()) ? (it + 1)->start : leadOut;
        t.size = end > t.start ? end - t.start : 0;
        // True just in a run of its own, where no session item exists yet; during a scan ScanDisc
        // has already filed both items and set m_sessionId.
        if (gApp.nFoundEntries == 0) {
            emit SetMaxProgressValue(last);
            emit SetProgressValue(1);
            ++gApp.nFoundEntries;
            ++gApp.nFoundFolders;
            m_builder->AddDriveItem();
            FoundFileRecord srec = optical::BlankRecord();
            srec.bAttributes = kOpticalAttrFolder;
            srec.qwFirstUnit = t.start;
            srec.nSize = t.size;
            srec.bReaderDetail = kModeAudio;
            srec.bMftRecordIndex = 1;
            m_sessionId = m_builder->AddSessionItem(&srec, 1, 1, QString());
            emit SetStatusMsg(false);
        }
        FoundFileRecord rec = optical::BlankRecord();
        rec.bAttributes = kOpticalAttrAudio;
        rec.qwFirstUnit = t.start;
        rec.nSize = int64_t(t.size) * int64_t(kRawSector);
        rec.bReaderDetail = m_drive->sessions.empty() ? uint8_t(kModeAudio) : m_drive->sessions.front().sectorMode;
        rec.dwParentId = m_sessionId;
        rec.dwOwnId = m_nextEntryId++;
        ++gApp.nFoundFiles;
        AddEntry(rec, tr("Track") + QLatin1Char(' ') + QString::number(n));
    }
    // Within a scan the flag belongs to ScanDisc, which still has tracks and sessions to go
    // through.
    if (!withinScan)
        gApp.bScanThreadRunning = 0;
}

// Reads the medium from the first sector to the last and files nothing; the outcome is the count
// of sectors read and of requests that failed. Without a drive or a known size the loop does not
// run.
void CDFilesys::StartRawScan()
{
    m_drive = m_info ? m_info->ChosenDrive() : m_drive;
    m_sectorsPerUnit = 1;
    gApp.nFoundBytes = 0;
    gApp.nFoundFiles = 0;
    gApp.nFoundFolders = 0;
    gApp.nFoundEntries = 0;
    gApp.bStopScan = 0;
    const uint64_t count = m_drive ? uint64_t(std::max<int64_t>(m_drive->sectors, 0)) : 0;
    emit SetMaxProgressValue((unsigned long)(count / 2));
    gApp.nEntryCounter = 1;
    emit SetProgressValue(1);
    uint8_t buf[4096];
    for (uint64_t s = 0; s < count && !Stopped(); s += 2) {
        ++gApp.nEntryCounter;
        emit SetProgressValue(gApp.nEntryCounter);
        emit ProcessInfo(tr("Reading sector") + QString::number(s) + QLatin1Char(' ') + tr(" of ") + QLatin1Char(' ') + QString::number(count));
        size_t got = 0;
        // The buffer holds two sectors of 2048 bytes. On a medium with an odd count the last
        // request is for one, so 7 sectors are read as 2, 2, 2 and 1.
        const uint32_t n = uint32_t(std::min<uint64_t>(2, count - s));
        if (!ReadDriveSectors(uint32_t(s), n, buf, sizeof buf, kMode1, &got))
            ++m_stats.unreadableSectors;
        // Counts sectors asked for, those of failed requests included.
        m_stats.rawSectorsRead += n;
    }
}

// ---- ISO 9660 volumes ----

void CDFilesys::ScanIsoVolumes(DiscSessionRecord& s)
{
    // With no descriptor of either kind and no UDF, the session is searched with character set 0,
    // which accepts ISO 9660 and Joliet alike. Lost directories are looked for when that search
    // returned 0. m_advanceModeDone lets this costly pass run once per scan, not for each track or
    // session.
    if (s.primaryCount == 0 && s.supplementaryCount == 0 && !s.udfPresent) {
        if (!m_advanceModeDone) {
            m_advanceModeDone = true;
            if (SearchRootAndPathTables(0) == 0)
                SearchLostDirectories(0);
        }
    }
    std::vector<uint8_t> sec;
    TreeDescriptor primary;
    bool havePrimary = false;
    if (s.primaryCount > 0 && !Stopped()) {
        // Further primary descriptors are not tried: if the first one fails, the search for roots
        // and path tables of the primary character set takes its place.
        const uint32_t at = s.primarySectors[0];
        if (!ReadUserSectors(at, 1, &sec) || !ParseVolumeDescriptor(sec.data(), sec.size(), &primary.summary)) {
            emit ProcessInfo(QStringLiteral("PVD ") + tr("Disk Read Error on sector no ") + QString::number(at));
            if (SearchRootAndPathTables(1) == 0)
                SearchLostDirectories(1);
        } else {
            primary.location = at;
            havePrimary = true;
            m_iso = Volume();
            m_iso.summary = primary.summary;
        }
    }
    // Every supplementary descriptor (the first eight) is a hierarchy of
    // its own: a disc may keep files in the second one only.
    std::vector<TreeDescriptor> supplementaries;
    // The searches for these descriptors wait until the readable hierarchies are listed. By then
    // m_visitedSectors holds their directories, so SearchLostDirectories does not file them a
    // second time.
    std::vector<uint32_t> unreadable;
    // The session record keeps the sectors of at most 8 descriptors, while its count can be
    // higher.
    const uint32_t count = std::min<uint32_t>(s.supplementaryCount, 8);
    for (uint32_t k = 0; k < count && !Stopped(); ++k) {
        const uint32_t at = s.supplementarySectors[k];
        VolumeSummary v;
        // A descriptor that reads well but does not come out as type 2 is handled like an
        // unreadable one.
        if (!ReadUserSectors(at, 1, &sec) || !ParseVolumeDescriptor(sec.data(), sec.size(), &v) || v.type != 2) {
            unreadable.push_back(at);
            continue;
        }
        // Set before the test for a shared root, so ScanDisc reports the Joliet root extent and
        // path table even when the hierarchy itself is not listed.
        m_joliet = Volume();
        m_joliet.summary = v;
        if (v.RootExtent() == m_iso.summary.RootExtent() || (k == 0 && s.primaryRoot == s.supplementaryRoot))
            continue;  // the primary hierarchy under another descriptor
        supplementaries.push_back({v, at});
    }
    ListHierarchies(havePrimary ? &primary : nullptr, supplementaries, QString());
    for (uint32_t at : unreadable) {
        if (Stopped())
            break;
        emit ProcessInfo(QStringLiteral("SVD ") + tr("Disk Read Error on sector no ") + QString::number(at));
        if (SearchRootAndPathTables(2) == 0)
            SearchLostDirectories(2);
    }
    ScanBootRecord(s);
    // Older sessions, once per scan (the chain belongs to the disc, not to a
    // session), whatever became of the boot record.
    if (m_drive && m_drive->historyHeaderFound && !m_historyWalked && !Stopped()) {
        m_historyWalked = true;
        // The first sector counts as followed from the start, so a record that points back to it
        // does not start the chain again.
        m_historySectors.insert(m_drive->historySector);
        WalkOldSessionChain(m_drive->historySector);
        ListOldSessionVolumes();
    }
}

void CDFilesys::ListHierarchies(const TreeDescriptor* primary, const std::vector<TreeDescriptor>& supplementaries,
                                const QString& suffix)
{
    // The hierarchies of one session name the same files, each by its own
    // names: each file is listed once, by the best names the disc has. The
    // Joliet hierarchies come first, then the primary one (by its Rock Ridge
    // names when it has them); a hierarchy after the first lists only the
    // files none before it named, and becomes a volume only when it has one.
    m_listedFiles.clear();
    // False until one hierarchy has been listed; passed to StartVolume, it makes the following
    // ones remainders. If Joliet names a file at sector 100 with 5000 bytes, a primary record with
    // the same sector and size is dropped, while a file found just in the primary tree brings up
    // the primary volume item.
    bool listed = false;
    for (const TreeDescriptor& d : supplementaries) {
        if (Stopped())
            return;
        Volume v;
        v.summary = d.summary;
        const QString label = VolumeLabel(v.summary);
        StartVolume((label.isEmpty() ? QStringLiteral("JOLIET Volume") : label) + suffix, kKindJoliet, d.location, listed);
        if (!v.summary.Empty())
            ReadPathTableAndRoot(v, false);
        FinishVolume();
        listed = true;
    }
    if (!primary || Stopped())
        return;
    Volume v;
    v.summary = primary->summary;
    // This reads the root directory from the disc, and it must come before StartVolume because the
    // answer decides both the default label and the volume kind.
    const bool rockRidge = !v.summary.Empty() && IsRockRidgeVolume(v);
    QString label = VolumeLabel(v.summary);
    if (label.isEmpty())
        label = rockRidge ? QStringLiteral("RockRidge Volume") : QStringLiteral("ISO Volume");
    StartVolume(label + suffix, rockRidge ? kKindRockRidge : kKindIso, primary->location, listed);
    if (!v.summary.Empty())
        ReadPathTableAndRoot(v, rockRidge);
    FinishVolume();
}

// Opens a hierarchy either at once, with its item filed, or as a remainder whose item waits. In
// the second case m_volumeId still names the previous volume until FilePendingParents runs, so
// nothing may be filed directly under it before that. Pair the call with FinishVolume.
void CDFilesys::StartVolume(const QString& label, uint8_t kind, uint32_t location, bool remainder)
{
    m_treeFiles.clear();
    m_pendingFolders.clear();
    if (!remainder) {
        AddVolumeItem(label, kind, location);
        return;
    }
    // The item is filed with the first file that needs it.
    m_remainder = true;
    m_volumePending = true;
    m_pendingVolumeLabel = label;
    m_pendingVolumeLocation = location;
    m_volumeKind = kind;
    m_walkedDirs.clear();
}

// The files of a hierarchy join m_listedFiles here and not while it is walked. Two names for the
// same data within one hierarchy are therefore both listed; just those of later hierarchies are
// dropped.
void CDFilesys::FinishVolume()
{
    // A volume never filed leaves the last one filed current (m_volumeId
    // kept its id).
    m_listedFiles.insert(m_treeFiles.begin(), m_treeFiles.end());
    m_treeFiles.clear();
    m_pendingFolders.clear();
    m_remainder = false;
    m_volumePending = false;
}

// Called when a remainder has a file to list: files the volume item, then the open folders from
// the outermost inwards, skipping those already filed. With A filed as id 40 and B inside it still
// waiting, B gets parent 40 and a new id, and the next file in B costs nothing more.
void CDFilesys::FilePendingParents()
{
    if (m_volumePending) {
        m_volumePending = false;
        // AddVolumeItem empties m_walkedDirs, but here the walk is already under way. Without
        // setting the set aside and putting it back, directories met so far could be entered
        // again.
        std::set<uint32_t> walked = std::move(m_walkedDirs);
        AddVolumeItem(m_pendingVolumeLabel, m_volumeKind, m_pendingVolumeLocation);
        m_walkedDirs = std::move(walked);
    }
    uint32_t parent = m_volumeId;
    for (PendingFolder& f : m_pendingFolders) {
        if (!f.filed) {
            f.filed = true;
            f.rec.dwParentId = parent;
            f.rec.dwOwnId = m_nextEntryId++;
            ++gApp.nFoundFolders;
            AddEntry(f.rec, f.name);
        }
        parent = f.rec.dwOwnId;
    }
}

// The searches and the path-table fallback file folders straight under m_volumeId, so the waiting
// volume item and open folders have to exist first. From here on files are no longer compared with
// those of earlier hierarchies.
void CDFilesys::LeaveRemainderMode()
{
    if (!m_remainder)
        return;
    FilePendingParents();
    m_remainder = false;
}

void CDFilesys::ScanBootRecord(DiscSessionRecord& s)
{
    std::vector<uint8_t> sec;
    // El Torito.
    if (!s.bootRecord || Stopped())
        return;
    // El Torito puts its boot record at sector 17 of the session; one found elsewhere is not used.
    if (s.bootRecordSector != s.start + 17)
        return;
    if (!ReadUserSectors(s.bootRecordSector, 1, &sec) || !ParseBootRecord(sec.data(), sec.size(), &m_boot)) {
        emit ProcessInfo(tr("BVD ") + tr("Disk Read Error on sector no ") + QString::number(s.bootRecordSector));
        return;
    }
    // The item is filed once the boot record is understood, before the catalog is read. If the
    // catalog then fails, the volume stays in the list without entries.
    AddVolumeItem(QStringLiteral("Bootable Disc"), kKindBoot, s.bootRecordSector);
    if (!ReadUserSectors(m_boot.catalogSector, 1, &sec) || !ParseBootCatalog(sec.data(), sec.size(), &m_boot)) {
        emit ProcessInfo(tr("BVD ") + tr("Disk Read Error on sector no ") + QString::number(m_boot.catalogSector));
        return;
    }
    FoundFileRecord cat = optical::BlankRecord();
    cat.bAttributes = kOpticalAttrFile;
    cat.qwFirstUnit = m_boot.catalogSector;
    cat.nSize = 2048;
    cat.bReaderDetail = s.sectorMode;
    cat.bReaderFlags = kKindBoot;
    cat.dwParentId = m_volumeId;
    cat.dwOwnId = m_nextEntryId++;
    ++gApp.nFoundFiles;
    AddEntry(cat, QStringLiteral("BootCatalog.cat"));
    // The image entry takes over parent, kind and sector mode from the catalog entry; location,
    // size and id are set anew.
    FoundFileRecord img = cat;
    img.qwFirstUnit = m_boot.loadRba;
    img.nSize = BootImageSize(m_boot);
    img.dwOwnId = m_nextEntryId++;
    ++gApp.nFoundFiles;
    AddEntry(img, BootImageName(m_boot));
}

namespace {
// Records of the session-history chain walked at most, and chain sectors
// followed one inside another.
constexpr size_t kMaxHistoryRecords = 4096;
constexpr int kMaxHistoryDepth = 64;
} // namespace

// Reads the chain record by record. Each begins with a 16-byte header: its length is at bytes 8
// and 9, a sector number at bytes 12 to 15, and "CES" at byte 5 marks a record that carries a copy
// of a volume descriptor behind the header. Other records may point to a further chain sector,
// which is followed by recursion before the next record here. Copies are collected in m_oldCopies
// and listed later.
void CDFilesys::WalkOldSessionChain(uint32_t sector, int depth)
{
    if (depth > kMaxHistoryDepth || Stopped())
        return;
    // The bytes of the chain from bufFirst on; a record that reaches past
    // them is completed from the sectors that follow.
    std::vector<uint8_t> buf;
    if (!ReadUserSectors(sector, 1, &buf)) {
        emit ProcessInfo(tr("Disk Read Error on sector no ") + QString::number(sector));
        return;
    }
    uint32_t bufFirst = sector;
    const uint64_t mediumSectors = m_medium->SectorCount();
    // Makes sure buf holds the given number of bytes, adding one sector at a time, and fails at
    // the end of the medium or on a read error. Adding can move the buffer, so pointers into it
    // are invalid after a call.
    auto have = [&](size_t bytes) {
        std::vector<uint8_t> more;
        while (buf.size() < bytes) {
            const uint64_t next = uint64_t(bufFirst) + buf.size() / 2048;
            if (next >= mediumSectors || next > 0xFFFFFFFFull || !ReadUserSectors(uint32_t(next), 1, &more))
                return false;
            buf.insert(buf.end(), more.begin(), more.end());
        }
        return true;
    };
    size_t off = 0;
    while (!Stopped() && m_sessionHistory.size() < kMaxHistoryRecords) {
        // Whole sectors behind the record are let go.
        if (off >= 2048) {
            // Limited to what buf holds, since a long record can end beyond it. With off at 5000
            // and three sectors loaded, 4096 bytes go, bufFirst rises by 2 and off becomes 904,
            // which is the same place on the disc.
            const size_t drop = std::min(off / 2048, buf.size() / 2048) * 2048;
            buf.erase(buf.begin(), buf.begin() + long(drop));
            bufFirst += uint32_t(drop / 2048);
            off -= drop;
        }
        if (!have(off + 16))
            return;
        const uint8_t* h = buf.data() + off;
        const uint32_t length = uint32_t(h[8]) | uint32_t(h[9]) << 8;
        if (length == 0)
            return;  // the end of the chain
        if (length < 16) {
            ++m_stats.historyRecordsSkipped;  // shorter than its own header
            return;
        }
        const bool ces = memcmp(h + 5, "CES", 3) == 0;
        const uint32_t pointed = uint32_t(h[12]) | uint32_t(h[13]) << 8 | uint32_t(h[14]) << 16 | uint32_t(h[15]) << 24;
        const uint32_t startSector = bufFirst + uint32_t(off / 2048);
        // A record with a descriptor copy needs 16 + 2048 bytes in memory even if its length field
        // says less, because the copy is examined in full.
        if (!have(off + (ces ? std::max<size_t>(length, 16 + 2048) : length))) {
            ++m_stats.historyRecordsSkipped;
            return;
        }
        // Taken again because the call above may have moved the buffer.
        h = buf.data() + off;
        SessionHistoryNode node;
        memcpy(node.head, h, std::min<size_t>(sizeof node.head, buf.size() - off));
        m_sessionHistory.push_back(node);
        if (ces) {
            // A copy marked with sector 15 is passed over and the chain goes on. For the others
            // the first byte of the copy tells primary (1) from supplementary (2), and "CD0"
            // begins the standard identifier.
            if (pointed != 15) {
                const uint8_t* copy = h + 16;
                if (copy[0] == 1 && memcmp(copy + 1, "CD0", 3) == 0) {
                    AddOldSessionVolume(startSector, copy, 1);
                } else if (copy[0] == 2 && memcmp(copy + 1, "CD0", 3) == 0) {
                    AddOldSessionVolume(startSector, copy, 2);
                } else {
                    ++m_stats.historyRecordsSkipped;  // no descriptor: the chain ends
                    return;
                }
            }
        } else if (pointed >= 16 && pointed < mediumSectors && m_historySectors.insert(pointed).second) {
            // The insertion in the condition fails for a sector already followed, which ends loops
            // between chain sectors. The sector is noted before the recursion, since deeper calls
            // append to m_sessionHistory and back() would then be another record.
            m_sessionHistory.back().pointedSector = pointed;
            WalkOldSessionChain(pointed, depth + 1);
        }
        // The length is at least 16 at this point, so the loop moves on with each record.
        off += length;
    }
}

// Keeps a descriptor copy for ListOldSessionVolumes. start is the sector where the chain record
// begins and becomes the location of the volume item.
void CDFilesys::AddOldSessionVolume(uint32_t start, const uint8_t* copy, uint8_t kind)
{
    if (Stopped())
        return;
    OldSessionCopy c;
    if (!ParseVolumeDescriptor(copy, 2048, &c.descriptor.summary)) {
        ++m_stats.historyRecordsSkipped;
        return;
    }
    c.descriptor.summary.olderSession = true;
    c.descriptor.location = start;
    c.kind = kind;
    m_oldCopies.push_back(c);
}

// Groups the collected copies in chain order: the kinds 1, 2, 2, 1 make two older sessions, the
// first with two supplementary copies and the second with none. Supplementary copies with no
// primary before them form a group of their own. Each group is one ListHierarchies call, which
// starts with an empty list of files, so an older session shows its files even if the current one
// has them too.
void CDFilesys::ListOldSessionVolumes()
{
    // A primary copy and the supplementary copies behind it are the
    // descriptors of one older session.
    for (size_t i = 0; i < m_oldCopies.size() && !Stopped();) {
        const TreeDescriptor* primary = nullptr;
        if (m_oldCopies[i].kind == 1)
            primary = &m_oldCopies[i++].descriptor;
        std::vector<TreeDescriptor> supplementaries;
        for (; i < m_oldCopies.size() && m_oldCopies[i].kind == 2; ++i) {
            // A supplementary descriptor over the older primary's own tree
            // is no Joliet volume of its own.
            const TreeDescriptor& d = m_oldCopies[i].descriptor;
            if (!primary || d.summary.RootExtent() != primary->summary.RootExtent())
                supplementaries.push_back(d);
        }
        ListHierarchies(primary, supplementaries, QStringLiteral(" [Old]"));
    }
    // Cleared after the loop and not inside it, as the primary pointers handed to ListHierarchies
    // point into this vector.
    m_oldCopies.clear();
}

bool CDFilesys::IsRockRidgeVolume(const Volume& v)
{
    const uint32_t root = v.summary.RootExtent();
    if (root == 0)
        return false;
    std::vector<uint8_t> sec;
    if (!ReadUserSectors(root, 1, &sec))
        return false;
    uint8_t cs = 0;
    if (!CheckRootDirectorySector(sec.data(), sec.size(), root, &cs))
        return false;
    // The "." record opens its system-use area with "SP"; Rock Ridge then
    // names itself by an "RR" entry or by its POSIX attributes ("PX").
    IsoDirRecord dot;
    if (!ParseDirRecord(sec.data(), sec.size(), &dot) || dot.idLength != 1 || dot.systemUseLength < 7)
        return false;
    // The system-use area of the "." record begins at byte 34: 33 fixed bytes and an identifier of
    // one byte.
    const uint8_t* su = sec.data() + 34;
    const size_t n = size_t(dot.length) > 34 ? size_t(dot.length) - 34 : 0;
    if (n < 7 || su[0] != 'S' || su[1] != 'P' || su[2] != 7)
        return false;
    for (size_t off = 0; off + 4 <= n;) {
        const uint8_t len = su[off + 2];
        // An entry is two letters, a length byte that counts the whole entry, a version and its
        // data, so less than 4 is damage. A length of 0 would otherwise keep the loop in place.
        if (len < 4 || off + len > n)
            break;
        if ((su[off] == 'R' && su[off + 1] == 'R') || (su[off] == 'P' && su[off + 1] == 'X'))
            return true;
        off += len;
    }
    return false;
}

namespace {
// A root that the descriptor names is read when its first two records are
// "." and "..", even when their extents do not name this sector (a
// hierarchy whose root was copied from another one).
bool StartsWithDotRecords(const uint8_t* buf, size_t len)
{
    IsoDirRecord dot, dotdot;
    if (!ParseDirRecord(buf, len, &dot) || dot.idLength != 1 || dot.id[0] != 0 || !dot.IsDirectory())
        return false;
    // The second record begins where the length byte of the first one ends; its identifier is the
    // single byte 1, as that of "." is the single byte 0.
    return ParseDirRecord(buf + dot.length, len - dot.length, &dotdot) && dotdot.idLength == 1 && dotdot.id[0] == 1;
}
} // namespace

// Loads the path table first, but as a reserve: the listing normally comes from the root
// directory. If the root is missing, unreadable or fails both checks, the folders of the path
// table are filed, or, without a table, the session is searched for directories. The volume must
// have been started, since m_volumeId and m_volumeKind are used as they stand.
void CDFilesys::ReadPathTableAndRoot(Volume& v, bool rockRidge)
{
    // Starts from zero so that the search at the end answers to directories that fail in this
    // volume, not in an earlier one.
    m_brokenDirCount = 0;
    const bool joliet = v.summary.type == 2;
    const uint32_t ptSize = std::min(v.summary.pathTableSize, kMaxPathTableBytes);
    const uint32_t ptSectors = SectorsFor(ptSize, 2048);
    bool havePathTable = false;
    // A Rock Ridge tree loads no path table, so its reserve is the search for lost directories.
    if (ptSectors > 0 && !rockRidge) {
        std::vector<uint8_t> pt;
        bool big = false;
        if (!ReadUserSectors(v.summary.lPathTable, ptSectors, &pt)) {
            // The second copy of the table stores its numbers high byte first; the flag tells
            // ParsePathTable which order to expect.
            big = true;
            if (!ReadUserSectors(v.summary.mPathTable, ptSectors, &pt)) {
                emit ProcessInfo(tr("Path table ") + tr("Disk Read Error on sector no ") + QString::number(v.summary.mPathTable));
                // A failed read leaves zeroed sectors in the vector, which would pass the test for
                // emptiness below.
                pt.clear();
            }
        }
        if (!pt.empty()) {
            v.pathTable = ParsePathTable(pt.data(), std::min<size_t>(ptSize, pt.size()), big, joliet);
            havePathTable = !v.pathTable.empty();
        }
    }
    const uint32_t extent = v.summary.RootExtent();
    const uint32_t length = std::min(v.summary.RootLength(), kMaxDirectoryBytes);
    const uint8_t kind = m_volumeKind;
    auto fallback = [&] {
        if (havePathTable)
            AddPathTableFolders(v);
        else
            SearchLostDirectories(joliet ? 2 : 1);
    };
    if (extent == 0 || length == 0) {
        fallback();
        return;
    }
    std::vector<uint8_t> dir;
    if (!ReadUserSectors(extent, SectorsFor(length, 2048), &dir)) {
        emit ProcessInfo(QStringLiteral("Root directory ") + tr("Disk Read Error on sector no ") + QString::number(extent));
        fallback();
        return;
    }
    if (!CheckRootDirectorySector(dir.data(), std::min<size_t>(dir.size(), 2048), extent, nullptr) &&
        !StartsWithDotRecords(dir.data(), std::min<size_t>(dir.size(), 2048))) {
        fallback();
        return;
    }
    // Marks the root's sectors so that SearchLostDirectories does not file the root as a lost
    // folder. The walked set in turn stops a subfolder record that names the root from entering it
    // again.
    for (uint32_t i = 0; i < SectorsFor(length, 2048); ++i)
        m_visitedSectors.insert(extent + i);
    m_walkedDirs.insert(extent);
    WalkRecords(dir, extent, m_volumeId, kind, joliet, rockRidge, 0);
    // At least one directory below the root could not be read or checked, so what it led to may be
    // found by looking through the remaining sectors.
    if (m_brokenDirCount)
        SearchLostDirectories(joliet ? 2 : 1);
}

// Files the folders the path table places directly under the root and lets ReadDirectory find the
// deeper ones. Files lying in the root itself are not reached this way, since the path table names
// directories alone.
void CDFilesys::AddPathTableFolders(Volume& v)
{
    LeaveRemainderMode();
    const bool joliet = v.summary.type == 2;
    for (size_t i = 0; i < v.pathTable.size() && !Stopped(); ++i) {
        const PathTableRecord& p = v.pathTable[i];
        // Parents are given as record numbers counted from 1, and record 1 is the root.
        if (p.parent != 1)
            continue;
        FoundFileRecord rec = optical::BlankRecord();
        rec.bAttributes = kOpticalAttrFolder;
        rec.qwFirstUnit = p.extent;
        rec.bReaderDetail = m_session ? m_session->sectorMode : 0;
        rec.bReaderFlags = m_volumeKind & 0x0F;
        rec.dwParentId = m_volumeId;
        rec.dwOwnId = m_nextEntryId++;
        AddEntry(rec, p.name);
        // The path table gives no directory size. One sector is enough to begin with, because
        // ReadDirectory takes the real length from the "." record.
        ReadDirectory(p.extent, 2048, rec.dwOwnId, m_volumeKind, joliet, false, 1);
    }
    if (m_brokenDirCount)
        SearchLostDirectories(joliet ? 2 : 1);
}

// Reads and checks one directory, then walks its records under ownId. A directory that fails is
// counted in m_brokenDirCount and the walk goes on with its neighbours; the callers that started
// the walk then search for lost directories. Its extent is entered in m_walkedDirs before the
// read, so a failed directory is not tried again in the same volume.
void CDFilesys::ReadDirectory(uint32_t extent, uint32_t length, uint32_t ownId, uint8_t kind, bool joliet, bool rockRidge, int depth)
{
    if (depth > kMaxDepth || Stopped())
        return;
    // A directory met a second time (a loop, or two records naming one
    // directory) is listed once.
    if (!m_walkedDirs.insert(extent).second) {
        ++m_stats.cyclesCut;
        return;
    }
    // At least one sector is read even when the parent's record gives a length of 0, since the "."
    // record may know better.
    length = std::min(std::max<uint32_t>(length, 2048), kMaxDirectoryBytes);
    std::vector<uint8_t> dir;
    if (!ReadUserSectors(extent, SectorsFor(length, 2048), &dir)) {
        emit ProcessInfo(QStringLiteral("Directory ") + tr("Disk Read Error on sector no ") + QString::number(extent));
        ++m_brokenDirCount;
        ++m_stats.brokenDirectories;
        return;
    }
    uint32_t dotLength = 0;
    uint8_t cs = 0;
    if (!CheckDirectorySector(dir.data(), std::min<size_t>(dir.size(), 2048), extent, &dotLength, &cs)) {
        ++m_brokenDirCount;
        ++m_stats.brokenDirectories;
        return;
    }
    (cs == 2 ? m_jolietDirCount : m_isoDirCount)++;
    // From here the length in the "." record rules. If the parent says 2048 and "." says 6144,
    // three sectors are read again; if the parent says 6144 and "." says 2048, the buffer is cut
    // to one sector, so that records of a neighbour are not taken for this directory's.
    dotLength = std::min(dotLength, kMaxDirectoryBytes);
    if (SectorsFor(dotLength, 2048) > SectorsFor(length, 2048)) {
        if (!ReadUserSectors(extent, SectorsFor(dotLength, 2048), &dir)) {
            ++m_brokenDirCount;
            ++m_stats.brokenDirectories;
            return;
        }
    } else {
        dir.resize(size_t(SectorsFor(dotLength, 2048)) * 2048);
    }
    for (uint32_t i = 0; i < SectorsFor(dotLength, 2048); ++i)
        m_visitedSectors.insert(extent + i);
    WalkRecords(dir, extent, ownId, kind, joliet, rockRidge, depth);
}

namespace {
// The Rock Ridge alternate name anywhere in a record's system-use area (NM
// entries, continued ones joined). Entries past the area end the walk.
QString RockRidgeNameAnywhere(const IsoDirRecord& r, bool* found)
{
    *found = false;
    // The parts are joined as bytes and decoded once at the end, so a UTF-8 character split
    // between two entries comes out whole.
    QByteArray name;
    const uint8_t* su = r.systemUse;
    const size_t n = r.systemUseLength;
    for (size_t off = 0; su && off + 4 <= n;) {
        const uint8_t len = su[off + 2];
        if (len < 4 || off + len > n)
            break;
        if (su[off] == 'N' && su[off + 1] == 'M' && len >= 5) {
            *found = true;
            if (!(su[off + 4] & 0x06))  // not "." or ".."
                name.append(reinterpret_cast<const char*>(su + off + 5), len - 5);
        }
        off += len;
    }
    return QString::fromUtf8(name);
}
} // namespace

// Lists the records of one directory and enters its folders as it meets them. Outside remainder
// mode each folder and file gets parentId as its parent. In remainder mode folders wait in
// m_pendingFolders and parentId may be 0, so fileIt takes the parent from that stack instead.
void CDFilesys::WalkRecords(const std::vector<uint8_t>& dir, uint32_t dirExtent, uint32_t parentId, uint8_t kind, bool joliet,
                            bool rockRidge, int depth)
{
    const size_t total = dir.size();
    size_t off = 0;
    int index = 0;
    // Parts of a file recorded in more than one extent come in a row.
    FoundFileRecord pending = optical::BlankRecord();
    QString pendingName;
    bool havePending = false;
    uint32_t pendingNextExtent = 0;
    // A file that an earlier hierarchy of the volume's session named is
    // not listed again.
    auto fileIt = [&](FoundFileRecord& rec, const QString& name) {
        // A file is recognised by its first sector and total size, not by its name, because the
        // hierarchies spell names differently.
        const auto key = std::make_pair(uint32_t(rec.qwFirstUnit), rec.nSize);
        if (m_remainder && m_listedFiles.count(key))
            return;
        m_treeFiles.insert(key);
        if (m_remainder) {
            FilePendingParents();
            // After FilePendingParents the innermost open folder has its final id; with no folder
            // open the file lies in the root and goes under the volume.
            rec.dwParentId = m_pendingFolders.empty() ? m_volumeId : m_pendingFolders.back().rec.dwOwnId;
        }
        rec.dwOwnId = m_nextEntryId++;
        ++gApp.nFoundFiles;
        AddEntry(rec, name);
    };
    // Files a multi-extent file that is still being put together. It runs before the next
    // unrelated record and at the end of the directory, so a file whose last part is missing is
    // still listed with the size gathered so far.
    auto flush = [&] {
        if (!havePending)
            return;
        havePending = false;
        fileIt(pending, pendingName);
    };
    while (off < total && !Stopped()) {
        // Directory records do not cross a sector boundary. A zero length byte at offset 2000
        // moves on to 2048, and one at 2048 moves on to 4096.
        const size_t sectorEnd = (off / 2048 + 1) * 2048;
        if (dir[off] == 0) {
            off = sectorEnd;  // the rest of this sector is padding
            continue;
        }
        IsoDirRecord r;
        if (!ParseDirRecord(dir.data() + off, std::min(sectorEnd, total) - off, &r)) {
            ++m_stats.recordsSkipped;
            // The start of the next record is known through the length of this one, so after a
            // damaged record the rest of the sector is given up and reading resumes at the next.
            off = sectorEnd;
            continue;
        }
        off += r.length;
        if (index++ < 2)
            continue;  // "." and ".."
        if (r.extent == 0 && r.dataLength == 0 && r.idLength == 0)
            break;
        // A record without a name that points to nothing, or to this directory or a sector before
        // it, is taken as the end of the directory.
        if (r.idLength == 0 && (r.extent == 0 || r.extent <= dirExtent))
            break;
        // A named record that points back to this directory is left out.
        if (r.extent == dirExtent)
            continue;
        QString name;
        if (rockRidge) {
            bool found = false;
            name = RockRidgeNameAnywhere(r, &found);
            if (!found)
                name = DecodeIdentifier(r.id, r.idLength, joliet);
        } else {
            name = DecodeIdentifier(r.id, r.idLength, joliet);
        }
        const bool folder = r.IsDirectory();
        // Joins a part when it repeats the name and starts right behind the previous part. A first
        // part of 4294965248 bytes at sector 1000 covers 2097151 sectors, so the next must start
        // at 2098151. A part that lies elsewhere becomes an entry of its own, because a record
        // describes one contiguous run.
        if (!folder && havePending && name == pendingName && r.extent == pendingNextExtent) {
            // The next extent of a file larger than 4 GiB.
            pending.nSize += r.dataLength;
            pendingNextExtent = r.extent + SectorsFor(r.dataLength, 2048);
            // Flag 0x80 means that more parts follow; the part without it is the last.
            if (!(r.flags & 0x80))
                flush();
            continue;
        }
        flush();
        FoundFileRecord rec = optical::BlankRecord();
        rec.bAttributes = folder ? kOpticalAttrFolder : kOpticalAttrFile;
        rec.qwFirstUnit = r.extent;
        rec.nSize = r.dataLength;
        rec.bReaderDetail = m_session ? m_session->sectorMode : 0;
        rec.bReaderFlags = kind & 0x0F;
        rec.dwParentId = parentId;
        SetTimes(rec, IsoRecordFileTime(r.dateTime));
        if (folder && m_remainder) {
            // Filed only when a file below it is.
            m_pendingFolders.push_back({rec, name, false});
            // The own id is passed as 0 because the folder has none yet; it gets one in
            // FilePendingParents if a file turns up below it. Afterwards the folder leaves the
            // stack, and if nothing was found it is never listed.
            ReadDirectory(r.extent, r.dataLength, 0, kind, joliet, rockRidge, depth + 1);
            if (!m_pendingFolders.empty())
                m_pendingFolders.pop_back();
        } else if (folder) {
            rec.dwOwnId = m_nextEntryId++;
            ++gApp.nFoundFolders;
            // The folder is filed before its content, so the parent of an entry is in the list
            // ahead of it.
            AddEntry(rec, name);
            // Depth first: the folder is read at once.
            ReadDirectory(r.extent, r.dataLength, rec.dwOwnId, kind, joliet, rockRidge, depth + 1);
        } else if (r.flags & 0x80) {
            pending = rec;
            pendingName = name;
            havePending = true;
            pendingNextExtent = r.extent + SectorsFor(r.dataLength, 2048);
        } else {
            fileIt(rec, name);
        }
    }
    flush();
}

// ---- damaged media ----

int CDFilesys::SearchRootAndPathTables(uint8_t charSet)
{
    // Returns 1 when a root directory was found, 2 when there were just path-table candidates and
    // 0 when there was neither; callers go on to SearchLostDirectories on 0. charSet limits the
    // search to ISO 9660 (1) or Joliet (2), and 0 takes both.
    LeaveRemainderMode();
    if (!m_session)
        return 0;
    const uint32_t F = m_session->firstTrackStart, E = m_session->end;
    emit ProcessInfo(tr("Searching directories..."));
    emit SetMaxProgressValue(m_session->length);
    gApp.nEntryCounter = 1;
    emit SetProgressValue(1);
    uint32_t bad = 0;
    int roots = 0;
    std::vector<PathTableCandidate> candidates;
    std::vector<uint8_t> sec;
    // Sectors 16 and 17 of the track are where the two volume descriptors usually stand, so the
    // search begins behind them.
    for (uint32_t s = F + 18; s < E && !Stopped(); ++s) {
        if ((E - s) % 10 == 0)
            emit SetProgressValue(++gApp.nEntryCounter);
        emit ProcessInfo(tr("Reading sector") + QString::number(s) + tr(" of ") + QLatin1Char(' ') + QString::number(E));
        if (!ReadUserSectors(s, 1, &sec)) {
            ++bad;
        } else {
            uint8_t k = 0;
            if (CheckRootDirectorySector(sec.data(), sec.size(), s, &k)) {
                // A root of the other character set ends the search instead of being passed over.
                if (charSet != 0 && k != charSet)
                    break;
                Volume& v = k == 2 ? m_joliet : m_iso;
                v = Volume();
                v.summary.type = k;
                // The "." record of a root describes the root itself, so its 34 bytes can stand in
                // for the root record of the lost descriptor, and ReadPathTableAndRoot works as it
                // does with a real one.
                memcpy(v.summary.rootRecord, sec.data(), 34);
                AddVolumeItem(k == 2 ? QStringLiteral("JOLIET") : QStringLiteral("ISO 9660"), k, k == 2 ? F + 17 : F + 16);
                ++m_stats.rootsRebuilt;
                ReadPathTableAndRoot(v, false);
                if (++roots == 2)
                    break;
            } else if (roots == 0) {
                PathTableCandidate c;
                std::vector<uint8_t> two;
                // A table may run into the next sector.
                if (CheckPathTableSector(sec.data(), sec.size(), s, &c)) {
                    // The second check runs over two sectors and refines the candidate; if the
                    // second sector cannot be read, the result from the first one is kept.
                    if (ReadUserSectors(s, 2, &two))
                        CheckPathTableSector(two.data(), two.size(), s, &c);
                    candidates.push_back(c);
                    // Four are enough for both byte orders of an ISO 9660 and a Joliet table.
                    if (candidates.size() == 4)
                        break;
                }
            }
        }
        if (bad % 10 != 0)
            emit ProcessInfo(tr("Too many bad sectors found! Process may take time..."));
    }
    emit ProcessInfo(QString());
    // Once a root was found, its tree has been listed and the candidates are not needed.
    if (roots)
        return 1;
    if (candidates.empty())
        return 0;
    // The L and M copies of one table name the same root: pair them.
    int tables = 0;
    for (size_t i = 0; i < candidates.size() && tables < 2; ++i) {
        if (candidates[i].used)
            continue;
        for (size_t j = i + 1; j < candidates.size(); ++j) {
            if (candidates[j].used || candidates[j].rootExtent != candidates[i].rootExtent)
                continue;
            candidates[i].used = candidates[j].used = true;
            // Of the two copies the one with the greater size is used, as the other may have been
            // cut short. A candidate without a partner is not used at all.
            const PathTableCandidate& c = candidates[j].size > candidates[i].size ? candidates[j] : candidates[i];
            ++tables;
            if (c.sector < 19)
                break;
            const uint8_t k = c.charSet;
            Volume& v = k == 2 ? m_joliet : m_iso;
            v = Volume();
            v.summary.type = k;
            v.summary.pathTableSize = c.size;
            v.summary.lPathTable = v.summary.mPathTable = c.sector;
            AddVolumeItem(k == 2 ? QStringLiteral("JOLIET") : QStringLiteral("ISO 9660"), k, k == 2 ? F + 17 : F + 16);
            std::vector<uint8_t> pt;
            if (ReadUserSectors(c.sector, SectorsFor(c.size, 2048), &pt))
                v.pathTable = ParsePathTable(pt.data(), std::min<size_t>(c.size, pt.size()), c.bigEndian, k == 2);
            AddPathTableFolders(v);
            break;
        }
    }
    return 2;
}

// Goes through the session's sectors and files each directory not visited before as a folder named
// after its sector. Returns whether one was found. Sessions with UDF are left out, as is a call
// without a current session.
bool CDFilesys::SearchLostDirectories(uint8_t charSet)
{
    LeaveRemainderMode();
    if (!m_session || m_session->udfPresent)
        return false;
    const uint32_t F = m_session->firstTrackStart, E = m_session->end;
    emit ProcessInfo(tr("Searching broken directories..."));
    emit SetMaxProgressValue(m_session->length);
    gApp.nEntryCounter = 1;
    emit SetProgressValue(1);
    uint32_t bad = 0;
    bool found = false;
    uint32_t lostParent = m_volumeId;
    std::vector<uint8_t> sec;
    for (uint32_t s = F + 19; s < E && !Stopped(); ++s) {
        if ((E - s) % 10 == 0)
            emit SetProgressValue(++gApp.nEntryCounter);
        // Directories reached by the normal walk, or below a lost directory found earlier in this
        // loop, are in this set; without the test they would appear twice.
        if (m_visitedSectors.count(s))
            continue;
        emit ProcessInfo(tr("Reading sector") + QString::number(s) + tr(" of ") + QLatin1Char(' ') + QString::number(E));
        uint32_t L = 0;
        uint8_t k = 0;
        if (!ReadUserSectors(s, 1, &sec)) {
            ++bad;
        } else if (CheckDirectorySector(sec.data(), sec.size(), s, &L, &k)) {
            if (charSet != 0 && k != charSet)
                break;
            uint32_t& count = k == 2 ? m_jolietDirCount : m_isoDirCount;
            ++count;
            // The first directory of its character set in a session that has no descriptor for
            // that set: no volume exists to hold it, so one is opened. Otherwise lost directories
            // go under the current volume.
            if (count == 1 && (k == 1 ? m_session->primaryCount == 0 : m_session->supplementaryCount == 0))
                lostParent = AddVolumeItem(k == 2 ? QStringLiteral("JOLIET") : QStringLiteral("ISO 9660"), k, k == 2 ? F + 17 : F + 16);
            // Directories failed in the walk before, so what turns up now is kept apart in a
            // volume of its own. The count is reset, and another such volume is opened just when a
            // further directory fails.
            if (m_brokenDirCount) {
                m_brokenDirCount = 0;
                lostParent = AddVolumeItem(k == 2 ? QStringLiteral("JOLIET Lost Folder") : QStringLiteral("ISO 9660 Lost Folder"), k,
                                           k == 2 ? F + 17 : F + 16);
            }
            found = true;
            ++m_stats.lostDirectories;
            FoundFileRecord rec = optical::BlankRecord();
            rec.bAttributes = kOpticalAttrFolder;
            rec.qwFirstUnit = s;
            rec.nSize = L;
            rec.bReaderDetail = m_session->sectorMode;
            rec.bReaderFlags = k & 0x0F;
            rec.dwParentId = lostParent;
            rec.dwOwnId = m_nextEntryId++;
            ++gApp.nFoundFolders;
            // The name of a directory stands in its parent's record, which was not found, so the
            // sector number serves instead: DIR_300 for sector 300.
            AddEntry(rec, QStringLiteral("DIR_") + QString::number(s));
            const uint32_t len = std::min(L, kMaxDirectoryBytes);
            std::vector<uint8_t> dir;
            if (!ReadUserSectors(s, SectorsFor(len, 2048), &dir)) {
                emit ProcessInfo(QStringLiteral("Directory Disk Read Error on sector no ") + QString::number(s));
                continue;
            }
            // Marked before the walk, so the later sectors of this directory are not examined as
            // directories of their own.
            for (uint32_t i = 0; i < SectorsFor(len, 2048); ++i)
                m_visitedSectors.insert(s + i);
            m_walkedDirs.insert(s);
            WalkRecords(dir, s, rec.dwOwnId, k, k == 2, false, 1);
        }
        if (bad % 10 != 0)
            emit ProcessInfo(tr("Too many bad sectors found! Process may take time..."));
    }
    emit ProcessInfo(QString());
    return found;
}

// Lends the UDF and HFS readers this scanner's session, counters and filing calls, so their
// entries continue the same id sequence and totals. The struct holds pointers to members and to
// the session copy of ScanDisc; it must not be used after the read call it was made for.
optical::VolumeFiling CDFilesys::FilingForVolumeReader()
{
    optical::VolumeFiling f;
    f.session = m_session;
    f.sectors = m_medium;
    f.drive = m_drive;
    f.stats = &m_stats;
    f.nextEntryId = &m_nextEntryId;
    f.volumeId = &m_volumeId;
    f.udfHistoryWalked = &m_udfHistoryWalked;
    f.addVolumeItem = [this](const QString& label, uint8_t kind, uint32_t location) { return AddVolumeItem(label, kind, location); };
    f.addEntry = [this](FoundFileRecord& rec, const QString& name) { AddEntry(rec, name); };
    return f;
}

void CDFilesys::ScanUdfVolume(DiscSessionRecord&)
{
    // The slot in gApp is emptied before a new reader is made, and holds that reader while the
    // volume is read. Its signals are passed on through this object, so a listener needs to be
    // connected to the scanner alone.
    gApp.pUdfFileSys.Reset();
    auto* udf = new UDFileSys;
    gApp.pUdfFileSys.Reset(udf);
    connect(udf, &UDFileSys::SetMaxProgressValue, this, &CDFilesys::SetMaxProgressValue);
    connect(udf, &UDFileSys::SetProgressValue, this, &CDFilesys::SetProgressValue);
    connect(udf, &UDFileSys::ProcessInfo, this, &CDFilesys::ProcessInfo);
    connect(udf, &UDFileSys::SetStatusMsg, this, &CDFilesys::SetStatusMsg);
    connect(udf, &UDFileSys::StopProcess, this, &CDFilesys::StopProcess);
    udf->SetSourcePath(m_drive ? m_drive->sourcePath : QString(), true);
    optical::VolumeFiling filing = FilingForVolumeReader();
    udf->ReadUdfVolume(&filing);
    // The reader's working data is cleared before the slot is emptied. What it found remains in
    // the list, in the session copy and in the drive's fileExtents.
    udf->ClearScanData();
    gApp.pUdfFileSys.Reset();
}

void CDFilesys::ScanHfsVolume(DiscSessionRecord&)
{
    // Follows the same order as ScanUdfVolume with its own slot in gApp: empty the slot, connect,
    // read, clear, empty again.
    gApp.pHfsDiscFileSys.Reset();
    auto* hfs = new HFSFileSys;
    gApp.pHfsDiscFileSys.Reset(hfs);
    connect(hfs, &HFSFileSys::SetMaxProgressValue, this, &CDFilesys::SetMaxProgressValue);
    connect(hfs, &HFSFileSys::SetProgressValue, this, &CDFilesys::SetProgressValue);
    connect(hfs, &HFSFileSys::ProcessInfo, this, &CDFilesys::ProcessInfo);
    connect(hfs, &HFSFileSys::SetStatusMsg, this, &CDFilesys::SetStatusMsg);
    connect(hfs, &HFSFileSys::StopProcess, this, &CDFilesys::StopProcess);
    hfs->SetSourcePath(m_drive ? m_drive->sourcePath : QString(), true);
    optical::VolumeFiling filing = FilingForVolumeReader();
    hfs->ReadHfsVolume(&filing);
    hfs->ClearScanData();
    gApp.pHfsDiscFileSys.Reset();
}

// ---- data of found entries ----

bool CDFilesys::ReadFileData(const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume, bool* complete)
{
    // Streams an entry to consume. The result tells whether the entry could be served: false for
    // folders, negative sizes, missing piece lists, or when consume refuses a block. Bad sectors
    // do not make it false; they are sent as zeros so that later bytes keep their place, and
    // complete then reports false.
    bool whole = true;
    if (complete)
        *complete = false;
    if ((rec.bAttributes & kOpticalAttrFolder) || rec.nSize < 0)
        return false;
    const uint64_t first = rec.qwFirstUnit;
    const uint64_t mediumSectors = m_medium->SectorCount();
    if (rec.bAttributes & (kOpticalAttrAudio | kOpticalAttrForm2)) {
        const bool audio = rec.bAttributes & kOpticalAttrAudio;
        const uint32_t unit = audio ? uint32_t(kRawSector) : uint32_t(kForm2Sector);
        uint64_t left = uint64_t(rec.nSize);
        if (audio) {
            uint8_t header[44];
            // MakeWavHeader adds 36 to this number in 32 bits. The limit keeps the sum at
            // 0xFFFFFFFF or below; the samples themselves are not cut.
            MakeWavHeader(header, 44100, 16, 2, uint32_t(std::min<uint64_t>(left, 0xFFFFFFFFu - 36)));
            if (!consume(reinterpret_cast<const char*>(header), sizeof header))
                return false;
        }
        std::vector<uint8_t> buf(kRawSector);
        for (uint64_t s = first; left > 0; ++s) {
            // The sectors after the disc's last are not on the source: the
            // entry ends there (a damaged size claims more than the disc).
            if (s >= mediumSectors) {
                whole = false;
                break;
            }
            // Whole units until the last sector, which gives just the bytes left. The buffer was
            // zeroed for each sector, so one that delivers fewer bytes than its unit is filled up
            // with zeros and the following data does not shift.
            const size_t n = size_t(std::min<uint64_t>(left, unit));
            size_t got = 0;
            std::fill(buf.begin(), buf.end(), 0);
            bool ok = s < mediumSectors && s <= 0xFFFFFFFFu;
            if (ok)
                ok = ReadDriveSectors(uint32_t(s), 1, buf.data(), buf.size(), audio ? kModeRaw : kMode2Form2, &got);
            if (!ok) {
                whole = false;
                std::fill(buf.begin(), buf.end(), 0);
            }
            if (!consume(reinterpret_cast<const char*>(buf.data()), n))
                return false;
            left -= n;
        }
        if (complete)
            *complete = whole;
        return true;
    }
    // Flag 0x10 on a UDF entry: qwFirstUnit names the file's own entry, not a data sector.
    if ((rec.bReaderFlags & 0x0F) == kKindUdf && (rec.bReaderFlags & 0x10))
        return ReadEmbeddedData(rec, consume, complete);
    const uint8_t kind = rec.bReaderFlags & 0x0F;
    if ((kind == kKindUdf || kind == kKindHfs) && (rec.bReaderFlags & 0x40)) {
        // A file in pieces: its extents were recorded by the scan.
        const OpticalDriveRecord* drive = m_drive ? m_drive : (m_info ? m_info->ChosenDrive() : nullptr);
        if (!drive || first > 0xFFFFFFFFull)
            return false;
        // The key has to be built from the same kind, sector and offset the scan used when it
        // stored the pieces. The sector was limited to 32 bits above because the key keeps no
        // more.
        const auto it = drive->fileExtents.find(FileExtentsKey(kind, first, rec.wOffsetInUnit));
        if (it == drive->fileExtents.end())
            return false;
        if (!ReadPiecesData(it->second, uint64_t(rec.nSize), consume, &whole))
            return false;
        if (complete)
            *complete = whole;
        return true;
    }
    uint64_t left = uint64_t(rec.nSize);
    // Sized by the file: most files of a disc are far smaller than a batch.
    std::vector<uint8_t> buf(size_t(std::min<uint64_t>(kStreamBatch, (left + 2047) / 2048)) * 2048);
    for (uint64_t s = first; left > 0;) {
        // As above: the entry ends with the disc.
        if (s >= mediumSectors) {
            whole = false;
            break;
        }
        const uint32_t count =
            uint32_t(std::min<uint64_t>(std::min<uint64_t>(kStreamBatch, (left + 2047) / 2048), mediumSectors - s));
        size_t got = 0;
        bool ok = s + count <= mediumSectors && s + count <= 0xFFFFFFFFull;
        if (ok)
            ok = ReadDriveSectors(uint32_t(s), count, buf.data(), buf.size(), kMode1, &got);
        // One bad sector fails the whole batch of up to 32.
        if (!ok) {
            // One sector at a time: the readable ones keep their bytes.
            std::fill(buf.begin(), buf.end(), 0);
            for (uint32_t i = 0; i < count; ++i) {
                if (s + i >= mediumSectors || s + i > 0xFFFFFFFFull ||
                    !ReadDriveSectors(uint32_t(s + i), 1, buf.data() + size_t(i) * 2048, 2048, kMode1, &got)) {
                    whole = false;
                    memset(buf.data() + size_t(i) * 2048, 0, 2048);
                }
            }
        }
        const size_t n = size_t(std::min<uint64_t>(left, uint64_t(count) * 2048));
        // Returning false from consume is how a caller cancels here; this loop does not look at
        // the stop flag, while ReadPiecesData does.
        if (!consume(reinterpret_cast<const char*>(buf.data()), n))
            return false;
        left -= n;
        s += count;
    }
    if (complete)
        *complete = whole;
    return true;
}

// Reads the entry's sector again and sends the bytes stored inside it. Returns false if the sector
// cannot be read or does not hold a file entry with embedded data.
bool CDFilesys::ReadEmbeddedData(const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume, bool* complete)
{
    // The data is kept in the file's own entry, behind its attributes.
    std::vector<uint8_t> sec(2048);
    size_t got = 0;
    udf::FileEntry fe;
    if (rec.qwFirstUnit > 0xFFFFFFFFull || !ReadDriveSectors(uint32_t(rec.qwFirstUnit), 1, sec.data(), sec.size(), kMode1, &got) ||
        !udf::ParseFileEntry(sec.data(), sec.size(), &fe) || !fe.Embedded())
        return false;
    // The entry itself says how much it holds. If the record claims 1500 bytes and the entry has
    // 1200, then 1200 are sent and complete becomes false.
    const size_t n = size_t(std::min<uint64_t>(uint64_t(rec.nSize), fe.adLength));
    if (n && !consume(reinterpret_cast<const char*>(sec.data() + fe.adOffset), n))
        return false;
    if (complete)
        *complete = n == uint64_t(rec.nSize);
    return true;
}

uint64_t CDFilesys::MediumSectors() const
{
    return m_medium ? m_medium->SectorCount() : 0;
}

// Sends the pieces in order until size bytes are out. whole is only ever set to false here, so the
// caller must start it as true. A stop request or a refusal by consume returns false.
bool CDFilesys::ReadPiecesData(const DiscFileExtents& pieces, uint64_t size, const std::function<bool(const char*, size_t)>& consume,
                               bool* whole)
{
    const uint64_t mediumSectors = m_medium->SectorCount();
    std::vector<uint8_t> buf(size_t(kStreamBatch) * 2048);
    uint64_t left = size;
    for (const DiscFileExtents::Piece& p : pieces.pieces) {
        if (left == 0)
            break;
        // The last piece may be longer than what the file still needs, as extents can reach past
        // its end.
        uint64_t pieceLeft = std::min<uint64_t>(p.length, left);
        uint64_t s = p.sector;
        size_t skip = p.offset % 2048;  // the piece's first bytes in its sector
        while (pieceLeft > 0) {
            if (Stopped())
                return false;
            // The bytes skipped in the first sector take room as well. With offset 512 and 70000
            // bytes, 35 sectors are needed: the first batch of 32 gives 65536 - 512 = 65024 bytes,
            // and the remaining 4976 take 3 more.
            const uint32_t count = uint32_t(std::min<uint64_t>(kStreamBatch, (skip + pieceLeft + 2047) / 2048));
            // The zeros are the data for a kZeros piece, which leaves the file whole. A kMissing
            // piece sends the same zeros but marks the file as incomplete.
            std::fill(buf.begin(), buf.end(), 0);
            if (p.state == DiscFileExtents::kMissing) {
                *whole = false;
            } else if (p.state == DiscFileExtents::kRecorded) {
                // A recorded piece past the disc's last sector is not on the
                // source: the file ends there.
                if (s >= mediumSectors) {
                    *whole = false;
                    // The bytes already sent stand, so this is not a failure; whole tells that the
                    // file was cut.
                    return true;
                }
                size_t got = 0;
                // A batch that would reach past the last sector is not tried as one; it goes
                // sector by sector, so those that exist are still read.
                bool ok = s + count <= mediumSectors && ReadDriveSectors(uint32_t(s), count, buf.data(), buf.size(), kMode1, &got);
                if (!ok) {
                    std::fill(buf.begin(), buf.end(), 0);
                    for (uint32_t i = 0; i < count; ++i)
                        if (s + i >= mediumSectors ||
                            !ReadDriveSectors(uint32_t(s + i), 1, buf.data() + size_t(i) * 2048, 2048, kMode1, &got)) {
                            *whole = false;
                            memset(buf.data() + size_t(i) * 2048, 0, 2048);
                        }
                }
            }
            const size_t n = size_t(std::min<uint64_t>(pieceLeft, uint64_t(count) * 2048 - skip));
            if (!consume(reinterpret_cast<const char*>(buf.data() + skip), n))
                return false;
            pieceLeft -= n;
            left -= n;
            s += count;
            // Just the first sector of a piece can begin in the middle; the following batches
            // start on a sector boundary.
            skip = 0;
        }
    }
    if (left > 0)
        *whole = false;  // the pieces end before the file
    return true;
}

#include "moc_CDFilesys.cpp"
