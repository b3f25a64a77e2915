#include "recovery/forensic/HtmlFileList.h"

#include "platform/BlockIo.h"
#include "recovery/app/SizeOfDrive.h"
#include "recovery/forensic/HashCatalogue.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTime>
#include <functional>

namespace forensic {

namespace {

QString HtmlFileListTr(const char* text) { return QCoreApplication::translate("ForensicHashResultWdgt", text); }

bool InFilteredSet(QChar c)
{
    static const QString set = QStringLiteral("`~!@#$%^&*()_+=|:;<>,?/{}'\"[]\\") + QChar(0x00F3) + QChar(0x00B4)
                             + QChar(0x00AA);
    return set.contains(c);
}

bool InExportSet(QChar c)
{
    static const QString set = QStringLiteral("~!#$%^&*()_+=|:;<>,?/{}[]\\@`'\"") + QChar(0xFFFD);
    return set.contains(c);
}

QString Field(const QString& s) { return s.isEmpty() ? QStringLiteral("--") : s; }

} // namespace

QString FilterFileNameChars(const QString& name)
{
    QString s = name.simplified();
    for (QChar& c : s)
        if (InFilteredSet(c)) c = QLatin1Char(' ');
    return s;
}

QString CleanExportName(const QString& name)
{
    QString s = name.simplified();
    if (s.endsWith(QLatin1Char(':'))) return s;
    for (QChar& c : s)
        if (InExportSet(c)) c = QLatin1Char(' ');
    return s;
}

QString JsStringText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == '"' || u == '\'' || u == '\\' || u == '<' || u == '>' || u == '&' || u == 0x2028
            || u == 0x2029 || u == 0x7F)
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QByteArray HtmlDataSection(const QVector<HtmlFolderEntry>& folders, bool hashList)
{
    QString out;
    for (const HtmlFolderEntry& f : folders) {
        out += QStringLiteral("dirs[i++]=[\n");
        QString path = f.pathText;
        path.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        QStringList head{path, QStringLiteral("0")};
        if (f.ownRecord) {
            head << f.kind << Field(f.created) << Field(f.modified);
            if (hashList) head << QStringLiteral("--") << QStringLiteral("--");
        }
        // The doubled backslashes are the separators of the path text: the
        // rest of the text is escaped around them.
        QStringList escaped;
        for (const QString& part : head) escaped << JsStringText(part);
        escaped[0] = JsStringText(f.pathText).replace(QStringLiteral("\\u005c"), QStringLiteral("\\\\"));
        out += QLatin1Char('"') + escaped.join(QLatin1Char('*')) + QStringLiteral("\",\n");
        int64_t total = 0;
        for (int k = 0; k < f.files.size(); ++k) {
            const HtmlFileEntry& e = f.files[k];
            QStringList fields{e.name, QString::number(e.size), e.kind, Field(e.created), Field(e.modified)};
            if (hashList) {
                if (e.hashes.isEmpty())
                    fields << QStringLiteral("--") << QStringLiteral("--");
                for (const QString& h : e.hashes) fields << Field(h);
            }
            QStringList esc;
            for (const QString& x : fields) esc << JsStringText(x);
            total += e.size;
            out += QLatin1Char('"') + esc.join(QLatin1Char('*')) + QStringLiteral("\",");
            if (k == f.files.size() - 1) out += QString::number(total) + QLatin1Char(',');
            out += QLatin1Char('\n');
        }
        if (f.files.isEmpty()) out += QStringLiteral("0,\n");
        QStringList children;
        for (int c : f.children) children << QString::number(c);
        out += QLatin1Char('"') + children.join(QLatin1Char('*')) + QStringLiteral("\",\n");
        out += QStringLiteral("];\n\n");
    }
    return out.toUtf8();
}

QString HtmlEndPart(const QString& endTemplate, const HtmlListTexts& texts)
{
    QString s = endTemplate;
    auto put = [&s](const char* placeholder, const QString& value) {
        s.replace(QLatin1String(placeholder), value.toHtmlEscaped());
    };
    put("######File Name######", HtmlFileListTr("File Name"));
    put("######Folder######", HtmlFileListTr("Folder"));
    put("######Size######", HtmlFileListTr("Size"));
    put("######Type######", HtmlFileListTr("Type"));
    put("######Creation Date######", HtmlFileListTr("Date Created"));
    put("######Modification Date######", HtmlFileListTr("Date Modified"));
    if (texts.hashList) {
        if (texts.algorithms.size() > 0)
            if (const HashAlgorithmRow* r = HashRowOfId(texts.algorithms[0])) put("######Hash1######", QLatin1String(r->display));
        if (texts.algorithms.size() > 1)
            if (const HashAlgorithmRow* r = HashRowOfId(texts.algorithms[1])) put("######Hash2######", QLatin1String(r->display));
    }
    put("######Search:######", HtmlFileListTr("Search:"));
    put("####_FILE_FOLDER_PATH####", texts.hashList ? HtmlFileListTr("File List with Hash Values") : HtmlFileListTr("Data Recovery File List"));
    put("Generated M/DA/YYYY H:MM AM by", HtmlFileListTr("Generated on: ") + QDate::currentDate().toString(Qt::TextDate)
                                              + QLatin1Char(' ') + QTime::currentTime().toString(Qt::TextDate) + HtmlFileListTr(" by"));
    put("#####Total_NUMBERS_OF_FILE_AND_FOLDER_IN_DRIVE#####", texts.summary);
    if (!texts.hashList) {
        // Only a plain host and path may follow the secure scheme.
        const QString link = texts.supportLink.contains(QLatin1Char(':')) ? QString() : texts.supportLink;
        put("###HTTPSUPPORT###", link.isEmpty() ? QString() : QStringLiteral("https://") + link);
        put("###SUPPORTLINK###", link);
    } else {
        put("###SUPPORTLINK###", QString());
    }
    return s;
}

