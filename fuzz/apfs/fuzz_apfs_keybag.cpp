// The keybags of encrypted APFS volumes. The input is a decrypted keybag
// locker (header and entries). Every entry is looked up by its UUID and tag
// and its data read as a key blob (wrapper, HMAC, KEK and VEK forms). Then
// the input is the locker of both keybags of a container whose volume the
// test-side writer encrypted (the shared dfvfs image, made once): each key
// blob of the input gets its HMAC made good, so that mutations reach what
// lies behind the check; the two keybag blocks are sealed and encrypted as
// the writer seals them; the container's keys are loaded and the volume
// unlocked with the writer's password, as a scan does.
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/apfs/APFSVol.h"
#include "recovery/fs/apfs/ApfsCrypto.h"
#include "tests/apfs/ApfsEncryptWriter.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The writer's PBKDF2 count: any count takes the same path through the
// reader, and a small one keeps each run fast.
constexpr uint32_t kIterations = 16;
// A key-encryption key blob counting more iterations keeps the HMAC it came
// with (and so fails its check): millions of them would hold a run for
// seconds.
constexpr uint64_t kMostIterations = 1000;

struct Container {
    std::unique_ptr<MemoryByteSource> source;
    apfstest::EncryptInfo info;
    apfstest::EncryptOptions options;
    uint32_t blockSize = 0;
    uint8_t containerUuid[16] = {};
    uint8_t volumeUuid[16] = {};
};

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_apfs_keybag: %s (%s)\n", what, AG_FUZZ_APFS_IMAGE);
    std::exit(1);
}

// The container with its first volume encrypted, made on the first call.
Container& Encrypted()
{
    static Container c = [] {
        Container made;
        QFile f(QStringLiteral(AG_FUZZ_APFS_IMAGE));
        if (!f.open(QIODevice::ReadOnly))
            Fail("the shared APFS image cannot be read");
        const QByteArray all = f.readAll();
        std::vector<uint8_t> img(all.begin(), all.end());
        APFSVol vol;
        MemoryByteSource plain(img);
        if (!vol.ReadContainerVolumes(&plain, 0) || vol.Volumes().empty())
            Fail("no volume in the shared APFS image");
        const uint64_t superblock = vol.Volumes().front().superblockBlock;
        made.options.iterations = kIterations;
        QString why;
        if (!apfstest::EncryptApfsVolume(img, superblock, made.options, &made.info, &why))
            Fail(qPrintable(why));
        made.blockSize = apfstest::R32(img.data() + 36);
        std::memcpy(made.containerUuid, img.data() + 72, 16);
        std::memcpy(made.volumeUuid, img.data() + superblock * made.blockSize + 240, 16);
        made.source = std::make_unique<MemoryByteSource>(std::move(img));
        return made;
    }();
    return c;
}

struct EntryAt {
    const uint8_t* uuid;
    uint16_t tag;
    size_t dataAt; // in the locker
    uint16_t length;
};

// The entries of a locker as far as they lie inside it.
std::vector<EntryAt> Entries(const QByteArray& locker)
{
    std::vector<EntryAt> out;
    const auto* p = reinterpret_cast<const uint8_t*>(locker.constData());
    const size_t size = size_t(locker.size());
    if (size < 16)
        return out;
    const uint16_t count = apfstest::R16(p + 2);
    size_t at = 16;
    for (uint16_t i = 0; i < count && at + 24 <= size; ++i) {
        const uint16_t length = apfstest::R16(p + at + 18);
        if (length > size - at - 24)
            break;
        out.push_back({p + at, apfstest::R16(p + at + 16), at + 24, length});
        at += (24 + size_t(length) + 15) & ~size_t(15);
    }
    return out;
}

void ReadAsKeyBlob(const QByteArray& data)
{
    apfs::KeyBlobHeader h;
    apfs::VerifyKeyBlob(data, &h);
    if (apfs::ParseBlobHeader(data, &h)) {
        apfs::KekBlob k;
        apfs::ParseKekBlob(h.inner, &k);
        apfs::VekBlob v;
        apfs::ParseVekBlob(h.inner, &v);
    }
}

// Gives every key blob of the locker the HMAC of its inner blob.
void MakeHmacsGood(QByteArray& locker)
{
    for (const EntryAt& e : Entries(locker)) {
        const QByteArray data = locker.mid(int(e.dataAt), e.length);
        apfs::KeyBlobHeader h;
        if (!apfs::ParseBlobHeader(data, &h))
            continue;
        apfs::KekBlob k;
        if (apfs::ParseKekBlob(h.inner, &k) && k.iterations > kMostIterations)
            continue;
        const int at = data.indexOf(QByteArray(reinterpret_cast<const char*>(h.hmac), 32));
        if (at < 0)
            continue;
        apfstest::BlobMac(reinterpret_cast<const uint8_t*>(h.inner.constData()), size_t(h.inner.size()), h.salt,
                          reinterpret_cast<uint8_t*>(locker.data()) + e.dataAt + size_t(at));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Container& c = Encrypted();
    const uint32_t bs = c.blockSize;
    const QByteArray input(reinterpret_cast<const char*>(data), int(std::min<size_t>(size, bs - 32)));
    for (const EntryAt& e : Entries(input)) {
        QByteArray entry;
        if (apfs::FindKeybagEntry(input, e.uuid, e.tag, &entry))
            ReadAsKeyBlob(entry);
    }

    QByteArray locker = input;
    MakeHmacsGood(locker);
    std::vector<uint8_t>& img = c.source->Bytes();
    const struct {
        uint64_t block;
        uint32_t type;
        const uint8_t* key;
    } bags[] = {{c.info.containerKeybagBlock, apfs::kKeybagTypeContainer, c.containerUuid},
                {c.info.volumeKeybagBlock, apfs::kKeybagTypeVolume, c.volumeUuid}};
    // The volume keybag is read only through the container keybag's entry
    // that says where it lies: without one its block is left as it is.
    QByteArray range;
    const bool volumeBagRead = apfs::FindKeybagEntry(locker, c.volumeUuid, apfs::kKeybagTagUnlockRecords, &range);
    for (const auto& bag : bags) {
        if (bag.type == apfs::kKeybagTypeVolume && !volumeBagRead)
            continue;
        uint8_t* block = img.data() + bag.block * bs;
        std::memset(block, 0, bs);
        std::memcpy(block + 32, locker.constData(), size_t(locker.size()));
        apfstest::SealKeybagBlock(block, bs, bag.block, bag.type, bag.key);
    }
    apfs::ApfsCryptoContext ctx;
    apfs::InitApfsCryptoContext(ctx);
    ctx.diagnostics = [](const QString&, bool) {};
    if (apfs::LoadApfsContainerKeys(ctx, 1, c.source.get(), 0))
        apfs::UnlockApfsVolume(ctx, c.source.get(), 0, c.info.volumeSuperblock, c.options.password);
    apfs::FreeApfsCryptoContext(ctx);
    return 0;
}
