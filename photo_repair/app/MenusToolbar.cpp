/*
 * Wires the buttons of both toolbars when the window is built, then reacts to clicks. A click on a
 * menu button flips its checked state and starts a timer, and each tick shows or hides at most one
 * item by that state. Help picks a topic from what is visible, joins it with the configured host
 * and the language code, and opens the page. More Tools checks the sibling program, asks about
 * unsaved results, starts it and ends this program. Texts set here are renewed when the main
 * window gets a language change.
 */
#include "photo_repair/app/MenusToolbar.h"

#include "photo_repair/app/BrowseRepairDlg.h"
#include "photo_repair/app/FennoliteLayout.h"
#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/app/Languages.h"
#include "photo_repair/app/PhotoRepairState.h"
#include "photo_repair/app/RepairDialogs.h"
#include "photo_repair/app/RepairPage.h"
#include "photo_repair/app/RepairRun.h"
#include "platform/Settings.h"
#include "repair_common/about/AboutDlg.h"
#include "repair_common/widgets/Desktop.h"
#include "repair_common/widgets/RepairAccess.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsView>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace fennolite {

namespace {

// With eight items and two ticks per item the start toolbar's slide takes (8 + 3) * 2 = 22 ticks,
// about 330 ms.
constexpr int kToolbarInterval = 15; // ms per tick

// The strings become the last part of a page's file name, so a change here changes the address
// that is opened.
const char* TopicName(HelpTopic t)
{
    switch (t) {
    case HelpTopic::About: return "about-veltran-fennolite";
    case HelpTopic::AddFiles: return "adding-files-for-repair";
    case HelpTopic::Repair: return "repairing-corrupt-files";
    case HelpTopic::Save: return "previewing-and-saving-files";
    case HelpTopic::Advanced: return "performing-advanced-repair";
    }
    return "";
}

// Some codes differ from the page names by more than case: JA becomes jp, DU becomes nl and BR
// becomes pt. EN is not in the table and gets the default en, as does an unknown or empty code.
QString HelpLanguage(const QString& code)
{
    static const QHash<QString, QString> kCodes = {{"DE", "de"}, {"CN", "cn"}, {"FR", "fr"}, {"IT", "it"},
                                                   {"ES", "es"}, {"JA", "jp"}, {"DU", "nl"}, {"BR", "pt"},
                                                   {"HI", "hi"}, {"KO", "ko"}};
    return kCodes.value(code, QStringLiteral("en"));
}

} // namespace

// The list order is the slide order: the first item opens first and closes last. The toggle is a
// plain pointer and must outlive the slide, while an item may be deleted earlier because QPointer
// then turns null.
ToolbarSlide::ToolbarSlide(QPushButton* toggle, const QList<QWidget*>& items, int ticksPerItem, QObject* parent)
    : QObject(parent), m_toggle(toggle), m_ticksPerItem(ticksPerItem), m_timer(new QTimer(this))
{
    for (QWidget* w : items)
        m_items << w;
    m_timer->setInterval(kToolbarInterval);
    connect(m_timer, &QTimer::timeout, this, &ToolbarSlide::Tick);
}

// Setting the count to zero lets a click in the middle of a slide begin the other direction from
// its first step.
void ToolbarSlide::Start()
{
    m_ticks = 0;
    m_timer->start();
}

bool ToolbarSlide::Running() const
{
    return m_timer->isActive();
}

