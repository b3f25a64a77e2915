#pragma once
// The byte source of a drive-list node: the node's disk or image file seen
// through its container (the sector reader's cached source, opened once and
// read-only) with the node's window. Every reader, the carving of free
// space and the probe read a node through this; none opens a file itself.
#include "recovery/disk/ByteSource.h"

#include <QString>
#include <cstdint>
#include <memory>

struct DriveNode;

// Where a node's bytes lie: the image file that backs it (empty when it is
// read through a disk), else the disk number, and the window on that source.
struct DriveSourceWindow {
    QString imagePath;   // the node's backing file, read through its container
    int diskNumber = -1; // otherwise the disk of platform::DeviceRegistry
    uint64_t start = 0;  // bytes
    uint64_t length = 0; // bytes; 0: to the end of the source
    uint32_t unit = 1;   // sector size / 512
    uint32_t assembledId = 0; // else an assembled multi-disk source (AssembledSources.h)
};

// False for a node without a record, a kind that carries no window (5, 8,
// 16, 20) or a node whose source cannot be named.
bool DescribeDriveSource(const DriveNode* node, DriveSourceWindow* out);

// The byte source of the node: offset 0 is the first byte of the volume (or
// disk). Null with *error when the node has no source or it cannot be opened
// (a damaged container says why).
std::unique_ptr<ByteSource> OpenDriveByteSource(const DriveNode* node, QString* error = nullptr);
std::unique_ptr<ByteSource> OpenDriveByteSource(const DriveSourceWindow& window, QString* error = nullptr);

// Encrypted volumes: the reader of an unlocked volume over its stored
// bytes, installed by the library that decrypts them (RegisterBitLockerReader).
// It hands back the stored source unchanged for a node that is not an
// unlocked encrypted volume. Null: every node is read as stored.
using DecryptedVolumeSourceFn = std::unique_ptr<ByteSource> (*)(const DriveNode* node,
                                                                std::unique_ptr<ByteSource> stored);
extern DecryptedVolumeSourceFn pfnDecryptedVolumeSource;
