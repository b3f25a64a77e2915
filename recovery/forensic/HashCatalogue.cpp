#include "recovery/forensic/HashCatalogue.h"

#include "recovery/app/GeneralSettings.h"

#include <QSettings>
#include <memory>

namespace forensic {

const std::array<HashAlgorithmRow, kHashAlgorithmCount> kHashCatalogue = {{
    {1, "MD4", "MD4CheckBox", "MD4", 1},
    {2, "MD5", "MD5CheckBox", "MD5", 2},
    {3, "SHA1", "SHA1CheckBox", "SHA1", 3},
    {4, "SHA224", "SHA224CheckBox", "SHA224", 4},
    {5, "SHA256", "SHA256CheckBox", "SHA256", 5},
    {6, "SHA384", "SHA384CheckBox", "SHA384", 6},
    {7, "SHA512", "SHA512CheckBox", "SHA512", 7},
    {8, "SHA3_224", "SHA3_224CheckBox", "SHA3_224", 8},
    {9, "SHA3_384", "SHA3_384CheckBox", "SHA3_384", 9},
    {10, "SHA3_256", "SHA3_256CheckBox", "SHA3_256", 10},
    {11, "SHA3_512", "SHA3_512CheckBox", "SHA3_512", 11},
    {12, "Keccak_224", "Keccak_224CheckBox", "KECCAK_224", 12},
    {13, "Keccak_256", "Keccak_256CheckBox", "KECCAK_256", 14},
    {14, "Keccak_384", "Keccak_384CheckBox", "KECCAK_384", 13},
    {15, "Keccak_512", "Keccak_512CheckBox", "KECCAK_512", 15},
}};

const HashAlgorithmRow* HashRowOfId(int id)
{
    for (const auto& r : kHashCatalogue)
        if (r.id == id) return &r;
    return nullptr;
}

const HashAlgorithmRow* HashRowOfName(const QString& name)
{
    for (const auto& r : kHashCatalogue)
        if (name.compare(QLatin1String(r.key), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String(r.display), Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

QList<int> ChosenListFromFlags(const std::array<uint8_t, kHashAlgorithmCount>& flags)
{
    QList<int> ids;
    for (int flag = 1; flag <= kHashAlgorithmCount; ++flag) {
        if (!flags[size_t(flag - 1)]) continue;
        for (const auto& r : kHashCatalogue)
            if (r.flag == flag) ids << r.id;
    }
    return ids;
}

std::array<uint8_t, kHashAlgorithmCount> FlagsOfList(const QList<int>& ids)
{
    std::array<uint8_t, kHashAlgorithmCount> flags{};
    for (int id : ids)
        if (const HashAlgorithmRow* r = HashRowOfId(id)) flags[size_t(r->flag - 1)] = 1;
    return flags;
}

QList<int> LoadHashAlgorithmChoice()
{
    const std::unique_ptr<QSettings> store = OpenGeneralStore(SettingsStore::User);
    std::array<uint8_t, kHashAlgorithmCount> flags{};
    bool any = false;
    for (const auto& r : kHashCatalogue) {
        const QVariant v = store->value(QLatin1String(r.key));
        bool ok = false;
        const int n = v.toInt(&ok);
        if (ok && n == 1) {
            flags[size_t(r.flag - 1)] = 1;
            any = true;
        } else {
            store->setValue(QLatin1String(r.key), 0);
        }
    }
    if (!any) {
        for (const auto& r : kHashCatalogue) {
            const bool chosen = r.id == 2 || r.id == 5;
            store->setValue(QLatin1String(r.key), chosen ? 1 : 0);
            flags[size_t(r.flag - 1)] = chosen ? 1 : 0;
        }
    }
    store->sync();
    return ChosenListFromFlags(flags);
}

} // namespace forensic
