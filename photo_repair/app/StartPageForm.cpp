// The main window's start page as its form builds it (the frame with the
// title strip, the toolbar, the product picture, the Add, Remove and Repair
// buttons and the Select All box), and the picture sets the window puts on
// its widgets afterwards.
#include "photo_repair/app/BrowseRepairDlg.h"

#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/app/PhotoRepairState.h"
#include "photo_repair/app/RepairPage.h"
#include "repair_common/widgets/FileRows.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace fennolite {

namespace {

// The form's image-button sheet of button `name`: picture a normally, b on
// hover and c pressed; without c, b is the pressed picture and there is no
// hover rule.
QString FormButtonSheet(const QString& name, const char* a, const char* b, const char* c = nullptr)
{
    QString sheet = QStringLiteral("QPushButton#%1{image: url(:/images/%2);border: none;}").arg(name, QLatin1String(a));
    if (c)
        sheet +=
            QStringLiteral("QPushButton#%1:hover{image: url(:/images/%2);border: none;}").arg(name, QLatin1String(b));
    sheet += QStringLiteral("QPushButton#%1:Pressed{image: url(:/images/%2);border: none;}")
                 .arg(name, QLatin1String(c ? c : b));
    // The keyboard's focus: a frame around the picture.
    sheet += QStringLiteral("QPushButton#%1:focus{border: 2px solid #0B6FC4;}").arg(name);
    return sheet;
}

// The product picture carries no words: its line under the name is a label
// of the language in use, laid where the picture leaves room for it and
// scaled with the picture (drawn 461 pixels wide at 96 DPI).
class TaglineOverPicture : public QObject {
public:
    TaglineOverPicture(QLabel* picture, QLabel* tagline) : QObject(picture), m_picture(picture), m_tagline(tagline)
    {
        picture->installEventFilter(this);
        Place();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_picture && event->type() == QEvent::Resize)
            Place();
        return false;
    }

private:
    void Place()
    {
        const double k = m_picture->width() / 461.0;
        m_tagline->setGeometry(int(std::lround(100 * k)), int(std::lround(64 * k)), int(std::lround(355 * k)),
                               int(std::lround(24 * k)));
        QFont f(QStringLiteral("Roboto"));
        f.setPixelSize(std::max(1, int(std::lround(16 * k))));
        m_tagline->setFont(f);
    }
    QLabel* m_picture;
    QLabel* m_tagline;
};

} // namespace

QPushButton* BrowseRepairDlg::FormButton(const char* name, const QRect& r, const QString& sheet,
                                         const QString& accessible)
{
    auto* b = new QPushButton(frame);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    b->setStyleSheet(sheet);
    b->setAccessibleName(accessible);
    b->setToolTip(accessible);
    return b;
}

QLabel* BrowseRepairDlg::FormLabel(const char* name, const QRect& r, const char* pixmap)
{
    auto* l = new QLabel(frame);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    if (pixmap)
        l->setPixmap(QPixmap(QStringLiteral(":/images/") + QLatin1String(pixmap)));
    return l;
}

