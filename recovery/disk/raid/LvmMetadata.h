#pragma once
// LVM2 physical volumes: the label ("LABELONE" in one of the first four
// sectors), the metadata area header, and the volume group's text
// description, read by a bounded parser into the volume group's physical
// and logical volumes. Logical volumes of linear and striped segments are
// read as byte sources over their physical volumes.
#include "recovery/disk/ByteSource.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// Bounds of what the text may hold.
constexpr size_t kLvmMaxMetadataBytes = 4u << 20;
constexpr int kLvmMaxDepth = 24;
constexpr size_t kLvmMaxItems = 200000;
constexpr size_t kLvmMaxSegments = 65536;
constexpr uint32_t kLvmMaxStripes = 128;
constexpr int kThinMaxDepth = 16;

// One physical volume's label and metadata area.
struct LvmLabel {
    uint64_t labelSector = 0;
    QByteArray pvUuid;          // 32 characters, as stored
    uint64_t deviceBytes = 0;
    uint64_t dataAreaOffset = 0; // first data area (bytes from the PV start)
    uint64_t metadataAreaOffset = 0;
    uint64_t metadataAreaSize = 0;
};

// Finds and parses the label in sectors 0 to 3 of a physical volume.
bool ReadLvmLabel(ByteSource& pv, LvmLabel* out, QString* why);
// Reads the newest metadata text of the label's metadata area (the ring
// buffer wraps behind the area's 512-byte header).
bool ReadLvmMetadataText(ByteSource& pv, const LvmLabel& label, QByteArray* text, QString* why);

// The parsed text: sections with key = value items. Values are numbers,
// strings or arrays of both.
struct LvmValue {
    enum Kind { Number, String, Array } kind = Number;
    int64_t number = 0;
    QString text;
    std::vector<LvmValue> items;
};
struct LvmSection {
    QString name;
    std::map<QString, LvmValue> values;
    std::vector<LvmSection> sections;
    const LvmSection* Child(const QString& name) const;
    bool Number(const QString& key, int64_t* out) const;
    QString Text(const QString& key) const;
};
// Parses the whole text (the top level is an unnamed section). False with
// *why (and the line) for text that does not parse or exceeds the bounds.
bool ParseLvmText(const QByteArray& text, LvmSection* root, QString* why);

struct LvmStripe {
    QString pvName;    // "pv0"
    uint64_t firstExtent = 0;
};
struct LvmSegment {
    uint64_t startExtent = 0;
    uint64_t extentCount = 0;
    QString type;      // "striped", "thin", ...
    uint64_t stripeSectors = 0;
    std::vector<LvmStripe> stripes;
    // Thin volumes: their pool and device; thin pools: their metadata and
    // data volumes and block size (sectors).
    QString thinPool;
    uint64_t deviceId = 0;
    QString metadataLv, dataLv;
    uint64_t chunkSectors = 0;
};
struct LvmLogicalVolume {
    QString name;
    QString uuid;
    bool visible = true; // false for the hidden parts of a pool (_tmeta, _tdata)
    std::vector<LvmSegment> segments;
    uint64_t ExtentCount() const;
};
struct LvmPhysicalVolume {
    QString name;      // "pv0"
    QByteArray uuid;   // without dashes
    uint64_t peStartSectors = 0;
    uint64_t peCount = 0;
};
struct LvmVolumeGroup {
    QString name;
    QString uuid;
    uint64_t extentSectors = 0;
    std::vector<LvmPhysicalVolume> pvs;
    std::vector<LvmLogicalVolume> lvs;
    const LvmPhysicalVolume* Pv(const QString& name) const;
    const LvmLogicalVolume* Lv(const QString& name) const;
};
// The volume group of a parsed text; false with *why when the text names
// no group or its numbers are out of range (extent size 0, segments past
// their volume, stripes on unknown physical volumes).
bool ReadLvmVolumeGroup(const LvmSection& root, LvmVolumeGroup* out, QString* why);
bool ParseLvmVolumeGroup(const QByteArray& text, LvmVolumeGroup* out, QString* why);

// A logical volume as a byte source: each physical volume of the group by
// its uuid (without dashes). Linear and striped segments map onto the
// physical volumes; a thin volume maps its blocks through its pool's
// metadata (the thin-provisioning B-trees) onto the pool's data volume, and
// blocks the pool never provisioned read as zeros, as they do on the live
// system. Null with *why for other segment types (thin pools themselves,
// mirrors, RAID), a physical volume that is missing or too small, or pool
// metadata that is damaged.
std::unique_ptr<ByteSource> OpenLvmLogicalVolume(const LvmVolumeGroup& vg, const LvmLogicalVolume& lv,
                                                 const std::map<QByteArray, std::shared_ptr<ByteSource>>& pvs,
                                                 QString* why);
