/*
 * Builds the gallery's message boxes and small dialogs with sample texts and joins them with the
 * pages of other areas into one list. Other areas' static GalleryPageList objects push their pages
 * into a shared vector during static initialisation. The first call of GalleryPages() puts the
 * pages defined here in front, copies the collected ones behind them and keeps the result, so a
 * page added after that call does not appear. GallerySetUp prepares what the widgets draw with and
 * has to run before a page's make function is called.
 */
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/dialogs/DeepScanNotices.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/LowMemoryDlgs.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/SaveMessageWdgt.h"
#include "recovery/ui/dialogs/ProceedCancelDlgs.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/startup/Startup.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// One dialog in two forms: with proceed it has the warning icon and the Proceed button, without it
// the question icon and Yes and No. Each button's visibility is set both ways, so the form does
// not depend on the dialog's defaults.
std::unique_ptr<QWidget> GeneralBox(const GalleryContext& c, bool proceed)
{
    auto box = std::make_unique<ExtendedMessageDlg>(0, proceed ? kMessageIconWarning : kMessageIconQuestion);
    box->SetTitle(c.Text("Recover Data", "Daten wiederherstellen"));
    box->textEdit->clear();
    box->textEdit->setAlignment(Qt::AlignLeft);
    QTextCursor cursor(box->textEdit->document());
    QTextCharFormat heading;
    heading.setFontFamily(QStringLiteral("Roboto"));
    heading.setFontPointSize(11);
    heading.setFontWeight(QFont::Bold);
    // Starts as a copy of the heading, so the two share the font family and differ only in size
    // and weight.
    QTextCharFormat body = heading;
    body.setFontPointSize(10);
    body.setFontWeight(QFont::Normal);
    cursor.insertText(c.Text("Save to the same drive?", "Auf demselben Laufwerk speichern?"), heading);
    // The first block ends the heading's line and the second leaves an empty line before the body.
    cursor.insertBlock();
    cursor.insertBlock();
    cursor.insertText(c.Text("Saving recovered files to the drive they come from may overwrite data that "
                             "is still recoverable.",
                             "Wenn Sie wiederhergestellte Dateien auf dem Quelllaufwerk speichern, können "
                             "noch wiederherstellbare Daten überschrieben werden."),
                      body);
    box->ProceedButton->setVisible(proceed);
    box->ProceedButton->setText(c.Text("Recover", "Wiederherstellen"));
    box->YesButton->setVisible(!proceed);
    box->NoButton->setVisible(!proceed);
    return box;
}

// A static inside a function is built on first use. The order in which files initialise their
// statics is not fixed, so a vector at namespace level might not exist yet when another file's
// GalleryPageList adds to it.
std::vector<GalleryPage>& AddedPages()
{
    static std::vector<GalleryPage> pages;
    return pages;
}

} // namespace

// The list comes in by value, so its pages can be moved on; the object itself keeps nothing.
GalleryPageList::GalleryPageList(std::vector<GalleryPage> pages)
{
    for (GalleryPage& page : pages)
        AddedPages().push_back(std::move(page));
}

