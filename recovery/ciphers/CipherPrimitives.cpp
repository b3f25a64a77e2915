#include "recovery/ciphers/CipherPrimitives.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

enum Mode { kEcb = 0, kCbc = 1 };

// The fetched cipher of a mode and key length, looked up once per process
// and kept until it ends (a fetch per sector would cost more than the sector).
const EVP_CIPHER* FetchedCipher(Mode mode, size_t keyLength)
{
    struct Table {
        const EVP_CIPHER* cipher[2][3] = {};
        Table()
        {
            static const char* const names[2][3] = {
                {"AES-128-ECB", "AES-192-ECB", "AES-256-ECB"},
                {"AES-128-CBC", "AES-192-CBC", "AES-256-CBC"},
            };
            for (int m = 0; m < 2; ++m)
                for (int k = 0; k < 3; ++k)
                    cipher[m][k] = EVP_CIPHER_fetch(nullptr, names[m][k], nullptr);
        }
    };
    static const Table table;
    switch (keyLength) {
    case 16: return table.cipher[mode][0];
    case 24: return table.cipher[mode][1];
    case 32: return table.cipher[mode][2];
    default: return nullptr;
    }
}

size_t KeyLengthOfCode(int keySizeCode)
{
    switch (keySizeCode) {
    case 0: return 16;
    case 1: return 24;
    case 2: return 32;
    default: return 0;
    }
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// A keyed AES-ECB context without padding, for runs of whole blocks.
class EcbRun {
public:
    EcbRun(const uint8_t* key, size_t keyLength, bool encrypt)
    {
        const EVP_CIPHER* cipher = FetchedCipher(kEcb, keyLength);
        if (!cipher)
            return;
        m_ctx.reset(EVP_CIPHER_CTX_new());
        if (!m_ctx || EVP_CipherInit_ex2(m_ctx.get(), cipher, key, nullptr, encrypt ? 1 : 0, nullptr) != 1
            || EVP_CIPHER_CTX_set_padding(m_ctx.get(), 0) != 1)
            m_ctx.reset();
    }
    bool Ok() const { return bool(m_ctx); }
    // length a multiple of 16; in and out may be the same buffer.
    bool Run(const uint8_t* in, uint8_t* out, size_t length)
    {
        if (!m_ctx)
            return false;
        size_t done = 0;
        while (done < length) {
            const int chunk = int(std::min<size_t>(length - done, size_t(1) << 30));
            int produced = 0;
            if (EVP_CipherUpdate(m_ctx.get(), out + done, &produced, in + done, chunk) != 1 || produced != chunk)
                return false;
            done += size_t(chunk);
        }
        return true;
    }

private:
    CipherCtx m_ctx;
};

// Multiplies an XTS tweak by x in GF(2^128), little-endian byte order.
void XtsNextTweak(uint8_t t[16])
{
    const uint8_t carry = t[15] >> 7;
    for (int i = 15; i > 0; --i)
        t[i] = uint8_t((t[i] << 1) | (t[i - 1] >> 7));
    t[0] = uint8_t(t[0] << 1);
    if (carry)
        t[0] ^= 0x87;
}

void XorBlock(uint8_t* out, const uint8_t* a, const uint8_t* b, size_t n = 16)
{
    for (size_t i = 0; i < n; ++i)
        out[i] = a[i] ^ b[i];
}

long long AesWholeBuffer(Mode mode, int direction, const uint8_t* input, size_t inputLength,
                         uint8_t* output, size_t outputLength,
                         const uint8_t* key, size_t keyLength, const uint8_t* iv)
{
    const EVP_CIPHER* cipher = FetchedCipher(mode, keyLength);
    if (!cipher || !key || (mode == kCbc && !iv) || (inputLength && !input))
        return -1;
    const bool encrypt = direction == kCryptEncrypt;
    if (!encrypt && inputLength % 16 != 0)
        return -1;
    if (inputLength > size_t(1) << 30)
        return -1;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, key, mode == kCbc ? iv : nullptr, encrypt ? 1 : 0, nullptr) != 1)
        return -1;
    EVP_CIPHER_CTX_set_padding(ctx.get(), encrypt ? 1 : 0);
    std::vector<uint8_t> buffer(inputLength + 16);
    int produced = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), buffer.data(), &produced, input, int(inputLength)) != 1
        || EVP_CipherFinal_ex(ctx.get(), buffer.data() + produced, &tail) != 1) {
        WipeKeyBytes(buffer.data(), buffer.size());
        return -1;
    }
    const size_t total = size_t(produced) + size_t(tail);
    if (output)
        std::memcpy(output, buffer.data(), std::min(total, outputLength));
    WipeKeyBytes(buffer.data(), buffer.size());
    return (long long)total;
}

} // namespace

