#include "recovery/ui/casewizard/ForensicFormWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/forensic/CaseRecord.h"
#include "recovery/ui/casewizard/CasePageParts.h"
#include "recovery/ui/casewizard/CaseRecordHolder.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/widgets/PageFrame.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextOption>

using namespace imagingui;
using namespace casewizard;

ForensicFormWdgt::ForensicFormWdgt(QWidget* parent) : QMainWindow(parent)
{
    pageframe::Open(this, "ForensicFormWidget");
    CreateWidgets();
    Retranslate();
    ApplyButtonStyle();
    ApplyLineEditStyle();
    ApplyPalette();
    ApplyGeometry();
    connect(m_pNotes, &QTextBrowser::textChanged, this, &ForensicFormWdgt::OnNotesTextChanged);
    connect(m_pBackButton, &QPushButton::clicked, this, &ForensicFormWdgt::OnBackPage);
    connect(m_pBackButton, &MyButton::MousePressed, this, &ForensicFormWdgt::OnMousePressed);
    setWindowFlags(Qt::FramelessWindowHint);
}

ForensicFormWdgt::~ForensicFormWdgt() = default;

void ForensicFormWdgt::CreateWidgets()
{
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pIntroLabel = new QLabel(m_pFrame);
    m_pIntroLabel->setObjectName(QStringLiteral("EnterCaseDetailsLabel"));
    static const char* const labelNames[] = {"CaseNumberLabel", "EvidenceNumberLabel", "ExaminerNameLabel", "UDLabel",
                                             "NotesLabel"};
    static const char* const editNames[] = {"CaseNumberLineEdit", "EvidenceNumberLineEdit", "ExaminerNameLineEdit",
                                            "UDLineEdit"};
    for (int i = 0; i < 5; ++i) {
        m_pLabels[i] = new QLabel(m_pFrame);
        m_pLabels[i]->setObjectName(QLatin1String(labelNames[i]));
    }
    m_pLabels[4]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < 4; ++i) {
        m_pEdits[i] = new QLineEdit(m_pFrame);
        m_pEdits[i]->setObjectName(QLatin1String(editNames[i]));
        m_pEdits[i]->setMaxLength(64);
    }
    m_pNotes = new QTextBrowser(m_pFrame);
    m_pNotes->setObjectName(QStringLiteral("NotesLineEdit"));
    m_pNotes->setFrameShape(QFrame::NoFrame);
    m_pNotes->setReadOnly(false);
    m_pNotes->setTextInteractionFlags(Qt::TextEditorInteraction);
    m_pNotes->setAcceptRichText(false);
    m_pNotes->setTabChangesFocus(true); // notes need no Tab character; Tab goes on
    m_pNotes->setWordWrapMode(QTextOption::WrapAnywhere);
    // Tab goes on to the next field: the notes need no tab characters.
    m_pNotes->setTabChangesFocus(true);
    for (QWidget* w : m_pFrame->findChildren<QWidget*>())
        w->setFont(Roboto(10));
    for (QLabel* l : m_pFrame->findChildren<QLabel*>())
        l->setAttribute(Qt::WA_TranslucentBackground);

    m_pTitleLabel = NewTitleLabel(this);
    m_pBackButton = new MyButton(this);
    m_pBackButton->setObjectName(QStringLiteral("BackButton"));

    auto* frameGrid = new QGridLayout(m_pFrame);
    frameGrid->addWidget(m_pIntroLabel, 0, 0);
    QList<QGridLayout*> grids{frameGrid};
    for (int i = 0; i < 5; ++i) {
        auto* row = new QGridLayout;
        row->addWidget(m_pLabels[i], 0, 0, i == 4 ? Qt::AlignLeft | Qt::AlignTop : Qt::Alignment());
        row->setColumnMinimumWidth(1, Sc(20));
        if (i < 4)
            row->addWidget(m_pEdits[i], 0, 2);
        else
            row->addWidget(m_pNotes, 0, 2);
        row->setColumnStretch(2, 1);
        row->setColumnMinimumWidth(3, Sc(100));
        frameGrid->setRowMinimumHeight(1 + 2 * i, Sc(10));
        frameGrid->addLayout(row, 2 + 2 * i, 0);
        grids << row;
    }
    frameGrid->setRowStretch(11, 1);

    auto* titleRow = new QGridLayout;
    titleRow->addWidget(m_pTitleLabel, 0, 0);
    titleRow->setColumnStretch(1, 1);
    auto* page = new QGridLayout;
    page->addWidget(m_pBackButton, 0, 0, Qt::AlignLeft);
    page->setRowMinimumHeight(1, std::max(0, Sc(30) - Sc(25)));
    page->addLayout(titleRow, 2, 0);
    page->setRowMinimumHeight(3, Sc(20));
    page->addWidget(m_pFrame, 4, 0);
    page->setRowMinimumHeight(5, Sc(60));
    page->setRowStretch(6, 1);

    grids << titleRow << page;
    m_pSpacerLabel = pageframe::Frame(this, page, grids, {"centralwidget", false}).spacer;
    m_pFrame->setAttribute(Qt::WA_TranslucentBackground);
}

