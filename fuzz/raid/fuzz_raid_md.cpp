// Fuzz target of the md superblock parser and of RAID reads: the input is
// a member (its md superblock of any version is looked for) and, read by
// its first bytes as a set's level, layout, member count and chunk size,
// the members of a set cut from the rest; every byte of the set is read
// with one member taken away.
#include "platform/Endian.h"
#include "recovery/disk/raid/MdAssembly.h"
#include "recovery/disk/raid/MdSuperblock.h"
#include "recovery/disk/raid/RaidArray.h"

#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto member = std::make_shared<MemoryByteSource>(data, size);
    MdMemberInfo info;
    QString why;
    FindMdSuperblock(*member, &info, &why);
    AssembleMdArrays({{member, 0, 0, 1}, {member, 1, 0, 1}});

    if (size < 8) return 0;
    static const RaidLevel levels[] = {RaidLevel::Linear, RaidLevel::Raid0, RaidLevel::Raid1, RaidLevel::Raid4,
                                       RaidLevel::Raid5, RaidLevel::Raid6, RaidLevel(10), RaidLevel::Raid5};
    RaidGeometry g;
    g.level = levels[data[0] % 8];
    g.layout = ParityLayout(data[1] % 8);
    g.memberCount = data[2] % 12;
    g.chunkBytes = uint64_t(platform::LoadLE16(data + 3)) * 16;
    const size_t body = size - 8;
    if (g.memberCount == 0 || body == 0) return 0;
    const size_t each = body / g.memberCount;
    g.memberDataBytes = each;
    std::vector<RaidMemberSource> members;
    for (uint32_t i = 0; i < g.memberCount; ++i) {
        RaidMemberSource m;
        if (i != data[5] % 16)
            m.source = std::make_shared<MemoryByteSource>(data + 8 + i * each, each);
        m.dataOffset = data[6] % 2 ? 0 : 512;
        m.dataBytes = each;
        members.push_back(m);
    }
    auto set = RaidArraySource::Create(g, std::move(members), QStringLiteral("fuzz"), &why);
    if (!set) return 0;
    std::vector<uint8_t> out(4096);
    for (uint64_t at = data[7]; at < set->Size() && at < (4u << 20); at += out.size() - 3)
        set->ReadAt(at, out.data(), out.size());
    return 0;
}
