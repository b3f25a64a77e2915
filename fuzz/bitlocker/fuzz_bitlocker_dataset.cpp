// Fuzz target of the BitLocker reader. The input is a startup-key file
// (a u16 length, then its bytes) followed by a volume (a sparse disk, see
// fuzz/FuzzSparseDisk.h). The key file is read as an FVE dataset (header,
// entries, protectors with nested values) and unlocked as far as it allows
// on its own. The volume is then unlocked as every caller unlocks one:
// header, metadata block, the key file's dataset and the metadata again
// with its identifier, the volume master key from a clear key or the key
// file (no password, so no stretching), the full-volume key, the first
// sector decrypted for the volume size; an unlocked volume is read across
// its first sectors, its metadata and the end of its encrypted part.
#include "fuzz/FuzzSparseDisk.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/crypto/BitLockerVolume.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The key file alone: its dataset and the keys it opens.
void ReadKeyFile(const QByteArray& content)
{
    BitLockerMetadata* md = nullptr;
    const StartupKeyRecord* startupKey = nullptr;
    QString why;
    if (!ReadBitLockerDataset(content, &md, &startupKey, &why))
        return;
    BitLockerContext context;
    std::memset(&context, 0, sizeof context);
    context.startupKeyDataset = md; // owned by the context from here
    UnlockBitLockerKeys(&context, md, nullptr, nullptr, &why);
    FreeBitLockerContext(&context);
}

// Reads as the readers make them once the volume is open.
void ReadUnlocked(const BitLockerSource& source, const BitLockerContext& context)
{
    std::vector<uint8_t> buffer(8192);
    QString why;
    DecryptBitLockerRange(source, context, 0, buffer.data(), 4096, true, &why);
    DecryptBitLockerRange(source, context, context.metadataOffset1, buffer.data(), 1024, true, &why);
    DecryptBitLockerRange(source, context, context.headerOffset + 100, buffer.data(), 1000, false, &why);
    if (context.encryptedSize > 700)
        DecryptBitLockerRange(source, context, context.encryptedSize - 700, buffer.data(), 1400, true, &why);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString& path = fuzzdisk::Serve();
    if (size < 2)
        return 0;
    const size_t keyLength = std::min<size_t>(platform::LoadLE16(data), size - 2);
    const QByteArray keyFile(reinterpret_cast<const char*>(data + 2), int(keyLength));
    ReadKeyFile(keyFile);

    fuzzdisk::Describe(data + 2 + keyLength, size - 2 - keyLength, uint64_t(1) << 22, 256);
    if (fuzzdisk::g_disk.sectors == 0)
        return 0;
    // Opened sources keep the size they had when opened: each input opens its own.
    ResetSectorReaderCache();
    BitLockerSource source;
    source.handle = OpenFileHandle(path);
    BitLockerCredential credential;
    credential.startupKeyFile = keyFile;
    BitLockerContext context;
    std::memset(&context, 0, sizeof context);
    bool clearKey = false;
    QString why;
    if (UnlockBitLockerSource(source, credential, fuzzdisk::g_disk.sectors * 512u, &context, &clearKey, &why))
        ReadUnlocked(source, context);
    FreeBitLockerContext(&context);
    CloseDriveHandle(source.handle);
    return 0;
}
