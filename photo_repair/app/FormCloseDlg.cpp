#include "photo_repair/app/FormCloseDlg.h"

#include "photo_repair/app/FormBuilder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace Ui {

namespace {

using namespace fennolite;

const FormRow kCloseRows[] = {
    {FormClass::Frame, "frame", 1, 0, 493, 175, 0, 0, 0},
    {FormClass::PushButton, "NoBtn", 389, 140, 88, 25, 0, 0, kInFrame},
    {FormClass::Label, "label_2", 120, 60, 261, 41, 10, 75, kInFrame | kWordWrap},
    {FormClass::Label, "label_4", 1, 125, 491, 48, 0, 0, kInFrame},
    {FormClass::Label, "label_5", 20, 40, 66, 66, 0, 0, kInFrame},
    {FormClass::PushButton, "YesBtn", 289, 140, 88, 25, 0, 0, kInFrame},
    {FormClass::Label, "label_8", 1, 2, 491, 25, 10, 25, kInFrame | kNoFrame | kSunken},
    {FormClass::Label, "label_3", 10, 2, 24, 24, 0, 0, kInFrame},
};

} // namespace

void CloseDlg::setupUi(QDialog* dialog)
{
    BuildForm(dialog, "CloseDlg", QSize(494, 176), kCloseRows);
    frame = dialog->findChild<QFrame*>(QStringLiteral("frame"));
    NoBtn = dialog->findChild<QPushButton*>(QStringLiteral("NoBtn"));
    label_2 = dialog->findChild<QLabel*>(QStringLiteral("label_2"));
    label_4 = dialog->findChild<QLabel*>(QStringLiteral("label_4"));
    label_5 = dialog->findChild<QLabel*>(QStringLiteral("label_5"));
    YesBtn = dialog->findChild<QPushButton*>(QStringLiteral("YesBtn"));
    label_8 = dialog->findChild<QLabel*>(QStringLiteral("label_8"));
    label_3 = dialog->findChild<QLabel*>(QStringLiteral("label_3"));
    retranslateUi(dialog);
}

void CloseDlg::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("CloseDlg", "Veltran Fennolite"));
}

} // namespace Ui
