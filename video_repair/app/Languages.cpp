// The languages: a language's translations installed, the Languages menus
// of both pages, the choice written for the whole suite.
#include "video_repair/app/VideoRepairWindow.h"

#include "platform/Settings.h"
#include "repair_common/widgets/FileRows.h"
#include "repair_common/widgets/RepairAccess.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairScale.h"
#include "video_repair/app/CorvidaneState.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>

namespace corvidane {

namespace {

QTranslator* g_pQtTranslator = nullptr;
QTranslator* g_pProgramTranslator = nullptr;

} // namespace

void InstallLanguage(int code)
{
    static const char* const kQtNames[11] = {nullptr,    "qt_de", "qt_fr", "qt_it",    "qt_es", "qt_ja",
                                             "qt_zh_CN", "qt_ko", "qt_nl", "qt_pt_BR", nullptr};
    if (!g_pQtTranslator) {
        g_pQtTranslator = new QTranslator(qApp);
        g_pProgramTranslator = new QTranslator(qApp);
    }
    QCoreApplication::removeTranslator(g_pQtTranslator);
    QCoreApplication::removeTranslator(g_pProgramTranslator);
    const QString lang = repair::LanguageCodeOfType(code);
    repair::UseLanguageLocale(lang.isEmpty() ? QStringLiteral("EN") : lang);
    if (lang.isEmpty())
        return;
    const QString folder = g_strProgramFolder + QStringLiteral("/VideoTranslation/") + lang;
    // Qt's own catalogue only where the language has one (there is none for
    // English or Hindi): from beside the program, else from the system.
    if (const char* qt = kQtNames[code]) {
        if (g_pQtTranslator->load(QString::fromLatin1(qt), folder)
            || g_pQtTranslator->load(QString::fromLatin1(qt), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(g_pQtTranslator);
    }
    if (g_pProgramTranslator->load(QStringLiteral("LANG_") + lang, folder))
        QCoreApplication::installTranslator(g_pProgramTranslator);
}

QMenu* VideoRepairWindow::NewLanguageMenu(QList<QAction*>& actions)
{
    auto* menu = new QMenu(this);
    for (int code = 0; code < 11; ++code) {
        auto* a = new QAction(menu);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, code] { LoadLanguage(code); });
        menu->addAction(a);
        actions << a;
    }
    return menu;
}

void VideoRepairWindow::CreateMenuBar()
{
    m_pLanguageMenu = NewLanguageMenu(m_languageActions);
    m_pLanguageMenu->setObjectName(QStringLiteral("LanguageMenu"));
    LangBtn_1->setMenu(m_pLanguageMenu);
    repair::ExposeButtonMenu(LangBtn_1);
    UpdateLanguageMenu();
}

void VideoRepairWindow::CreateMenuBar2()
{
    // The results page's twin stays disabled: the language changes only on
    // the file-list page, never while a run or a save is under way.
    if (!m_pLanguageMenu2) {
        m_pLanguageMenu2 = NewLanguageMenu(m_languageActions2);
        LangBtn_2->setMenu(m_pLanguageMenu2);
        repair::ExposeButtonMenu(LangBtn_2);
        Retranslate();
        FitCaptions();
    }
    LangBtn_2->setEnabled(false);
    UpdateLanguageMenu();
}

void VideoRepairWindow::UpdateLanguageMenu()
{
    const int current = EffectiveLanguage();
    for (QList<QAction*>* set : {&m_languageActions, &m_languageActions2})
        for (int i = 0; i < set->size(); ++i)
            (*set)[i]->setChecked(i == current);
}

void VideoRepairWindow::WriteLanguageToSuite(int code)
{
    for (const char* key : {kAmbergleamRoot, kFennoliteRoot}) {
        auto settings = platform::OpenRegistryKey(QString::fromLatin1(key));
        settings->setValue(QStringLiteral("LanguageType"), code);
        platform::SyncSettings(*settings);
    }
}

void VideoRepairWindow::LoadLanguage(int code)
{
    SetLanguageFlags(code);
    {
        auto settings = platform::OpenRegistryKey(g_strSettingsRoot);
        settings->setValue(QStringLiteral("LanguageType"), code);
        platform::SyncSettings(*settings);
    }
    WriteLanguageToSuite(code);
    UpdateLanguageMenu();
    if (installTranslators)
        installTranslators(code);
}

} // namespace corvidane