void ToolbarSlide::Tick()
{
    ++m_ticks;
    // An empty list is harmless: the slide runs three steps without touching a widget and stops.
    const int n = m_items.size();
    // Item k (1-based) opens at step k and closes at step (n + 3) - k, the
    // slide ends at step n + 3: 0.1 a step, items at 0.1 ... 0.8, closing
    // from 1.0 down to 0.3, the end at 1.1.
    const int last = (n + 3) * m_ticksPerItem;
    // With eight items and two ticks per item, tick 2 is step 1 and opens item 1, and tick 16
    // opens item 8. When closing, tick 6 is step 3 and hides item 8, and tick 20 is step 10 and
    // hides item 1.
    if (m_ticks % m_ticksPerItem == 0) {
        const int step = m_ticks / m_ticksPerItem;
        const bool opening = m_toggle->isChecked();
        const int k = opening ? step : (n + 3) - step;
        // Steps without an item fall out here: when closing, steps 1 and 2 give k = n + 2 and n +
        // 1. The last test passes over a deleted widget.
        if (k >= 1 && k <= n && m_items[k - 1])
            m_items[k - 1]->setVisible(opening);
    }
    if (m_ticks >= last)
        m_timer->stop();
}

QString HelpPageUrl(const QString& host, const QString& code, HelpTopic topic)
{
    const QUrl base(host.trimmed());
    // A query or fragment is refused because the help path is appended to the end of the text and
    // would land inside it.
    if (!base.isValid() || base.scheme() != QLatin1String("https") || base.host().isEmpty() || !base.query().isEmpty()
        || !base.fragment().isEmpty())
        return QString();
    QString text = base.toString();
    // Trailing slashes are cut so that the join has a single one. For DE and the topic Repair the
    // name ends in standard-de-repairing-corrupt-files.html.
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text + QStringLiteral("/help/veltran-fennolite-8-windows-standard-") + HelpLanguage(code) + QLatin1Char('-')
           + QLatin1String(TopicName(topic)) + QStringLiteral(".html");
}

// This only joins the names; whether the file exists is tested by Launch. An empty folder would
// give a path at the root, so Launch fills it in first.
QString SiblingProgramPath(const QString& programFolder, const QString& name)
{
    return QFileInfo(programFolder + QLatin1Char('/') + name).absoluteFilePath();
}

repair::AboutValues PhotoAboutValues()
{
    return {QCoreApplication::translate("AboutDlg", "Veltran Fennolite"), QStringLiteral("8.0.0.0"),
            QString::fromLatin1(kSettingsRoot)};
}

// Needs the window's final size. In an area of 1920 by 1040 at 0, 0 a window of 1000 by 700 goes
// to x = 460 and y = 170 - 25 = 145. Adding the area's own x and y keeps it on its screen when
// that screen does not start at 0, 0.
void CenterOnDesktop(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2 - 25);
}

