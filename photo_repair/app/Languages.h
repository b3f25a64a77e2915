#pragma once
// The photo repair program's eleven languages: their codes and catalogues,
// the switch at run time (the two catalogues of the new language installed,
// the others removed, every window told), the choice stored as
// "LanguageType" in this program's settings and in those of the photo
// recovery and video repair programs, and the two language menus.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QAction;
class QMenu;
class QPushButton;

namespace fennolite {

constexpr int kLanguageCount = 11;

struct LanguageInfo {
    const char* code;        // "EN" ... "HI": the folder and file names
    const char* qtCatalogue; // Qt's own catalogue, "" where Qt has none
    const char* menuText;    // the menu entry, translated in the context "BrowseRepairDlg"
};
// LanguageType 0..10; null outside.
const LanguageInfo* LanguageAt(int languageType);

// The settings stores that hold "LanguageType": this program's first, then
// the photo recovery program's and the video repair program's.
QStringList LanguageStoreKeys();

class LanguageSwitcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageSwitcher(const QString& programFolder, QObject* parent = nullptr);
    ~LanguageSwitcher() override;
    // The program's one switcher (made on first use, for the program folder
    // of start-up, owned by the application object).
    static LanguageSwitcher* Instance();

    // Makes LANGUAGETYPE current: the flag, the stores, the catalogues from
    // <program folder>/PhotoTranslation/<CODE>; every window then gets a
    // language change. False for a value outside 0..10 (nothing changes).
    bool Switch(int languageType);
    // Loads and installs the current language's catalogues (at start-up).
    void InstallCurrent();
    // Stores that could not be written by the last switch.
    QStringList failedStores;
    QString programFolder;

signals:
    void languageSwitched(int languageType);

private:
    bool Install(int languageType);
    QTranslator m_base, m_program;
    bool m_baseInstalled = false, m_programInstalled = false;
};

// A language menu on BUTTON: eleven checkable entries named in the language
// in use; choosing one switches. ENABLED false: shown, never opened.
// Assistive technology finds the entries below the button while it is
// enabled (repair::ExposeButtonMenu).
class LanguageMenu : public QObject {
    Q_OBJECT
public:
    LanguageMenu(QPushButton* button, LanguageSwitcher* switcher, bool enabled);
    ~LanguageMenu() override;
    // Checks the current language's entry (English when none is marked).
    void UpdateLanguageMenu();
    QMenu* Menu() const { return m_menu; }
    QList<QAction*> Entries() const { return m_entries; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Retranslate();
    QPushButton* m_button;
    QMenu* m_menu;
    QList<QAction*> m_entries;
};

} // namespace fennolite
