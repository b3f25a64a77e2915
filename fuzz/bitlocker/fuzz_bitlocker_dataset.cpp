// Fuzz target of the BitLocker dataset reader: the input is an FVE dataset
// as a startup-key file or a metadata block holds it (header, entries,
// protectors with nested values); a dataset that reads is then unlocked
// as far as a clear key allows (no password, so no stretching): the key
// blobs are decrypted and checked.
#include "recovery/disk/crypto/BitLockerVolume.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), int(size));
    BitLockerMetadata* md = nullptr;
    const StartupKeyRecord* startupKey = nullptr;
    QString why;
    if (!ReadBitLockerDataset(content, &md, &startupKey, &why))
        return 0;
    BitLockerContext context;
    std::memset(&context, 0, sizeof context);
    context.startupKeyDataset = md; // owned by the context from here
    (void)startupKey;
    UnlockBitLockerKeys(&context, md, nullptr, nullptr, &why);
    FreeBitLockerContext(&context);
    return 0;
}
