#include "photo_repair/app/FormSavingFinishDlg.h"

#include "photo_repair/app/FormBuilder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace Ui {

namespace {

using namespace fennolite;

const FormRow kSavingFinishRows[] = {
    {FormClass::Label, "lower_barlabel", 2, 135, 494, 37, 0, 0, kNoAutoFill},
    {FormClass::Frame, "frame", 1, 0, 497, 173, 0, 0, kNoAutoFill},
    {FormClass::Label, "label", 130, 80, 261, 31, 10, 75, kInFrame | kWordWrap},
    {FormClass::Label, "label_2", 20, 50, 66, 66, 0, 0, kInFrame},
    {FormClass::Label, "label_8", 2, 2, 493, 25, 10, 25, kInFrame},
    {FormClass::Label, "label_3", 10, 2, 24, 24, 0, 0, kInFrame},
    {FormClass::PushButton, "OkBtn", 395, 140, 90, 26, 0, 0, 0},
    {FormClass::PushButton, "ViewSavedFiles", 120, 84, 111, 31, 12, 75, kUnderline | kFlat | kPointingHand},
    {FormClass::Label, "label_4", 230, 80, 231, 50, 10, 75, kWordWrap},
    {FormClass::Label, "label_5", 150, 60, 241, 31, 9, 75, 0},
};

} // namespace

void SavingFinishDlg::setupUi(QDialog* dialog)
{
    BuildForm(dialog, "SavingFinishDlg", QSize(498, 174), kSavingFinishRows);
    dialog->setWindowModality(Qt::NonModal);
    lower_barlabel = dialog->findChild<QLabel*>(QStringLiteral("lower_barlabel"));
    frame = dialog->findChild<QFrame*>(QStringLiteral("frame"));
    label = dialog->findChild<QLabel*>(QStringLiteral("label"));
    label_2 = dialog->findChild<QLabel*>(QStringLiteral("label_2"));
    label_8 = dialog->findChild<QLabel*>(QStringLiteral("label_8"));
    label_3 = dialog->findChild<QLabel*>(QStringLiteral("label_3"));
    OkBtn = dialog->findChild<QPushButton*>(QStringLiteral("OkBtn"));
    ViewSavedFiles = dialog->findChild<QPushButton*>(QStringLiteral("ViewSavedFiles"));
    label_4 = dialog->findChild<QLabel*>(QStringLiteral("label_4"));
    label_5 = dialog->findChild<QLabel*>(QStringLiteral("label_5"));
    QPalette link = ViewSavedFiles->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        link.setColor(group, QPalette::ButtonText, QColor(20, 41, 255));
    link.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(106, 104, 100));
    ViewSavedFiles->setPalette(link);
    retranslateUi(dialog);
}

void SavingFinishDlg::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("SavingFinishDlg", "Veltran Fennolite"));
    ViewSavedFiles->setText(QCoreApplication::translate("SavingFinishDlg", "Click here"));
    label_4->setText(QCoreApplication::translate("SavingFinishDlg",
                                                 "<html><head/><body><p>to open containing folder.</p></body></html>"));
    label_5->setText(QCoreApplication::translate("SavingFinishDlg", "<html><head/><body><p><br/></p></body></html>"));
}

} // namespace Ui
