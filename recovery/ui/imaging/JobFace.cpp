#include "recovery/ui/imaging/JobFace.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/DeepScanNotices.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using namespace imagingui;

JobFace::JobFace(QWidget* page, const char* context) : m_page(page), m_context(context) {}

QLabel* JobFace::NewAnimationLabel() const
{
    auto* label = new QLabel(m_page);
    label->setObjectName(QStringLiteral("AnimationLabel"));
    label->setFixedSize(Sc(350), Sc(140));
    label->setScaledContents(true);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

int JobFace::Ask(const QString& title, const QString& html) const
{
    if (m_ask)
        return m_ask(title, html);
    ExtendedMessageDlg box(PageTheme::CurrentPageId(), kMessageIconQuestion, m_page);
    box.SetTitle(title);
    box.setWindowTitle(title);
    box.textEdit->setHtml(html);
    box.YesButton->show();
    box.NoButton->show();
    box.CancelButton->hide();
    box.ProceedButton->hide();
    CenterWidgetInRect(&box, CentreRect(m_page));
    if (box.exec() != QDialog::Accepted)
        return -1;
    return box.YesButton->isChecked() ? 1 : box.NoButton->isChecked() ? 0 : -1;
}

bool JobFace::ConfirmClose(bool running, bool closingLine) const
{
    if (gApp.bScanThreadRunning || running)
        return false;
    const QString product = QCoreApplication::translate(
        m_context, gApp.nProductCode == kProductDataRecovery ? "Do you want to close Veltran Data Recovery ?"
                                                             : "Do you want to close Veltran Zudev Ororudod ?");
    QString html = QStringLiteral("<p></p><p></p><p style=\"font-family:Roboto; font-size:10pt\">%1</p>")
                       .arg(product.toHtmlEscaped());
    if (closingLine)
        html += QStringLiteral("<p></p>");
    return Ask(QCoreApplication::translate(m_context, "Exit"), html) == 1;
}

ImageCreatedMessageDlg* JobFace::NewEndNotice(const QString& title, const QString& text)
{
    if (m_endNotice)
        m_endNotice->deleteLater();
    m_endNotice = new ImageCreatedMessageDlg(PageTheme::CurrentPageId(), m_page);
    m_endNotice->setAttribute(Qt::WA_DeleteOnClose);
    m_endNotice->SetTitle(title);
    m_endNotice->textEdit->clear();
    m_endNotice->textEdit->append(QString());
    m_endNotice->textEdit->append(text);
    return m_endNotice;
}

void JobFace::ShowEndNotice()
{
    if (!m_endNotice)
        return;
    CenterWidgetInRect(m_endNotice, CentreRect(m_page));
    if (m_page->window())
        m_page->window()->repaint();
    m_endNotice->setModal(true);
    m_endNotice->show();
}
