// The keybag and key-blob readers of encrypted APFS volumes: the input is a
// decrypted keybag locker (header and entries); every entry is looked up
// by its UUID and tag, and its data read as a key blob (wrapper, HMAC, KEK
// and VEK forms).
#include "recovery/fs/apfs/ApfsCrypto.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bag(reinterpret_cast<const char*>(data), int(size));
    uint8_t uuid[16] = {};
    if (size >= 32)
        std::copy(data + 16, data + 32, uuid);
    for (uint16_t tag = 0; tag < 6; ++tag) {
        QByteArray entry;
        if (!apfs::FindKeybagEntry(bag, uuid, tag, &entry))
            continue;
        apfs::KeyBlobHeader h;
        apfs::VerifyKeyBlob(entry, &h);
        if (apfs::ParseBlobHeader(entry, &h)) {
            apfs::KekBlob k;
            apfs::ParseKekBlob(h.inner, &k);
            apfs::VekBlob v;
            apfs::ParseVekBlob(h.inner, &v);
        }
    }
    return 0;
}
