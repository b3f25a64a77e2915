/*
 * Asks what to do with a file whose name is already taken in the destination folder and passes the
 * answer to the code waiting for it. The constructor counts through numbered names until one is
 * free and stores each in the caller's string, so that string holds a proposal before a button is
 * pressed. Proposals and typed text go through the same name rule and length cut before the folder
 * is checked. The button handlers end in Answer(), which sets the flags in gApp and then closes
 * the dialog; only Rename writes the string again first, and only Rename can refuse.
 */
#include "recovery/ui/recover/QFileExistDlg.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/recover/RecoverGeometry.h"
#include "recovery/ui/recover/SaveNameRule.h"
#include "recovery/ui/recover/SavingSheets.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A folder that claims every name exists must not keep the question
// counting for ever; past this number the last proposal stays (and Rename
// stays disabled while it is taken).
constexpr int kLastCopyNumber = 100000;

// The thread's name up to its first zero, at most 255 units.
QString ThreadName(const QString& name)
{
    // Without a zero indexOf() gives -1 and the whole name is taken; otherwise whatever follows
    // the zero would show up in the label and in the proposal.
    const int zero = name.indexOf(QChar(0));
    QString cut = (zero >= 0 ? name.left(zero) : name).left(255);
    // The cut counts UTF-16 units and can split a surrogate pair: if unit 255 of a 300-unit name
    // is a high surrogate, that half is dropped and 254 units remain.
    if (!cut.isEmpty() && cut.at(cut.size() - 1).isHighSurrogate())
        cut.chop(1);
    return cut;
}

} // namespace

// Each flag gets the result of its own comparison, so one call also clears what an earlier
// question left: RenameAll after Skip turns bFileExistSkip off and bFileExistRenameAll on.
void SetFileExistAnswer(FileExistAnswer answer)
{
    gApp.bFileExistSkip = answer == FileExistAnswer::Skip;
    gApp.bFileExistSkipAll = answer == FileExistAnswer::SkipAll;
    gApp.bFileExistRename = answer == FileExistAnswer::Rename;
    gApp.bFileExistRenameAll = answer == FileExistAnswer::RenameAll;
    gApp.bFileExistOverwrite = answer == FileExistAnswer::Overwrite;
    gApp.bFileExistOverwriteAll = answer == FileExistAnswer::OverwriteAll;
}

// The proposal is settled before the widgets are built, as it needs only the members from the
// initializer list. nameOut may be null; otherwise it is kept as a bare pointer, so the string
// must stay alive while the dialog can still answer.
QFileExistDlg::QFileExistDlg(int pageId, QString* nameOut, const QString& fileName, const QString& folder)
    : FramelessDialog(pageId, DragArea::Widget, &RecoverGeometry::kQFileExistDlg, nullptr),
      m_pNameOut(nameOut), m_strFileName(ThreadName(fileName)), m_strFolder(folder)
{
    // The first free proposal, written to the thread at every step.
    QString proposal = Proposal();
    if (m_pNameOut)
        *m_pNameOut = proposal;
    // If the names for 1 and 2 are taken and the one for 3 is free, the loop ends with
    // m_nCopyNumber at 3 and that name both in proposal and in the caller's string.
    while (!IsFreeSaveName(m_strFolder, proposal) && m_nCopyNumber < kLastCopyNumber) {
        ++m_nCopyNumber;
        proposal = Proposal();
        if (m_pNameOut)
            *m_pNameOut = proposal;
    }

    setObjectName(QStringLiteral("FileExistDlg"));
    setWindowModality(Qt::ApplicationModal);
    const QFont roboto10(QStringLiteral("Roboto"), 10);
    const auto label = [&](const char* name) {
        auto* l = new QLabel(m_pBackgroundFrame);
        l->setObjectName(QLatin1String(name));
        l->setFont(roboto10);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setStyleSheet(SavingSheets::PlainLabelSheet(SavingSheets::TextGrey()));
        return l;
    };
    const auto button = [&](const char* name) {
        auto* b = new QPushButton(m_pBackgroundFrame);
        b->setObjectName(QLatin1String(name));
        b->setFont(roboto10);
        return b;
    };
    FileNameLabel = label("FileNameLabel");
    FileNameValueLabel = new ElidedLabel(m_pBackgroundFrame);
    FileNameValueLabel->setObjectName(QStringLiteral("FileNameValueLabel"));
    FileNameValueLabel->setFont(roboto10);
    FileNameValueLabel->setAttribute(Qt::WA_TranslucentBackground);
    FileNameValueLabel->setStyleSheet(SavingSheets::PlainLabelSheet(SavingSheets::TextGrey()));
    RenameToLabel = label("RenameToLabel");
    RenameToValueLabel = new QLineEdit(m_pBackgroundFrame);
    RenameToValueLabel->setObjectName(QStringLiteral("RenameToValueLabel"));
    RenameToValueLabel->setFont(roboto10);
    RenameToValueLabel->setFrame(false);
    RenameToValueLabel->setAttribute(Qt::WA_TranslucentBackground);
    // QLineEdit applies this limit to setText() as well as to typing, so it also bounds the
    // proposal put in below.
    RenameToValueLabel->setMaxLength(255);
    RenameBtn = button("RenameBtn");
    OverBtn = button("OverBtn");
    SkipBtn = button("SkipBtn");
    RenAllBtn = button("RenAllBtn");
    OverAllBtn = button("OverAllBtn");
    SkipAllBtn = button("SkipAllBtn");
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->raise();

    // RetranslateUi() uses the labels, the field and the buttons without null tests, so it has to
    // come after their creation.
    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setMouseTracking(true);

    FileNameValueLabel->SetFullText(m_strFileName);
    FileNameValueLabel->setToolTip(m_strFileName);
    // textChanged is not connected yet, so this does not reach UpdateRenameButton(); the direct
    // call near the end of the constructor gives the button its first state.
    RenameToValueLabel->setText(proposal);
    RenameToValueLabel->setStyleSheet(SavingSheets::FieldSheet(false));
    for (QPushButton* b : {RenameBtn, RenAllBtn, SkipBtn, SkipAllBtn, OverBtn, OverAllBtn})
        b->setStyleSheet(DialogTheme::SecondaryButtonSheet());

    SetTitle(tr("File Exists"));
    SetupTitleBar();
    const QString face = SavingSheets::FaceSheet();
    m_pBackgroundFrame->setStyleSheet(face);
    m_pTitleLabel->setStyleSheet(face);

    connect(RenameBtn, &QPushButton::clicked, this, &QFileExistDlg::onRenameBtnClick);
    connect(RenAllBtn, &QPushButton::clicked, this, &QFileExistDlg::onRenAllBtnClick);
    connect(SkipBtn, &QPushButton::clicked, this, &QFileExistDlg::onSkipBtnClick);
    connect(SkipAllBtn, &QPushButton::clicked, this, &QFileExistDlg::onSkipAllBtnClick);
    connect(OverBtn, &QPushButton::clicked, this, &QFileExistDlg::onOverBtnClick);
    connect(OverAllBtn, &QPushButton::clicked, this, &QFileExistDlg::onOverAllBtnClick);
    connect(RenameToValueLabel, &QLineEdit::textChanged, this, &QFileExistDlg::UpdateRenameButton);
    // Escape keeps the file there as it is (Skip); Return in the new name
    // renames.
    SetKeyButtons({SkipBtn}, {RenameBtn, OverBtn, SkipBtn, RenAllBtn, OverAllBtn, SkipAllBtn}, {RenameBtn});
    const int grey = SavingSheets::TextGrey();
    for (QWidget* w : {static_cast<QWidget*>(FileNameLabel), static_cast<QWidget*>(FileNameValueLabel),
                       static_cast<QWidget*>(RenameToLabel), static_cast<QWidget*>(RenameToValueLabel)})
        SavingSheets::SetTextGrey(w, grey);
    UpdateRenameButton();
    FinishFrame();
}

