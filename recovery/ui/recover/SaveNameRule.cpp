#include "recovery/ui/recover/SaveNameRule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString SaveNameRule(const QString& name)
{
    return name; // switch to the engine's ReplaceDestinationChars(name) from recovery/saving/DestinationNames.h
}

QString CutToNameLimit(const QString& name)
{
    constexpr int kLimit = 255;
    QString cut = name.left(kLimit);
    while (!cut.isEmpty() && (cut.size() > kLimit || QFile::encodeName(cut).size() > kLimit))
        cut.chop(1);
    // Never leave half of a surrogate pair at the end.
    if (!cut.isEmpty() && cut.at(cut.size() - 1).isHighSurrogate())
        cut.chop(1);
    return cut;
}

bool IsFreeSaveName(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return false;
    if (folder.isEmpty())
        return true;
    const QFileInfo entry(QDir(folder).filePath(name));
    return !entry.exists() && !entry.isSymLink();
}
