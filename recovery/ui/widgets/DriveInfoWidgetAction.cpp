#include "recovery/ui/widgets/DriveInfoWidgetAction.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace {

// Scroll-bar handle colours of the text box by theme; Vibrant also keeps
// the vertical track transparent.
struct TextBoxColours {
    int theme;
    const char* handle;
    const char* active; // hovered or pressed
    bool clearVerticalTrack;
    const char* box;
};
constexpr TextBoxColours kTextBoxColours[] = {
    {1, "#8E8E8E", "#AEAEAE", false, "QTextEdit{ border:1px solid #829DB0;border-radius: 1px;color:#000000}"},
    {2, "#76777A", "#8F9197", false, "QTextEdit{ border:0px solid #829DB0;border-radius: 4px;color:#000000}"},
    {3, "#BEBEBE", "#E8E8E8", true, "QTextEdit{ border:0px solid #829DB0;border-radius: 4px;color:#000000}"},
};

// The frame behind the text box: borderless and white.
constexpr char kContainerSheet[] =
    "border: 0px;background: qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 #FFFFFF, stop:1 #FFFFFF);";

// One scroll bar: 12 across without margins or arrow buttons; a rounded
// handle 8 thick at rest and 4 thick while hovered or pressed.
QString ScrollBarRules(bool vertical, const TextBoxColours& c)
{
    const QString o = vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal");
    const QString across = vertical ? QStringLiteral("width") : QStringLiteral("height");
    const QString along = vertical ? QStringLiteral("min-height") : QStringLiteral("min-width");
    const QString lineLength = vertical ? QStringLiteral("height") : QStringLiteral("width");
    QString s = QStringLiteral("QScrollBar:") + o + QStringLiteral("{border: 0px;") + across
                + QStringLiteral(": 12px;margin: 0px;");
    if (vertical && c.clearVerticalTrack)
        s += QStringLiteral("background: transparent;");
    s += QStringLiteral("}");
    s += QStringLiteral("QScrollBar::handle:") + o + QStringLiteral("{background-color: ")
         + QLatin1String(c.handle) + QStringLiteral(";border-radius: 4px;margin: 2px;") + across
         + QStringLiteral(": 8px;") + along + QStringLiteral(": 16px;}");
    s += QStringLiteral("QScrollBar::handle:") + o + QStringLiteral(":hover,QScrollBar::handle:") + o
         + QStringLiteral(":pressed{background-color: ") + QLatin1String(c.active) + QStringLiteral(";") + across
         + QStringLiteral(": 4px;}");
    s += QStringLiteral("QScrollBar::add-line:") + o + QStringLiteral(",QScrollBar::sub-line:") + o
         + QStringLiteral("{border: 0px;background: none;") + lineLength + QStringLiteral(": 0px;}");
    s += QStringLiteral("QScrollBar::add-page:") + o + QStringLiteral(",QScrollBar::sub-page:") + o
         + QStringLiteral("{background: none;}");
    return s;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("DriveInfoWidgetAction", text);
}

QFont Roboto9(QFont::Weight weight)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(9);
    font.setWeight(weight);
    return font;
}

// Trimmed, and every run of two spaces taken out.
QString Tidy(const QString& value)
{
    return value.trimmed().remove(QStringLiteral("  "));
}

const DriveNode* FindDisk(const DriveNode* head, unsigned int number)
{
    for (const DriveNode* n = head; n; n = n->next)
        if (IsPhysicalDiskKind(KindOf(n)) && n->nodeNumber == number)
            return n->record ? n : nullptr;
    return nullptr;
}

// Where the rows as laid out are taller than the box (fonts here often take
// more room per line than the box was sized for), they are set closer so
// that all of them show without a scroll bar; never further apart, and never
// below three quarters of their height.
void FitRows(QTextEdit* box)
{
    box->ensurePolished();
    QTextDocument* document = box->document();
    const qreal margins = 2 * document->documentMargin();
    const qreal room = box->contentsRect().height() - margins;
    const qreal rows = document->size().height() - margins;
    if (room <= 0 || rows <= room)
        return;
    QTextBlockFormat closer;
    closer.setLineHeight(std::max(75, int(100 * room / rows)), QTextBlockFormat::ProportionalHeight);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(closer);
}

} // namespace

DriveInfoWidgetAction::DriveInfoWidgetAction(uint32_t compact, QObject* parent)
    : QWidgetAction(parent), bCompact(compact)
{
}

QWidget* DriveInfoWidgetAction::createWidget(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setStyleSheet(QLatin1String(kContainerSheet));
    frame->setAttribute(Qt::WA_TranslucentBackground);
    pContainer = frame;

    auto* box = new QTextEdit;
    pTextBox = box;
    box->setFixedSize(int(294.0f * gApp.fScaleFactor), int((bCompact ? 90.0f : 120.0f) * gApp.fScaleFactor));
    box->setStyleSheet(DriveInfoTextBoxSheet(gApp.nThemeCode));
    box->setReadOnly(true);
    box->setAccessibleName(Tr("Drive details"));
    // The menu's item is named as its text box: assistive technology reads
    // the open menu's items.
    setText(box->accessibleName());

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(box, 0, 0);
    frame->setLayout(grid);
    return frame;
}

