#include "recovery/ui/home/OtherOptions.h"

#include "recovery/ui/home/NavigationTables.h"

std::array<OtherOptionEntry, 3>& OtherOptionList()
{
    static std::array<OtherOptionEntry, 3> list{{{1, 10}, {2, 20}, {3, 30}}};
    return list;
}

OtherOptionEntry* OtherOptionInSlot(uint32_t slot)
{
    for (OtherOptionEntry& entry : OtherOptionList())
        if (entry.nSlotIndex == slot)
            return &entry;
    return nullptr;
}

QString OptionPicturePath(const char* base, bool forensic, bool selected, int theme)
{
    const char* folder = NavTables::ThemeFolder(theme);
    if (!folder || !base)
        return QString();
    return QStringLiteral(":/images/%1/%2/img_%3%4")
        .arg(forensic ? QLatin1String("Forensic") : QLatin1String("Res"), QLatin1String(folder),
             QLatin1String(base), selected ? QLatin1String("Dark.png") : QLatin1String(".png"));
}
