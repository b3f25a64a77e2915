/*
 * Builds the repair screen inside one frame, frame2, and lays it out for the current language. The
 * constructor creates the widgets hidden in that frame, then calls Retranslate and
 * ApplyLanguageGeometry in that order, because the geometry step measures captions and the list
 * header. Layout works in two stages: the rows of MainWindowGeometry, matched to widgets by object
 * name, give the starting places, and the code after them corrects widths and positions by the
 * text as it really measures. The page connects no signals itself; it provides the widgets for
 * others to use.
 */
#include "photo_repair/app/RepairPage.h"

#include "photo_repair/app/FennoliteLayout.h"
#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/app/RepairDialogs.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace fennolite {

namespace {

// A picture-less stand-in for the toolbar's icon buttons: a short glyph.
QPushButton* RepairPageToolButton(QWidget* parent, const char* name, const QString& glyph)
{
    // The glyph is the whole caption, so it tells a screen reader little; Retranslate gives each
    // of these buttons a tool tip and an accessible name.
    auto* b = new QPushButton(glyph, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFlat(true);
    b->setStyleSheet(QStringLiteral("QPushButton{border:none;color:#2f6f45;font-weight:bold;}"
                                    "QPushButton:hover{color:#0a7d28;background:#e7f3ea;}"
                                    "QPushButton:disabled{color:#a0a0a0;}"));
    return b;
}

// The name is what ApplyLanguageGeometry searches for under frame2, so it must equal the widget
// name in the geometry row that places the label.
QLabel* MakeLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Where the repair list lies: beside the preview, not under it.
constexpr GeoRow kRepairList = {"repairList", 22, 160, 380, 310};
// The second language button.
constexpr GeoRow kLanguageButton = {"LanguageBtn_2", 96, 40, 20, 20};

} // namespace

// The scale is taken once and kept for every later layout. The page is a QObject owned by the
// window, while the widgets belong to frame2, itself a child of the window; hiding or showing
// frame2 therefore switches the whole screen.
RepairPage::RepairPage(QWidget* window, float scale) : QObject(window), m_scale(scale)
{
    setObjectName(QStringLiteral("RepairPage"));
    frame2 = new QFrame(window);
    frame2->setObjectName(QStringLiteral("frame2"));
    frame2->setStyleSheet(QStringLiteral("QFrame#frame2{background-color:white;border:1px solid #969696;}"));

    auto* title = MakeLabel(frame2, "label_4");
    title->setFont(FormFont(10, QFont::DemiBold));
    title->setAlignment(Qt::AlignCenter);
    label_4 = title;
    label_6 = MakeLabel(frame2, "label_6");
    label_6->setStyleSheet(QStringLiteral("background:#2f8f4e;border-radius:4px;"));
    topBar_2 = MakeLabel(frame2, "topBar_2");
    topBar_2->setStyleSheet(
        QStringLiteral("background:#f3f6f4;border-top:1px solid #d8d8d8;border-bottom:1px solid #d8d8d8;"));

    MinimiseBtn_2 = RepairPageToolButton(frame2, "MinimiseBtn_2", QStringLiteral("\u2013"));
    CloseBtn_2 = RepairPageToolButton(frame2, "CloseBtn_2", QStringLiteral("\u2715"));
    BackBtn = RepairPageToolButton(frame2, "BackBtn", QStringLiteral("\u2190"));
    MenuBtn_2 = RepairPageToolButton(frame2, "MenuBtn_2", QStringLiteral("\u2261"));
    MenuBtn_2->setCheckable(true);
    LanguageBtn_2 = RepairPageToolButton(frame2, "LanguageBtn_2", QStringLiteral("\u2691"));
    AbutBtn_2 = RepairPageToolButton(frame2, "AbutBtn_2", QStringLiteral("i"));
    HelpBtn_2 = RepairPageToolButton(frame2, "HelpBtn_2", QStringLiteral("?"));
    UpdateBtn_2 = RepairPageToolButton(frame2, "UpdateBtn_2", QStringLiteral("\u21bb"));
    SeperateLbl_2 = MakeLabel(frame2, "SeperateLbl_2");
    SeperateLbl_6 = MakeLabel(frame2, "SeperateLbl_6");
    SeperateLbl_7 = MakeLabel(frame2, "SeperateLbl_7");
    SeperateLbl_8 = MakeLabel(frame2, "SeperateLbl_8");
    for (QLabel* sep : {SeperateLbl_2, SeperateLbl_6, SeperateLbl_7, SeperateLbl_8})
        sep->setStyleSheet(QStringLiteral("background:#c8c8c8;"));

    label = MakeLabel(frame2, "label");
    label->setFont(FormFont(10, QFont::DemiBold));
    label_7 = MakeLabel(frame2, "label_7");
    label_7->setFont(FormFont(10));
    label_7->setWordWrap(true);

    checkBox1_2 = new repair::SelectAllBox(frame2);
    checkBox1_2->setObjectName(QStringLiteral("checkBox1_2"));
    SelectAll_labl = MakeLabel(frame2, "SelectAll_labl");
    SelectAll_labl->setFont(FormFont(9));
    ThumbChkbx = new QCheckBox(frame2);
    ThumbChkbx->setObjectName(QStringLiteral("ThumbChkbx"));
    ShowLabl = MakeLabel(frame2, "ShowLabl");
    ShowLabl->setFont(FormFont(9));

    repairList = new repair::MyTreeWidget(frame2);
    repairList->setObjectName(QStringLiteral("repairList"));
    // Seven columns exist, but with 2, 4, 5 and 6 hidden the user sees 0, 1 and 3: name, type and
    // resolution. The header texts in Retranslate and the widths in ApplyLanguageGeometry go by
    // these same numbers, so moving a column means changing all three places.
    repairList->setColumnCount(7);
    repairList->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    repairList->setAlternatingRowColors(true);
    // Names are cut by their own delegate at the end of the stem; what a row
    // says is cut at its end, so that it begins with what happened.
    repairList->setTextElideMode(Qt::ElideRight);
    repairList->setSelectionMode(QAbstractItemView::SingleSelection);
    repairList->setFont(FormFont(10));
    for (int c : {2, 4, 5, 6})
        repairList->setColumnHidden(c, true);

    graphicsView = new QGraphicsView(frame2);
    graphicsView->setObjectName(QStringLiteral("graphicsView"));
    graphicsView->setFrameShape(QFrame::StyledPanel);
    graphicsView->setFrameShadow(QFrame::Plain);
    graphicsView->setLineWidth(0);
    // The page starts with the view hidden and Preview_Label visible.
    graphicsView->hide();
    Preview_Label = MakeLabel(frame2, "Preview_Label");
    Preview_Label->setFrameShape(QFrame::StyledPanel);
    Preview_Label->setAlignment(Qt::AlignCenter);
    Preview_Label->setWordWrap(true);
    Preview_Label->setFont(FormFont(10));
    Preview_Label->setStyleSheet(QStringLiteral("QLabel{background:#f6fbf7;color:#6b6b6b;border:1px solid #d8d8d8;}"));

    progressBar = new QProgressBar(frame2);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setFormat(QString());
    // The bar draws no text of its own; Percnt_Label is a separate label for it.
    progressBar->setTextVisible(false);
    progressBar->setStyleSheet(ProgressBarStyleSheet());
    label_RepairFileName = MakeLabel(frame2, "label_RepairFileName");
    label_RepairFileName->setFont(FormFont(10, QFont::DemiBold));
    Percnt_Label = MakeLabel(frame2, "Percnt_Label");
    Percnt_Label->setFont(FormFont(10, QFont::DemiBold));
    Percnt_Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    SaveRepairBtn = new QPushButton(frame2);
    SaveRepairBtn->setObjectName(QStringLiteral("SaveRepairBtn"));
    StopRepairProcessBtn = new QPushButton(frame2);
    StopRepairProcessBtn->setObjectName(QStringLiteral("StopRepairProcessBtn"));
    for (QPushButton* b : {SaveRepairBtn, StopRepairProcessBtn}) {
        b->setStyleSheet(GreenButtonSheet());
        b->setFont(FormFont(10, QFont::DemiBold));
    }

    ShowLabl->show();
    ShowLabl->setEnabled(false);
    ThumbChkbx->setChecked(true);
    ThumbChkbx->setEnabled(false);
    LanguageBtn_2->setEnabled(false); // shown, never opened
    frame2->hide();

    // Retranslate comes first: the column and button widths below are measured from the texts it
    // sets.
    Retranslate();
    ApplyLanguageGeometry();
}

// The menu, back, minimise and close buttons are not part of this list. The order runs separator,
// language, separator, about, help, separator, update, separator.
QList<QWidget*> RepairPage::ToolbarItems() const
{
    return {SeperateLbl_2, LanguageBtn_2, SeperateLbl_6, AbutBtn_2,
            HelpBtn_2,     SeperateLbl_7, UpdateBtn_2,   SeperateLbl_8};
}

void RepairPage::Retranslate()
{
    label_4->setText(tr("Veltran Fennolite "));
    SelectAll_labl->setText(tr("Select All"));
    ShowLabl->setText(tr("Show Thumbnail"));
    SaveRepairBtn->setText(tr("Save Repaired Files"));
    StopRepairProcessBtn->setText(tr("Stop"));
    // The header needs an entry for each of the seven columns; the empty ones stand for the hidden
    // columns.
    repairList->setHeaderLabels(
        {tr(" File Name"), tr(" Type"), QString(), tr(" Resolution"), QString(), QString(), QString()});
    struct Tip {
        QWidget* w;
        QString text;
    };
    const Tip tips[] = {{AbutBtn_2, tr("About")},        {HelpBtn_2, tr("Help")},         {UpdateBtn_2, tr("Update")},
                        {BackBtn, tr("Back")},           {LanguageBtn_2, tr("Language")}, {MenuBtn_2, tr("Menu")},
                        {MinimiseBtn_2, tr("Minimize")}, {CloseBtn_2, tr("Close")}};
    for (const Tip& t : tips) {
        t.w->setToolTip(t.text);
        t.w->setAccessibleName(t.text);
    }
    SaveRepairBtn->setAccessibleName(SaveRepairBtn->text());
    StopRepairProcessBtn->setAccessibleName(StopRepairProcessBtn->text());
    // The two check boxes have no text, their captions being separate labels, so they borrow the
    // label's text as accessible name. The labels must already carry the new language here.
    checkBox1_2->setAccessibleName(SelectAll_labl->text());
    ThumbChkbx->setAccessibleName(ShowLabl->text());
    repairList->setAccessibleName(tr("Repaired photos"));
    graphicsView->setAccessibleName(tr("Preview"));
    progressBar->setAccessibleName(tr("Progress"));
}

// Can be run again at any time after the constructor; changing the language calls for Retranslate
// first. The corrections below read positions set by the loop, so they have to stay after it.
void RepairPage::ApplyLanguageGeometry()
{
    const QString code = CurrentLanguageCode();
    for (const GeoRow& row : MainWindowGeometry(code)) {
        // findChild searches below frame2 and would not return the frame itself, hence the
        // separate test.
        QWidget* w =
            qstrcmp(row.widget, "frame2") == 0 ? frame2 : frame2->findChild<QWidget*>(QString::fromLatin1(row.widget));
        if (!w)
            continue; // a widget of the start screen
        QRect r = ScaleRect(row, m_scale);
        // Captions take the width of their text in the font we ship.
        if (w == SelectAll_labl || w == ShowLabl)
            r.setWidth(qMax(r.width(), w->sizeHint().width()));
        // On a repeated call the widget still has its old fixed size, and Qt limits setGeometry to
        // it. This line therefore settles the position, and setFixedSize below brings in the new
        // size.
        w->setGeometry(r);
        w->setFixedSize(r.size());
    }
    // The heading is one line as tall as its font; the description starts
    // below it, at the top of the room it has down to the check boxes, so
    // that its two lines are neither covered nor cut in any language.
    label->setFixedHeight(std::min(label->height(), label->fontMetrics().height()));
    label_7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // At scale 1, a heading whose last pixel is at 105 puts the description at 107. With the check
    // box at y 150 the bottom is 149, so the description becomes 42 high, or keeps its row's
    // height if that is larger.
    const int descriptionTop = label->geometry().bottom() + 1 + fennolite::Scale(1, m_scale);
    const int descriptionBottom = checkBox1_2->y() - 1;
    label_7->move(label_7->x(), descriptionTop);
    label_7->setFixedHeight(std::max(label_7->height(), descriptionBottom - descriptionTop));
    // The caption of Select All must not run under the thumbnail box.
    if (SelectAll_labl->geometry().right() >= ThumbChkbx->x()) {
        // Box and caption move by the same amount and keep their distance. At scale 1, with the
        // Select All caption ending at 130 and the box at 120, the shift is 18 and the box lands
        // at 138.
        const int shift = SelectAll_labl->geometry().right() + fennolite::Scale(8, m_scale) - ThumbChkbx->x();
        ThumbChkbx->move(ThumbChkbx->x() + shift, ThumbChkbx->y());
        ShowLabl->move(ShowLabl->x() + shift, ShowLabl->y());
    }
    // Placed after the loop, so these two rows win over any row of the same name in the language's
    // table. The result of findChild is used untested: the names here must match the object names
    // given in the constructor.
    for (const GeoRow& row : {kRepairList, kLanguageButton}) {
        QWidget* w = frame2->findChild<QWidget*>(QString::fromLatin1(row.widget));
        const QRect r = ScaleRect(row, m_scale);
        w->setGeometry(r);
        w->setFixedSize(r.size());
    }
    const bool dutch = code == QLatin1String("DU");
    // The name column takes what the other two leave, so the three fit the
    // list without a scroll bar.
    // The type column needs no more than its widest text (the link of a
    // failed row, the output types) in the font we ship.
    const QFontMetrics link(FormFont(10, QFont::Normal, true));
    // The contexts "fennolite::RepairRun" and "QRepairThread" are part of the translation key.
    // With a wrong one, translate() returns the English text and the column is measured for the
    // wrong words.
    int needed = link.horizontalAdvance(QCoreApplication::translate("fennolite::RepairRun", "Advance Repair"));
    for (const char* type : {"Repaired", "Thumbnail", "Extracted"})
        needed = std::max(needed, link.horizontalAdvance(QCoreApplication::translate("QRepairThread", type)));
    // And the short outcomes of a photo's row (a reason behind one is cut
    // at its end, the whole of it in the row's tool tip).
    for (const char* outcome : {"Repaired", "Not repaired", "Not a photo", "Empty file"})
        needed = std::max(needed, link.horizontalAdvance(QCoreApplication::translate("fennolite::RepairRun", outcome)));
    // Clamped between 100 and 140, or 180 for Dutch, before scaling. At scale 1, a widest text of
    // 90 gives 106, one of 70 gives 100, and one of 150 gives 140, or 166 in Dutch.
    const int typeWidth =
        std::min(fennolite::Scale(dutch ? 180 : 140, m_scale), std::max(fennolite::Scale(100, m_scale), needed + 16));
    // Wide enough for the translated header of column 3, with a floor of 90, or 95 for Dutch.
    const int resolutionWidth =
        std::max(fennolite::Scale(dutch ? 95 : 90, m_scale),
                 repairList->header()->fontMetrics().horizontalAdvance(repairList->headerItem()->text(3)) + 12);
    // The frame's border on both sides is not available to columns. At scale 1, a list 380 wide
    // with a frame of 1 has 378 inside; a type column of 106 and a resolution column of 90 leave
    // 182 for the name, which does not shrink below 100.
    const int inside = repairList->width() - 2 * repairList->frameWidth();
    repairList->setColumnWidth(0, std::max(fennolite::Scale(100, m_scale), inside - typeWidth - resolutionWidth));
    repairList->setColumnWidth(1, typeWidth);
    repairList->setColumnWidth(3, resolutionWidth);
    // The Save button grows to its caption.
    const int saveWidth =
        SaveRepairBtn->fontMetrics().horizontalAdvance(SaveRepairBtn->text()) + fennolite::Scale(24, m_scale);
    if (saveWidth > SaveRepairBtn->width()) {
        // The right edge is noted before the resize so that the button grows to the left. At x 300
        // and 100 wide it ends at 399; grown to 130 it moves to x 270 and still ends at 399.
        const int right = SaveRepairBtn->geometry().right();
        SaveRepairBtn->setFixedWidth(saveWidth);
        SaveRepairBtn->move(right + 1 - saveWidth, SaveRepairBtn->y());
    }
}

} // namespace fennolite

#include "moc_RepairPage.cpp"
