// The main window's looks in the language in use: the geometry of its table,
// the pictures, the texts, the results page's heading.
#include "video_repair/app/VideoRepairWindow.h"

#include "repair_common/widgets/FileRows.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairScale.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "video_repair/app/CorvidaneState.h"
#include "video_repair/app/WindowParts.h"
#include "video_repair/engine/EngineState.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace corvidane {

// The language type is read afresh and handed to SetLanguageFlags() before anything is placed.
// Only the window's own geometry is then looked up by language; the two language buttons and the
// two lists have fixed design positions that pass through repair::Scaled() with the window's
// factor. It moves widgets but writes no text, so changeEvent() can run it between Retranslate()
// and FitCaptions().
void VideoRepairWindow::ApplyLanguageGeometry()
{
    SetLanguageFlags(ReadLanguageType());
    ApplyGeometry(this, MainWindowGeometry(CurrentLanguage()), kMainWidth, kMainHeight, g_fScaleFactor);
    const float s = g_fScaleFactor;
    // Both buttons get a position and a fixed size. setFixedSize() pins minimum and maximum
    // together, so a size hint cannot stretch the 20 by 20 square. The second button stands 26
    // units further right, at 96 instead of 70.
    LangBtn_1->setGeometry(repair::Scaled(70, s), repair::Scaled(40, s), repair::Scaled(20, s), repair::Scaled(20, s));
    LangBtn_1->setFixedSize(repair::Scaled(20, s), repair::Scaled(20, s));
    LangBtn_2->setGeometry(repair::Scaled(96, s), repair::Scaled(40, s), repair::Scaled(20, s), repair::Scaled(20, s));
    LangBtn_2->setFixedSize(repair::Scaled(20, s), repair::Scaled(20, s));
    // The two lists share the left edge (22) and the width (805) but not the height: before
    // scaling the video list spans 200 to 445 and the repair list 170 to 435. A change to the
    // common width belongs in both calls.
    m_pVideoList->setGeometry(repair::Scaled(22, s), repair::Scaled(200, s), repair::Scaled(805, s),
                              repair::Scaled(245, s));
    m_pRepairList->setGeometry(repair::Scaled(22, s), repair::Scaled(170, s), repair::Scaled(805, s),
                               repair::Scaled(265, s));
    m_pVideoList->setIconSize(QSize(repair::Scaled(16, s), repair::Scaled(16, s)));
}

