#include "photo_repair/app/MessageDialogs.h"

#include "repair_common/widgets/RepairWidgets.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace fennolite {

namespace {

constexpr DialogGeometry kClose = {494,
                                   176,
                                   {{{"frame", 1, 0, 493, 175},
                                     {"NoBtn", 389, 140, 88, 25},
                                     {"YesBtn", 289, 140, 88, 25},
                                     {"label_2", 120, 60, 261, 41},
                                     {"label_3", 10, 2, 24, 24},
                                     {"label_4", 1, 125, 491, 48},
                                     {"label_5", 20, 45, 66, 66},
                                     {"label_8", 1, 2, 491, 25}}}};

constexpr DialogGeometry kMessageEN = {498,
                                       174,
                                       {{{"frame", 1, 0, 497, 173},
                                         {"lower_barlabel", 2, 135, 494, 37},
                                         {"OkBtn", 395, 140, 90, 26},
                                         {"label", 130, 80, 261, 31},
                                         {"label_2", 20, 50, 66, 66},
                                         {"label_3", 10, 2, 24, 24},
                                         {"label_8", 2, 2, 493, 25},
                                         {"repairedLabl", 150, 38, 349, 89}}}};

const char* const kCodes[10] = {"DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};
// Per language: window w, h; OkBtn; frame; label_8; lower_barlabel; repairedLabl.
struct MessageLanguage {
    int w, h;
    int ok[4], frame[4], title[4], bar[4], text[4];
};
constexpr MessageLanguage kMessageLanguages[10] = {
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 38, 349, 89}},
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 38, 349, 89}},
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 38, 349, 91}},
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 30, 349, 110}},
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 38, 349, 89}},
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 38, 349, 89}},
    {498, 174, {395, 140, 90, 26}, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {110, 38, 349, 89}},
    {520, 184, {395, 145, 100, 26}, {1, 0, 518, 183}, {2, 2, 504, 25}, {2, 135, 514, 43}, {110, 25, 410, 120}},
    {510, 184, {395, 140, 100, 26}, {1, 0, 508, 183}, {2, 2, 504, 25}, {2, 135, 504, 43}, {110, 25, 410, 120}},
    {510, 184, {395, 140, 100, 26}, {1, 0, 508, 183}, {2, 2, 504, 25}, {2, 135, 504, 43}, {110, 25, 410, 120}},
};

QFont UiFont(int points, int weight = QFont::Normal)
{
    QFont f(QStringLiteral("Roboto"), points);
    f.setWeight(weight);
    return f;
}

QLabel* MakeLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

const QString kTitleSheet = QStringLiteral("background:#16583a;color:white;");
const QString kBarSheet = QStringLiteral("background:#f3f6f4;border-top:1px solid #d8d8d8;");
const QString kGreen =
    QStringLiteral("QPushButton{background:#0a7d28;color:white;border:1px solid #08651f;border-radius:3px;}"
                   "QPushButton:hover{background:#0c9130;}");
const QString kQuiet =
    QStringLiteral("QPushButton{background:#f4f4f4;color:black;border:1px solid #a0a0a0;border-radius:3px;}"
                   "QPushButton:hover{background:#e8e8e8;}");

} // namespace

const DialogGeometry& CloseDialogGeometry()
{
    return kClose;
}

DialogGeometry MessageDialogGeometry(const QString& code)
{
    DialogGeometry t = kMessageEN;
    for (int i = 0; i < 10; ++i) {
        if (code != QLatin1String(kCodes[i]))
            continue;
        const MessageLanguage& m = kMessageLanguages[i];
        t.width = m.w;
        t.height = m.h;
        for (GeoRow& r : t.rows) {
            const int* v = nullptr;
            if (qstrcmp(r.widget, "OkBtn") == 0)
                v = m.ok;
            else if (qstrcmp(r.widget, "frame") == 0)
                v = m.frame;
            else if (qstrcmp(r.widget, "label_8") == 0)
                v = m.title;
            else if (qstrcmp(r.widget, "lower_barlabel") == 0)
                v = m.bar;
            else if (qstrcmp(r.widget, "repairedLabl") == 0)
                v = m.text;
            if (v)
                r = {r.widget, v[0], v[1], v[2], v[3]};
        }
    }
    return t;
}

FramelessMessageBase::FramelessMessageBase(float scale, QWidget* parent) : QDialog(parent), m_scale(scale)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setStyleSheet(QStringLiteral("QDialog{background:white;border:1px solid #969696;}"));
}

