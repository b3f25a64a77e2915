#pragma once
// Digests of file data, fed piece by piece as a reader reads a file (never
// the whole file at once). Every reader, the hashing of found files during a
// scan and the saving hash through this one class. Algorithms that OpenSSL
// offers run through its EVP interface (with the processor's SHA
// instructions where present); the others (MD4, the original Keccak) run
// through Qt's own code.
#include <QByteArray>
#include <QCryptographicHash>
#include <cstddef>
#include <functional>
#include <memory>

class FileHash {
public:
    using Algorithm = QCryptographicHash::Algorithm;

    explicit FileHash(Algorithm algorithm);
    ~FileHash();
    FileHash(const FileHash&) = delete;
    FileHash& operator=(const FileHash&) = delete;

    Algorithm Kind() const { return m_algorithm; }
    void AddData(const char* data, size_t length);
    void AddData(const QByteArray& data) { AddData(data.constData(), size_t(data.size())); }
    // The digest of everything fed since construction or the last Reset();
    // asked again without new data, the same digest.
    QByteArray Result();
    // Starts a new digest with the same algorithm.
    void Reset();
    // While a target is set, the data fed goes to it instead of into the
    // digest (a caller that digests it elsewhere, on another thread); an
    // empty target digests again. Reset() keeps the target.
    void DivertData(std::function<void(const char*, size_t)> target) { m_divert = std::move(target); }

    // The digest of data in one call.
    static QByteArray Hash(const QByteArray& data, Algorithm algorithm);
    // Whether the algorithm runs through OpenSSL (false: Qt's code).
    static bool ThroughOpenSsl(Algorithm algorithm);

private:
    struct Evp;
    Algorithm m_algorithm;
    std::unique_ptr<Evp> m_evp;                  // when OpenSSL has the algorithm
    std::unique_ptr<QCryptographicHash> m_qt;    // otherwise
    std::function<void(const char*, size_t)> m_divert;
    QByteArray m_result;
    bool m_finished = false;
};

// Algorithm of a code of the hash settings (1 MD4, 2 MD5, 3 SHA-1, 4 SHA-224,
// 5 SHA-256, 6 SHA-384, 7 SHA-512, 8 SHA3-224, 9 SHA3-384, 10 SHA3-256,
// 11 SHA3-512, 12 Keccak-224 ... 15 Keccak-512); false for codes outside the
// table.
bool HashAlgorithmOfCode(int code, QCryptographicHash::Algorithm* algorithm);