// A table pairs widgets with style sheets, and one loop applies them all through PictureSheet(),
// so a new picture needs only a new entry. setStyleSheet() replaces the whole sheet of a widget:
// anything another method put into the sheet of a widget listed here is gone after the next
// language change. The separators and the language-dependent Add picture do not fit the table and
// follow it.
void VideoRepairWindow::ApplyPictures()
{
    // Plain pointers are enough here, because every sheet in the table is a string literal and
    // lives as long as the program.
    struct Sheet {
        QWidget* widget;
        const char* sheet;
    };
    // A sheet used by two buttons is named once, so that the pair cannot drift apart. Where two
    // rules are equally specific, Qt lets the later one win, which is why the disabled picture is
    // stated after the hover picture.
    const char* const about = "QPushButton{border-image: url(:/images/96-DPI/Info-N.bmp)}QPushButton:hover { "
                              "border-image: url(:/images/96-DPI/Info-H.bmp)}QPushButton:disabled { border-image: "
                              "url(:/images/96-DPI/Info-D.bmp);}";
    const char* const help = "QPushButton{border-image: url(:/images/96-DPI/help-N.bmp)}QPushButton:hover { "
                             "border-image: url(:/images/96-DPI/help-H.bmp)}QPushButton:disabled { border-image: "
                             "url(:/images/96-DPI/help_D.bmp);}";
    const char* const update = "QPushButton{border-image: url(:/images/96-DPI/Update -N.bmp)}QPushButton:hover { "
                               "border-image: url(:/images/96-DPI/Update -H.bmp)}QPushButton:disabled { "
                               "border-image: url(:/images/96-DPI/Update -D.bmp);}";
    // An enabled button under the pointer matches both :enabled and :hover. The two rules weigh
    // the same and the last one wins, so :hover has to stay behind :enabled or its picture would
    // never show.
    const char* const menu = "QPushButton:enabled {border-image: url(:/images/96-DPI/M-N.png);}QPushButton:hover { "
                             "border-image: url(:/images/96-DPI/M-H.png);}QPushButton:disabled { border-image: "
                             "url(:/images/96-DPI/M-D.png);}";
    // The pointer is over the button while it is being pressed, so :hover and :pressed both match
    // then; :pressed stands last to win.
    const char* const minimise = "QPushButton{min-height: 20px;min-width: 20px; border-image: "
                                 "url(:/images/96-DPI/m1b.png)}QPushButton:hover { border-image: "
                                 "url(:/images/96-DPI/m1.png)}QPushButton:pressed { border-image: "
                                 "url(:/images/96-DPI/m1a.png);}";
    const char* const close = "QPushButton{min-height: 20px;min-width: 20px; border-image: "
                              "url(:/images/96-DPI/close_2.png)}QPushButton:hover { border-image: "
                              "url(:/images/96-DPI/close.png)}QPushButton:pressed { border-image: "
                              "url(:/images/96-DPI/close_1.png);}";
    // The third picture is needed because Select_All goes into its partial state whenever
    // UpdateRepairSelectState() finds some but not all rows ticked.
    const char* const check = "QCheckBox::indicator:checked {image: url(:/images/96-DPI/img_SelectCheckBox.png);}"
                              "QCheckBox::indicator:unchecked {image: url(:/images/96-DPI/img_UnSelectCheckBox.png);}"
                              "QCheckBox::indicator:indeterminate {image: "
                              "url(:/images/96-DPI/img_PartiallyCheckBox.png);}";
    // Qt draws a small arrow on a button that has a menu; the menu-indicator rule takes it away,
    // so that the picture stands alone.
    const char* const lang = "QPushButton:enabled {border-image: url(:/images/96-DPI/Lang- FlagNormal.bmp);}"
                             "QPushButton:hover { border-image: url(:/images/96-DPI/Lang- Flag 1.bmp);}"
                             "QPushButton:disabled { border-image: url(:/images/96-DPI/Lang- Flag disable.bmp);}"
                             "QPushButton::menu-indicator{image:none;}";
    // The widget pointers are read while the table is built and used without a null test, so the
    // window's widgets must all exist before this method runs.
    const Sheet sheets[] = {
        {SelectAllBtn, check},
        {Select_All, check},
        {AbutBtn_1, about},
        {AbutBtn_2, about},
        {saveBtn, "QPushButton:enabled {border-image: url(:/images/96-DPI/Save Repaired Files2.png);}"
                  "QPushButton:disabled { border-image: url(:/images/96-DPI/Save Repaired Files.png);}"},
        {AddFileBtn, "QPushButton{border-image: url(:/images/96-DPI/img_Add.png)}QPushButton:hover { border-image: "
                     "url(:/images/96-DPI/img_AddHover.png)}"},
        {pushButton, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Repair.png)}"},
        {HelpBtn_1, help},
        {HelpBtn_2, help},
        {MenuBtn_1, menu},
        {MenuBtn_2, menu},
        {MiniMaBtn, minimise},
        {MiniMiseBtn2, minimise},
        {RemoveBtn, "QPushButton{min-height: 20px;min-width: 20px; border-image: "
                    "url(:/images/96-DPI/Remove_Normal.png)}QPushButton:hover { border-image: "
                    "url(:/images/96-DPI/Remove_selected.png);}QPushButton:disabled { border-image: "
                    "url(:/images/96-DPI/Remove_Disable.png);}"},
        {RepairBtn, "QPushButton:enabled {border-image: url(:/images/96-DPI/Repair.png);}QPushButton:disabled { "
                    "border-image: url(:/images/96-DPI/Repair- Disable.png);}"},
        {UpdateBtn_1, update},
        {UpdateBtn_2, update},
        {closeBtn, close},
        {closeBtn_2, close},
        {logolabl, "border-image:url(:/images/96-DPI/24.png);"},
        {logolabl_2, "border-image:url(:/images/96-DPI/24.png);"},
        {comapany_logo, "border-image:url(:/images/96-DPI/img_CompanyLogo.png);border: 0px; "
                        "background-color:rgba(0,0,0,0%);"},
        {comapany_logo_2, "border-image:url(:/images/96-DPI/img_CompanyLogo.png);border: 0px; "
                          "background-color:rgba(0,0,0,0%);"},
        {BackBtn, "QPushButton:enabled {border-image: url(:/images/96-DPI/Back_Nor.bmp);}QPushButton:hover { "
                  "border-image: url(:/images/96-DPI/Back_H.bmp);}QPushButton:disabled { border-image: "
                  "url(:/images/96-DPI/Back-Disable.bmp);}"},
        {PreviewBtn, "QPushButton:enabled {border-image: url(:/images/96-DPI/Preview.png);}QPushButton:disabled { "
                     "border-image: url(:/images/96-DPI/Preview-Disable.png);}"},
        {stopBtn, "QPushButton:enabled {border-image: url(:/images/96-DPI/stop.png);}"},
        {label_3, "border-image:url(:/images/96-DPI/top ribbon.png);"},
        {label_4, "border-image:url(:/images/96-DPI/top ribbon.png);"},
        {LangBtn_1, lang},
        {LangBtn_2, lang},
        {MoreToolsBtn, "QPushButton{border-image: url(:/images/96-DPI/img_MenuIcon.png)}QPushButton:hover { "
                       "border-image: url(:/images/96-DPI/img_MenuIconHover.png);}QPushButton::menu-indicator{ "
                       "image:none;}"},
    };
    for (const Sheet& s : sheets)
        s.widget->setStyleSheet(PictureSheet(s.sheet));
    // The picture is loaded once and handed to each label, since QPixmap shares its data between
    // copies. PictureSheet() is given a bare resource path here instead of a sheet, so it has to
    // go on accepting both.
    const QPixmap separator(PictureSheet(":/images/96-DPI/img_MenuSeperator.png"));
    for (QLabel* l : {SeperateLbl_1, SeperateLbl_10, SeperateLbl_2, SeperateLbl_3, SeperateLbl_4, SeperateLbl_5,
                      SeperateLbl_6, SeperateLbl_7, SeperateLbl_8}) {
        l->setPixmap(separator);
        // Lets the one picture stretch to whatever size each separator label has.
        l->setScaledContents(true);
    }
    // The picture is chosen by EffectiveLanguage(), while the window's geometry goes by
    // CurrentLanguage(). A new picture language needs a code from PictureCode() and two files, the
    // normal picture and the pressed one.
    const QString code = PictureCode(EffectiveLanguage());
    QString add = QStringLiteral("QPushButton:enabled {border-image: url(:/images/96-DPI/Add fileEN.png);}"
                                 "QPushButton:pressed {border-image: url(:/images/96-DPI/Add filepressEN.png)}");
    // One call changes both paths, because replace() works on every occurrence. With a code of XX
    // they become "Add fileXX.png" and "Add filepressXX.png". The search text includes the
    // extension so that nothing but the end of a file name can match.
    add.replace(QLatin1String("EN.png"), code + QStringLiteral(".png"));
    // The bytes from toLatin1() live until the end of this statement, long enough for the call.
    // The sheet must hold Latin-1 characters only, so the picture code must too.
    add_filebtn->setStyleSheet(PictureSheet(add.toLatin1().constData()));
}