void BrowseRepairDlg::SetupStartPage()
{
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(0, 0, 850, 620);
    frame->setStyleSheet(
        QStringLiteral("QFrame#frame{ \nimage: url(:/images/background.png);\nborder: 1px solid black;\n}"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setAutoFillBackground(false);

    AddFilesBtnN =
        FormButton("AddFilesBtnN", {22, 510, 101, 32},
                   FormButtonSheet(QStringLiteral("AddFilesBtnN"), "add 1.png", "add 2.png", "add 3.png"), tr("Add"));
    RemovFileBtnN = FormButton(
        "RemovFileBtnN", {128, 478, 105, 35},
        FormButtonSheet(QStringLiteral("RemovFileBtnN"), "Remove File 1.png", "Remove File 2.png", "Remove File 3.png"),
        tr("Remove"));
    StartRepairFilesBtnN = FormButton(
        "StartRepairFilesBtnN", {710, 530, 117, 32},
        FormButtonSheet(QStringLiteral("StartRepairFilesBtnN"), "Repair 1.png", "Repair 2.png", "Repair 3.png"),
        tr("Repair"));
    QLabel* productPicture = FormLabel("image_labelN", {15, 100, 461, 103}, "Product Name.png");
    productPicture->setAccessibleName(tr("Veltran Fennolite"));
    auto* tagline = new QLabel(productPicture);
    tagline->setObjectName(QStringLiteral("ProductTagline"));
    tagline->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tagline->setStyleSheet(QStringLiteral("QLabel#ProductTagline{color: #50645a; background: transparent;}"));
    new TaglineOverPicture(productPicture, tagline);
    AbutBtn =
        FormButton("AbutBtn", {70, 37, 20, 20},
                   FormButtonSheet(QStringLiteral("AbutBtn"), "info 1.png", "info 2.png", "info 3.png"), tr("About"));
    HelpBtn = FormButton(
        "HelpBtn", {100, 40, 20, 20},
        FormButtonSheet(QStringLiteral("HelpBtn"), "img_Help.png", "img_HelpHover.png", "img_HelpPressed.png"),
        tr("Help"));
    UpdateBtn = FormButton("UpdateBtn", {130, 40, 20, 20}, QString(), tr("Update"));
    FormLabel("SeperateLbl", {57, 37, 1, 28}, "img_MenuSeperator.png");
    MenuBtn =
        FormButton("MenuBtn", {22, 40, 20, 20},
                   FormButtonSheet(QStringLiteral("MenuBtn"), "img_Menu.png", "img_MenuHover.png", "img_MenuPress.png"),
                   tr("Menu"));
    MinimiseBtn = FormButton("MinimiseBtn", {755, 2, 45, 29}, QString(), tr("Minimize"));
    MinimiseBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    MinimiseBtn->setIconSize(QSize(45, 29));
    CloseBtn = FormButton("CloseBtn", {810, 2, 45, 29},
                          FormButtonSheet(QStringLiteral("CloseBtn"), "close-1.png", "close-2.png"), tr("Close"));
    CloseBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    CloseBtn->setIconSize(QSize(20, 20));
    checkBox1 = new QCheckBox(frame);
    checkBox1->setObjectName(QStringLiteral("checkBox1"));
    checkBox1->setGeometry(22, 227, 16, 20);
    checkBox1->setFont(FormFont(8));
    checkBox1->setAccessibleName(tr("Select All"));
    Add_FilesmainString = FormLabel("Add_FilesmainString", {24, 512, 697, 31});
    label_2 = FormLabel("label_2", {45, 227, 46, 20});
    label_2->setFont(FormFont(9));
    auto* title = FormLabel("label_3", {320, 7, 201, 20});
    title->setFont(FormFont(10, 75));
    FormLabel("label_5", {20, 5, 24, 24});
    FormLabel("topBar", {1, 30, 848, 40})->setScaledContents(true);
    FormLabel("SeperateLbl_3", {95, 37, 1, 28}, "img_MenuSeperator.png");
    FormLabel("SeperateLbl_4", {140, 30, 1, 28}, "img_MenuSeperator.png");
    FormLabel("SeperateLbl_5", {160, 40, 1, 28}, "img_MenuSeperator.png");
    // The form raises its widgets in creation order; the ribbon, made after
    // the toolbar's buttons, would then hide them: it goes to the bottom.
    for (QWidget* w : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->raise();
    frame->findChild<QLabel*>(QStringLiteral("topBar"))->lower();

    // The form's texts are set by RetranslateStartPage (the toolbar's
    // buttons show only their pictures).
    title->setAlignment(Qt::AlignCenter);
    Add_FilesmainString->setFont(FormFont(10));
    Add_FilesmainString->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QPushButton* b : {AddFilesBtnN, RemovFileBtnN, StartRepairFilesBtnN})
        b->setFont(FormFont(10, QFont::DemiBold));
    // The Repair face is green: its text white, grey while disabled.
    QPalette repair = StartRepairFilesBtnN->palette();
    repair.setColor(QPalette::Active, QPalette::ButtonText, Qt::white);
    repair.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::white);
    repair.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(240, 246, 242));
    StartRepairFilesBtnN->setPalette(repair);
}

void BrowseRepairDlg::SetStartPageFocusOrder()
{
    // Reading order: the title strip's buttons, the toolbar, the list, the
    // buttons under it.
    const QList<QWidget*> order = {
        MinimiseBtn, CloseBtn,  MenuBtn,       AbutBtn,      HelpBtn,       UpdateBtn,           MoreToolsBtn,
        checkBox1,   photoList, addFileButton, AddFilesBtnN, RemovFileBtnN, StartRepairFilesBtnN};
    for (int i = 1; i < order.size(); ++i)
        if (order[i - 1] && order[i])
            setTabOrder(order[i - 1], order[i]);
}