void WipeKeyBytes(void* data, size_t length)
{
    if (data && length)
        OPENSSL_cleanse(data, length);
}

long long AesCbcCrypt(int direction, const uint8_t* input, size_t inputLength,
                      uint8_t* output, size_t outputLength,
                      const uint8_t* key, size_t keyLength, const uint8_t* iv)
{
    return AesWholeBuffer(kCbc, direction, input, inputLength, output, outputLength, key, keyLength, iv);
}

long long AesEcbCrypt(int direction, const uint8_t* input, size_t inputLength,
                      uint8_t* output, size_t outputLength,
                      const uint8_t* key, size_t keyLength)
{
    return AesWholeBuffer(kEcb, direction, input, inputLength, output, outputLength, key, keyLength, nullptr);
}

bool AesXtsCrypt(int direction, const uint8_t* tweak, size_t tweakLength,
                 const uint8_t* input, size_t inputLength,
                 uint8_t* output, size_t outputLength,
                 const uint8_t* tweakKey, size_t tweakKeyLength,
                 const uint8_t* dataKey, size_t dataKeyLength)
{
    if (!tweak || tweakLength != 16 || !input || !output || inputLength < 16 || outputLength < inputLength
        || !tweakKey || !dataKey || tweakKeyLength != dataKeyLength || !FetchedCipher(kEcb, dataKeyLength))
        return false;
    const bool encrypt = direction == kCryptEncrypt;

    uint8_t t[16];
    {
        EcbRun tweakRun(tweakKey, tweakKeyLength, true);
        if (!tweakRun.Run(tweak, t, 16))
            return false;
    }
    EcbRun data(dataKey, dataKeyLength, encrypt);
    if (!data.Ok())
        return false;

    const size_t remainder = inputLength % 16;
    // Blocks handled the plain way: all of them, or all but the last whole
    // block when a partial block follows (those two steal from each other).
    const size_t plainBlocks = inputLength / 16 - (remainder ? 1 : 0);
    std::vector<uint8_t> tweaks(plainBlocks * 16), work(plainBlocks * 16);
    for (size_t b = 0; b < plainBlocks; ++b) {
        std::memcpy(&tweaks[b * 16], t, 16);
        XorBlock(&work[b * 16], input + b * 16, t);
        XtsNextTweak(t);
    }
    bool ok = data.Run(work.data(), work.data(), work.size());
    for (size_t b = 0; ok && b < plainBlocks; ++b)
        XorBlock(output + b * 16, &work[b * 16], &tweaks[b * 16]);

    if (ok && remainder) {
        const size_t m = plainBlocks * 16; // the last whole block
        uint8_t tm[16], tn[16], block[16], mixed[16];
        std::memcpy(tm, t, 16);
        XtsNextTweak(t);
        std::memcpy(tn, t, 16);
        // Encryption: the last whole block under T(m), its head goes to the
        // partial block, the partial plaintext plus its tail under T(m+1).
        // Decryption swaps the two tweaks.
        const uint8_t* first = encrypt ? tm : tn;
        const uint8_t* second = encrypt ? tn : tm;
        XorBlock(block, input + m, first);
        ok = data.Run(block, block, 16);
        XorBlock(block, block, first);
        std::memcpy(mixed, input + m + 16, remainder);
        std::memcpy(mixed + remainder, block + remainder, 16 - remainder);
        uint8_t last[16];
        std::memcpy(last, block, remainder);
        XorBlock(mixed, mixed, second);
        ok = ok && data.Run(mixed, mixed, 16);
        XorBlock(output + m, mixed, second);
        std::memcpy(output + m + 16, last, remainder);
        WipeKeyBytes(block, 16);
        WipeKeyBytes(mixed, 16);
        WipeKeyBytes(last, 16);
    }
    WipeKeyBytes(work.data(), work.size());
    return ok;
}

