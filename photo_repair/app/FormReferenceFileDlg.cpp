#include "photo_repair/app/FormReferenceFileDlg.h"

#include "photo_repair/app/FormBuilder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace Ui {

namespace {

using namespace fennolite;

const FormRow kReferenceFileRows[] = {
    {FormClass::Label, "String_label", 24, 45, 381, 21, 0, 75, 0},
    {FormClass::PushButton, "RefBrowse_Btn", 401, 80, 101, 25, 0, 75, 0},
    {FormClass::PushButton, "RefRepairBtn", 296, 193, 96, 29, 0, 75, 0},
    {FormClass::PushButton, "cancle", 404, 193, 96, 29, 0, 75, 0},
    {FormClass::Label, "label", 30, 43, 321, 21, 10, 75, 0},
    {FormClass::Frame, "frame", 1, 0, 513, 231, 0, 0, 0},
    {FormClass::Label, "label_3", 1, 185, 510, 45, 0, 0, kInFrame | kNoFrame},
    {FormClass::TextEdit, "RefPath_Edit", 30, 80, 351, 22, 10, 75, kInFrame | kReadOnly | kOverwriteMode | kPanelFrame},
    {FormClass::Label, "label_8", 1, 1, 511, 25, 10, 25, kInFrame},
    {FormClass::Label, "label_4", 10, 2, 24, 24, 0, 0, kInFrame},
    {FormClass::CheckBox, "refe_CheckBox", 20, 140, 41, 27, 10, 75, kInFrame | kCheckable},
    {FormClass::Label, "label_2", 70, 140, 53, 16, 0, 0, kInFrame},
};

} // namespace

void ReferenceFileDlg::setupUi(QDialog* dialog)
{
    BuildForm(dialog, "ReferenceFileDlg", QSize(514, 232), kReferenceFileRows);
    String_label = dialog->findChild<QLabel*>(QStringLiteral("String_label"));
    RefBrowse_Btn = dialog->findChild<QPushButton*>(QStringLiteral("RefBrowse_Btn"));
    RefRepairBtn = dialog->findChild<QPushButton*>(QStringLiteral("RefRepairBtn"));
    cancle = dialog->findChild<QPushButton*>(QStringLiteral("cancle"));
    label = dialog->findChild<QLabel*>(QStringLiteral("label"));
    frame = dialog->findChild<QFrame*>(QStringLiteral("frame"));
    label_3 = dialog->findChild<QLabel*>(QStringLiteral("label_3"));
    RefPath_Edit = dialog->findChild<QTextEdit*>(QStringLiteral("RefPath_Edit"));
    label_8 = dialog->findChild<QLabel*>(QStringLiteral("label_8"));
    label_4 = dialog->findChild<QLabel*>(QStringLiteral("label_4"));
    refe_CheckBox = dialog->findChild<QCheckBox*>(QStringLiteral("refe_CheckBox"));
    label_2 = dialog->findChild<QLabel*>(QStringLiteral("label_2"));
    retranslateUi(dialog);
}

void ReferenceFileDlg::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("ReferenceFileDlg", "Veltran Fennolite"));
    label->setText(
        QCoreApplication::translate("ReferenceFileDlg", "<html><head/><body><p>Add a sample JPEG:</p></body></html>"));
}

} // namespace Ui