bool WriteHtmlFileList(const QString& outPath, const QString& startTemplatePath, const QString& endTemplatePath,
                       const QVector<HtmlFolderEntry>& folders, const HtmlListTexts& texts, QString* error,
                       const WriteHtmlOptions& options)
{
    QString local;
    QString& why = error ? *error : local;
    QByteArray start, end;
    {
        // Without its templates the file would hold script statements and no
        // page: no list is made then.
        QFile f(startTemplatePath);
        QFile e(endTemplatePath);
        for (QFile* t : {&f, &e}) {
            if (!t->open(QIODevice::ReadOnly)) {
                why = QCoreApplication::translate("ForensicHashResultWdgt", "The list's template %1 cannot be read.")
                          .arg(t->fileName());
                return false;
            }
        }
        start = f.readAll();
        end = e.readAll();
    }
    const int nul = end.indexOf('\0');
    if (nul >= 0) end.truncate(nul);
    const QByteArray body = start + HtmlDataSection(folders, texts.hashList)
                          + HtmlEndPart(QString::fromUtf8(end), texts).toUtf8();
    platform::WritableFile out;
    if (!(options.replaceExisting ? out.Create(outPath, true) : out.CreateNew(outPath))) {
        why = out.ErrorString();
        return false;
    }
    if (!out.Append(body.constData(), size_t(body.size())) || !out.SyncAndClose()) {
        why = out.ErrorString();
        out.Close();
        QFile::remove(outPath);
        return false;
    }
    return true;
}

QVector<HtmlFolderEntry> HashResultFolders(const QVector<HashedFile>& files,
                                            int* fileCount, int64_t* totalBytes)
{
    // The folder tree: nodes by their key ("/" + parts), children in the
    // order first met.
    struct Node {
        QString name;
        QString key;
        QVector<int> children;
        QVector<int> files;
    };
    QVector<Node> nodes(1); // 0: the invisible root
    QMap<QString, int> byKey;
    for (int i = 0; i < files.size(); ++i) {
        const QString& p = files[i].path;
        const int slash = p.lastIndexOf(QLatin1Char('/'));
        const QStringList parts = (slash >= 0 ? p.left(slash) : QString()).split(QLatin1Char('/'));
        int at = 0;
        QString key;
        for (const QString& part : parts) {
            key += QLatin1Char('/') + part;
            int next = -1;
            for (int c : nodes[at].children)
                if (nodes[c].name == part) {
                    next = c;
                    break;
                }
            if (next < 0) {
                next = nodes.size();
                nodes.append(Node{part, key, {}, {}});
                nodes[at].children.append(next);
            }
            at = next;
        }
        nodes[at].files.append(i);
    }
    // Pre-order walk: walk indexes and path texts.
    QVector<int> order;
    QVector<QString> pathText(nodes.size());
    QVector<int> index(nodes.size(), -1);
    std::function<void(int, const QString&, bool)> walk = [&](int n, const QString& parentPath, bool top) {
        pathText[n] = top ? nodes[n].name : parentPath + QLatin1Char('\\') + CleanExportName(nodes[n].name);
        index[n] = order.size();
        order.append(n);
        for (int c : nodes[n].children) walk(c, pathText[n], false);
    };
    for (int c : nodes[0].children) walk(c, QString(), true);

    QVector<HtmlFolderEntry> out;
    int count = 0;
    int64_t bytes = 0;
    for (int n : order) {
        HtmlFolderEntry f;
        f.pathText = pathText[n];
        f.kind = HtmlFileListTr("Folder");
        f.created = f.modified = QStringLiteral("--");
        for (int c : nodes[n].children) f.children.append(index[c]);
        for (int i : nodes[n].files) {
            const HashedFile& h = files[i];
            HtmlFileEntry e;
            e.name = CleanExportName(QFileInfo(h.path).fileName());
            const QFileInfo info(h.path);
            e.size = info.isFile() ? info.size() : 0;
            e.kind = HtmlFileListTr("File");
            e.created = e.modified = QStringLiteral("--");
            e.hashes = h.digests;
            bytes += e.size;
            ++count;
            f.files.append(e);
        }
        out.append(f);
    }
    if (fileCount) *fileCount = count;
    if (totalBytes) *totalBytes = bytes;
    return out;
}

} // namespace forensic
