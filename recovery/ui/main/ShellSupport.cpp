#include "recovery/ui/main/ShellSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <QUrlQuery>

namespace ShellSupport {

QString LanguageKeyPrefix()
{
    return InterfaceLanguageCode();
}

QString HelpLanguageCode()
{
    const QString prefix = LanguageKeyPrefix();
    if (prefix == QLatin1String("JA"))
        return QStringLiteral("jp");
    if (prefix == QLatin1String("DU"))
        return QStringLiteral("nl");
    if (prefix == QLatin1String("BR"))
        return QStringLiteral("pt");
    return prefix.toLower();
}

QByteArray Utf8Prefix(const QString& text, int maxBytes)
{
    QByteArray out;
    for (int i = 0; i < text.size();) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray piece = text.mid(i, length).toUtf8();
        if (out.size() + piece.size() > maxBytes)
            break;
        out += piece;
        i += length;
    }
    return out;
}

QUrl SupportTicketUrl(const QString& link, const TicketFields& fields)
{
    QUrl url(link.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    constexpr int kFieldBytes = 31; // 32-byte fields with their terminating zero
    QString device = fields.deviceName;
    device.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (device.endsWith(QLatin1Char('/')))
        device.chop(1);
    if (device.contains(QLatin1Char('/')))
        device = device.mid(device.lastIndexOf(QLatin1Char('/')) + 1);
    const std::pair<const char*, QString> items[] = {
        {"os", fields.os},
        {"scantype", fields.scanType},
        {"devicetype", fields.deviceType},
        {"devicename", device},
        {"devicesize", fields.deviceSize},
        {"filesystem", fields.fileSystem},
    };
    QUrlQuery query;
    for (const auto& item : items) {
        QString value = QString::fromUtf8(Utf8Prefix(item.second, kFieldBytes));
        if (value.isNull())
            value = QLatin1String(""); // an empty item is still sent as "name="
        query.addQueryItem(QLatin1String(item.first), value);
    }
    url.setQuery(query);
    return url;
}

std::vector<QSize> MoreToolsGrowth(float scale)
{
    const int targetW = int(500.0f * scale);
    const int targetH = int(610.0f * scale);
    const int step = int(50.0f * scale);
    std::vector<QSize> sizes;
    if (step <= 0)
        return {QSize(targetW, targetH)};
    int w = 0, h = 0;
    for (;;) {
        w += step;
        h += step;
        if (h < targetH) {
            sizes.emplace_back(w < targetW ? w : targetW, h);
        } else {
            sizes.emplace_back(targetW, targetH);
            return sizes;
        }
    }
}

ScanStart ChooseScan(const DriveNode* source, bool deepScan, bool opticalDrive)
{
    if (opticalDrive)
        return deepScan ? ScanStart::Deep : ScanStart::Quick;
    if (!source)
        return ScanStart::None;
    switch (source->kind) {
    case 0: case 4: case 6: case 9:
        return ScanStart::Raw;
    case 1: case 2: case 3: case 7: case 10: case 13: case 14: case 17: case 18: case 19:
    case 24: case 25: case 26: case 27: {
        const VolumeRecord* volume = VolumeOf(source);
        const bool lostDrive = volume && volume->family == 2 && volume->rawVolumeMarker == 16;
        return lostDrive || deepScan ? ScanStart::Deep : ScanStart::Quick;
    }
    default:
        return ScanStart::None;
    }
}

} // namespace ShellSupport
