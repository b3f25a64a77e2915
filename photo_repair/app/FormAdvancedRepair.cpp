#include "photo_repair/app/FormAdvancedRepair.h"

#include "photo_repair/app/FormBuilder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace Ui {

namespace {

using namespace fennolite;

const FormRow kAdvancedRepairRows[] = {
    {FormClass::Label, "String_label", 24, 45, 381, 21, 0, 75, 0},
    {FormClass::PushButton, "NextBtn", 290, 240, 90, 26, 0, 75, 0},
    {FormClass::PushButton, "cancle", 393, 240, 90, 26, 0, 75, 0},
    {FormClass::Label, "label", 64, 55, 391, 151, 11, 50, kWordWrap},
    {FormClass::Frame, "frame", 1, 0, 501, 275, 0, 0, 0},
    {FormClass::Label, "label_3", 1, 232, 498, 40, 0, 0, kInFrame | kNoFrame},
    {FormClass::Label, "label_8", 1, 1, 498, 25, 10, 25, kInFrame},
    {FormClass::Label, "label_4", 13, 2, 24, 24, 0, 0, kInFrame},
    {FormClass::Label, "label_2", 30, 50, 46, 13, 0, 0, kInFrame},
};

} // namespace

void AdvancedRepair::setupUi(QDialog* dialog)
{
    BuildForm(dialog, "AdvancedRepair", QSize(502, 275), kAdvancedRepairRows);
    String_label = dialog->findChild<QLabel*>(QStringLiteral("String_label"));
    NextBtn = dialog->findChild<QPushButton*>(QStringLiteral("NextBtn"));
    cancle = dialog->findChild<QPushButton*>(QStringLiteral("cancle"));
    label = dialog->findChild<QLabel*>(QStringLiteral("label"));
    frame = dialog->findChild<QFrame*>(QStringLiteral("frame"));
    label_3 = dialog->findChild<QLabel*>(QStringLiteral("label_3"));
    label_8 = dialog->findChild<QLabel*>(QStringLiteral("label_8"));
    label_4 = dialog->findChild<QLabel*>(QStringLiteral("label_4"));
    label_2 = dialog->findChild<QLabel*>(QStringLiteral("label_2"));
    retranslateUi(dialog);
}

void AdvancedRepair::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("AdvancedRepair", "Veltran Fennolite"));
    label->setText(QCoreApplication::translate("AdvancedRepair", "<html><head/><body><p><br/></p></body></html>"));
}

} // namespace Ui