const std::vector<GalleryPage>& GalleryPages()
{
    // Built once, on the first call; later calls return the same list, so references to its pages
    // stay valid until the program ends.
    static const std::vector<GalleryPage> pages = [] {
        std::vector<GalleryPage> all = {
            {"message-yes-no-cancel", [](const GalleryContext& c) { return GeneralBox(c, false); }},
            {"message-proceed-cancel", [](const GalleryContext& c) { return GeneralBox(c, true); }},
            {"medium-message",
             [](const GalleryContext& c) -> std::unique_ptr<QWidget> {
                 auto box = std::make_unique<ExtendedMediumMessageDlg>(0, kMessageIconInformation);
                 FillMediumMessage(*box, c.Text("Scan", "Scan"), c.Text("No files found", "Keine Dateien gefunden"),
                                   c.Text("Try Deep Scan to search the drive sector by sector.",
                                          "Versuchen Sie den Tiefenscan, der das Laufwerk Sektor für Sektor "
                                          "durchsucht."));
                 return box;
             }},
            {"small-message",
             [](const GalleryContext& c) -> std::unique_ptr<QWidget> {
                 auto box = std::make_unique<ExtendedSmallMessageDlg>(0, kMessageIconWarning);
                 FillSmallMessage(*box, c.Text("Preview", "Vorschau"),
                                  c.Text("This file is too large to preview.",
                                         "Diese Datei ist zu groß für die Vorschau."),
                                  100);
                 return box;
             }},
            {"low-memory-warning",
             [](const GalleryContext&) -> std::unique_ptr<QWidget> { return std::make_unique<MemoryWarning>(9, nullptr); }},
            {"low-memory-confirm",
             [](const GalleryContext&) -> std::unique_ptr<QWidget> { return std::make_unique<MemoryWarnConfirm>(9); }},
            {"physical-disk-scan",
             [](const GalleryContext&) -> std::unique_ptr<QWidget> { return std::make_unique<RawRecoveryMessage>(9); }},
            {"large-file-preview",
             [](const GalleryContext&) -> std::unique_ptr<QWidget> { return std::make_unique<FullVersionDlg>(9); }},
            {"deep-scan-switch",
             [](const GalleryContext& c) -> std::unique_ptr<QWidget> {
                 auto popup = std::make_unique<SwitchToDeepScanDialog>();
                 // Started by hand, since the dialog is only built here and not run through the
                 // scan that would normally bring it up.
                 popup->StartAnimation();
                 popup->DetailsLabel->setText(
                     c.Text("No data found in quick scan!\nSwitching to deep scan to find data in selected drive.",
                            "Bei der Schnellsuche wurden keine Daten gefunden!\nWechsel zum Tiefenscan, um Daten "
                            "auf dem ausgewählten Laufwerk zu finden."));
                 return popup;
             }},
            {"image-created",
             [](const GalleryContext& c) -> std::unique_ptr<QWidget> {
                 auto box = std::make_unique<ImageCreatedMessageDlg>(5);
                 box->SetTitle(c.Text("Imaging Successful", "Abbild erfolgreich"));
                 // append adds a paragraph after whatever is there, so any text the dialog starts
                 // with is removed first.
                 box->textEdit->clear();
                 box->textEdit->append(c.Text("Image created successfully.", "Abbild erfolgreich erstellt."));
                 return box;
             }},
            {"data-saved",
             [](const GalleryContext& c) -> std::unique_ptr<QWidget> {
                 auto box = std::make_unique<SaveMessageWdgt>(9);
                 box->HashDescLabel->setText(c.Text("Hash values of the saved files were written next to them.",
                                                    "Die Hashwerte der gespeicherten Dateien wurden daneben "
                                                    "geschrieben."));
                 return box;
             }},
            {"title-labels",
             [](const GalleryContext& c) -> std::unique_ptr<QWidget> {
                 auto widget = std::make_unique<QWidget>();
                 widget->setFixedSize(240, 80);
                 auto* column = new QVBoxLayout(widget.get());
                 auto* title = new MyTitleLabel(widget.get());
                 title->setText(c.Text("Title", "Titel"));
                 title->setAlignment(Qt::AlignCenter);
                 title->setFixedHeight(30);
                 auto* elided = new ElidedLabel(widget.get());
                 elided->setMinimumHeight(20);
                 // A name of over fifty characters in a widget 240 pixels wide, so that the label
                 // has more text than room.
                 elided->SetFullText(c.Text("WDC WD40EFRX-68N32N0 (3.64 TB) Basic Data Partition",
                                            "WDC WD40EFRX-68N32N0 (3,64 TB) Basisdatenpartition"));
                 column->addWidget(title);
                 column->addWidget(elided);
                 return widget;
             }},
        };
        // The added pages follow in the order their files were initialised, which the language
        // does not fix across files; look pages up by name, not by position.
        all.insert(all.end(), AddedPages().begin(), AddedPages().end());
        return all;
    }();
    return pages;
}

void GallerySetUp()
{
    InitProgramResources();
    RegisterProgramFonts();
    PageTheme::InitStyleSheetTable(gApp);
    // The folder is a macro set by the build and must expand to a string literal, because
    // QStringLiteral accepts nothing else.
    SetStartupValues(QStringLiteral(AG_GALLERY_BIN_DIR));
    LoadTranslators(QStringLiteral(AG_GALLERY_BIN_DIR));
    InstallAccessibleControls();
}

int GalleryThemeCode(const QString& theme)
{
    const char* const names[] = {"Light", "Dark", "Vibrant"};
    // Codes count from 1 and the array from 0: "Vibrant" at index 2 gives 3. The comparison is
    // exact, so "dark" in lower case gives 0.
    for (int code = 1; code <= 3; ++code)
        if (theme == QLatin1String(names[code - 1]))
            return code;
    return 0;
}
