#include "recovery/forensic/ImageDetailRows.h"

#include <QCoreApplication>

namespace forensic {

namespace {

QString ImageDetailRowsTr(const char* text)
{
    return QCoreApplication::translate("ForensicLoadImageWdgt", text);
}

struct RowDef {
    const char* label;
    const char* key; // "*software" and "*media" are the special rows
    bool evidence;
};

const RowDef kE01Rows[] = {
    {"Case Number", "c", true},
    {"Evidence Number", "n", true},
    {"Examiner Name", "e", true},
    {"Unique Description", "a", true},
    {"Notes", "t", true},
    {"Acquisition Date", "m", false},
    {"MD5 Hash", "MD5Hash", false},
    {"SHA1 Hash", "SHA1Hash", false},
    {"System Date", "u", false},
    {"Operating System Used", "ov", false},
    {"Software Name", "*software", false},
    {"Fragments Count", "fragmentsCnt", false},
    {"Software Version", "av", false},
    {"Size", "mdsize", false},
    {"Sectors", "nsect", false},
    {"Bytes Per Sector", "bpsect", false},
    {"Media Type", "md", false},
    {"Serial Number", "sn", false},
    {"Device Label", "l", false},
    {"Password hash", "p", false},
    {"Process Identifier", "pid", false},
    {"Extents of Memory Acquired", "ext", false},
};

const RowDef kEx01Rows[] = {
    {"Image Status", "auth", true},
    {"Case Number", "cn", true},
    {"Evidence Number", "en", true},
    {"Examiner Name", "ex", true},
    {"Unique Description", "nm", true},
    {"Notes", "nt", true},
    {"Acquisition Date", "at", false},
    {"MD5 Hash", "MD5Hash", false},
    {"SHA1 Hash", "SHA1Hash", false},
    {"System Date", "tt", false},
    {"Operating System Used", "os", false},
    {"Fragments Count", "fragmentsCnt", false},
    {"Software Version", "av", false},
    {"Size", "mdsize", false},
    {"Sectors", "ts", false},
    {"Bytes Per Sector", "bp", false},
    {"Media Type", "*media", false},
    {"Model Number", "md", false},
    {"Serial Number", "sn", false},
    {"Device Label", "lb", false},
    {"Process Identifier", "pid", false},
    {"Extents of Memory Acquired", "ext", false},
};

const RowDef kAffRows[] = {
    {"Case Number", "c", true},
    {"Evidence Number", "n", true},
    {"Examiner Name", "e", true},
    {"Unique Description", "a", true},
    {"Notes", "t", true},
    {"Acquisition Date", "m", false},
    {"Software Name", "*software", false},
    {"Fragments Count", "fragmentsCnt", false},
    {"Software Version", "av", false},
    {"Operating System Used", "ov", false},
    {"Media Type", "md", false},
    {"Size", "mdsize", false},
    {"Sectors", "nsect", false},
    {"Bytes Per Sector", "bpsect", false},
};

const RowDef kRawRows[] = {
    {"Image Name", "name", false},
    {"Path", "path", false},
    {"Fragments Count", "fragmentsCnt", false},
    {"Type", "type", false},
    {"Bytes Per Sector", "bpsect", false},
    {"Size", "mdsize", false},
    {"Sectors", "nsect", false},
    {"Start Sector", "stsect", false},
    {"End Sector", "endsect", false},
    {"File System", "filesystem", false},
};

template <size_t N> QList<ImageDetailRow> ImageDetailRowsWalk(const RowDef (&rows)[N], const QMultiMap<QString, QString>& map)
{
    QList<ImageDetailRow> out;
    for (const RowDef& def : rows) {
        const QString key = QLatin1String(def.key);
        QString value;
        if (key == QLatin1String("*software")) {
            if (!map.value(QStringLiteral("av")).isEmpty() && !map.value(QStringLiteral("ADI")).isEmpty())
                value = ImageDetailRowsTr("AccessData FTK Imager");
        } else if (key == QLatin1String("*media")) {
            value = map.value(QStringLiteral("dt"));
            if (value.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0)
                value = ImageDetailRowsTr("Physical Disk");
            else if (value.compare(QLatin1String("r"), Qt::CaseInsensitive) == 0)
                value = ImageDetailRowsTr("Removable Disk");
        } else {
            value = map.value(key);
        }
        if (value.isEmpty())
            continue;
        out.append(ImageDetailRow{def.evidence, ImageDetailRowsTr(def.label), value});
    }
    return out;
}

} // namespace

QList<ImageDetailRow> DetailRowsOf(DetailFormat format, const QMultiMap<QString, QString>& map)
{
    switch (format) {
    case DetailFormat::E01: return ImageDetailRowsWalk(kE01Rows, map);
    case DetailFormat::Ex01: return ImageDetailRowsWalk(kEx01Rows, map);
    case DetailFormat::Aff: return ImageDetailRowsWalk(kAffRows, map);
    case DetailFormat::Raw: return ImageDetailRowsWalk(kRawRows, map);
    }
    return {};
}

QString MaskedSecret()
{
    return QStringLiteral("********");
}

QList<ImageDetailRow> CloudDetailRows(const QMultiMap<QString, QString>& map)
{
    QList<ImageDetailRow> out;
    auto add = [&out](const char* label, const QString& value) {
        if (!value.isEmpty())
            out.append(ImageDetailRow{false, ImageDetailRowsTr(label), value});
    };
    add("Acquisition Format", QStringLiteral("Cloud Image (.AFF4-L)"));
    add("Acquired Using", map.value(QStringLiteral("av")));
    add("UUID", map.value(QStringLiteral("UUID")));
    add("Image Id", map.value(QStringLiteral("ImageId")));
    add("Version Code", map.value(QStringLiteral("VersionCode")));
    const QString platform = map.value(QStringLiteral("Platform"));
    if (!platform.isEmpty())
        add("Data Source", platform + QLatin1Char(' ') + map.value(QStringLiteral("DataSource")));
    add("Acquisition Date", map.value(QStringLiteral("StartTime")));
    add("User Name", map.value(QStringLiteral("Username")));
    if (!map.value(QStringLiteral("TokenOrPassword")).isEmpty())
        add("Token Or Password", MaskedSecret());
    return out;
}

} // namespace forensic
