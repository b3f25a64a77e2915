#pragma once
// Obfuscation of the lines that the engine writes into a file's log and its
// work files. This is not encryption: the key is a setting that every writer
// and reader of the engine shares (EngineSettings.h), and the integrity field
// is a CRC-16 or a SHA-1 digest. It only keeps the index lines from being
// read or edited by accident.
//
// Byte form: version 3, a flags byte (0x01 compressed, 0x02 checksum, 0x04
// hash), then the body (one random byte, the integrity field, the data in
// qCompress form when compressed), each body byte XORed with key byte p mod 8
// and with the previous chained byte. The printable form is its Base64.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace video_engine {

class StringCipher {
public:
    enum CompressionMode {
        CompressionAuto = 0,
        CompressionAlways = 1,
        CompressionNever = 2
    };
    enum IntegrityMode {
        ProtectionNone = 0,
        ProtectionChecksum = 1,
        ProtectionHash = 2
    };
    enum Error {
        ErrorNoError = 0,
        ErrorNoKeySet = 1,
        ErrorUnknownVersion = 2,
        ErrorIntegrityFailed = 3
    };

    explicit StringCipher(uint64_t key);

    QString EncryptToString(const QString& text);
    QString DecryptToString(const QString& line);
    QByteArray EncryptToByteArray(const QByteArray& plain);
    QByteArray DecryptToByteArray(const QByteArray& cipher);

    void setCompressionMode(CompressionMode mode) { m_compression = mode; }
    void setIntegrityMode(IntegrityMode mode) { m_integrity = mode; }
    Error lastError() const { return m_lastError; }

private:
    void SplitKey();

    uint64_t m_key;
    QByteArray m_keyBytes;
    CompressionMode m_compression = CompressionAuto;
    IntegrityMode m_integrity = ProtectionChecksum;
    Error m_lastError = ErrorNoError;
};

} // namespace video_engine