void BrowseRepairDlg::ApplyStyleSheets()
{
    if (QWidget* bar = findChild<QWidget*>(QStringLiteral("progressBar")))
        bar->setStyleSheet(ProgressBarStyleSheet()); // the same at every scale
    const QString folder = RangeRuleFolder(m_scale);
    if (folder.isEmpty())
        return; // the form's own sheets and pictures stay
    // The results screen's widgets, once built, take their pictures from
    // the same set; their toolbar buttons then drop the glyphs they show
    // without one, and the separators and icon their plain faces.
    QWidget* results = repairPage ? repairPage->frame2 : nullptr;
    for (const char* name : kStyledWidgets) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
        if (!w)
            continue;
        const QString sheet = MainWindowStyleSheet(QString::fromLatin1(name), folder);
        // The pictures' sheets draw no border: the keyboard's focus gets one.
        w->setStyleSheet(sheet.isEmpty() || !qobject_cast<QPushButton*>(w)
                             ? sheet
                             : sheet + QStringLiteral("QPushButton#%1:focus{border: 2px solid #0B6FC4;}")
                                           .arg(QLatin1String(name)));
        auto* b = qobject_cast<QPushButton*>(w);
        if (b && results && results->isAncestorOf(b) && !sheet.isEmpty() && b->text().size() == 1)
            b->setText(QString());
    }
    for (const char* name : kPixmapWidgets) {
        auto* l = findChild<QLabel*>(QString::fromLatin1(name));
        if (!l)
            continue;
        const QString picture = MainWindowPixmap(QString::fromLatin1(name), folder);
        if (results && results->isAncestorOf(l) && !picture.isEmpty())
            l->setStyleSheet(QString());
        l->setPixmap(QPixmap(picture));
    }
    if (results) {
        // The ribbon spans the strip at every scale, as the start page's does.
        if (auto* ribbon = results->findChild<QLabel*>(QStringLiteral("topBar_2")))
            ribbon->setScaledContents(true);
        // The Save and Stop faces are green and red: light text on them.
        for (QPushButton* b : {repairPage->SaveRepairBtn, repairPage->StopRepairProcessBtn}) {
            QPalette p = b->palette();
            p.setColor(QPalette::Active, QPalette::ButtonText, Qt::white);
            p.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::white);
            p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(240, 246, 242));
            b->setPalette(p);
        }
    }
}

void BrowseRepairDlg::RetranslateStartPage()
{
    setWindowTitle(tr("Veltran Fennolite"));
    frame->findChild<QLabel*>(QStringLiteral("label_3"))->setText(tr("Veltran Fennolite"));
    frame->findChild<QLabel*>(QStringLiteral("image_labelN"))->setAccessibleName(tr("Veltran Fennolite"));
    frame->findChild<QLabel*>(QStringLiteral("ProductTagline"))->setText(tr("Repair damaged photos"));
    Add_FilesmainString->setText(tr("Add the photos you want to repair."));
    label_2->setText(tr("Select All"));
    checkBox1->setAccessibleName(tr("Select All"));
    AddFilesBtnN->setText(tr("Add"));
    RemovFileBtnN->setText(tr("Remove"));
    StartRepairFilesBtnN->setText(tr("Repair"));
    if (photoList)
        repair::RedateFileRows(photoList, 1, 7, 8, false); // in the language's own form
    const std::pair<QPushButton*, QString> named[] = {{AddFilesBtnN, tr("Add")},
                                                      {RemovFileBtnN, tr("Remove")},
                                                      {StartRepairFilesBtnN, tr("Repair")},
                                                      {AbutBtn, tr("About")},
                                                      {HelpBtn, tr("Help")},
                                                      {UpdateBtn, tr("Update")},
                                                      {MenuBtn, tr("Menu")},
                                                      {MinimiseBtn, tr("Minimize")},
                                                      {CloseBtn, tr("Close")},
                                                      {MoreToolsBtn, tr("More Tools")},
                                                      {addFileButton, tr("Add File")}};
    for (const auto& [button, text] : named) {
        if (!button)
            continue;
        button->setAccessibleName(text);
        button->setToolTip(text);
    }
    if (photoList)
        photoList->setAccessibleName(tr("Photos to repair"));
    if (m_columnsReady)
        ApplyColumnTexts();
}

void BrowseRepairDlg::SetAddFileImages()
{
    if (addFileButton)
        addFileButton->setStyleSheet(AddFileButtonSheet(m_languageCode, m_scale));
}

} // namespace fennolite
