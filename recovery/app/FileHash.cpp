#include "recovery/app/FileHash.h"

#include <openssl/err.h>
#include <openssl/evp.h>

namespace {

// OpenSSL's name of an algorithm; null where Qt's code serves.
const char* EvpName(QCryptographicHash::Algorithm algorithm)
{
    using A = QCryptographicHash;
    switch (algorithm) {
    case A::Md5: return "MD5";
    case A::Sha1: return "SHA1";
    case A::Sha224: return "SHA224";
    case A::Sha256: return "SHA256";
    case A::Sha384: return "SHA384";
    case A::Sha512: return "SHA512";
    case A::Sha3_224: return "SHA3-224";
    case A::Sha3_256: return "SHA3-256";
    case A::Sha3_384: return "SHA3-384";
    case A::Sha3_512: return "SHA3-512";
    // Newer OpenSSL releases have the original Keccak under these names;
    // where the running one lacks them, Qt's code serves.
    case A::Keccak_224: return "KECCAK-224";
    case A::Keccak_256: return "KECCAK-256";
    case A::Keccak_384: return "KECCAK-384";
    case A::Keccak_512: return "KECCAK-512";
    default: return nullptr; // MD4 lives in OpenSSL's legacy provider only
    }
}

constexpr int kAlgorithms = QCryptographicHash::RealSha3_512 + 1;

// The fetched method of an algorithm, looked up once per process (a fetch
// per file would cost more than hashing a small file).
const EVP_MD* FetchedMd(QCryptographicHash::Algorithm algorithm)
{
    struct Table {
        // Kept until the process ends (OpenSSL's own clean-up at exit may
        // run before a destructor of ours could).
        const EVP_MD* md[kAlgorithms] = {};
        Table()
        {
            for (int a = 0; a < kAlgorithms; ++a)
                if (const char* name = EvpName(QCryptographicHash::Algorithm(a)))
                    md[a] = EVP_MD_fetch(nullptr, name, nullptr);
            // A name the running OpenSSL lacks leaves an error behind; it is
            // no error of ours.
            ERR_clear_error();
        }
    };
    static const Table table;
    const int a = int(algorithm);
    return a >= 0 && a < kAlgorithms ? table.md[a] : nullptr;
}

} // namespace

struct FileHash::Evp {
    EVP_MD_CTX* ctx = nullptr;
    const EVP_MD* md = nullptr;
    ~Evp() { EVP_MD_CTX_free(ctx); }
};

FileHash::FileHash(Algorithm algorithm) : m_algorithm(algorithm)
{
    if (const EVP_MD* md = FetchedMd(algorithm)) {
        auto evp = std::make_unique<Evp>();
        evp->md = md;
        evp->ctx = EVP_MD_CTX_new();
        if (evp->ctx && EVP_DigestInit_ex2(evp->ctx, md, nullptr) == 1)
            m_evp = std::move(evp);
    }
    if (!m_evp)
        m_qt = std::make_unique<QCryptographicHash>(algorithm);
}

FileHash::~FileHash() = default;

void FileHash::AddData(const char* data, size_t length)
{
    if (length == 0)
        return;
    if (m_divert) {
        m_divert(data, length);
        return;
    }
    if (m_finished)
        return;
    if (m_evp) {
        EVP_DigestUpdate(m_evp->ctx, data, length);
        return;
    }
    // Qt takes int lengths.
    constexpr size_t kPiece = size_t(1) << 30;
    while (length > 0) {
        const size_t n = length < kPiece ? length : kPiece;
        m_qt->addData(data, int(n));
        data += n;
        length -= n;
    }
}

QByteArray FileHash::Result()
{
    if (m_finished)
        return m_result;
    m_finished = true;
    if (m_evp) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(m_evp->ctx, digest, &length) == 1)
            m_result = QByteArray(reinterpret_cast<const char*>(digest), int(length));
    } else {
        m_result = m_qt->result();
    }
    return m_result;
}

void FileHash::Reset()
{
    m_finished = false;
    m_result.clear();
    if (m_evp)
        EVP_DigestInit_ex2(m_evp->ctx, m_evp->md, nullptr);
    else
        m_qt->reset();
}

QByteArray FileHash::Hash(const QByteArray& data, Algorithm algorithm)
{
    FileHash hash(algorithm);
    hash.AddData(data);
    return hash.Result();
}

bool FileHash::ThroughOpenSsl(Algorithm algorithm) { return FetchedMd(algorithm) != nullptr; }

bool HashAlgorithmOfCode(int code, QCryptographicHash::Algorithm* algorithm)
{
    using A = QCryptographicHash;
    static const A::Algorithm table[] = {
        A::Md4, A::Md5, A::Sha1, A::Sha224, A::Sha256, A::Sha384, A::Sha512,
        A::Sha3_224, A::Sha3_384, A::Sha3_256, A::Sha3_512, // 9 before 10: SHA3-384, then SHA3-256
        A::Keccak_224, A::Keccak_256, A::Keccak_384, A::Keccak_512,
    };
    if (code < 1 || code > 15)
        return false;
    *algorithm = table[code - 1];
    return true;
}