bool AesCcmDecrypt(const uint8_t* nonce, size_t nonceLength,
                   const uint8_t* input, size_t inputLength,
                   uint8_t* output, size_t outputLength,
                   const uint8_t* key, size_t keyLength)
{
    if (!nonce || nonceLength < 7 || nonceLength > 13 || !input || !output || inputLength < 16
        || outputLength < inputLength || !key)
        return false;
    const size_t counterBytes = 15 - nonceLength;
    const size_t payload = inputLength - 16;
    if (counterBytes < 8 && (payload >> (8 * counterBytes)) != 0)
        return false;
    EcbRun aes(key, keyLength, true);
    if (!aes.Ok())
        return false;

    std::memmove(output, input, inputLength);
    uint8_t counter[16] = {};
    counter[0] = uint8_t(14 - nonceLength);
    std::memcpy(counter + 1, nonce, nonceLength);
    uint8_t stream[16];
    bool ok = true;
    for (size_t pos = 0; pos < inputLength && ok; pos += 16) {
        ok = aes.Run(counter, stream, 16);
        XorBlock(output + pos, output + pos, stream, std::min<size_t>(16, inputLength - pos));
        for (size_t i = 15; i > nonceLength; --i)
            if (++counter[i] != 0)
                break;
    }

    // CBC-MAC over the decrypted payload: no associated data, a 16-byte tag.
    uint8_t mac[16] = {};
    mac[0] = uint8_t(8 * ((16 - 2) / 2) + (counterBytes - 1));
    std::memcpy(mac + 1, nonce, nonceLength);
    for (size_t i = 0; i < counterBytes; ++i)
        mac[15 - i] = uint8_t(i < 8 ? payload >> (8 * i) : 0);
    ok = ok && aes.Run(mac, mac, 16);
    for (size_t pos = 0; pos < payload && ok; pos += 16) {
        const size_t n = std::min<size_t>(16, payload - pos);
        XorBlock(mac, mac, output + 16 + pos, n);
        ok = aes.Run(mac, mac, 16);
    }
    const bool tagMatches = ok && CRYPTO_memcmp(mac, output, 16) == 0;
    WipeKeyBytes(stream, 16);
    WipeKeyBytes(mac, 16);
    return tagMatches;
}

namespace {
inline uint32_t RotateLeft(uint32_t v, unsigned n)
{
    return n ? (v << n) | (v >> (32 - n)) : v;
}
} // namespace

void DiffuserADecrypt(uint32_t* d, size_t n)
{
    static const unsigned ra[4] = {9, 0, 13, 0};
    if (!d || n < 8)
        return;
    for (int cycle = 0; cycle < 5; ++cycle)
        for (size_t i = 0; i < n; ++i)
            d[i] += d[(i + n - 2) % n] ^ RotateLeft(d[(i + n - 5) % n], ra[i % 4]);
}

void DiffuserBDecrypt(uint32_t* d, size_t n)
{
    static const unsigned rb[4] = {0, 10, 0, 25};
    if (!d || n < 8)
        return;
    for (int cycle = 0; cycle < 3; ++cycle)
        for (size_t i = 0; i < n; ++i)
            d[i] += d[(i + 2) % n] ^ RotateLeft(d[(i + 5) % n], rb[i % 4]);
}

