#include "video_repair/app/WindowParts.h"

#include "video_repair/app/VideoDialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTreeWidget>

#include <climits>

namespace corvidane {

namespace {

// The engine words its reasons in English, phrases joined by "; " (a phrase
// may hold figures, names or another phrase where a template of this table
// has %1, %2). The phrases of the table are those a row shows most; one not
// in it stays as the engine wrote it.
const char* const kReasonPhrases[] = {
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the file does not exist"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the path is a folder, not a video"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the path is not a regular file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the file is empty"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the file is too large for the memory available"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the file cannot be read: %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the file cannot be read at byte %1: %2"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the file is not a video: %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "nothing in it belongs to a video"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "nothing in it belongs to an AVI file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no box of an MP4 or QuickTime file was found"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its movie box lists no video or sound track"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the movie box is missing"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "needs a reference video"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no movie box and no media data were found"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video cannot be used: %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the repair of this container is not available in this version"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the work folder cannot be written"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "stopped"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the log cannot be written"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the repaired file could not be written"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no video data was found"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no video frames were found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no video packets were found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no sequence header survived"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no video stream header survived"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the track list did not survive"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the ASF header did not survive"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the decoder set-up of the streams was lost"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the damaged file cannot be read"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "none of the recording's samples survives: they lie in wiped bytes (zeros)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the repaired file would pass 4 GiB, more than one AVI can hold"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the reference video has no movie box"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the reference video has no video track"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video gives no frame rate"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no data packets were found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no clusters of media data were found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no transport packets of audio or video were found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no whole unit of audio or video was found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no video tags were found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the repaired copy is missing or empty"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the repair of this video did not start"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no reason was given"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no %1 video like the reference video's was found in the damaged file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "no video of the reference video's codec (%1) was found in the damaged file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its pictures do not fit the sample's settings (other camera or settings)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its movie box cannot be read"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its sample tables cannot be read"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the reference video carries no decoder set-up"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the reference video's codec (%1) cannot guide this rebuild"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video holds no decoder set-up for this video"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video has no video sample description"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the rebuilt movie holds no samples"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the movie cannot be written"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no video samples were found"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no complete picture follows the sequence header"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "none of the recording's video decodes"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "none of the recording's video decodes, even with the sample video"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "none of the recording's sound decodes"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "none of the recording's sound decodes, even with the sample video"),
};

QString TranslatedPhrase(const QString& phrase, int depth)
{
    const QByteArray exact = phrase.toUtf8();
    for (const char* p : kReasonPhrases)
        if (exact == p)
            return QCoreApplication::translate("corvidane::Reasons", p);
    if (depth > 2)
        return phrase;
    static const QRegularExpression kPlaceholder(QStringLiteral("%[1-9]"));
    for (const char* p : kReasonPhrases) {
        const QString pattern = QString::fromUtf8(p);
        if (!pattern.contains(kPlaceholder))
            continue;
        // Each placeholder takes what stands at its place in the phrase.
        QStringList pieces;
        for (const QString& piece : pattern.split(kPlaceholder))
            pieces << QRegularExpression::escape(piece);
        const QRegularExpressionMatch m =
            QRegularExpression(QLatin1Char('^') + pieces.join(QStringLiteral("(.+)")) + QLatin1Char('$')).match(phrase);
        if (!m.hasMatch())
            continue;
        // The translation's placeholders in one pass: a figure or name that
        // holds a "%2" of its own stays as it is.
        const QString translation = QCoreApplication::translate("corvidane::Reasons", p);
        QString text;
        int last = 0;
        for (auto it = kPlaceholder.globalMatch(translation); it.hasNext();) {
            const QRegularExpressionMatch at = it.next();
            text += translation.mid(last, at.capturedStart() - last);
            const int n = at.captured(0).mid(1).toInt();
            text += n <= m.lastCapturedIndex() ? TranslatedPhrase(m.captured(n), depth + 1) : at.captured(0);
            last = at.capturedEnd();
        }
        return text + translation.mid(last);
    }
    return phrase;
}

} // namespace

QString TranslatedReason(const QString& reason)
{
    QStringList phrases = reason.split(QStringLiteral("; "));
    for (QString& phrase : phrases)
        phrase = TranslatedPhrase(phrase, 0);
    return phrases.join(QStringLiteral("; "));
}

bool NonEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.size() > 0;
}

QString EngineCopyName(const QString& fileName)
{
    if (QFileInfo(fileName).suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0) {
        const QString base = fileName.section(QLatin1Char('.'), 0, 0, QString::SectionSkipEmpty);
        return (base.isEmpty() ? QStringLiteral("video") : base) + QStringLiteral(".mov");
    }
    return fileName;
}

void FitFont(QWidget* w, const QString& text, int margin)
{
    QFont f = w->font();
    while (f.pointSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > w->width() - margin)
        f.setPointSize(f.pointSize() - 1);
    w->setFont(f);
}

void SetHeaderFont(QHeaderView* header, const QFont& font)
{
    header->setFont(font);
    header->viewport()->setFont(font);
}

QString FittedText(const QLabel* label, const QString& message, QString reason)
{
    const QFontMetrics metrics(label->font());
    const int margin = 2 * label->margin();
    const QRect room(0, 0, label->width() - margin, INT_MAX);
    const int height = label->height() - margin;
    QString text = message.arg(reason);
    while (reason.size() > 1 && metrics.boundingRect(room, Qt::TextWordWrap, text).height() > height) {
        reason.chop(2);
        text = message.arg(reason.trimmed() + QChar(0x2026));
    }
    return text;
}

void FitColumnsInList(QTreeWidget* list, int yielding, int lastWidth)
{
    QHeaderView* header = list->header();
    int total = 0;
    int last = -1;
    for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i)) {
            total += header->sectionSize(i);
            last = i;
        }
    if (last >= 0)
        total += qMax(0, lastWidth - header->sectionSize(last));
    const int excess = total - (list->contentsRect().width() - list->verticalScrollBar()->sizeHint().width());
    if (excess > 0)
        header->resizeSection(yielding,
                              qMax(header->sectionSizeHint(yielding), header->sectionSize(yielding) - excess));
}

QString ListSheet(float s)
{
    const int header = s >= 1.75f ? 40 : 20;
    QString sheet =
        QStringLiteral("QHeaderView::section{background-color:rgb(185,185,185);color:black;border:none;margin:1px;"
                       "height:%1px;}"
                       "QHeaderView::down-arrow{image:url(:/images/96-DPI/img_down_arrow.png);}"
                       "QHeaderView::up-arrow{image:url(:/images/96-DPI/img_up_arrow.png);}"
                       "QTreeView::indicator:checked{image:url(:/images/96-DPI/img_SelectCheckBox.png);}"
                       "QTreeView::indicator:unchecked{image:url(:/images/96-DPI/img_UnSelectCheckBox.png);}"
                       "QTreeView::indicator:indeterminate{image:url(:/images/96-DPI/img_PartiallyCheckBox.png);}"
                       "QTreeView::item:selected,QTreeView::item:pressed{background:#3399ff;color:white;}");
    return PictureSheet(sheet.arg(header).toLatin1().constData());
}

} // namespace corvidane
