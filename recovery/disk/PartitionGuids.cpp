/*
 * Turns the usual text form of a GUID into the 16 bytes a GPT entry stores and builds from it,
 * during static initialisation, the type constants that the partition walk compares entries with.
 */
#include "recovery/disk/PartitionGuids.h"

namespace {
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}
} // namespace

// Gathers up to 32 hex digits in reading order, then reorders the first three groups: 0FC63DAF is
// collected as 0F C6 3D AF and stored as AF 3D C6 0F. A shorter text leaves the remaining bytes
// zero.
GuidBytes GuidFromText(const char* text)
{
    uint8_t raw[16] = {};
    int n = 0;
    for (const char* p = text; *p && n < 32; ++p) {
        if (*p == '-') continue;
        raw[n / 2] = uint8_t((raw[n / 2] << 4) | HexValue(*p));
        ++n;
    }
    GuidBytes g{};
    // Groups 1 to 3 are stored little-endian, groups 4 and 5 as written.
    g[0] = raw[3]; g[1] = raw[2]; g[2] = raw[1]; g[3] = raw[0];
    g[4] = raw[5]; g[5] = raw[4];
    g[6] = raw[7]; g[7] = raw[6];
    for (int i = 8; i < 16; ++i) g[i] = raw[i];
    return g;
}

namespace PartitionGuid {
const GuidBytes LinuxFileSystem = GuidFromText("0FC63DAF-8483-4772-8E79-3D69D8477DE4");
const GuidBytes EfiSystem = GuidFromText("C12A7328-F81F-11D2-BA4B-00A0C93EC93B");
const GuidBytes WindowsRecovery = GuidFromText("DE94BBA4-06D1-4D40-A16A-BFD50179D6AC");
const GuidBytes MicrosoftReserved = GuidFromText("E3C9E316-0B5C-4DB8-817D-F92DF00215AE");
const GuidBytes BasicData = GuidFromText("EBD0A0A2-B9E5-4433-87C0-68B6B72699C7");
const GuidBytes Apfs = GuidFromText("7C3457EF-0000-11AA-AA11-00306543ECAC");
const GuidBytes ApfsIsc = GuidFromText("69646961-6700-11AA-AA11-00306543ECAC");
const GuidBytes ApfsRecovery = GuidFromText("52637672-7900-11AA-AA11-00306543ECAC");
const GuidBytes HfsPlus = GuidFromText("48465300-0000-11AA-AA11-00306543ECAC");
const GuidBytes LinuxRaid = GuidFromText("A19D880F-05FC-4D3B-A006-743F0F84911E");
} // namespace PartitionGuid
