#include "photo_repair/app/FormRepairFinishDialog.h"

#include "photo_repair/app/FormBuilder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace Ui {

namespace {

using namespace fennolite;

const FormRow kRepairFinishRows[] = {
    {FormClass::Label, "repairedLabl", 110, 38, 349, 89, 10, 50, kWordWrap},
    {FormClass::Label, "lower_barlabel", 2, 135, 494, 37, 0, 0, kNoAutoFill},
    {FormClass::Frame, "frame", 1, 0, 497, 173, 0, 0, kNoAutoFill},
    {FormClass::Label, "label", 130, 80, 261, 31, 10, 75, kInFrame | kWordWrap},
    {FormClass::Label, "label_2", 20, 50, 66, 66, 0, 0, kInFrame},
    {FormClass::Label, "label_8", 2, 2, 493, 25, 10, 25, kInFrame},
    {FormClass::Label, "label_3", 10, 2, 24, 24, 0, 0, kInFrame},
    {FormClass::PushButton, "OkBtn", 395, 140, 90, 26, 0, 0, 0},
};

} // namespace

void repairFinishDialog::setupUi(QDialog* dialog)
{
    BuildForm(dialog, "repairFinishDialog", QSize(498, 174), kRepairFinishRows);
    dialog->setWindowModality(Qt::NonModal);
    repairedLabl = dialog->findChild<QLabel*>(QStringLiteral("repairedLabl"));
    lower_barlabel = dialog->findChild<QLabel*>(QStringLiteral("lower_barlabel"));
    frame = dialog->findChild<QFrame*>(QStringLiteral("frame"));
    label = dialog->findChild<QLabel*>(QStringLiteral("label"));
    label_2 = dialog->findChild<QLabel*>(QStringLiteral("label_2"));
    label_8 = dialog->findChild<QLabel*>(QStringLiteral("label_8"));
    label_3 = dialog->findChild<QLabel*>(QStringLiteral("label_3"));
    OkBtn = dialog->findChild<QPushButton*>(QStringLiteral("OkBtn"));
    retranslateUi(dialog);
}

void repairFinishDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("repairFinishDialog", "Veltran Fennolite"));
}

} // namespace Ui
