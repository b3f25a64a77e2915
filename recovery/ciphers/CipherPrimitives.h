#pragma once

// Block ciphers, hashes and key derivations for encrypted volumes. AES, its
// modes and SHA-256 come from OpenSSL; what OpenSSL has no form for (XTS with
// equal keys, the CCM counter stream with its tag laid out as the volume
// stores it, the key unwrap with its integrity value, the sector diffuser and
// the object checksum) is written here on top of it. Every function works on
// caller-owned buffers and keeps no global state besides OpenSSL's own
// fetched cipher and digest methods.

#include <cstddef>
#include <cstdint>

// Direction values of the buffer-wide wrappers.
enum CryptDirection : int {
    kCryptDecrypt = 0,
    kCryptEncrypt = 1,
};

// AES-CBC over the input. Decryption works on whole blocks without padding;
// encryption adds PKCS#7 padding. At most outputLength bytes are written.
// Returns the number of bytes the operation produced (before cutting to
// outputLength), or -1 for a bad key length, a missing IV or a decryption
// input that is no whole number of blocks.
long long AesCbcCrypt(int direction, const uint8_t* input, size_t inputLength,
                      uint8_t* output, size_t outputLength,
                      const uint8_t* key, size_t keyLength, const uint8_t* iv);

// AES-ECB with the same padding rules; the output is cut to outputLength, so
// encrypting one block into a 16-byte output gives exactly the AES encryption
// of that block.
long long AesEcbCrypt(int direction, const uint8_t* input, size_t inputLength,
                      uint8_t* output, size_t outputLength,
                      const uint8_t* key, size_t keyLength);

// XTS-AES: T = AES(tweak key, tweak); per 16-byte block
// out = AES(data key, in ^ T) ^ T, T multiplied by x in GF(2^128). A trailing
// partial block uses ciphertext stealing. Input of at least one block;
// outputLength at least inputLength; the tweak 16 bytes; both keys of one
// AES length (16, 24 or 32). Equal keys are accepted (the standard's own
// vectors use them). Returns false for bad arguments.
bool AesXtsCrypt(int direction, const uint8_t* tweak, size_t tweakLength,
                 const uint8_t* input, size_t inputLength,
                 uint8_t* output, size_t outputLength,
                 const uint8_t* tweakKey, size_t tweakKeyLength,
                 const uint8_t* dataKey, size_t dataKeyLength);

// AES-CCM decryption of a key blob as encrypted volumes store it: the 16-byte
// encrypted authentication tag followed by the encrypted payload. The output
// receives the decrypted tag followed by the decrypted payload (inputLength
// bytes; outputLength must hold them). The counter block is the flags byte
// 14 - nonceLength, the nonce and a big-endian counter from 0 (counter 0
// covers the tag). Returns true only when the tag matches the CBC-MAC of the
// decrypted payload, so a wrong key is told apart from a right one; the
// output is filled either way.
bool AesCcmDecrypt(const uint8_t* nonce, size_t nonceLength,
                   const uint8_t* input, size_t inputLength,
                   uint8_t* output, size_t outputLength,
                   const uint8_t* key, size_t keyLength);

// The sector diffuser of the CBC mode with diffuser: in place over a buffer
// read as little-endian 32-bit words, Diffuser B decryption then Diffuser A
// decryption. The length must be a multiple of 4 and at least 32 bytes;
// other lengths leave the buffer as it is.
void ElephantDiffuserDecrypt(uint8_t* buffer, size_t length);
void DiffuserADecrypt(uint32_t* words, size_t count);
void DiffuserBDecrypt(uint32_t* words, size_t count);

// One AES key for single blocks. Key-size codes: 0 = 128, 1 = 192, 2 = 256
// bits. A new object is AES-128 with a zero key. The block operations only
// read the object, so one keyed object may serve several threads; setting a
// key and clearing need exclusive use.
class Aes {
public:
    Aes();
    ~Aes();
    Aes(const Aes&) = delete;
    Aes& operator=(const Aes&) = delete;

    // False for a key-size code other than 0, 1 or 2 (the key is then unchanged).
    bool SetKey(const uint8_t* key, int keySizeCode);
    void EncryptBlock(const uint8_t in[16], uint8_t out[16]) const;
    void DecryptBlock(const uint8_t in[16], uint8_t out[16]) const;
    // Zeroes the key and returns to AES-128.
    void Clear();

    int KeyLengthWords() const { return int(m_keyLength / 4); }
    int Rounds() const { return int(m_keyLength / 4) + 6; }

private:
    uint8_t m_key[32] = {};
    size_t m_keyLength = 16;
};

// XTS with two AES-128 keys (data key first, tweak key second), for units of
// whole blocks numbered by a 64-bit unit number.
class AesXts {
public:
    AesXts() = default;
    ~AesXts();
    AesXts(const AesXts&) = delete;
    AesXts& operator=(const AesXts&) = delete;

    void SetKeys(const uint8_t dataKey[16], const uint8_t tweakKey[16]);
    // Decrypts length bytes (a multiple of 16) of one unit; the tweak is the
    // unit number as 8 little-endian bytes followed by 8 zero bytes. Output
    // and input may be the same buffer. False for a length that is no
    // multiple of 16.
    bool DecryptUnit(uint8_t* output, const uint8_t* input, size_t length, uint64_t unit) const;
    void Clear();

private:
    uint8_t m_dataKey[16] = {};
    uint8_t m_tweakKey[16] = {};
};

// FIPS 180-4 SHA-256, incremental. Final() writes the 32-byte digest and
// leaves the object ready for a new message.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Reset();
    void Update(const void* data, size_t length);
    void Final(uint8_t digest[32]);

    static void Digest(const void* data, size_t length, uint8_t out[32]);

private:
    struct State;
    State* m_state;
};

// RFC 2104 HMAC with SHA-256.
void HmacSha256(const uint8_t* key, size_t keyLength, const uint8_t* data, size_t dataLength,
                uint8_t out[32]);

// RFC 8018 PBKDF2 with HMAC-SHA-256; an iteration count below 2 gives U1.
// Salts of any length are accepted. False when the derivation fails.
bool Pbkdf2HmacSha256(const uint8_t* password, size_t passwordLength,
                      const uint8_t* salt, size_t saltLength, uint32_t iterations,
                      uint8_t* output, size_t outputLength);

// RFC 3394 key unwrap of plaintextLength + 8 input bytes (plaintextLength a
// multiple of 8, at least 16) with a key of the given key-size code. The
// output receives plaintextLength bytes whatever the outcome. True when the
// integrity value equals A6A6A6A6A6A6A6A6; the final integrity value is
// stored in *integrity when asked for.
bool AesKeyUnwrap(uint8_t* output, const uint8_t* input, size_t plaintextLength,
                  const uint8_t* key, int keySizeCode, uint64_t* integrity = nullptr);

// Fletcher-64 over little-endian 32-bit words, continuing from an initial
// value (low half sum1, high half sum2).
uint64_t Fletcher64(const uint8_t* words, size_t wordCount, uint64_t initial);

// Checksum of an APFS object: the u64 at offset 0 over the rest of the
// block. A stored checksum of 0 or all ones is never valid.
bool VerifyApfsObjectChecksum(const uint8_t* block, size_t blockSize);

// Overwrites a key buffer so that the compiler cannot drop the stores.
void WipeKeyBytes(void* data, size_t length);