// Sets each text anew from its source string and works out the row statuses from the codes kept in
// the list's columns, never from the status text on display. It can therefore run at any moment,
// in the middle of a repair too, and any number of times. Fonts set here go back to their design
// size, which FitCaptions() then takes as its starting point.
void VideoRepairWindow::Retranslate()
{
    setWindowTitle(tr("Veltran Corvidane"));
    // The trailing space is part of the translation key, so this is a different entry from the
    // window title above and needs its own translation.
    label->setText(tr("Veltran Corvidane "));
    label_2->setText(tr("Veltran Corvidane "));
    SelectAllBtn->setText(tr("Select All"));
    Select_All->setText(tr("Select All"));
    Frame2_ListLabl->setText(tr("List of video files"));
    OverAllProgessLabl->setText(tr("Overall Progress"));
    referenceLinkBtn->setText(tr("What is a reference file?"));
    ChnageLoc_Btn->setText(tr("Click here"));
    ChnageLoc_Btn_2->setText(tr("Click here"));
    MainString_labl->setText(tr("Repaired files will be saved at the source file location."));
    MainString_labl_2->setText(tr("Repaired files will be saved at the source file location."));
    chnageLoc_Labl->setText(tr("To change location"));
    chnageLoc_Labl_2->setText(tr("To change location"));
    Frame1_ListLabl_2->setText(tr("List of video files"));

    // The text is held as a QString because tr() returns a temporary; a bare pointer into it would
    // be dead by the time the loop reads it.
    struct Tip {
        QWidget* w;
        QString text;
    };
    const Tip tips[] = {
        {BackBtn, tr("Back")},        {AbutBtn_1, tr("About")},         {AbutBtn_2, tr("About")},
        {HelpBtn_1, tr("Help")},      {HelpBtn_2, tr("Help")},          {RemoveBtn, tr("Remove")},
        {AddFileBtn, tr("Add")},      {UpdateBtn_1, tr("Update")},      {UpdateBtn_2, tr("Update")},
        {LangBtn_1, tr("Languages")}, {LangBtn_2, tr("Languages")},     {MoreToolsBtn, tr("More Tools")},
        {MenuBtn_1, tr("Menu")},      {MenuBtn_2, tr("Menu")},          {closeBtn, tr("Close")},
        {closeBtn_2, tr("Close")},    {MiniMaBtn, tr("Minimize")},      {MiniMiseBtn2, tr("Minimize")},
        {maximaBtn, tr("Maximize")},  {MaximiazeBtn_2, tr("Maximize")}, {add_filebtn, tr("Add Videos")},
        {PreviewBtn, tr("Preview")},
    };
    // Most of these buttons show a picture instead of a caption, so the tooltip text also serves
    // as the name a screen reader speaks.
    for (const Tip& t : tips) {
        t.w->setToolTip(t.text);
        t.w->setAccessibleName(t.text);
    }
    // Resets colour, font and caption together for the four buttons that carry white text. The
    // bold size 10 is restored each time, so a font that FitCaptions() reduced for a long caption
    // does not stay reduced in the next language.
    const auto white = [](QPushButton* b, const QString& text) {
        repair::SetButtonTextColour(b, Qt::white);
        b->setFont(repair::RobotoFont(10, QFont::Bold));
        b->setText(text);
        b->setAccessibleName(text);
    };
    white(pushButton, tr("Add Videos"));
    white(saveBtn, tr("Save Repaired Files"));
    white(stopBtn, tr("Stop"));
    white(RepairBtn, tr("Repair"));
    // These names are read back from the widgets, so the loop has to stay below the setText()
    // calls for the same five.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{SelectAllBtn, Select_All, referenceLinkBtn,
                                                                      ChnageLoc_Btn, ChnageLoc_Btn_2})
        b->setAccessibleName(b->text());
    // One pointer is tested for both actions, so the two must be created together.
    if (m_pRepairPhotoAction) {
        m_pRepairPhotoAction->setText(tr("Repair Photo"));
        m_pRecoverPhotoAction->setText(tr("Recover Photo"));
    }
    // The position in this table is the position of the action in both menus, so a language may be
    // added only at the same index in all three. QT_TR_NOOP merely marks the names for the
    // translation tools; tr() looks them up later, when the language is known.
    static const char* const kLanguageNames[11] = {
        QT_TR_NOOP("English"),           QT_TR_NOOP("German"),  QT_TR_NOOP("French"),
        QT_TR_NOOP("Italian"),           QT_TR_NOOP("Spanish"), QT_TR_NOOP("Japanese"),
        QT_TR_NOOP("Chinese"),           QT_TR_NOOP("Korean"),  QT_TR_NOOP("Dutch"),
        QT_TR_NOOP("Portuguese Brazil"), QT_TR_NOOP("Hindi")};
    // The loop runs to the size of each action list, which may be shorter than the table (or still
    // empty) but must not exceed its eleven names.
    for (QList<QAction*>* set : {&m_languageActions, &m_languageActions2})
        for (int i = 0; i < set->size(); ++i)
            (*set)[i]->setText(tr(kLanguageNames[i]));

    // The heading depends on how far the run has come, so it is left to the method that the end of
    // a run uses as well.
    ShowRunHeading();
    label_5->setText(tr("Add Your Corrupt Videos to Repair"));
    label_5->setFont(repair::RobotoFont(14, QFont::Bold));
    label_6->setText(tr("Repair Your Videos"));
    label_6->setFont(repair::RobotoFont(12, QFont::Bold));
    label_7->setText(tr("Click 'Repair' button to fix corrupted videos. This may take a while depending on the "
                        "number of videos and their size"));
    m_pVideoList->setAccessibleName(tr("List of video files"));
    m_pRepairList->setAccessibleName(tr("Repair results"));
    if (m_bVideoListShown) {
        SetVideoListHeaders();
        // Columns 1, 7 and 8 of the video list hold the path and the two dates, the same columns
        // OnRepairMOVFiles() copies into kSource, kModified and kCreated.
        repair::RedateFileRows(m_pVideoList, 1, 7, 8, true); // in the language's own form
        ApplyVideoListWidths();
    }
    if (m_pRepairList->columnCount() > 0) {
        // Dates and headers come before the widths, because ApplyRepairListWidths() measures the
        // header captions as they stand.
        repair::RedateFileRows(m_pRepairList, kSource, kModified, kCreated, true);
        SetRepairListHeaders();
        ApplyRepairListWidths();
    }
    // Every row's status in the new language.
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        const QString queue = item->text(kQueue);
        const QString outcome = item->text(kOutcome);
        // The codes are tested from the strongest down: queue "-1" marks a row cut off by Stop,
        // "4" one still waiting, and after these the outcome decides. Queue "5" with an empty
        // outcome gives Processing. Queue "5" with outcome "1" gives Failed if the flag under
        // Qt::UserRole says the copy was missing or empty, otherwise the text of RepairedStatus().
        if (queue == QLatin1String("-1"))
            item->setText(kStatus, outcome == QLatin1String("1")   ? RepairedStatus(i)
                                   : outcome == QLatin1String("0") ? NotRepairedStatus(i)
                                                                   : tr("Aborted"));
        else if (queue == QLatin1String("4"))
            item->setText(kStatus, tr("Queued"));
        else if (outcome.isEmpty())
            item->setText(kStatus, tr("Processing"));
        else if (outcome == QLatin1String("0"))
            item->setText(kStatus, NotRepairedStatus(i));
        else
            item->setText(kStatus, item->data(kStatus, Qt::UserRole).toBool() ? tr("Failed") : RepairedStatus(i));
        // StyleActionButton() indexes the records without a check of its own, so the bound is
        // tested here. A row without an outcome has no link to caption yet.
        if (i < m_lstRowRecords.size() && !outcome.isEmpty())
            StyleActionButton(i, outcome == QLatin1String("1"));
        // The record keeps the engine's reason untranslated, so the line below the row can be
        // built again in the new language.
        ShowRowReason(i);
    }
}

