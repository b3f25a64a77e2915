// The More Tools menu and the sibling programs it starts, the unfolding tool
// row of each page, help, About, update and the window's message box.
#include "video_repair/app/VideoRepairWindow.h"

#include "platform/gui/Screen.h"
#include "repair_common/widgets/Desktop.h"
#include "repair_common/widgets/RepairAccess.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairScale.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "video_repair/app/CorvidaneState.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace corvidane {

void VideoRepairWindow::MoreTool()
{
    m_pRepairPhotoAction = new QAction(this);
    m_pRepairPhotoAction->setFont(repair::RobotoFont(9));
    m_pRepairPhotoAction->setIcon(QIcon(PictureSheet(":/images/96-DPI/photo-repair.png")));
    m_pRecoverPhotoAction = new QAction(this);
    m_pRecoverPhotoAction->setFont(repair::RobotoFont(9));
    m_pRecoverPhotoAction->setIcon(QIcon(PictureSheet(":/images/96-DPI/Recover-Photo.png")));
    m_pMoreToolsMenu = new repair::PopupMenu(MoreToolsBtn, true, this);
    m_pMoreToolsMenu->addAction(m_pRecoverPhotoAction);
    m_pMoreToolsMenu->addSeparator();
    m_pMoreToolsMenu->addAction(m_pRepairPhotoAction);
    MoreToolsBtn->setMenu(m_pMoreToolsMenu);
    repair::ExposeButtonMenu(MoreToolsBtn);
    connect(m_pRecoverPhotoAction, &QAction::triggered, this, &VideoRepairWindow::LaunchZudevOrorudod);
    connect(m_pRepairPhotoAction, &QAction::triggered, this, &VideoRepairWindow::LaunchPhotoRepair);
}

void VideoRepairWindow::StartSiblingAndQuit(const QString& exe)
{
    // The sibling by its absolute path beside this program, never looked up
    // in the current folder or on PATH.
    const QString program = QDir(g_strProgramFolder).absoluteFilePath(exe);
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable() || !QProcess::startDetached(program, {}, g_strProgramFolder)) {
        ShowMessage(tr("The program could not be started: %1").arg(QDir::toNativeSeparators(program)));
        return;
    }
    ExitCleanUp();
    if (quit)
        quit();
}

void VideoRepairWindow::LaunchZudevOrorudod()
{
    StartSiblingAndQuit(g_strZudevOrorudodExe);
}

void VideoRepairWindow::LaunchPhotoRepair()
{
    StartSiblingAndQuit(g_strPhotoRepairExe);
}

void VideoRepairWindow::StartToolRow(void (VideoRepairWindow::*tick)())
{
    m_fToolRowValue = 0.0f;
    delete m_pToolRowTimer;
    m_pToolRowTimer = new QTimer;
    connect(m_pToolRowTimer, &QTimer::timeout, this, tick);
    m_pToolRowTimer->start(m_nToolRowInterval);
}

void VideoRepairWindow::OnMenuProduct()
{
    StartToolRow(&VideoRepairWindow::OnToolBarTimerSlot);
}

void VideoRepairWindow::OnSecondMenuProduct()
{
    StartToolRow(&VideoRepairWindow::OnToolBarTimerSlot2);
}

namespace {

// One step of a tool row: the running value, rounded to six digits, names
// the widget that appears (button on) or disappears (button off).
struct ToolRowStep {
    float v;
    int reveal, hide; // indexes into the row's widget list, -1: none
};
constexpr ToolRowStep kToolRowSteps[] = {
    {0.1f, 0, -1}, {0.2f, 1, -1}, {0.3f, 2, 7}, {0.4f, 3, 6},  {0.5f, 4, 5},
    {0.6f, 5, 4},  {0.7f, 6, 3},  {0.8f, 7, 2}, {0.9f, -1, 1}, {1.0f, -1, 0},
};

} // namespace

static void ToolRowTick(float& value, float step, QTimer* timer, bool on, QWidget* const (&row)[8], QPushButton* lang,
                        bool langEnabled, QPushButton* update)
{
    value += step;
    const float v = QString::number(double(value), 'g', 6).toFloat();
    for (const ToolRowStep& s : kToolRowSteps) {
        if (v != s.v)
            continue;
        if (on && s.reveal >= 0) {
            row[s.reveal]->show();
            if (row[s.reveal] == lang)
                lang->setEnabled(langEnabled);
            if (row[s.reveal] == update)
                update->setEnabled(true);
        } else if (!on && s.hide >= 0) {
            row[s.hide]->hide();
        }
    }
    if (value >= 1.1f && timer)
        timer->stop();
}

void VideoRepairWindow::OnToolBarTimerSlot()
{
    QWidget* const row[8] = {SeperateLbl_1, LangBtn_1,     SeperateLbl_3, AbutBtn_1,
                             HelpBtn_1,     SeperateLbl_4, UpdateBtn_1,   SeperateLbl_5};
    ToolRowTick(m_fToolRowValue, m_fToolRowStep, m_pToolRowTimer, MenuBtn_1->isChecked(), row, LangBtn_1, true,
                UpdateBtn_1);
}

void VideoRepairWindow::OnToolBarTimerSlot2()
{
    QWidget* const row[8] = {SeperateLbl_2, LangBtn_2,     SeperateLbl_6, AbutBtn_2,
                             HelpBtn_2,     SeperateLbl_7, UpdateBtn_2,   SeperateLbl_8};
    ToolRowTick(m_fToolRowValue, m_fToolRowStep, m_pToolRowTimer, MenuBtn_2->isChecked(), row, LangBtn_2, false,
                UpdateBtn_2);
}

void VideoRepairWindow::OpenHelp()
{
    const char* topic = nullptr;
    if (g_bHelpTopicAbout)
        topic = "about-veltran-corvidane";
    else if (g_bHelpTopicAdding)
        topic = "adding-files-for-repair";
    else if (g_bHelpTopicSaving)
        topic = "previewing-and-saving-files";
    else if (g_bHelpTopicAdvanced)
        topic = "performing-advanced-repair";
    else if (g_bHelpTopicRepairing)
        topic = "repairing-corrupt-files";
    if (topic)
        g_strHelpUrl = HelpPageUrl(QString::fromLatin1(topic), EffectiveLanguage());
    const QUrl help(g_strHelpUrl, QUrl::TolerantMode);
    if (!g_strHelpUrl.isEmpty() && openUrl && !openUrl(help))
        ShowMessage(repair::CannotOpenText(help));
}

void VideoRepairWindow::OnAboutBtnClicked()
{
    emit aboutRequested();
}

void VideoRepairWindow::onUpdateWizard()
{
    emit updateRequested();
}

void VideoRepairWindow::ShowMessage(const QString& text, bool warning)
{
    m_pInfoDlg->SetWarning(warning);
    m_pInfoDlg->SetMessage(text);
    repair::CenterWidgetInRect(m_pInfoDlg, geometry());
    runDialog(m_pInfoDlg);
}

} // namespace corvidane
