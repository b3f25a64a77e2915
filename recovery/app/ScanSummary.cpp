#include "recovery/app/ScanSummary.h"

#include "recovery/app/GlobalApp.h"

#include <cstring>

void WriteScanSummaryField(char* field, size_t fieldBytes, const QString& text)
{
    if (!field || fieldBytes == 0)
        return;
    std::memset(field, 0, fieldBytes);
    const QByteArray utf8 = text.toUtf8();
    if (size_t(utf8.size()) < fieldBytes)
        std::memcpy(field, utf8.constData(), size_t(utf8.size()));
}

QByteArray ReadScanSummaryField(const char* field, size_t fieldBytes)
{
    if (!field)
        return QByteArray();
    const void* nul = std::memchr(field, 0, fieldBytes);
    const size_t length = nul ? size_t(static_cast<const char*>(nul) - field) : fieldBytes;
    return QByteArray(field, int(length));
}

ScanSummary* EnsureScanSummary()
{
    if (!gApp.pScanSummary)
        gApp.pScanSummary.Reset(new ScanSummary{});
    return gApp.pScanSummary.get();
}
