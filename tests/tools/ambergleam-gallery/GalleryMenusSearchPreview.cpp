// Gallery pages of the menus, the result views, the result search box and
// the preview message label, each in its states.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/results/ResultPageTables.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/widgets/PreviewLabel.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SearchBox.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidgetAction>

// Only the pointer type is needed: PopupMenus below casts a plain widget to it and nothing here
// looks inside, so a declaration is enough.
class MainWindow;

namespace {

// The face of the page a widget sits on: the result page's colour under the
// Vibrant theme, the theme's window colour otherwise.
QColor PageFace()
{
    // The codes are those GalleryThemeCode gives: 3 is Vibrant, 2 is Dark, and the white default
    // serves Light, code 1.
    switch (gApp.nThemeCode) {
    case 3: return QColor(0x59, 0x6B, 0x9F);
    case 2: return QColor(0x39, 0x39, 0x39);
    default: return QColor(0xFF, 0xFF, 0xFF);
    }
}

// Sizes are given unscaled and pass through ScaledPixels here, so callers must not scale them
// first. The caller owns the host, and with it every widget parented to it.
std::unique_ptr<QWidget> Host(int w, int h)
{
    auto host = std::make_unique<QWidget>();
    host->setFixedSize(ScaledPixels(w), ScaledPixels(h));
    host->setAutoFillBackground(true);
    SetFormPalette(host.get(), PageFace());
    // Text of the plain views in the page's colours (the result page gives
    // its views their tree sheets).
    QPalette palette = host->palette();
    const QColor text = gApp.nThemeCode == 1 ? QColor(0x30, 0x30, 0x30) : QColor(0xE6, 0xE6, 0xE6);
    // All three groups get the same colour, because a view that lacks focus or is disabled draws
    // from Inactive or Disabled and would otherwise fall back to other text colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
            palette.setColor(group, role, text);
    // The copy was taken after SetFormPalette, so putting it back keeps the face colours and
    // changes only the two text roles.
    host->setPalette(palette);
    return host;
}

// A menu drawn inside the page instead of as a pop-up window.
template <typename Menu>
Menu* Embed(Menu* menu, QWidget* host, int x, int y)
{
    // A QMenu starts as a pop-up window. The flag has to be dropped explicitly, because setParent
    // returns early, flags untouched, when the host is already the parent.
    menu->setWindowFlags(Qt::Widget);
    menu->setParent(host);
    menu->move(ScaledPixels(x), ScaledPixels(y));
    // Fits the menu to its entries right away; PopupMenus reads its width as soon as this returns
    // to work out where the next menu goes.
    menu->adjustSize();
    return menu;
}

// Gives a menu one entry of each look: plain, disabled, with a submenu arrow, and highlighted. The
// entries and the submenu belong to the menu passed in.
void FillMoreOptions(QMenu* menu, const GalleryContext& c)
{
    menu->addAction(c.Text("Save Scan Information", "Scan-Informationen speichern"));
    menu->addAction(c.Text("Load Scan Information", "Scan-Informationen laden"));
    QAction* disabled = menu->addAction(c.Text("Export Report", "Bericht exportieren"));
    disabled->setEnabled(false);
    QMenu* sub = menu->addMenu(c.Text("Theme", "Design"));
    sub->addAction(c.Text("Light", "Hell"));
    // Highlights the first entry as if the pointer were on it; no event is needed for that.
    menu->setActiveAction(menu->actions().first());
}

std::unique_ptr<QWidget> PopupMenus(const GalleryContext& c)
{
    // The result page (9), the page of id 8 and the teal page 17, as the
    // menus look once the main window exists.
    auto host = Host(820, 170);
    // The host merely stands in as a non-null main window while the menus are built. It is not a
    // MainWindow, so nothing may call into it through this pointer, and it has to be cleared again
    // before the page is handed out.
    gApp.pMainWindow = reinterpret_cast<MainWindow*>(host.get());
    int x = 15;
    for (int page : {9, 8, 17}) {
        auto* menu = new PopupMenu(host.get(), page, host.get());
        FillMoreOptions(menu, c);
        Embed(menu, host.get(), x, 10);
        // x counts unscaled units while width() is in real pixels, so the width is converted back.
        // If ScaledPixels(100) is 150, a menu 300 pixels wide counts as 200, and x goes from 15 to
        // 15 + 200 + 25 = 240. Multiplying before dividing keeps the integer division from losing
        // the fraction early.
        x += menu->width() * 100 / ScaledPixels(100) + 25;
    }
    gApp.pMainWindow = nullptr;
    // x now stands one gap past the last menu, so the host ends 25 units to its right, whatever
    // the entries' length in the chosen language; the 820 above is only a starting width.
    host->setFixedWidth(ScaledPixels(x));
    return host;
}

// Shows the menu and its colour list side by side, as if the submenu were open. They are two
// separate menus on one host, since a real submenu would open as a window of its own.
std::unique_ptr<QWidget> ResultContextMenus(const GalleryContext& c)
{
    auto host = Host(460, 170);
    auto* menu = new QMenu(host.get());
    menu->setStyleSheet(ResultMenuSheet(gApp.nThemeCode, false));
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(10);
    menu->setFont(font);
    menu->addAction(c.Text("&Recover...", "&Wiederherstellen..."));
    // Stays empty: it is there so that the entry gets its submenu arrow. The colours go into the
    // separate menu below.
    QMenu* tags = menu->addMenu(c.Text("Tag/bookmark", "Markieren/Lesezeichen"));
    Embed(menu, host.get(), 20, 20);
    auto* sub = new QMenu(host.get());
    sub->setStyleSheet(ResultMenuSheet(gApp.nThemeCode, true));
    sub->setFont(font);
    for (const char* colour : {"Red", "Orange", "Yellow", "Green", "Blue"})
        sub->addAction(QString::fromLatin1(colour));
    // Counting from 0, entry 3 is Green, shown disabled, and entry 1 is Orange, shown highlighted.
    sub->actions().at(3)->setEnabled(false);
    sub->setActiveAction(sub->actions().at(1));
    Embed(sub, host.get(), 240, 20);
    Q_UNUSED(tags);
    return host;
}

QWidgetAction* DetailsAction(QMenu* menu, const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedWidth(ScaledPixels(250));
    // The fixed width must be set before this line, because the wrapped text's height is computed
    // from label->width(). The extra 16 units leave room above and below the centred text.
    label->setFixedHeight(label->heightForWidth(label->width()) + ScaledPixels(16));
    label->setStyleSheet(gApp.nThemeCode == 1
                             ? QStringLiteral("QLabel{background:#F2F2F2;color:#303030;"
                                              "border-radius:6px;}")
                             : QStringLiteral("QLabel{background:#2A2A2A;color:#E6E6E6;"
                                              "border-radius:6px;}"));
    auto* action = new QWidgetAction(menu);
    // The action takes ownership of the label, and the menu owns the action, so neither is deleted
    // here.
    action->setDefaultWidget(label);
    menu->addAction(action);
    return action;
}

std::unique_ptr<QWidget> TransparentPopups(const GalleryContext& c)
{
    auto host = Host(580, 200);
    auto* tile = new QLabel(host.get());
    tile->resize(ScaledPixels(100), ScaledPixels(80));
    auto* info = new DriveInfoPopupMenu(tile, host.get());
    info->SetDriveNumber(130);
    // The literal is split before the C because a hex escape takes in every hex digit that
    // follows: unsplit, \xB0C would be read as one escape instead of the degree sign's last byte
    // and a letter.
    DetailsAction(info, c.Text("Disk 2 \xE2\x80\x94 ST500DM002\n500 GB, SMART: good, 34 \xC2\xB0""C",
                               "Datenträger 2 \xE2\x80\x94 ST500DM002\n500 GB, SMART: gut, 34 \xC2\xB0""C"));
    // The menus move themselves from where they are shown by plain-pixel
    // offsets (see their show events); place them so they land at 20, 20.
    Embed(info, host.get(), 20, 20);
    // With an unscaled tile height of 80, this moves the menu from 20, 20 to 270, -28, which its
    // show event then undoes. The height is read from the tile because the tile is scaled, while
    // 250 and 32 are plain pixels.
    info->move(info->pos() + QPoint(250, 32 - tile->height()));
    auto* entry = new QLabel(host.get());
    entry->resize(ScaledPixels(100), ScaledPixels(40));
    auto* more = new CustomPopupMenu(entry, host.get());
    DetailsAction(more, c.Text("Create Image\nRecover from Image\nMonitor Drive",
                               "Abbild erstellen\nAus Abbild wiederherstellen\nLaufwerk überwachen"));
    Embed(more, host.get(), 300, 20);
    // The same counter-move for the second menu: with an entry height of 40 it goes down by 20,
    // from y 20 to 40, before its show event moves it back.
    more->move(more->pos() + QPoint(0, entry->height() - 20));
    return host;
}

std::unique_ptr<QWidget> ResultViewsPage(const GalleryContext& c)
{
    auto host = Host(760, 320);
    auto* layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(ScaledPixels(10), ScaledPixels(10), ScaledPixels(10), ScaledPixels(10));
    // The splitters nest: the vertical one holds the horizontal one, with folder tree and contents
    // side by side, above the thumbnails.
    auto* vertical = new MacSplitter;
    vertical->setOrientation(Qt::Vertical);
    auto* horizontal = new MacSplitter;
    layout->addWidget(vertical);
    vertical->addWidget(horizontal);

    auto* left = new MyLeftTreeWidget;
    left->setHeaderLabel(c.Text("Folders", "Ordner"));
    left->setAccessibleName(c.Text("Folders", "Ordner"));
    // An item built with a parent inserts itself there and is owned by it, which is why the
    // results of new can be dropped in the loop below.
    auto* root = new QTreeWidgetItem(left, QStringList{QStringLiteral("Volume (E:)")});
    for (const char* folder : {"DCIM", "Documents", "Lost Folders"})
        new QTreeWidgetItem(root, QStringList{QString::fromLatin1(folder)});
    left->expandAll();
    left->setCurrentItem(root->child(0));
    horizontal->addWidget(left);

    auto* right = new MyRightTreeWidget;
    auto* header = new CustomHeader(right);
    // Hidden columns and column widths are kept by the header view, so the custom header has to be
    // in place before the calls below set them.
    right->setHeader(header);
    right->setColumnCount(17);
    right->setHeaderLabels({c.Text("Name", "Name"), c.Text("Type", "Typ"), QString(), QString(),
                            c.Text("Size", "Größe")});
    // The result page's columns, named for assistive technology as the page
    // names them.
    for (int hidden = 1; hidden < 17; ++hidden) {
        // Columns 0 and 4, name and size, stay visible; the other fifteen are hidden and get an
        // accessible name, taken from the header text where the table has no separate one.
        if (hidden == 4)
            continue;
        right->setColumnHidden(hidden, true);
        const ResultPageTables::RightColumn& column = ResultPageTables::kRightColumns[size_t(hidden)];
        right->headerItem()->setData(hidden, Qt::AccessibleTextRole,
                                     QLatin1String(column.accessible ? column.accessible : column.header));
    }
    right->setAccessibleName(c.Text("Contents", "Inhalt"));
    header->CheckBox()->show();
    // Ticked to agree with the rows, which are all checked below.
    header->CheckBox()->setChecked(true);
    const struct { const char* name; quint64 size; const char* shown; } rows[] = {
        {"IMG_0412.JPG", 5ull << 30, "5 GB"}, {"IMG_0413.JPG", 3ull << 30, "3 GB"}, {"notes.txt", 1200, "1.17 KB"}};
    for (const auto& r : rows) {
        auto* item = new MyRightTreeWidgetItem(right);
        item->setText(0, QString::fromLatin1(r.name));
        item->setText(4, QString::fromLatin1(r.shown));
        // The exact byte count goes in a column of its own beside the rounded text: notes.txt has
        // 1200 here and 1.17 KB in column 4.
        item->setText(ResultColumns::kSizeBytes, QString::number(r.size));
        item->setText(ResultColumns::kRowKind, QStringLiteral("2"));
        item->setCheckState(0, Qt::Checked);
    }
    right->setColumnWidth(0, ScaledPixels(170));
    right->sortItems(ResultColumns::kSize, Qt::AscendingOrder);
    // Chosen after sorting because topLevelItem counts positions: by ascending size the rows are
    // notes.txt, IMG_0413.JPG, IMG_0412.JPG, so position 1 is the 3 GB picture.
    right->setCurrentItem(right->topLevelItem(1));
    horizontal->addWidget(right);
    // 200 + 540 is the host's 760 less the two margins of 10. The vertical sizes below work the
    // same way: 190 + 110 is 320 less 20.
    horizontal->setSizes({ScaledPixels(200), ScaledPixels(540)});

    auto* thumbs = new MyListWidget;
    thumbs->setAccessibleName(c.Text("Contents", "Inhalt"));
    thumbs->setViewMode(QListView::IconMode);
    thumbs->setIconSize(QSize(ScaledPixels(32), ScaledPixels(32)));
    QPixmap picture(ScaledPixels(32), ScaledPixels(32));
    picture.fill(QColor(0x7A, 0x8F, 0xC4));
    for (const char* name : {"IMG_0412.JPG", "IMG_0413.JPG", "Lost Folders"})
        new ImageItem(1, 0, 0, QString::fromLatin1(name), QStringLiteral("JPG"), 0x20, 0, 0, 5, 6, QIcon(picture),
                      QString::fromLatin1(name), thumbs);
    vertical->addWidget(thumbs);
    vertical->setSizes({ScaledPixels(190), ScaledPixels(110)});
    return host;
}

std::unique_ptr<QWidget> SearchBoxes(const GalleryContext& c)
{
    auto host = Host(280, 130);
    auto* layout = new QVBoxLayout(host.get());
    // The three boxes fit the host: 3 * 26 high plus two gaps of 10 and two margins of 12 make 122
    // of 130, and 220 plus two margins of 20 make 260 of 280.
    layout->setContentsMargins(ScaledPixels(20), ScaledPixels(12), ScaledPixels(20), ScaledPixels(12));
    layout->setSpacing(ScaledPixels(10));
    auto* empty = new CustomSearchWidget;
    auto* typed = new CustomSearchWidget;
    auto* searched = new CustomSearchWidget;
    for (CustomSearchWidget* box : {empty, typed, searched}) {
        box->setFixedSize(ScaledPixels(220), ScaledPixels(26));
        layout->addWidget(box);
    }
    // Calls the press handler directly in place of a mouse click, and before the text is set, the
    // order in which a user would do it. The first box gets neither and shows the untouched state.
    typed->OnCustomLineEditPressed();
    typed->LineEdit()->setText(c.Text("holiday", "Urlaub"));
    searched->LineEdit()->setText(QStringLiteral("*.png"));
    searched->ShowFindNextBtn();
    return host;
}

std::unique_ptr<QWidget> PreviewLabels(const GalleryContext&)
{
    auto host = Host(620, 800);
    auto* layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // From top to bottom: loading, no preview, type not supported, player module missing.
    for (int message = 0; message < 4; ++message) {
        auto* label = new CustomPreviewLabel;
        if (message == 0) {
            label->ShowNoPreview();
            label->ShowLoading(); // keeps the previous picture
        } else if (message == 1) {
            label->ShowNoPreview();
        } else if (message == 2) {
            label->ShowPreviewNotSupported();
        } else {
            // As the loader words a module that is not there.
            label->ShowPlayerMissing(QStringLiteral(
                "libag_media.so was not found (looked for /opt/ambergleam/bin/modules/libag_media.so)"));
        }
        // Shows the three parts explicitly, so that each message is drawn in full whatever
        // visibility the call above left them with.
        for (QLabel* part : {label->PictureLabel(), label->TitleLabel(), label->TextLabel()})
            part->show();
        layout->addWidget(label);
    }
    return host;
}

std::unique_ptr<QWidget> ArchiveTree(const GalleryContext& c)
{
    auto host = Host(420, 180);
    auto* layout = new QVBoxLayout(host.get());
    auto* tree = new MyZipTreeWidget;
    tree->setHeaderLabels({c.Text("Name", "Name"), c.Text("Size", "Größe")});
    auto* folder = new QTreeWidgetItem(tree, QStringList{QStringLiteral("photos/"), QString()});
    new QTreeWidgetItem(folder, QStringList{QStringLiteral("beach.jpg"), QStringLiteral("2.4 MB")});
    new QTreeWidgetItem(tree, QStringList{QStringLiteral("readme.txt"), QStringLiteral("1.2 KB")});
    // Expands the items present at this moment, so it has to follow the adding of the folder and
    // its child.
    tree->expandAll();
    tree->setColumnWidth(0, ScaledPixels(240));
    layout->addWidget(tree);
    return host;
}

// Nothing reads this object: its constructor passes the pages on during static initialisation,
// before GalleryPages() copies the collected list.
const GalleryPageList kMenusSearchPreviewPages({
    {"popup-menus", PopupMenus},
    {"result-context-menu", ResultContextMenus},
    {"drive-info-and-more-popups", TransparentPopups},
    {"result-views", ResultViewsPage},
    {"search-box", SearchBoxes},
    {"preview-messages", PreviewLabels},
    {"archive-tree", ArchiveTree},
});

} // namespace