void ElephantDiffuserDecrypt(uint8_t* buffer, size_t length)
{
    if (!buffer || length % 4 != 0 || length < 32)
        return;
    const size_t n = length / 4;
    std::vector<uint32_t> words(n);
    for (size_t i = 0; i < n; ++i)
        words[i] = uint32_t(buffer[4 * i]) | uint32_t(buffer[4 * i + 1]) << 8
                   | uint32_t(buffer[4 * i + 2]) << 16 | uint32_t(buffer[4 * i + 3]) << 24;
    DiffuserBDecrypt(words.data(), n);
    DiffuserADecrypt(words.data(), n);
    for (size_t i = 0; i < n; ++i) {
        buffer[4 * i] = uint8_t(words[i]);
        buffer[4 * i + 1] = uint8_t(words[i] >> 8);
        buffer[4 * i + 2] = uint8_t(words[i] >> 16);
        buffer[4 * i + 3] = uint8_t(words[i] >> 24);
    }
    WipeKeyBytes(words.data(), n * 4);
}

// ---- Aes ----

Aes::Aes() = default;

Aes::~Aes()
{
    Clear();
}

bool Aes::SetKey(const uint8_t* key, int keySizeCode)
{
    const size_t length = KeyLengthOfCode(keySizeCode);
    if (!length || !key)
        return false;
    WipeKeyBytes(m_key, sizeof m_key);
    std::memcpy(m_key, key, length);
    m_keyLength = length;
    return true;
}

void Aes::EncryptBlock(const uint8_t in[16], uint8_t out[16]) const
{
    EcbRun run(m_key, m_keyLength, true);
    if (!run.Run(in, out, 16))
        std::memset(out, 0, 16);
}

void Aes::DecryptBlock(const uint8_t in[16], uint8_t out[16]) const
{
    EcbRun run(m_key, m_keyLength, false);
    if (!run.Run(in, out, 16))
        std::memset(out, 0, 16);
}

void Aes::Clear()
{
    WipeKeyBytes(m_key, sizeof m_key);
    m_keyLength = 16;
}

// ---- AesXts ----

AesXts::~AesXts()
{
    Clear();
}

void AesXts::SetKeys(const uint8_t dataKey[16], const uint8_t tweakKey[16])
{
    std::memcpy(m_dataKey, dataKey, 16);
    std::memcpy(m_tweakKey, tweakKey, 16);
}

bool AesXts::DecryptUnit(uint8_t* output, const uint8_t* input, size_t length, uint64_t unit) const
{
    if (length % 16 != 0)
        return false;
    if (length == 0)
        return true;
    uint8_t tweak[16] = {};
    for (int i = 0; i < 8; ++i)
        tweak[i] = uint8_t(unit >> (8 * i));
    return AesXtsCrypt(kCryptDecrypt, tweak, 16, input, length, output, length,
                       m_tweakKey, 16, m_dataKey, 16);
}

void AesXts::Clear()
{
    WipeKeyBytes(m_dataKey, 16);
    WipeKeyBytes(m_tweakKey, 16);
}

// ---- Sha256 ----

struct Sha256::State {
    EVP_MD_CTX* ctx = nullptr;
};

namespace {
const EVP_MD* Sha256Md()
{
    static const EVP_MD* md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return md;
}
} // namespace

Sha256::Sha256() : m_state(new State)
{
    m_state->ctx = EVP_MD_CTX_new();
    Reset();
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(m_state->ctx);
    delete m_state;
}

void Sha256::Reset()
{
    EVP_DigestInit_ex2(m_state->ctx, Sha256Md(), nullptr);
}

void Sha256::Update(const void* data, size_t length)
{
    if (length)
        EVP_DigestUpdate(m_state->ctx, data, length);
}

void Sha256::Final(uint8_t digest[32])
{
    unsigned int n = 32;
    if (EVP_DigestFinal_ex(m_state->ctx, digest, &n) != 1)
        std::memset(digest, 0, 32);
    Reset();
}

void Sha256::Digest(const void* data, size_t length, uint8_t out[32])
{
    Sha256 sha;
    sha.Update(data, length);
    sha.Final(out);
}

