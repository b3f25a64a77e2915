/*
 * Turns text or bytes into a keyed, self-describing message and back. Encrypting compresses first,
 * then computes the integrity field over the result, then chains the bytes. Decrypting undoes
 * these steps in reverse, so the two must change together. The reader takes compression and
 * integrity from the message's flags, not from its own modes, so only the key has to agree. The
 * string methods wrap the byte methods in UTF-8 and Base64.
 */
#include "video_repair/engine/StringCipher.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtDebug>

namespace video_engine {

namespace {
enum : char {
    FlagCompressed = 0x01,
    FlagChecksum = 0x02,
    FlagHash = 0x04
};
const char kVersion = 3;
} // namespace

StringCipher::StringCipher(uint64_t key) : m_key(key)
{
    SplitKey();
}

void StringCipher::SplitKey()
{
    m_keyBytes.clear();
    m_keyBytes.resize(8);
    // Lowest byte first, whatever the machine's byte order: a key of 0x0102 gives 02, 01, then six
    // zeros.
    for (int i = 0; i < 8; ++i)
        m_keyBytes[i] = char((m_key >> (8 * i)) & 0xff);
}

QString StringCipher::EncryptToString(const QString& text)
{
    return QString::fromLatin1(EncryptToByteArray(text.toUtf8()).toBase64());
}

QString StringCipher::DecryptToString(const QString& line)
{
    return QString::fromUtf8(DecryptToByteArray(QByteArray::fromBase64(line.toLatin1())));
}

QByteArray StringCipher::EncryptToByteArray(const QByteArray& plain)
{
    if (m_keyBytes.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    QByteArray data = plain;
    char flags = 0;
    if (m_compression == CompressionAlways) {
        data = qCompress(data, 9);
        flags |= FlagCompressed;
    } else if (m_compression == CompressionAuto) {
        // qCompress adds a length prefix and zlib framing, so short input can grow; it is then
        // kept plain and the flag stays clear.
        QByteArray packed = qCompress(data, 9);
        if (packed.size() < data.size()) {
            data = packed;
            flags |= FlagCompressed;
        }
    }
    QByteArray integrity;
    if (m_integrity == ProtectionChecksum) {
        const quint16 sum = qChecksum(data.constData(), uint(data.size()));
        integrity.append(char(sum >> 8));
        integrity.append(char(sum & 0xff));
        flags |= FlagChecksum;
    } else if (m_integrity == ProtectionHash) {
        integrity = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
        flags |= FlagHash;
    }
    QByteArray body;
    body.reserve(1 + integrity.size() + data.size());
    // Through the chaining, this byte affects all that follow, so equal input can give different
    // output.
    body.append(char(QRandomGenerator::global()->generate() & 0xff));
    body.append(integrity);
    body.append(data);
    char last = 0;
    for (int p = 0; p < body.size(); ++p) {
        // With key bytes 0x10 and 0x10, body bytes 0x41 0x41 become 0x51, then 0x41 ^ 0x10 ^ 0x51
        // = 0x00.
        body[p] = char(body[p] ^ m_keyBytes[p % 8] ^ last);
        last = body[p];
    }
    QByteArray out;
    out.reserve(2 + body.size());
    out.append(kVersion);
    out.append(flags);
    out.append(body);
    m_lastError = ErrorNoError;
    return out;
}

QByteArray StringCipher::DecryptToByteArray(const QByteArray& cipher)
{
    if (m_keyBytes.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    if (cipher.size() < 3)
        return QByteArray();
    if (cipher.at(0) != kVersion) {
        m_lastError = ErrorUnknownVersion;
        qWarning() << "Invalid version or not a cyphertext.";
        return QByteArray();
    }
    const char flags = cipher.at(1);
    QByteArray body = cipher.mid(2);
    char last = 0;
    for (int p = 0; p < body.size(); ++p) {
        // Kept before the overwrite, because the next byte was chained to this encrypted value,
        // not to the decoded one.
        const char chained = body[p];
        body[p] = char(chained ^ m_keyBytes[p % 8] ^ last);
        last = chained;
    }
    body.remove(0, 1);
    if (flags & FlagChecksum) {
        if (body.size() < 2) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        // The uchar casts stop sign extension where char is signed: 0x12 and 0xF0 must give
        // 0x12F0, not 0xFFF0.
        const quint16 stored = quint16((uchar(body[0]) << 8) | uchar(body[1]));
        body.remove(0, 2);
        if (qChecksum(body.constData(), uint(body.size())) != stored) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    } else if (flags & FlagHash) {
        // A SHA-1 digest is 20 bytes long; a shorter body cannot hold one.
        if (body.size() < 20) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = body.left(20);
        body.remove(0, 20);
        if (QCryptographicHash::hash(body, QCryptographicHash::Sha1) != stored) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    }
    // Comes after the integrity checks, since the sum or digest covers the compressed bytes.
    if (flags & FlagCompressed)
        body = qUncompress(body);
    m_lastError = ErrorNoError;
    return body;
}

} // namespace video_engine