MenusToolbar::MenusToolbar(BrowseRepairDlg* window, RepairPage* page, LanguageSwitcher* switcher)
    : QObject(window), m_window(window), m_page(page), m_switcher(switcher)
{
    setObjectName(QStringLiteral("MenusToolbar"));
    openUrl = [](const QString& url) { return repair::OpenForUser(QUrl(url)); };
    // A detached process keeps running after this program quits, which Launch does right after the
    // start.
    startDetached = [](const QString& program) { return QProcess::startDetached(program, {}); };
    quit = [] { QCoreApplication::quit(); };

    // The first language button, on the start screen's toolbar.
    m_languageBtn = new QPushButton(QStringLiteral("\u2691"), window->frame);
    m_languageBtn->setObjectName(QStringLiteral("LanguageBtn"));
    m_languageBtn->setFlat(true);
    m_languageBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;color:#2f6f45;font-weight:bold;}"
                                                "QPushButton:hover{color:#0a7d28;background:#e7f3ea;}"
                                                "QPushButton::menu-indicator{image:none;}"));
    const float s = window->WindowScale();
    m_languageBtn->setGeometry(Scale(70, s), Scale(40, s), Scale(20, s), Scale(20, s));
    m_languageBtn->setFixedSize(Scale(20, s), Scale(20, s));
    m_menu1 = new LanguageMenu(m_languageBtn, switcher, true);
    // Made after the window set its focus order: the keyboard reaches it in
    // its place on the toolbar, right after Menu.
    QWidget::setTabOrder(window->MenuBtn, m_languageBtn);
    // The rule is appended because setStyleSheet replaces the whole former sheet.
    page->LanguageBtn_2->setStyleSheet(page->LanguageBtn_2->styleSheet()
                                       + QStringLiteral("QPushButton::menu-indicator{image:none;}"));
    m_menu2 = new LanguageMenu(page->LanguageBtn_2, switcher, false);

    // The slides: the menu buttons are toggles, checked while the toolbar shows.
    QList<QWidget*> startItems;
    // The order of the names is the order in which the items open. LanguageBtn is found only
    // because it was created in this frame and named above; a name without a widget is left out
    // and shortens the slide.
    for (const char* name : {"SeperateLbl", "LanguageBtn", "SeperateLbl_3", "AbutBtn", "HelpBtn", "SeperateLbl_4",
                             "UpdateBtn", "SeperateLbl_5"})
        if (QWidget* w = window->frame->findChild<QWidget*>(QString::fromLatin1(name)))
            startItems << w;
    // MenuBtn is made checkable first, since setChecked has no effect otherwise. setChecked does
    // not emit clicked, so no slide starts here.
    window->MenuBtn->setCheckable(true);
    window->MenuBtn->setChecked(true);
    page->MenuBtn_2->setChecked(true);
    m_startSlide = new ToolbarSlide(window->MenuBtn, startItems, 2, this);
    m_resultsSlide = new ToolbarSlide(page->MenuBtn_2, page->ToolbarItems(), 1, this);
    // The clicked signal comes after the button has changed its checked state, so the ticks see
    // the new direction.
    connect(window->MenuBtn, &QPushButton::clicked, m_startSlide, &ToolbarSlide::Start);
    connect(page->MenuBtn_2, &QPushButton::clicked, m_resultsSlide, &ToolbarSlide::Start);

    connect(window->HelpBtn, &QPushButton::clicked, this, &MenusToolbar::OnHelp);
    connect(page->HelpBtn_2, &QPushButton::clicked, this, &MenusToolbar::OnHelp);

    // More Tools: "Recover Photo" and "Repair Video" in the menu.
    struct Tool {
        Sibling which;
        const char* text;
    };
    // This order fixes the indexes of m_actions, on which Retranslate and the two addAction calls
    // below depend. It differs from the order of the Sibling enum, so each entry carries its own
    // value.
    const Tool tools[] = {{Sibling::RecoverData, QT_TR_NOOP("Recover Data")},
                          {Sibling::RecoverPhoto, QT_TR_NOOP("Recover Photo")},
                          {Sibling::RepairVideo, QT_TR_NOOP("Repair Video")},
                          {Sibling::MonitorDrive, QT_TR_NOOP("Monitor Drive")}};
    auto* menu = new repair::PopupMenu(window->MoreToolsBtn, true, window);
    for (const Tool& t : tools) {
        auto* action = new QAction(tr(t.text), menu);
        action->setFont(FormFont(9));
        // The object name stays the untranslated text, so the action can be found by it in every
        // language.
        action->setObjectName(QString::fromLatin1(t.text));
        // The entry is copied into the handler because the array ends with the constructor.
        connect(action, &QAction::triggered, this, [this, t] { Launch(t.which); });
        m_actions << action;
    }
    menu->addSeparator();
    menu->addAction(m_actions[1]);
    menu->addSeparator();
    menu->addAction(m_actions[2]);
    window->MoreToolsBtn->setMenu(menu);
    repair::ExposeButtonMenu(window->MoreToolsBtn);
    window->MoreToolsBtn->setStyleSheet(window->MoreToolsBtn->styleSheet()
                                        + QStringLiteral("QPushButton::menu-indicator{image:none;}"));
    window->installEventFilter(this);
    Retranslate();
}

QPushButton* MenusToolbar::MoreToolsBtn() const
{
    return m_window->MoreToolsBtn;
}