void HmacSha256(const uint8_t* key, size_t keyLength, const uint8_t* data, size_t dataLength,
                uint8_t out[32])
{
    static const uint8_t empty = 0;
    unsigned int n = 32;
    if (!HMAC(EVP_sha256(), key ? key : &empty, int(keyLength), data ? data : &empty, dataLength, out, &n))
        std::memset(out, 0, 32);
}

bool Pbkdf2HmacSha256(const uint8_t* password, size_t passwordLength,
                      const uint8_t* salt, size_t saltLength, uint32_t iterations,
                      uint8_t* output, size_t outputLength)
{
    static const uint8_t empty = 0;
    if (!output || outputLength == 0 || passwordLength > 0x7fffffff || saltLength > 0x7fffffff
        || outputLength > 0x7fffffff)
        return false;
    const int rounds = iterations < 1 ? 1 : int(std::min<uint32_t>(iterations, 0x7fffffff));
    return PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password ? password : &empty), int(passwordLength),
                             salt ? salt : &empty, int(saltLength), rounds, EVP_sha256(),
                             int(outputLength), output) == 1;
}

bool AesKeyUnwrap(uint8_t* output, const uint8_t* input, size_t plaintextLength,
                  const uint8_t* key, int keySizeCode, uint64_t* integrity)
{
    const size_t keyLength = KeyLengthOfCode(keySizeCode);
    if (!output || !input || !key || !keyLength || plaintextLength < 16 || plaintextLength % 8 != 0)
        return false;
    EcbRun aes(key, keyLength, false);
    if (!aes.Ok())
        return false;
    const size_t n = plaintextLength / 8;
    uint8_t a[8];
    std::memcpy(a, input, 8);
    std::memmove(output, input + 8, plaintextLength);
    uint8_t block[16];
    bool ok = true;
    for (int j = 5; j >= 0 && ok; --j) {
        for (size_t i = n; i >= 1 && ok; --i) {
            const uint64_t t = uint64_t(n) * uint64_t(j) + i;
            std::memcpy(block, a, 8);
            for (int b = 0; b < 8; ++b)
                block[7 - b] ^= uint8_t(t >> (8 * b));
            std::memcpy(block + 8, output + (i - 1) * 8, 8);
            ok = aes.Run(block, block, 16);
            std::memcpy(a, block, 8);
            std::memcpy(output + (i - 1) * 8, block + 8, 8);
        }
    }
    WipeKeyBytes(block, 16);
    uint64_t value = 0;
    for (int b = 0; b < 8; ++b)
        value = value << 8 | a[b];
    if (integrity)
        *integrity = value;
    return ok && value == 0xA6A6A6A6A6A6A6A6ull;
}

uint64_t Fletcher64(const uint8_t* words, size_t wordCount, uint64_t initial)
{
    const uint64_t modulus = 0xFFFFFFFFull;
    uint64_t sum1 = initial & 0xFFFFFFFFull;
    uint64_t sum2 = initial >> 32;
    for (size_t i = 0; i < wordCount; ++i) {
        const uint8_t* w = words + 4 * i;
        const uint64_t word = uint64_t(w[0]) | uint64_t(w[1]) << 8 | uint64_t(w[2]) << 16 | uint64_t(w[3]) << 24;
        sum1 = (sum1 + word) % modulus;
        sum2 = (sum2 + sum1) % modulus;
    }
    return (sum2 % modulus) << 32 | (sum1 % modulus);
}

bool VerifyApfsObjectChecksum(const uint8_t* block, size_t blockSize)
{
    if (!block || blockSize < 16 || blockSize % 4 != 0)
        return false;
    uint64_t stored = 0;
    for (int b = 7; b >= 0; --b)
        stored = stored << 8 | block[b];
    if (stored == 0 || stored == ~uint64_t(0))
        return false;
    uint64_t c = Fletcher64(block + 8, (blockSize - 8) / 4, 0);
    c = Fletcher64(block, 2, c);
    return c == 0;
}