QString DriveInfoTextBoxSheet(int theme)
{
    for (const TextBoxColours& c : kTextBoxColours)
        if (c.theme == theme)
            return ScrollBarRules(true, c) + ScrollBarRules(false, c) + QLatin1String(c.box);
    return QString();
}

QStringList DriveInfoLabels()
{
    return {Tr("Model Number : "), Tr("Serial Number : "), Tr("Total Sectors : "), Tr("Capacity : "),
            Tr("Partition : "),    Tr("Temperature : "),   Tr("Health : ")};
}

QString PadDriveInfoLabel(const QString& label, int widest)
{
    const QFontMetrics metrics(Roboto9(QFont::Bold));
    QString padded = label;
    if (padded.size() >= widest)
        return padded;
    padded += QLatin1Char(' ');
    // A font whose space has no width would never reach the mark.
    int width = metrics.horizontalAdvance(padded);
    while (width < widest) {
        padded += QLatin1Char(' ');
        const int next = metrics.horizontalAdvance(padded);
        if (next <= width)
            break;
        width = next;
    }
    return padded;
}

QStringList DriveInfoValues(const DriveNode* disk, const DriveNode* head)
{
    const DiskRecord* d = DiskOf(disk);
    const DiskIdentity* identity = d->identity;

    QString model = identity ? QString::fromLatin1(Text8(identity->model, sizeof identity->model)) : QString();
    if (model.isEmpty())
        model = Tr("Untitled Disk");
    QString serial =
        identity ? QString::fromLatin1(Text8(identity->serialNumber, sizeof identity->serialNumber)) : QString();
    if (serial.isEmpty())
        serial = Tr("000000000000");

    // The volumes of the machine's disks that lie on this one, by the name
    // the drive list keeps for them (mount point or device; a letter's
    // backslash is dropped).
    QString partitions;
    for (const DriveNode* n = head; n; n = n->next) {
        if (!IsDiskVolumeKind(KindOf(n)) || !n->record)
            continue;
        const VolumeRecord* v = VolumeOf(n);
        if (v->driveNumber != d->driveNumber)
            continue;
        partitions += Text16(v->name, sizeof v->name).remove(QLatin1Char('\\')) + QLatin1Char(' ');
    }

    // SMART values are shown only when the disk's SMART data was read.
    const bool smart = identity && identity->smartAvailable == 1;
    const QString temperature = smart ? QString::number(identity->temperature) + QChar(0x00B0) + QLatin1Char('C')
                                      : Tr("SMART Not Supported");
    QString health = Tr("SMART Not Supported");
    if (identity && identity->smartState == 2)
        health = Tr("Good");
    else if (identity && identity->smartState == 3)
        health = Tr("Bad");

    QStringList values = {model,
                          serial,
                          QString::number(d->sectorCount),
                          Text16(d->sizeText, sizeof d->sizeText),
                          partitions,
                          temperature,
                          health};
    for (QString& value : values)
        value = Tidy(value);
    return values;
}

bool ShowDriveDetails(const QList<DriveInfoWidgetAction*>& actions, unsigned int driveNumber,
                      const DriveNode* head)
{
    DriveInfoWidgetAction* chosen = nullptr;
    for (DriveInfoWidgetAction* action : actions) {
        if (!action)
            continue;
        if (action->pTextBox) {
            action->pTextBox->clear();
            action->pTextBox->hide();
        }
        if (action->pContainer)
            action->pContainer->hide();
        if (!chosen && action->GetDriveNumber() == driveNumber)
            chosen = action;
    }
    if (!chosen || !chosen->pTextBox)
        return false;
    const DriveNode* disk = FindDisk(head, driveNumber);
    if (!disk)
        return false;

    QTextEdit* box = chosen->pTextBox;
    QTextCursor cursor = box->textCursor();
    cursor.movePosition(QTextCursor::Start);
    QTextCharFormat valueFormat;
    valueFormat.setFont(Roboto9(QFont::Normal));
    QTextCharFormat labelFormat;
    labelFormat.setFont(Roboto9(QFont::Bold));
    box->clear();
    box->setAlignment(Qt::AlignLeft);
    cursor = box->textCursor();

    const QStringList labels = DriveInfoLabels();
    const QFontMetrics metrics(labelFormat.font());
    int widest = 0;
    for (const QString& label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));

    const QStringList values = DriveInfoValues(disk, head);
    for (int row = 0; row < labels.size(); ++row) {
        cursor.insertText(PadDriveInfoLabel(labels[row], widest), labelFormat);
        cursor.insertText(values.value(row), valueFormat);
        if (row + 1 < labels.size())
            cursor.insertBlock();
    }
    FitRows(box);
    if (chosen->pContainer)
        chosen->pContainer->show();
    box->show();
    return true;
}

#include "moc_DriveInfoWidgetAction.cpp"
