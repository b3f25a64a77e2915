#pragma once
// The fifteen hash algorithms of the forensic functions: identifier (the
// code stored in settings and scan files), settings key (also the settings
// page's check-box text), check box, display name and position among the
// chosen flags. Identifier 9 is SHA3-384 and 10 SHA3-256; the Keccak rows
// are the pre-standard Keccak functions. Every consumer maps through this
// one table.
#include <QCryptographicHash>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace forensic {

struct HashAlgorithmRow {
    int id;                 // 1 to 15
    const char* key;        // settings key and check-box text
    const char* checkBox;   // object name of its check box
    const char* display;    // column titles, logs, report lines
    int flag;               // 1-based position among the chosen flags
};

constexpr int kHashAlgorithmCount = 15;
extern const std::array<HashAlgorithmRow, kHashAlgorithmCount> kHashCatalogue;

// The row of an identifier, or null.
const HashAlgorithmRow* HashRowOfId(int id);
// The row of a settings key or display name (any letter case), or null.
const HashAlgorithmRow* HashRowOfName(const QString& name);
// The chosen list from the fifteen flags (index flag - 1): identifiers in
// flag order, so Keccak_384 (14) comes before Keccak_256 (13).
QList<int> ChosenListFromFlags(const std::array<uint8_t, kHashAlgorithmCount>& flags);
// The flags of a list of identifiers.
std::array<uint8_t, kHashAlgorithmCount> FlagsOfList(const QList<int>& ids);

// The stored algorithm choice of the user store (product code of gApp):
// each key read as an integer, 1 chosen; a key that is missing or holds
// anything else is rewritten 0; with none chosen the default MD5 and SHA256
// is written. Returns the chosen list in flag order.
QList<int> LoadHashAlgorithmChoice();

} // namespace forensic
