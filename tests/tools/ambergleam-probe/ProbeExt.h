#pragma once
// The ext2/3/4 reader in the probe: how scan recognises an ext volume
// (cmd_scan_ext.cpp).
#include <cstdint>

class ByteSource;

// An ext superblock at its place (1024 bytes into the volume), or, with the
// primary gone, a backup that passes the reader's checks: at one of its
// usual places (group 1 for every block size) or found by the reader's
// search of the volume's sectors.
bool ProbeIsExtVolume(ByteSource& source, uint64_t start, uint64_t length);
