#pragma once
// Linux md (software RAID) member superblocks: version 0.90 (64 KiB before
// the end of the member, aligned to 64 KiB), 1.0 (8 to 12 KiB before the
// end), 1.1 (at the start) and 1.2 (4 KiB from the start). NAS boxes keep
// their data in such arrays: Synology and Asustor members carry 1.2, QNAP
// members 1.0, older boxes 0.90.
#include "recovery/disk/ByteSource.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

constexpr uint32_t kMdMagic = 0xa92b4efc;
constexpr size_t kMdSuperblockBytes = 4096;

enum class MdVersion : uint8_t { None = 0, V090 = 1, V10 = 2, V11 = 3, V12 = 4 };

// What one member's superblock says. Sizes and offsets are in bytes.
struct MdMemberInfo {
    MdVersion version = MdVersion::None;
    QByteArray arrayUuid;     // 16 bytes
    QString arrayName;        // 1.x only
    int32_t level = 0;        // -1 linear, 0, 1, 4, 5, 6, 10
    uint32_t layout = 0;
    uint32_t raidDisks = 0;
    uint64_t chunkBytes = 0;
    int32_t role = -1;        // slot in the set; -1 spare or faulty
    uint64_t dataOffset = 0;  // from the member's start
    uint64_t dataBytes = 0;   // data this member holds (what the set uses of it)
    uint64_t superblockOffset = 0;
    uint64_t events = 0;
};

// Where each version keeps its superblock on a member of memberBytes bytes
// (UINT64_MAX when the member is too small).
uint64_t MdSuperblockOffset(MdVersion version, uint64_t memberBytes);

// Parses the 4096 bytes read at MdSuperblockOffset(version, memberBytes).
// False with *why for a foreign block, a bad checksum, or numbers that no
// member has (0 or huge disk counts, chunk sizes, offsets past the member).
bool ParseMdSuperblock(const uint8_t* block, size_t size, MdVersion version, uint64_t memberBytes,
                       MdMemberInfo* out, QString* why);

// Looks for a superblock of any version on a member: 1.2, 1.1, 1.0, 0.90.
// False with *why (the reason of the last candidate that carried the md
// magic, or "no md superblock").
bool FindMdSuperblock(ByteSource& member, MdMemberInfo* out, QString* why);