// For report.txt and number 3 the name rule receives "Copy3_report.txt". The length cut comes
// last, so the prefix counts towards the limit.
QString QFileExistDlg::Proposal() const
{
    return CutToNameLimit(SaveNameRule(QStringLiteral("Copy%1_").arg(m_nCopyNumber) + m_strFileName));
}

// Tests the text in the form it would be saved under, not as typed. The steps must stay the same
// as in onRenameBtnClick(), or the button could be enabled for a name that the click then refuses.
void QFileExistDlg::UpdateRenameButton()
{
    RenameBtn->setEnabled(IsFreeSaveName(m_strFolder, CutToNameLimit(SaveNameRule(RenameToValueLabel->text()))));
}

void QFileExistDlg::RetranslateUi()
{
    FileNameLabel->setText(tr("File Name:"));
    RenameToLabel->setText(tr("Rename To:"));
    RenameToValueLabel->setAccessibleName(RenameToLabel->text());
    RenameBtn->setText(tr("Rename"));
    OverBtn->setText(tr("Overwrite"));
    SkipBtn->setText(tr("Skip"));
    RenAllBtn->setText(tr("Rename All"));
    OverAllBtn->setText(tr("Overwrite All"));
    SkipAllBtn->setText(tr("Skip All"));
    m_strTitle = tr("File Exists");
}

// The flags are set before close(), so they are in place when the caller's exec() returns.
void QFileExistDlg::Answer(FileExistAnswer answer)
{
    SetFileExistAnswer(answer);
    close();
}

void QFileExistDlg::onRenameBtnClick()
{
    const QString name = CutToNameLimit(SaveNameRule(RenameToValueLabel->text()));
    // The folder may have changed since the name was typed: test it again.
    if (!IsFreeSaveName(m_strFolder, name)) {
        // No flag is set and the dialog stays open; the next change of the text tests the name
        // again and can enable the button.
        RenameBtn->setEnabled(false);
        return;
    }
    // The name is stored before the Rename flag is set, so the flag never stands beside the older
    // proposal.
    if (m_pNameOut)
        *m_pNameOut = name;
    Answer(FileExistAnswer::Rename);
}

// Does not read the edit field: the caller's string keeps the proposal the constructor stored,
// even if the user has typed something else.
void QFileExistDlg::onRenAllBtnClick() { Answer(FileExistAnswer::RenameAll); }
void QFileExistDlg::onSkipBtnClick() { Answer(FileExistAnswer::Skip); }
void QFileExistDlg::onSkipAllBtnClick() { Answer(FileExistAnswer::SkipAll); }
void QFileExistDlg::onOverBtnClick() { Answer(FileExistAnswer::Overwrite); }
void QFileExistDlg::onOverAllBtnClick() { Answer(FileExistAnswer::OverwriteAll); }

#include "moc_QFileExistDlg.cpp"
