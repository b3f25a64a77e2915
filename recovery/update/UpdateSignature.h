#pragma once
// Detached Ed25519 signatures of downloaded installers.
#include <QByteArray>
#include <QString>

namespace update {

// The public key as the settings hold it: base64 of the 32 raw key bytes or
// of a DER SubjectPublicKeyInfo (the body of "openssl pkey -pubout"). Empty
// when the text is no Ed25519 public key.
QByteArray ParseEd25519PublicKey(const QString& text);

// True only when signature (64 bytes) signs the whole file with the key
// (32 raw bytes). A missing or unreadable file, a wrong length, any other
// key type: false.
bool VerifyFileSignature(const QString& path, const QByteArray& signature, const QByteArray& publicKey);

} // namespace update
