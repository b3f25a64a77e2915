/*
 * Shows a modal Yes/No question and turns the clicked button into a bool. The constructor lays out
 * the form from a geometry table picked by language code, styles it and sets the texts; Ask then
 * runs the dialog. A language change redoes texts and layout through the same StopDialogGeometry
 * and SetTexts. OkBtn_2 carries Yes and OkBtn carries No, so the object names do not tell the
 * answer.
 */
#include "photo_repair/app/StopDlg.h"

#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/app/PhotoRepairState.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace fennolite {

namespace {

// Width and height of the dialog, then one row per widget: name, x, y, width, height.
// StopDialogGeometry reaches label_2 by its position, so rows may not be reordered or inserted
// before it without changing that index.
constexpr DialogGeometry kStopEN = {498,
                                    174,
                                    {{{"frame", 0, 1, 497, 173},
                                      {"OkBtn", 390, 135, 90, 26},
                                      {"OkBtn_2", 290, 135, 90, 26},
                                      {"label", 160, 40, 281, 41},
                                      {"label_2", 130, 30, 301, 41},
                                      {"label_3", 10, 2, 24, 24},
                                      {"label_4", 1, 123, 494, 48},
                                      {"label_5", 20, 35, 66, 66},
                                      {"label_6", 130, 80, 341, 41},
                                      {"label_8", 1, 2, 495, 25}}}};

} // namespace

DialogGeometry StopDialogGeometry(const QString& code)
{
    DialogGeometry t = kStopEN;
    // Row 4, counted from 0, is label_2, the question. This is a copy of the table, so kStopEN
    // stays as it is. French, for example, grows the label from 41 to 49 high: it ends at 30 + 49
    // = 79, just above label_6 at 80.
    GeoRow& question = t.rows[4];
    if (code == QLatin1String("DE"))
        question = {"label_2", 130, 40, 301, 55};
    else if (code == QLatin1String("FR"))
        question = {"label_2", 130, 30, 301, 49};
    else if (code == QLatin1String("IT"))
        question = {"label_2", 130, 30, 301, 50};
    return t;
}

StopDlg::StopDlg(float scale, const QString& languageCode, QWidget* parent)
    : FramelessMessageBase(scale, parent), m_languageCode(languageCode)
{
    // Must come first: the calls below use the widgets it creates.
    ui.setupUi(this);
    m_stripWidth = 498;
    ApplyGeometry(StopDialogGeometry(languageCode));
    StyleChrome(ui.frame, ui.label_3, ui.label_8, ui.label_4);
    SetDpiSheet(ui.OkBtn_2,
                "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Yes.png)}");
    SetDpiSheet(ui.OkBtn, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/No-2.png)}"
                          "QPushButton:pressed { border-image: url(:/images/96-DPI/No_select.png);}");
    SetDpiSheet(ui.label_5, "border-image:url(:/images/96-DPI/Help.png);");
    SetTexts();
    connect(ui.OkBtn_2, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.OkBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Called again on each language change, so it only sets properties; a connect in here would add a
// second connection each time.
void StopDlg::SetTexts()
{
    ui.label_8->setText(tr("Stop Repair"));
    ui.label_6->setFont(FormFont(10));
    // What Stop does: the pass ends after the photo in hand; the photos
    // repaired until then stay in the list, ready to save.
    ui.label_6->setText(tr("You can't resume the process from this point. Photos already repaired are kept."));
    ui.label_2->setFont(FormFont(10));
    ui.label_2->setText(tr("Do you want to stop the current process?"));
    SetButtonText(ui.OkBtn_2, tr("Yes"), true);
    SetButtonText(ui.OkBtn, tr("No"), false);
    for (QPushButton* b : {ui.OkBtn_2, ui.OkBtn})
        b->setFont(FormFont(10));
}

bool StopDlg::Ask()
{
    return exec() == QDialog::Accepted;
}

void StopDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_languageCode = CurrentLanguageCode();
        // SetTexts follows retranslateUi so that its texts are the ones that remain.
        ui.retranslateUi(this);
        SetTexts();
        ApplyGeometry(StopDialogGeometry(m_languageCode));
    }
    FramelessMessageBase::changeEvent(event);
}

} // namespace fennolite

#include "moc_StopDlg.cpp"