void MenusToolbar::Retranslate()
{
    // Must keep the order of the tools array in the constructor, since the texts are matched to
    // the actions by index.
    static const char* const kTexts[] = {QT_TR_NOOP("Recover Data"), QT_TR_NOOP("Recover Photo"),
                                         QT_TR_NOOP("Repair Video"), QT_TR_NOOP("Monitor Drive")};
    for (int i = 0; i < m_actions.size(); ++i)
        m_actions[i]->setText(tr(kTexts[i]));
    // The button's face is only a flag symbol, so its words for the tooltip and for assistive
    // technology come from here.
    m_languageBtn->setToolTip(tr("Language"));
    m_languageBtn->setAccessibleName(tr("Language"));
}

bool MenusToolbar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        Retranslate();
    // The base class returns false, so the window still receives the event.
    return QObject::eventFilter(watched, event);
}

// The first match wins: an open sample dialog decides the topic even when the results frame is
// visible too.
HelpTopic MenusToolbar::CurrentTopic() const
{
    if (m_window->repairRun->SampleDialog()->isVisible())
        return HelpTopic::Advanced;
    if (m_page->frame2->isVisible())
        return m_window->repairRun->PassRunning() ? HelpTopic::Repair : HelpTopic::Save;
    return m_window->photoList->topLevelItemCount() > 0 ? HelpTopic::AddFiles : HelpTopic::About;
}

void MenusToolbar::OnHelp()
{
    // The host is read at each click, so a changed setting counts at the next Help.
    auto store = platform::OpenRegistryKey(QString::fromLatin1(kSettingsRoot));
    const QString host =
        store->value(QStringLiteral("HelpHost"), QStringLiteral("https://help.veltran.com")).toString();
    const QString url = HelpPageUrl(host, CurrentLanguageCode(), CurrentTopic());
    if (url.isEmpty()) {
        qWarning().noquote() << "the help host" << host << "is no https address; no help page is opened";
        return;
    }
    // Stored before the page is opened, so it holds the address even when opening fails. A refused
    // host leaves the former address in place.
    lastHelpAddress = url;
    if (!openUrl(url) && m_window->ask)
        m_window->ask(tr("Help"), repair::CannotOpenText(QUrl(url)), false);
}

void MenusToolbar::Launch(Sibling which)
{
    struct Program {
        QString name;
        int* flag;
    };
    PhotoRepairGlobals& g = g_photoRepair;
    // Indexed by the enum's value, so the entries must keep the order of Sibling, from
    // RecoverPhoto as 0 to MonitorDrive as 3. Each flag points into the global state, so the 1
    // written at the end outlives this call.
    const Program programs[] = {{g.strPhotoRecoveryExe, &g.bLaunchPhotoRecovery},
                                {g.strVideoRepairExe, &g.bLaunchVideoRepair},
                                {g.strDataRecoveryExe, &g.bLaunchDataRecovery},
                                {g.strDriveMonitorExe, &g.bLaunchDriveMonitor}};
    const Program& p = programs[int(which)];
    const QString folder = g.strProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g.strProgramFolder;
    const QString path = SiblingProgramPath(folder, p.name);
    if (!QFileInfo(path).isFile() || !QFileInfo(path).isExecutable()) {
        m_window->ask(tr("Veltran Fennolite"), tr("%1 is not installed in %2.").arg(p.name, folder), false);
        return;
    }
    // The choice is dropped without a message while a pass runs, since the quit below would end
    // the program in the middle of it.
    if (m_window->repairRun->PassRunning())
        return;
    if (m_window->repairRun->HasUnsavedResults()
        && !m_window->ask(
            tr("Veltran Fennolite"),
            tr("The repaired photos are not saved yet. Do you want to leave them and start %1?").arg(p.name), true))
        return;
    // Starting comes before quitting, so a failed start leaves this program open with its results
    // and the flag unset.
    if (!startDetached(path)) {
        m_window->ask(tr("Veltran Fennolite"), tr("%1 could not be started.").arg(p.name), false);
        return;
    }
    *p.flag = 1;
    quit();
}

} // namespace fennolite

#include "moc_MenusToolbar.cpp"
