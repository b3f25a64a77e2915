#include "photo_repair/app/PhotoUpdateOffer.h"

#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/app/PhotoRepairState.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace fennolite {

namespace {

constexpr UpdateOfferGeometry kOfferEN = {{
    {"UpdateButton", 384, 315, 91, 31},
    {"CancelButton", 276, 315, 91, 31},
    {"label", 160, 35, 321, 41},
    {"label_2", 0, 3, 493, 370},
    {"label_4", 27, 314, 165, 35},
    {"textEdit", 153, 90, 322, 162},
}};

} // namespace

UpdateOfferGeometry UpdateOfferGeometryFor(const QString& code)
{
    UpdateOfferGeometry t = kOfferEN;
    for (GeoRow& r : t) {
        if (code == QLatin1String("IT") && qstrcmp(r.widget, "UpdateButton") == 0)
            r.x = 372;
        if (code == QLatin1String("IT") && qstrcmp(r.widget, "CancelButton") == 0)
            r = {r.widget, 265, 315, 100, 31};
        if (code == QLatin1String("BR") && qstrcmp(r.widget, "label_4") == 0)
            r.w = 205;
    }
    return t;
}

QString UpdatePicture(float scale)
{
    const QString folder = StepRuleFolder(scale);
    return folder.isEmpty() ? QStringLiteral(":/images/img_SoftwareUpdate.png")
                            : QStringLiteral(":/images/%1/img_SoftwareUpdate.png").arg(folder);
}

bool InUpdateDragStrip(const QPoint& p, float scale)
{
    return repair::IsInTitleBar(p, 800, scale);
}

QShowUpdate::QShowUpdate(const update::UpdateFindings& findings, float scale, const QString& languageCode,
                         QWidget* parent)
    : repair::QShowUpdate(OwnForm{}, 800, parent), m_scale(scale), m_languageCode(languageCode)
{
    InitPictures();
    setObjectName(QStringLiteral("ShowUpdateAvail"));
    QPalette pal = palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        pal.setColor(role, QColor(254, 254, 254));
    setPalette(pal);

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setFont(FormFont(0));
    textEdit = new QTextEdit(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setFont(FormFont(10, 50));
    textEdit->setFrameShape(QFrame::StyledPanel);
    textEdit->setReadOnly(true);
    QPalette edit = textEdit->palette();
    edit.setColor(QPalette::Light, QColor(208, 208, 208));
    edit.setColor(QPalette::BrightText, Qt::black);
    edit.setColor(QPalette::Base, Qt::white);
    edit.setColor(QPalette::Disabled, QPalette::Base, QColor(212, 208, 200));
    textEdit->setPalette(edit);
    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setPixmap(QPixmap(UpdatePicture(scale)));
    // Scaled to its label: from 1.5 on, the 144-DPI picture would leave
    // the larger dialogs partly bare.
    label_2->setScaledContents(true);
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    UpdateButton = new QPushButton(this);
    UpdateButton->setObjectName(QStringLiteral("UpdateButton"));
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton* b : {UpdateButton, CancelButton})
        b->setFont(FormFont(10));
    label_4 = new QLabel(this);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setLineWidth(4);
    label_4->setTextFormat(Qt::RichText);
    label_4->setWordWrap(true);
    label_2->lower(); // the picture is the dialog's background

    // The window's edge, over everything and never in the way of the mouse.
    m_edge = new QFrame(this);
    m_edge->setObjectName(QStringLiteral("DialogEdge"));
    m_edge->setStyleSheet(QStringLiteral("QFrame#DialogEdge{border:1px solid #969696;background:transparent;}"));
    m_edge->setAttribute(Qt::WA_TransparentForMouseEvents);

    RetranslateUi();
    textEdit->setPlainText(repair::OfferSentence(findings));
    ApplyGeometry();
    UpdateButton->setEnabled(true);
    connect(UpdateButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void QShowUpdate::RetranslateUi()
{
    setWindowTitle(tr("Veltran Fennolite "));
    label->setText(QStringLiteral("<span style=\"font-size:10pt; font-weight:600;\">%1</span>")
                       .arg(tr("Veltran Fennolite ").toHtmlEscaped()));
    UpdateButton->setText(tr("Update"));
    CancelButton->setText(tr("Cancel"));
    UpdateButton->setAccessibleName(UpdateButton->text());
    CancelButton->setAccessibleName(CancelButton->text());
    textEdit->setAccessibleName(tr("Update details"));
}

void QShowUpdate::ApplyGeometry()
{
    const QSize size(Scale(kUpdateOfferWidth, m_scale), Scale(kUpdateOfferHeight, m_scale));
    setFixedSize(size);
    for (const GeoRow& row : UpdateOfferGeometryFor(m_languageCode)) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(row.widget));
        // The picture's rectangle reaches past the window: kept inside it.
        const QRect r = ScaleRect(row, m_scale).intersected(QRect(QPoint(0, 0), size));
        w->setGeometry(r);
        w->setFixedSize(r.size());
    }
    m_edge->setGeometry(QRect(QPoint(0, 0), size));
    m_edge->raise();
}

void QShowUpdate::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_languageCode = CurrentLanguageCode();
        RetranslateUi();
        ApplyGeometry();
    }
    repair::QShowUpdate::changeEvent(event);
}

} // namespace fennolite

#include "moc_PhotoUpdateOffer.cpp"
