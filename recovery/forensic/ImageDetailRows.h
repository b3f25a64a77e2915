#pragma once
// The rows of a forensic image's detail table (the Load Case page): what the
// image's parser read from it, label and value, in the format's order. Case
// fields go to the evidence list (E), the rest to the image description (I).
#include <QList>
#include <QMultiMap>
#include <QString>

namespace forensic {

struct ImageDetailRow {
    bool evidence = false; // E: a case field; otherwise I
    QString label;         // translated in the context ForensicLoadImageWdgt
    QString value;
};

enum class DetailFormat {
    E01,
    Ex01,
    Aff,
    Raw
}; // Raw: DD, IMG and BIN images

// The rows of one format from a parser's detail map; rows whose value is
// empty are left out.
QList<ImageDetailRow> DetailRowsOf(DetailFormat format, const QMultiMap<QString, QString>& map);

// The rows of a cloud (AFF4-L) image from the cloud parser's detail map:
// "Acquisition Format" always, then the filled rows. The token or password
// is shown masked, never in clear. A cloud image has no case fields.
QList<ImageDetailRow> CloudDetailRows(const QMultiMap<QString, QString>& map);
// The masked form of a credential.
QString MaskedSecret();

} // namespace forensic