void ForensicFormWdgt::ApplyGeometry()
{
    m_pFrame->setMinimumSize(Sc(731), Sc(521));
    // The field labels keep their form size at every scale, all as wide as
    // the widest needs when a font or translation needs more, so that the
    // fields stay in one column.
    int width = 150;
    for (QLabel* l : m_pLabels)
        width = std::max(width, l->fontMetrics().horizontalAdvance(l->text()) + 4);
    for (int i = 0; i < 5; ++i)
        m_pLabels[i]->setFixedSize(width, i == 4 ? 81 : 24);
    for (QLineEdit* e : m_pEdits)
        e->setFixedHeight(Sc(22));
    m_pNotes->setMinimumSize(Sc(431), 101);
    m_pNotes->setMaximumHeight(101);
    m_pIntroLabel->setMinimumHeight(Sc(24));
}

void ForensicFormWdgt::Retranslate()
{
    setWindowTitle(QString());
    auto form = [](const char* text) { return QCoreApplication::translate("ForensicFormWidget", text); };
    m_pIntroLabel->setText(form("These details help you identify the case and will also be used in the case report."));
    m_pLabels[0]->setText(form("Case Number:"));
    m_pLabels[1]->setText(form("Evidence Number:"));
    m_pLabels[2]->setText(form("Examiner Name:"));
    m_pLabels[3]->setText(form("Unique Description:"));
    m_pLabels[4]->setText(form("Notes:"));
    for (int i = 0; i < 4; ++i)
        m_pEdits[i]->setAccessibleName(m_pLabels[i]->text());
    m_pNotes->setAccessibleName(m_pLabels[4]->text());
    m_pTitleLabel->setText(tr("Case Details"));
    SetBackButtonText(m_pBackButton, "ForensicFormWdgt");
}

void ForensicFormWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pTitleLabel) {
        Retranslate();
        ApplyGeometry();
    }
    QMainWindow::changeEvent(event);
}

void ForensicFormWdgt::ApplyPalette()
{
    SetTitleColour(m_pTitleLabel);
    ApplyLabelPalette();
}

void ForensicFormWdgt::ApplyLabelPalette()
{
    SetLabelColour(m_pIntroLabel);
    for (QLabel* l : m_pLabels)
        SetLabelColour(l);
}

void ForensicFormWdgt::ApplyLineEditStyle()
{
    const QString edit = LineEditSheet("QLineEdit");
    for (QLineEdit* e : m_pEdits)
        e->setStyleSheet(edit);
    const QString notes = LineEditSheet("QTextBrowser");
    m_pNotes->setStyleSheet(notes.isEmpty() ? QString()
                                            : PageTheme::GetPageScrollBarStyle(PageTheme::CurrentPageId()) + notes);
}

void ForensicFormWdgt::ApplyButtonStyle()
{
    m_pBackButton->setStyleSheet(BackButtonSheet());
}

void ForensicFormWdgt::ClearFields()
{
    for (QLineEdit* e : m_pEdits)
        e->clear();
    m_pNotes->clear();
}

void ForensicFormWdgt::OnNotesTextChanged()
{
    const QString text = m_pNotes->toPlainText();
    if (text.size() <= kNotesLimit)
        return;
    m_pNotes->setPlainText(text.left(kNotesLimit));
    QTextCursor cursor = m_pNotes->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_pNotes->setTextCursor(cursor);
}

void ForensicFormWdgt::OnBackPage()
{
    if (gApp.bPageSwitching)
        return;
    emit BackRequested();
}

void ForensicFormWdgt::OnMousePressed()
{
    RaiseOpenPopups();
}

void ForensicFormWdgt::Warn(const QString& heading, const QString& message)
{
    casewizard::Warn(m_notify, heading, message, this);
}

bool ForensicFormWdgt::ValidateCaseDetails()
{
    struct Check {
        QString text;
        const char* heading;
        const char* message;
    };
    const Check checks[] = {
        {m_pEdits[0]->text(), QT_TR_NOOP("Case Number"), QT_TR_NOOP("Enter a case number.")},
        {m_pEdits[1]->text(), QT_TR_NOOP("Evidence Number"), QT_TR_NOOP("Enter an evidence number.")},
        {m_pEdits[2]->text(), QT_TR_NOOP("Examiner Name"), QT_TR_NOOP("Enter examiner name.")},
        {m_pEdits[3]->text(), QT_TR_NOOP("Unique Description"), QT_TR_NOOP("Enter unique description.")},
        {m_pNotes->toPlainText(), QT_TR_NOOP("Notes"), QT_TR_NOOP("Enter case notes.")},
    };
    for (const Check& c : checks)
        if (c.text.isEmpty()) {
            Warn(tr(c.heading), tr(c.message));
            return false;
        }
    forensic::CaseRecord* r = gApp.pCaseRecord ? gApp.pCaseRecord : AllocateCaseRecord();
    r->caseNumber = checks[0].text;
    r->evidenceNumber = checks[1].text;
    r->examinerName = checks[2].text;
    r->uniqueDescription = checks[3].text;
    r->notes = checks[4].text.trimmed();
    return true;
}

#include "moc_ForensicFormWdgt.cpp"
