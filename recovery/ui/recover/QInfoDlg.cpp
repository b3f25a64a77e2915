/*
 * Tells the user that a file could not be read completely and returns the choice through two ints
 * owned by the caller. Both buttons lead to Answer(), which looks at the check box at that moment,
 * picks the single or the for-all code, writes the ints and closes the dialog. Nothing is written
 * before a button is pressed, so the caller must give the ints their starting values.
 */
#include "recovery/ui/recover/QInfoDlg.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/ui/recover/RecoverGeometry.h"
#include "recovery/ui/recover/SavingSheets.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

// reply and forAll are kept as bare pointers and written only on an answer, so the ints must
// outlive the time the dialog is open. Either may be null.
QInfoDlg::QInfoDlg(int pageId, int* reply, int* forAll, const QString& message)
    : FramelessDialog(pageId, DragArea::Widget, &RecoverGeometry::kQInfoDlg, nullptr), m_strMessage(message),
      m_pReply(reply), m_pForAll(forAll)
{
    setObjectName(QStringLiteral("QInfoDlg"));
    setWindowModality(Qt::ApplicationModal);
    const QFont roboto10(QStringLiteral("Roboto"), 10);
    const QString plain = SavingSheets::PlainLabelSheet(SavingSheets::TextGrey());
    label = new QLabel(m_pBackgroundFrame);
    label->setObjectName(QStringLiteral("label"));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet(plain);
    label_Msg = new QLabel(m_pBackgroundFrame);
    label_Msg->setObjectName(QStringLiteral("label_Msg"));
    label_Msg->setFont(roboto10);
    label_Msg->setWordWrap(true);
    // Plain text keeps QLabel from reading characters such as < in the message as markup.
    label_Msg->setTextFormat(Qt::PlainText);
    label_Msg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_Msg->setAttribute(Qt::WA_TranslucentBackground);
    label_Msg->setStyleSheet(plain);
    CheckForAll = new QCheckBox(m_pBackgroundFrame);
    CheckForAll->setObjectName(QStringLiteral("CheckForAll"));
    CheckForAll->setFont(roboto10);
    ContinueBtn = new QPushButton(m_pBackgroundFrame);
    ContinueBtn->setObjectName(QStringLiteral("ContinueBtn"));
    ContinueBtn->setFont(roboto10);
    IgnoreBtn = new QPushButton(m_pBackgroundFrame);
    IgnoreBtn->setObjectName(QStringLiteral("IgnoreBtn"));
    IgnoreBtn->setFont(roboto10);
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->raise();

    // Needs the check box and both buttons to exist, since it sets their texts without null tests.
    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setMouseTracking(true);

    connect(ContinueBtn, &QPushButton::clicked, this, &QInfoDlg::onContinueBtnClick);
    connect(IgnoreBtn, &QPushButton::clicked, this, &QInfoDlg::onIgnoreBtnClick);
    // Escape and Return from the check box give the answer the saving takes
    // when none is given: Continue.
    SetKeyButtons({ContinueBtn}, {ContinueBtn, IgnoreBtn}, {ContinueBtn});
    label_Msg->setText(m_strMessage);
    ContinueBtn->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    IgnoreBtn->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    CheckForAll->setStyleSheet(SavingSheets::CheckBoxSheet());
    SetThemePicture(label, QStringLiteral("img_Information.png"));
    SavingSheets::SetTextGrey(label_Msg, SavingSheets::TextGrey());

    SetTitle(tr("Reading Error"));
    SetupTitleBar();
    const QString face = SavingSheets::FaceSheet();
    m_pBackgroundFrame->setStyleSheet(face);
    m_pTitleLabel->setStyleSheet(face);
    FinishFrame();
}

void QInfoDlg::RetranslateUi()
{
    CheckForAll->setText(tr("Do this for all files"));
    ContinueBtn->setText(tr("Continue"));
    IgnoreBtn->setText(tr("Ignore"));
    m_strTitle = tr("Reading Error");
}

// The caller passes both codes and the check box selects one. Ignore with the box checked stores
// 21 in the reply and 1 in the for-all int; unchecked it stores 20 and 0.
void QInfoDlg::Answer(int reply, int replyForAll)
{
    const bool forAll = CheckForAll->isChecked();
    // The two pointers are tested separately, so a caller interested in only one of the values can
    // pass null for the other.
    if (m_pReply)
        *m_pReply = forAll ? replyForAll : reply;
    if (m_pForAll)
        *m_pForAll = forAll ? 1 : 0;
    // Closing comes last, so the ints are filled when exec() returns to the caller.
    close();
}

// The handlers differ only in their pair of codes; the first is for this file, the second for the
// checked box.
void QInfoDlg::onContinueBtnClick() { Answer(kReadErrorContinue, kReadErrorContinueAll); }
void QInfoDlg::onIgnoreBtnClick() { Answer(kReadErrorIgnore, kReadErrorIgnoreAll); }

#include "moc_QInfoDlg.cpp"
