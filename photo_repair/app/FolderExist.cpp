#include "photo_repair/app/FolderExist.h"

#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/app/PhotoRepairState.h"
#include "photo_repair/engine/SaveFile.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

namespace fennolite {

namespace {

constexpr FolderExistGeometry kFormRects = {{
    {"lower_barlabel", 2, 180, 494, 29},
    {"frame", 1, 0, 497, 211},
    {"label", 130, 80, 261, 31},
    {"label_8", 2, 2, 493, 25},
    {"label_3", 10, 2, 24, 24},
    {"label_2", 40, 40, 91, 20},
    {"CancelBtn", 351, 140, 101, 32},
    {"FolderNameTxt", 157, 40, 295, 25},
    {"RenameToText", 156, 80, 295, 25},
    {"label_4", 40, 80, 81, 20},
    {"RenameBtn", 110, 140, 101, 32},
    {"OverwriteBtn", 229, 140, 101, 32},
}};

void SetRow(FolderExistGeometry& t, const char* widget, const GeoRow& r)
{
    for (GeoRow& row : t)
        if (qstrcmp(row.widget, widget) == 0)
            row = {row.widget, r.x, r.y, r.w, r.h};
}

} // namespace

FolderExistGeometry FolderExistGeometryFor(const QString& code)
{
    FolderExistGeometry t = kFormRects;
    const bool germanic = code == QLatin1String("DE") || code == QLatin1String("FR");
    const bool wide = code == QLatin1String("ES") || code == QLatin1String("DU") || code == QLatin1String("BR")
                      || code == QLatin1String("HI");
    const bool japanese = code == QLatin1String("JA");
    if (!germanic && !wide && !japanese)
        return t;
    SetRow(t, "label_2", {nullptr, 20, 40, 142, 20});
    SetRow(t, "label_4", {nullptr, 20, 80, japanese ? 142 : 115, 20});
    if (germanic)
        return t;
    SetRow(t, "label_3", {nullptr, 10, 2, 32, 24});
    SetRow(t, "FolderNameTxt", {nullptr, 167, 40, 295, 25});
    SetRow(t, "RenameToText", {nullptr, 166, 80, 295, 25});
    return t;
}

FolderExist::FolderExist(float scale, const QString& languageCode, QWidget* parent)
    : QDialog(parent), m_scale(scale), m_languageCode(languageCode)
{
    InitPictures();
    setObjectName(QStringLiteral("Dialog"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QDialog#Dialog{background:white;border:1px solid #969696;}") + repair::FocusSheet());

    lower_barlabel = new QLabel(this);
    lower_barlabel->setObjectName(QStringLiteral("lower_barlabel"));
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    auto makeLabel = [this](const char* name) {
        auto* l = new QLabel(frame);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto makeField = [this](const char* name) {
        auto* e = new QLineEdit(frame);
        e->setObjectName(QString::fromLatin1(name));
        e->setFont(FormFont(8, 75));
        e->setReadOnly(true);
        return e;
    };
    auto makeButton = [this](const char* name) {
        auto* b = new QPushButton(frame);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(FormFont(10));
        return b;
    };
    label = makeLabel("label");
    label->setFont(FormFont(10, 75));
    label->setWordWrap(true);
    label_8 = makeLabel("label_8");
    label_3 = makeLabel("label_3");
    label_2 = makeLabel("label_2");
    label_2->setFont(FormFont(10));
    CancelBtn = makeButton("CancelBtn");
    FolderNameTxt = makeField("FolderNameTxt");
    RenameToText = makeField("RenameToText");
    label_4 = makeLabel("label_4");
    label_4->setFont(FormFont(10));
    RenameBtn = makeButton("RenameBtn");
    OverwriteBtn = makeButton("OverwriteBtn");
    frame->raise();
    lower_barlabel->raise();

    label_8->setFont(FormFont(10, QFont::Bold));
    label_8->setAlignment(Qt::AlignCenter);
    label_8->setStyleSheet(QStringLiteral("background-color:white;"));
    lower_barlabel->setStyleSheet(QStringLiteral("background-color:white;"));
    const QString folder = StepRuleFolder(scale);
    if (!folder.isEmpty())
        label_3->setStyleSheet(QStringLiteral("border-image:url(:/images/%1/24.png);").arg(folder));

    g_photoRepair.nFolderDialogCancelled = 0;
    g_photoRepair.nFolderRenameChosen = 0;
    g_photoRepair.nOverwriteChosen = 0; // an earlier run's answer must not stand for this one
    RetranslateUi();
    ApplyGeometry();

    FolderNameTxt->setText(g_photoRepair.strSaveFolderName);
    // The proposal depends only on what the chosen folder holds; whether the
    // repair's work folder still exists plays no part in it.
    const QString proposal = ProposeCopyName(g_photoRepair.strSaveParentFolder, g_photoRepair.strSaveFolderName);
    RenameToText->setText(proposal);
    RenameBtn->setEnabled(!proposal.isEmpty());

    // Keyboard focus in reading order: the two fields, then the buttons.
    setTabOrder(FolderNameTxt, RenameToText);
    setTabOrder(RenameToText, RenameBtn);
    setTabOrder(RenameBtn, OverwriteBtn);
    setTabOrder(OverwriteBtn, CancelBtn);
    connect(RenameBtn, &QPushButton::clicked, this, &FolderExist::RenameProc);
    connect(OverwriteBtn, &QPushButton::clicked, this, &FolderExist::OverWriteProc);
    connect(CancelBtn, &QPushButton::clicked, this, &FolderExist::CancelProc);
}

void FolderExist::RetranslateUi()
{
    setWindowTitle(tr("Folder Exists"));
    label_8->setText(tr("Folder Exists"));
    label_2->setText(tr("Folder Name : "));
    label_4->setText(tr("Rename to : "));
    CancelBtn->setText(tr("Cancel"));
    RenameBtn->setText(tr("Rename"));
    OverwriteBtn->setText(tr("Overwrite"));
    for (QPushButton* b : {CancelBtn, RenameBtn, OverwriteBtn})
        b->setAccessibleName(b->text());
    FolderNameTxt->setAccessibleName(tr("Folder Name"));
    RenameToText->setAccessibleName(tr("Rename to"));
}

void FolderExist::ApplyGeometry()
{
    for (const GeoRow& row : FolderExistGeometryFor(m_languageCode)) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(row.widget));
        const QRect r = ScaleRect(row, m_scale);
        w->setGeometry(r);
        w->setFixedSize(r.size());
        w->move(r.topLeft());
    }
    setFixedSize(Scale(kFolderExistWidth, m_scale), Scale(kFolderExistHeight, m_scale));
}

void FolderExist::RenameProc()
{
    g_photoRepair.nFolderRenameChosen = 1;
    g_photoRepair.strSaveFolderName = RenameToText->text();
    accept();
}

void FolderExist::OverWriteProc()
{
    g_photoRepair.nFolderRenameChosen = 0;
    g_photoRepair.nOverwriteChosen = 1;
    accept();
}

void FolderExist::CancelProc()
{
    g_photoRepair.nFolderDialogCancelled = 1;
    QDialog::reject();
}

void FolderExist::reject()
{
    g_photoRepair.nFolderDialogCancelled = 1;
    QDialog::reject();
}

void FolderExist::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_languageCode = CurrentLanguageCode();
        RetranslateUi();
        ApplyGeometry();
    }
    QDialog::changeEvent(event);
}

void FolderExist::mousePressEvent(QMouseEvent* event)
{
    // The whole dialog is its drag handle: the window system moves it.
    if (event->button() == Qt::LeftButton) {
        if (QWindow* handle = windowHandle(); handle && handle->startSystemMove()) {
            event->accept();
            return;
        }
    }
    QDialog::mousePressEvent(event);
}

} // namespace fennolite

#include "moc_FolderExist.cpp"
