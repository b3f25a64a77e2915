/*
 * Asks whether to drop the results and go back, as a frameless box with Yes and No. The
 * constructor builds the form, lays it out from one fixed table and ties both buttons to the
 * dialog's result, which Ask turns into a bool. A language change writes the texts and the layout
 * anew.
 */
#include "photo_repair/app/BackApplicationDlg.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace fennolite {

namespace {

constexpr DialogGeometry kBack = {494,
                                  176,
                                  {{{"frame", 1, 0, 493, 175},
                                    {"NoBtn", 389, 140, 88, 25},
                                    {"YesBtn", 289, 140, 88, 25},
                                    {"label_2", 120, 42, 331, 61},
                                    {"label_3", 10, 2, 24, 24},
                                    {"label_4", 1, 125, 491, 48},
                                    {"label_5", 20, 40, 66, 66},
                                    {"label_8", 1, 2, 491, 25}}}};

} // namespace

const DialogGeometry& BackDialogGeometry()
{
    return kBack;
}

// setupUi comes first, since it creates the widgets that the later calls lay out, style and
// connect.
BackApplicationDlg::BackApplicationDlg(float scale, QWidget* parent) : FramelessMessageBase(scale, parent)
{
    ui.setupUi(this);
    ApplyGeometry(kBack);
    StyleChrome(ui.frame, ui.label_3, ui.label_8, ui.label_4);
    SetDpiSheet(ui.YesBtn, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Yes.png)}");
    SetDpiSheet(ui.NoBtn, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/No-2.png)}"
                          "QPushButton:pressed{min-height: 20px;min-width: 20px; border-image: "
                          "url(:/images/96-DPI/No_select.png)}");
    SetDpiSheet(ui.label_5, "border-image:url(:/images/96-DPI/Help.png);");
    SetTexts();
    connect(ui.YesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.NoBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void BackApplicationDlg::SetTexts()
{
    ui.label_8->setText(tr("Back"));
    ui.label_2->setText(tr("This action will clear repair results.\nDo you want to go back to previous screen?"));
    SetButtonText(ui.YesBtn, tr("Yes"), true);
    SetButtonText(ui.NoBtn, tr("No"), false);
}

// Blocks in exec until the box is ended; any result other than Accepted counts as No.
bool BackApplicationDlg::Ask()
{
    return exec() == QDialog::Accepted;
}

// SetTexts has to follow retranslateUi, which writes the form's own texts: in the other order
// those would replace the ones set here.
void BackApplicationDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        SetTexts();
        ApplyGeometry(kBack);
    }
    FramelessMessageBase::changeEvent(event);
}

} // namespace fennolite

#include "moc_BackApplicationDlg.cpp"
