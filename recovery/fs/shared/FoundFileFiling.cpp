/*
 * Hooks into a sink for as long as a FoundFileFiling lives, so that each file passes through it
 * before and after it is stored. Beforehand, impossible sizes are cleared and photos are checked
 * for a signature at their first sector; afterwards the stored record goes into the type view. A
 * separate function files an existing found list into a type view in one pass.
 */
#include "recovery/fs/shared/FoundFileFiling.h"

#include "recovery/fs/shared/VolumeCarving.h"
#include "recovery/carving/RawCarver.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/ScannerCommon.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/foundlist/FoundList.h"

#include <cstdlib>
#include <cstring>
#include <vector>

// Member order matters: setup is initialised first because carver and typeView are built from it.
// rawFs points at reader and carver points at rawFs, so an Impl must stay at one address.
struct FoundFileFiling::Impl {
    explicit Impl(FoundFileFilingSetup s)
        : setup(std::move(s)), reader(static_cast<ByteSource*>(nullptr)), carver(setup.reader),
          typeView(setup.reader, uint8_t(setup.fsCode))
    {
        rawFs.SetSectorGeometry(1);
        rawFs.SetSectorReader(&reader);
        carver.pRawFileSys = &rawFs;
        carver.dwSectorFactor = 1;
        carver.bSourceIsFile = 1;
        carver.bRemovableSource = setup.removable ? 1 : 0;
        typeView.Clear();
    }
    FoundFileFilingSetup setup;
    // The volume as the size finders read it, set at each check (the
    // volume's size may be learnt during the scan).
    ByteSourceCarveReader reader;
    RawFileSys rawFs;
    SignatureCarver carver;
    TypeViewFiler typeView;
};

// The hooks capture this, so the object must stay in place while the sink files. They replace the
// earlier hooks without calling them. A sink without hooks is left alone.
FoundFileFiling::FoundFileFiling(FoundSink& sink, FoundFileFilingSetup setup) : d(new Impl(std::move(setup)))
{
    m_hooks = sink.FileHooks();
    if (!m_hooks)
        return;
    m_saved = *m_hooks;
    m_hooks->beforeFile = [this](const FoundEntry& entry, FoundFileRecord& rec) { BeforeFile(entry, rec); };
    m_hooks->afterFile = [this](FoundFileRecord* stored) { AddToTypeView(stored); };
}

// Puts back the whole saved set, so objects nested on one sink have to be destroyed in reverse
// order of creation.
FoundFileFiling::~FoundFileFiling()
{
    if (m_hooks)
        *m_hooks = m_saved;
}

TypeViewFiler& FoundFileFiling::TypeView() { return d->typeView; }

void FoundFileFiling::AddToTypeView(FoundFileRecord* stored)
{
    if (stored && !(stored->bAttributes & 0x10))
        d->typeView.AddFileToTypeView(stored, d->setup.hasher);
}

void FileFoundListIntoTypeView(TypeViewFiler& typeView, const std::function<bool(FoundFileRecord& rec)>& own,
                               const FoundFileDataHasher& hasher,
                               const std::function<void(FoundFileRecord& rec)>& afterFiling)
{
    uint32_t n = 0;
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
        // The stop request is polled at records 1024, 2048 and so on, with folders and skipped
        // records counted too. Records filed before a stop stay in the view.
        if ((++n & 1023) == 0 && ScanStopRequested())
            break;
        if ((rec->bAttributes & kFoundAttrFolder) || !own(*rec))
            continue;
        typeView.AddFileToTypeView(rec, hasher);
        // The walk reads the next link from rec after this call, so the callback may change the
        // record but must not free it.
        if (afterFiling)
            afterFiling(*rec);
    }
}

void FoundFileFiling::BeforeFile(const FoundEntry& entry, FoundFileRecord& rec)
{
    // A size larger than the volume comes from a damaged entry: the file is
    // filed with size 0.
    const uint64_t volumeBytes = d->setup.volumeBytes ? d->setup.volumeBytes() : 0;
    if (volumeBytes && rec.nSize > 0 && uint64_t(rec.nSize) > volumeBytes)
        rec.nSize = 0;
    // Only a photo whose data start the reader can place is checked; the
    // check needs the file-type database.
    if (entry.IsFolder() || !gApp.pProductFileTypes || !d->setup.photoOffset || !IsPhotoFileExtension(entry.name))
        return;
    uint64_t offset = 0;
    const uint64_t volume = volumeBytes;
    // An unknown volume size is 0 here, which makes every offset fail the last test, so no photo
    // is checked then.
    if (!d->setup.photoOffset(entry, &offset) || offset % 512 != 0 || offset >= volume)
        return;
    // Assigned in place, so the pointer rawFs holds to the reader stays valid.
    d->reader = CarveReaderOfVolume(d->setup.source, d->setup.volumeStart, volume);
    d->carver.qwVolumeSectors = volume / 512;
    ++m_photoChecks;
    // Sectors are 512 bytes here whatever the volume uses: offset 1048576 becomes sector 2048.
    const uint64_t sector = offset / 512;
    std::vector<uint8_t> buf(512, 0);
    if (!d->reader.ReadUnits(0, 1, sector, buf.data(), 512))
        std::fill(buf.begin(), buf.end(), 0); // nothing is found in an unreadable sector
    AttachPhotoFragments(d->carver, buf.data(), buf.size(), sector, rec);
}

// Leaves rec unchanged unless a signature is detected, its result is not empty and the block can
// be allocated.
void AttachPhotoFragments(SignatureCarver& carver, const uint8_t* sector, size_t len, uint64_t sectorNo,
                          FoundFileRecord& rec)
{
    RawFoundFileRecord hit{};
    CarvedFragments frag{};
    // The detector writes its result into this local, which ends with the call; hence the heap
    // copy below.
    hit.pFragments = &frag;
    char16_t label[kFileTypeLabelChars] = {};
    if (!carver.DetectFileBySignature(sector, len, label, &hit, sectorNo, 0, nullptr))
        return;
    // A first offset of 0 is accepted when its length is set: 0, 4096, 0, 0 is kept.
    if (!frag.dwOffset0 && !frag.dwLength0 && !frag.dwOffset1)
        return;
    auto* block = static_cast<uint32_t*>(calloc(4, sizeof(uint32_t)));
    if (!block)
        return;
    block[0] = frag.dwOffset0;
    block[1] = frag.dwLength0;
    block[2] = frag.dwOffset1;
    block[3] = frag.dwLength1;
    rec.pFragments = block; // the found list owns it once the record is appended
    rec.bFragmentMode = 8;
}
