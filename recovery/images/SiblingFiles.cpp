/*
 * Turns a name read from an image into a path in one folder and opens that file. A refused name
 * comes back as an empty path, which makes OpenSibling stop with the error already set.
 */
#include "recovery/images/SiblingFiles.h"

#include <QDir>
#include <QFileInfo>

namespace images {

QString ResolveSiblingPath(const QString& folder, const QString& name, QString* error)
{
    // Both slashes are refused, whichever one the platform itself uses.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QChar(0))
        || QDir::isAbsolutePath(name)) {
        if (error) *error = QStringLiteral("file name \"%1\" is not a file in the image's folder").arg(name);
        return QString();
    }
    return QDir(folder).filePath(name);
}

std::unique_ptr<ByteSource> FolderFileOpener::OpenSibling(const QString& name, QString* error)
{
    const QString path = ResolveSiblingPath(m_folder, name, error);
    if (path.isEmpty()) return nullptr;
    // isFile() is false for a folder too, so a folder also gets the missing-file error.
    if (!QFileInfo(path).isFile()) {
        if (error) *error = QStringLiteral("missing file %1").arg(path);
        return nullptr;
    }
    return OpenFileByteSource(path, error);
}

} // namespace images
