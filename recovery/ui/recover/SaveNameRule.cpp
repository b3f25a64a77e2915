#include "recovery/ui/recover/SaveNameRule.h"

#include "recovery/saving/DestinationNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString SaveNameRule(const QString& name)
{
    return ReplaceDestinationChars(name);
}

QString CutToNameLimit(const QString& name)
{
    return CutToUtf8Bytes(name, kMaxDestinationNameBytes);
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
