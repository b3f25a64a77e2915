// Fuzz target of the LVM2 readers: the input is read as a physical volume
// (label, metadata area header, the text ring) and as a metadata text;
// every logical volume of a group that parses is opened over the input as
// each of its physical volumes and read.
#include "recovery/disk/raid/LvmMetadata.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto pv = std::make_shared<MemoryByteSource>(data, size);
    LvmLabel label;
    QByteArray text;
    QString why;
    if (ReadLvmLabel(*pv, &label, &why) && ReadLvmMetadataText(*pv, label, &text, &why)) {
        LvmVolumeGroup vg;
        ParseLvmVolumeGroup(text, &vg, &why);
    }
    LvmVolumeGroup vg;
    if (!ParseLvmVolumeGroup(QByteArray(reinterpret_cast<const char*>(data), int(size)), &vg, &why)) return 0;
    std::map<QByteArray, std::shared_ptr<ByteSource>> pvs;
    for (const LvmPhysicalVolume& p : vg.pvs) pvs[p.uuid] = pv;
    for (const LvmLogicalVolume& lv : vg.lvs) {
        auto s = OpenLvmLogicalVolume(vg, lv, pvs, &why);
        if (!s) continue;
        uint8_t buf[4096];
        for (uint64_t at = 0; at < s->Size() && at < (1u << 20); at += sizeof buf) s->ReadAt(at, buf, sizeof buf);
    }
    return 0;
}
