/*
 * Turns the configured key text into 32 raw bytes and checks a file's detached signature with them
 * through OpenSSL. A failure on the way gives an empty key or false, so callers need no error
 * codes.
 */
#include "recovery/update/UpdateSignature.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace update {

namespace {

constexpr int kKeyBytes = 32;
constexpr int kSignatureBytes = 64;

struct PkeyFree {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;

} // namespace

QByteArray ParseEd25519PublicKey(const QString& text)
{
    QString body = text;
    body.remove(QStringLiteral("-----BEGIN PUBLIC KEY-----"));
    body.remove(QStringLiteral("-----END PUBLIC KEY-----"));
    // Blanks and line breaks of a PEM body go first, because the strict decoding rejects
    // characters outside the base64 alphabet.
    const auto decoded = QByteArray::fromBase64Encoding(body.simplified().remove(QLatin1Char(' ')).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {};
    const QByteArray& der = decoded.decoded;
    // Exactly 32 bytes count as the raw key; other lengths, such as the 44 bytes of the DER form,
    // must parse as DER.
    if (der.size() == kKeyBytes)
        return der;
    // d2i_PUBKEY moves p behind what it has read, which the check for trailing bytes relies on.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
    Pkey key(d2i_PUBKEY(nullptr, &p, der.size()));
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return {};
    if (p != reinterpret_cast<const unsigned char*>(der.constData()) + der.size())
        return {}; // bytes after the key
    unsigned char raw[kKeyBytes];
    size_t rawLen = sizeof(raw);
    if (EVP_PKEY_get_raw_public_key(key.get(), raw, &rawLen) != 1 || rawLen != sizeof(raw))
        return {};
    return QByteArray(reinterpret_cast<const char*>(raw), kKeyBytes);
}

bool VerifyFileSignature(const QString& path, const QByteArray& signature, const QByteArray& publicKey)
{
    if (signature.size() != kSignatureBytes || publicKey.size() != kKeyBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // Ed25519 signs the message whole: the file is mapped, not read.
    static const unsigned char empty = 0;
    // An empty file cannot be mapped, so a valid pointer with length 0 stands for it.
    const unsigned char* data = &empty;
    if (size > 0) {
        // The mapping lives as long as the QFile, which must stay open until the verification is
        // done.
        data = file.map(0, size);
        if (!data)
            return false;
    }
    Pkey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char*>(publicKey.constData()), kKeyBytes));
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Errors can come back as negative values, so nothing but 1 counts as a match.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()), kSignatureBytes,
                            data, static_cast<size_t>(size))
           == 1;
}

} // namespace update