void FramelessMessageBase::ApplyGeometry(const DialogGeometry& table)
{
    const int width = Scale(table.width, m_scale);
    setFixedSize(width, Scale(table.height, m_scale));
    for (const GeoRow& row : table.rows) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(row.widget));
        if (!w)
            continue;
        QRect r = ScaleRect(row, m_scale);
        // Some rows reach a pixel or two past their window: kept inside it.
        r.setWidth(std::min(r.width(), width - r.x()));
        w->setGeometry(r);
        w->setFixedSize(r.size());
    }
}

void FramelessMessageBase::mousePressEvent(QMouseEvent* event)
{
    if (!repair::StartTitleStripDrag(this, event, m_stripWidth))
        QDialog::mousePressEvent(event);
}

CloseApplicationDlg::CloseApplicationDlg(float scale, QWidget* parent) : FramelessMessageBase(scale, parent)
{
    setObjectName(QStringLiteral("CloseDlg"));
    setWindowTitle(tr("Exit"));
    MakeLabel(this, "frame");
    auto* title = MakeLabel(this, "label_8");
    title->setText(tr("Exit"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(UiFont(10, QFont::DemiBold));
    title->setStyleSheet(kTitleSheet);
    MakeLabel(this, "label_4")->setStyleSheet(kBarSheet);
    auto* mark = MakeLabel(this, "label_5");
    mark->setText(QStringLiteral("?"));
    mark->setAlignment(Qt::AlignCenter);
    mark->setFont(UiFont(28, QFont::Bold));
    mark->setStyleSheet(QStringLiteral("color:white;background:#2f8f4e;border-radius:%1px;").arg(Scale(33, scale)));
    label_2 = MakeLabel(this, "label_2");
    label_2->setText(tr("Are you sure you want to exit?"));
    label_2->setWordWrap(true);
    label_2->setFont(UiFont(10));
    YesBtn = new QPushButton(tr("Yes"), this);
    YesBtn->setObjectName(QStringLiteral("YesBtn"));
    YesBtn->setStyleSheet(kGreen);
    NoBtn = new QPushButton(tr("No"), this);
    NoBtn->setObjectName(QStringLiteral("NoBtn"));
    NoBtn->setStyleSheet(kQuiet);
    for (QPushButton* b : {YesBtn, NoBtn}) {
        b->setFont(UiFont(10, QFont::DemiBold));
        b->setAccessibleName(b->text());
    }
    ApplyGeometry(CloseDialogGeometry());
    connect(YesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(NoBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool CloseApplicationDlg::Ask()
{
    return exec() == QDialog::Accepted;
}

repairFinishDialog::repairFinishDialog(float scale, const QString& languageCode, QWidget* parent)
    : FramelessMessageBase(scale, parent)
{
    setObjectName(QStringLiteral("repairFinishDialog"));
    m_stripWidth = 498;
    MakeLabel(this, "frame");
    label_8 = MakeLabel(this, "label_8");
    label_8->setText(tr("Repair Complete"));
    label_8->setAlignment(Qt::AlignCenter);
    label_8->setFont(UiFont(10, QFont::DemiBold));
    label_8->setStyleSheet(kTitleSheet);
    MakeLabel(this, "lower_barlabel")->setStyleSheet(kBarSheet);
    auto* mark = MakeLabel(this, "label_2");
    mark->setText(QStringLiteral("i"));
    mark->setAlignment(Qt::AlignCenter);
    mark->setFont(UiFont(28, QFont::Bold));
    mark->setStyleSheet(QStringLiteral("color:white;background:#2f8f4e;border-radius:%1px;").arg(Scale(33, scale)));
    repairedLabl = MakeLabel(this, "repairedLabl");
    repairedLabl->setWordWrap(true);
    repairedLabl->setTextFormat(Qt::PlainText);
    repairedLabl->setFont(UiFont(10));
    OkBtn = new QPushButton(tr("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setStyleSheet(kGreen);
    OkBtn->setFont(UiFont(10, QFont::DemiBold));
    OkBtn->setAccessibleName(OkBtn->text());
    ApplyGeometry(MessageDialogGeometry(languageCode));
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void repairFinishDialog::ShowMessage(const QString& title, const QString& text)
{
    label_8->setText(title);
    setWindowTitle(title);
    repairedLabl->setText(text);
}

} // namespace fennolite
