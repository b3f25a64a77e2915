#pragma once
// The toolbars of both screens: the slide that shows and hides their items,
// the language menus, Help (an https page of the help host setting, chosen
// by the stage and the language), the More Tools menu that starts the
// sibling programs, and the main window's place on the screen.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QPushButton;
class QTimer;
class QWidget;

namespace repair {
struct AboutValues;
}

namespace fennolite {

class BrowseRepairDlg;
class LanguageMenu;
class LanguageSwitcher;
class RepairPage;

// The slide of one toolbar: on each tick at most one item is shown (opening)
// or hidden (closing). TICKSPERITEM 2 for the start screen, 1 for the
// results screen; the ticks are counted, not summed as floats, so no item
// is missed.
class ToolbarSlide : public QObject {
    Q_OBJECT
public:
    ToolbarSlide(QPushButton* toggle, const QList<QWidget*>& items, int ticksPerItem, QObject* parent);
    void Start(); // from the toggle's state: checked opens
    void Tick();  // one step (the timer's; tests call it directly)
    bool Running() const;
    int TickCount() const { return m_ticks; }

private:
    QPushButton* m_toggle;
    QList<QPointer<QWidget>> m_items;
    int m_ticksPerItem;
    int m_ticks = 0;
    QTimer* m_timer;
};

// The help page's topic for the window's stage.
enum class HelpTopic {
    About,
    AddFiles,
    Repair,
    Save,
    Advanced
};
// The page: <host>/help/veltran-fennolite-8-windows-standard-<lang>-<topic>.html;
// empty when the host is no https address.
QString HelpPageUrl(const QString& host, const QString& languageCode, HelpTopic topic);

// Where a sibling program lies: beside this program.
QString SiblingProgramPath(const QString& programFolder, const QString& name);

// What the About box shows of this program: its name, its version and the
// settings store with the support values and "CopyrightText".
repair::AboutValues PhotoAboutValues();

// The window's place: the middle of its screen's available area, 25 pixels up.
void CenterOnDesktop(QWidget* window);

class MenusToolbar : public QObject {
    Q_OBJECT
public:
    MenusToolbar(BrowseRepairDlg* window, RepairPage* page, LanguageSwitcher* switcher);

    // Seams for the tests.
    std::function<bool(const QString& url)> openUrl;
    std::function<bool(const QString& program)> startDetached;
    std::function<void()> quit;

    ToolbarSlide* StartSlide() const { return m_startSlide; }
    ToolbarSlide* ResultsSlide() const { return m_resultsSlide; }
    LanguageMenu* FirstLanguageMenu() const { return m_menu1; }
    QPushButton* LanguageBtn() const { return m_languageBtn; }
    QPushButton* MoreToolsBtn() const;
    HelpTopic CurrentTopic() const;

    void OnHelp();
    // The More Tools actions: RecoverPhoto, RepairVideo (in the menu),
    // RecoverData and MonitorDrive (kept for their programs, not listed).
    enum class Sibling {
        RecoverPhoto,
        RepairVideo,
        RecoverData,
        MonitorDrive
    };
    void Launch(Sibling which);
    QString lastHelpAddress;

private:
    void Retranslate();
    bool eventFilter(QObject* watched, QEvent* event) override;

    BrowseRepairDlg* m_window;
    RepairPage* m_page;
    LanguageSwitcher* m_switcher;
    QPushButton* m_languageBtn = nullptr;
    LanguageMenu* m_menu1 = nullptr;
    LanguageMenu* m_menu2 = nullptr;
    ToolbarSlide* m_startSlide = nullptr;
    ToolbarSlide* m_resultsSlide = nullptr;
    QList<QAction*> m_actions;
};

} // namespace fennolite