// Chooses the heading from the state of the run instead of remembering a text, so the same call
// serves both the end of a run and a language change in between. The methods that end a run have
// to set m_runEnd first.
void VideoRepairWindow::ShowRunHeading()
{
    // The running state is tested first because m_runEnd may still describe the previous run.
    // OnRepairFinish() sets g_bRepairDone before it calls here, so the closing heading appears
    // even while bRepairRunning is still set.
    if (bRepairRunning && !g_bRepairDone) {
        if (bReferenceMode) {
            stringLabl->setText(tr("Advance Repair Running"));
            stringLabl_2->setText(tr("Please wait while the 'Advance Repair' process is running."));
        } else {
            stringLabl->setText(tr("Repairing selected videos"));
            stringLabl_2->setText(tr("This may take a while, depending on the number of videos and their file size. "
                                     "Please wait while the process is completed."));
        }
        return;
    }
    switch (m_runEnd) {
    case RunEnd::Stopped:
        stringLabl->setText(tr("Repair Process Stopped"));
        stringLabl_2->setText(tr("The 'Status' column shows what became of each video. Click on the 'Save Repaired "
                                 "Files' to save the videos repaired before the stop."));
        break;
    case RunEnd::SampleFailed:
        stringLabl->setText(tr("Advance Repair Failed"));
        stringLabl_2->setText(tr("The sample video did not help: the reason is given below each video that was not "
                                 "repaired. A sample recorded with the same camera and settings may help."));
        break;
    // Covers the completed run and any other value of m_runEnd.
    default:
        stringLabl->setText(tr("Repair Process Completed"));
        stringLabl_2->setText(tr("Click on the 'Save Repaired Files' to save all your repaired videos. Click the "
                                 "'Preview' under Action column to preview repaired videos. "));
        break;
    }
}

// Reads the captions back from the widgets and fits them to the room they have, so texts and
// geometry must both be in place. The Select All boxes only ever grow here: a box 90 wide whose
// hint is 120 becomes 120, one whose hint is 80 stays at 90.
void VideoRepairWindow::FitCaptions()
{
    FitFont(label_5, label_5->text(), 0);
    for (QPushButton* b : {pushButton, RepairBtn, saveBtn, stopBtn})
        FitFont(b, b->text(), repair::Scaled(8));
    // The Select All boxes above the lists have the row to their right free:
    // a caption longer in the language than the table's width widens its box.
    for (QCheckBox* box : {SelectAllBtn, Select_All})
        if (box->sizeHint().width() > box->width())
            box->setFixedWidth(box->sizeHint().width());
}

// The four steps have a fixed order. Retranslate() supplies the captions, the geometry and the
// style sheets settle the sizes and size hints, and only then can FitCaptions() compare the two.
// Every event, this one included, still goes on to QWidget.
void VideoRepairWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        ApplyLanguageGeometry();
        ApplyPictures();
        FitCaptions();
    }
    QWidget::changeEvent(event);
}

} // namespace corvidane
