#include "photo_repair/app/FormStopDialog.h"

#include "photo_repair/app/FormBuilder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace Ui {

namespace {

using namespace fennolite;

const FormRow kStopRows[] = {
    {FormClass::Frame, "frame", 0, 1, 497, 173, 0, 0, 0},
    {FormClass::Label, "label", 160, 40, 281, 41, 0, 0, kInFrame},
    {FormClass::PushButton, "OkBtn", 390, 135, 90, 26, 10, 75, kInFrame},
    {FormClass::Label, "label_2", 130, 30, 301, 31, 10, 50, kInFrame | kWordWrap},
    {FormClass::Label, "label_4", 1, 123, 494, 48, 0, 0, kInFrame},
    {FormClass::Label, "label_5", 20, 35, 66, 66, 0, 0, kInFrame},
    {FormClass::PushButton, "OkBtn_2", 290, 135, 90, 26, 10, 25, kInFrame},
    {FormClass::Label, "label_6", 130, 60, 341, 61, 10, 75, kInFrame | kWordWrap},
    {FormClass::Label, "label_8", 1, 2, 495, 25, 10, 25, kInFrame},
    {FormClass::Label, "label_3", 10, 2, 24, 24, 0, 0, kInFrame},
};

} // namespace

void StopDialog::setupUi(QDialog* dialog)
{
    BuildForm(dialog, "StopDialog", QSize(498, 174), kStopRows);
    frame = dialog->findChild<QFrame*>(QStringLiteral("frame"));
    label = dialog->findChild<QLabel*>(QStringLiteral("label"));
    OkBtn = dialog->findChild<QPushButton*>(QStringLiteral("OkBtn"));
    label_2 = dialog->findChild<QLabel*>(QStringLiteral("label_2"));
    label_4 = dialog->findChild<QLabel*>(QStringLiteral("label_4"));
    label_5 = dialog->findChild<QLabel*>(QStringLiteral("label_5"));
    OkBtn_2 = dialog->findChild<QPushButton*>(QStringLiteral("OkBtn_2"));
    label_6 = dialog->findChild<QLabel*>(QStringLiteral("label_6"));
    label_8 = dialog->findChild<QLabel*>(QStringLiteral("label_8"));
    label_3 = dialog->findChild<QLabel*>(QStringLiteral("label_3"));
    retranslateUi(dialog);
}

void StopDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QString());
}

} // namespace Ui
