#include "photo_repair/app/Languages.h"

#include "photo_repair/app/PhotoRepairState.h"
#include "platform/Settings.h"
#include "repair_common/widgets/FileRows.h"
#include "repair_common/widgets/RepairAccess.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace fennolite {

namespace {

constexpr LanguageInfo kLanguages[kLanguageCount] = {
    {"EN", "", QT_TRANSLATE_NOOP("fennolite::BrowseRepairDlg", "English")},
    {"DE", "qt_de", QT_TRANSLATE_NOOP("fennolite::BrowseRepairDlg", "German")},
    {"FR", "qt_fr", QT_TRANSLATE_NOOP("fennolite::BrowseRepairDlg", "French")},
    {"IT", "qt_it", QT_TRANSLATE_NOOP("fennolite::BrowseRepairDlg", "Italian")},
    {"ES", "qt_es", QT_TRANSLATE_NOOP("fennolite::BrowseRepairDlg", "Spanish")},
    {"JA", "qt_ja", QT_TRANSLATE_NOOP("fennolite::BrowseRepairDlg", "Japanese")},
    {"CN", "qt_zh_CN", QT_TRANSLATE_NOOP("fennolite::BrowseRepairDlg", "Chinese")},
    {"KO", "qt_ko", QT_TRANSLATE_NOOP("fennolite::BrowseRepairDlg", "Korean")},
    {"DU", "qt_nl", QT_TRANSLATE_NOOP("fennolite::BrowseRepairDlg", "Dutch")},
    {"BR", "qt_pt_BR", QT_TRANSLATE_NOOP("fennolite::BrowseRepairDlg", "Portuguese Brazil")},
    {"HI", "", QT_TRANSLATE_NOOP("fennolite::BrowseRepairDlg", "Hindi")},
};

const char* const kPhotoRecoveryKey =
    "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\"
    "Veltran Zudev Ororudod for Windows";
const char* const kVideoRepairKey =
    "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\Veltran Corvidane";

} // namespace

const LanguageInfo* LanguageAt(int type)
{
    return type >= 0 && type < kLanguageCount ? &kLanguages[type] : nullptr;
}

QStringList LanguageStoreKeys()
{
    return {QString::fromLatin1(kSettingsRoot), QString::fromLatin1(kPhotoRecoveryKey),
            QString::fromLatin1(kVideoRepairKey)};
}

LanguageSwitcher::LanguageSwitcher(const QString& folder, QObject* parent) : QObject(parent), programFolder(folder) {}

LanguageSwitcher* LanguageSwitcher::Instance()
{
    static QPointer<LanguageSwitcher> instance;
    if (!instance) {
        const QString folder = g_photoRepair.strProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                        : g_photoRepair.strProgramFolder;
        instance = new LanguageSwitcher(folder, QCoreApplication::instance());
    }
    return instance;
}

LanguageSwitcher::~LanguageSwitcher()
{
    if (!QCoreApplication::instance())
        return; // the application's end took the catalogues with it
    if (m_baseInstalled)
        QCoreApplication::removeTranslator(&m_base);
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
}

bool LanguageSwitcher::Install(int type)
{
    const LanguageInfo* info = LanguageAt(type);
    const bool hadAny = m_baseInstalled || m_programInstalled;
    repair::UseLanguageLocale(info ? QString::fromLatin1(info->code) : QStringLiteral("EN"));
    if (m_baseInstalled)
        QCoreApplication::removeTranslator(&m_base);
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
    m_baseInstalled = m_programInstalled = false;
    if (!info)
        return hadAny;
    const QString folder = TranslationFolder(programFolder, type);
    // Qt has no catalogue of its own for Hindi: the program's catalogue
    // holds the texts of Qt's dialogs the program shows.
    if (*info->qtCatalogue && m_base.load(QString::fromLatin1(info->qtCatalogue), folder))
        m_baseInstalled = QCoreApplication::installTranslator(&m_base);
    if (m_program.load(QStringLiteral("LANG_") + QLatin1String(info->code), folder))
        m_programInstalled = QCoreApplication::installTranslator(&m_program);
    return hadAny || m_baseInstalled || m_programInstalled;
}

void LanguageSwitcher::InstallCurrent()
{
    Install(g_photoRepair.nLanguageType);
}

bool LanguageSwitcher::Switch(int type)
{
    if (!LanguageAt(type))
        return false;
    g_photoRepair.nLanguageType = type;
    failedStores.clear();
    for (const QString& key : LanguageStoreKeys()) {
        auto store = platform::OpenRegistryKey(key);
        store->setValue(QStringLiteral("LanguageType"), type);
        if (!platform::SyncSettings(*store)) {
            failedStores << key;
            qWarning().noquote() << "LanguageType could not be stored in" << store->fileName();
        }
    }
    // Installing and removing catalogues tells every window; when neither
    // happened (no catalogue before or after) the windows are told here,
    // so each one still lays itself out for the new language.
    if (!Install(type)) {
        for (QWidget* w : QApplication::allWidgets()) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(w, &change);
        }
    }
    emit languageSwitched(type);
    return true;
}

LanguageMenu::LanguageMenu(QPushButton* button, LanguageSwitcher* switcher, bool enabled)
    : QObject(button), m_button(button), m_menu(new QMenu)
{
    button->setToolTip(QCoreApplication::translate("fennolite::BrowseRepairDlg", "Language"));
    auto* group = new QActionGroup(m_menu);
    for (int type = 0; type < kLanguageCount; ++type) {
        auto* entry = new QAction(m_menu);
        entry->setCheckable(true);
        group->addAction(entry);
        m_menu->addAction(entry);
        m_entries << entry;
        connect(entry, &QAction::triggered, switcher, [switcher, type] { switcher->Switch(type); });
    }
    button->setMenu(m_menu);
    button->setEnabled(enabled);
    repair::ExposeButtonMenu(button);
    button->installEventFilter(this);
    connect(switcher, &LanguageSwitcher::languageSwitched, this, &LanguageMenu::UpdateLanguageMenu);
    Retranslate();
    UpdateLanguageMenu();
}

bool LanguageMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_button && event->type() == QEvent::LanguageChange)
        Retranslate();
    return QObject::eventFilter(watched, event);
}

void LanguageMenu::Retranslate()
{
    for (int type = 0; type < m_entries.size(); ++type)
        m_entries[type]->setText(QCoreApplication::translate("fennolite::BrowseRepairDlg", kLanguages[type].menuText));
}

LanguageMenu::~LanguageMenu()
{
    delete m_menu;
}

void LanguageMenu::UpdateLanguageMenu()
{
    const int type = LanguageAt(g_photoRepair.nLanguageType) ? g_photoRepair.nLanguageType : 0;
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries[i]->setChecked(i == type);
}

} // namespace fennolite

#include "moc_Languages.cpp"
