/*
 * Re-encodes a picture through Qt and replaces the input with the result. The input is deleted
 * only after the new file has been written and flushed, so each earlier failure can simply return
 * the input's path.
 */
#include "recovery/preview/ImageConversion.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryFile>

namespace preview {

namespace {

// Output format by the input's extension; null for none.
const char* OutputFormat(const QString& extension)
{
    // Extensions must match exactly, so "jpeg" and "tiff" get no format and such files are left
    // alone.
    if (extension == QLatin1String("bmp") || extension == QLatin1String("png") || extension == QLatin1String("tif"))
        return "png";
    if (extension == QLatin1String("gif"))
        return "gif";
    if (extension == QLatin1String("jpg"))
        return "jpg";
    return nullptr;
}

} // namespace

QString ConvertImageFile(const QString& input)
{
    const QFileInfo info(input);
    if (!info.isFile())
        return input;
    const char* format = OutputFormat(info.suffix().toLower());
    // Qt reads GIF but has no GIF writer: such a picture is loaded as it is.
    if (!format || !QImageWriter::supportedImageFormats().contains(QByteArray(format)))
        return input;
    QImageReader reader(input);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return input;
    QTemporaryFile out(info.absolutePath() + QStringLiteral("/ConvertedFile-XXXXXX.") + QLatin1String(format));
    // Until the write has succeeded, each early return lets the destructor delete the partial
    // output.
    out.setAutoRemove(true);
    if (!out.open())
        return input;
    QImageWriter writer(&out, format);
    if (!writer.write(image) || !out.flush())
        return input;
    // From here the file must outlive this object, because its path goes to the caller.
    out.setAutoRemove(false);
    const QString output = out.fileName();
    out.close();
    QFile::remove(input);
    return output;
}

} // namespace preview
