/*
 * Asks what to do with a file that is still being saved and reports the choice through an int
 * supplied by the caller. The constructor builds the widgets, texts and geometry; each of the
 * three buttons then leads to Answer, which stores its code and closes the dialog.
 */
#include "recovery/ui/recover/QAbortSaving.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/ui/recover/RecoverGeometry.h"
#include "recovery/ui/recover/SavingSheets.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

// The dialog keeps only the address in answer, so that int must outlive it. Nothing is written
// before a choice is made, so the caller should set a starting value.
QAbortSaving::QAbortSaving(int pageId, const QString& fileName, int* answer)
    : FramelessDialog(pageId, DragArea::Widget, &RecoverGeometry::kQAbortSaving, nullptr),
      m_strFileName(fileName), m_pAnswer(answer)
{
    setObjectName(QStringLiteral("QAbortSaving"));
    const QFont roboto10(QStringLiteral("Roboto"), 10);
    labelAbortMsg = new QLabel(m_pBackgroundFrame);
    labelAbortMsg->setObjectName(QStringLiteral("labelAbortMsg"));
    labelAbortMsg->setFont(roboto10);
    labelAbortMsg->setWordWrap(true);
    labelAbortMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelAbortMsg->setAttribute(Qt::WA_TranslucentBackground);
    labelAbortMsg->setStyleSheet(SavingSheets::PlainLabelSheet(SavingSheets::TextGrey()));
    const auto button = [&](const char* name) {
        auto* b = new QPushButton(m_pBackgroundFrame);
        b->setObjectName(QLatin1String(name));
        b->setFont(roboto10);
        b->setStyleSheet(DialogTheme::SecondaryButtonSheet());
        return b;
    };
    continueSaveBtn = button("continueSaveBtn");
    saveAbortBtn = button("saveAbortBtn");
    AbortNowBtn = button("AbortNowBtn");
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->raise();

    // Runs only after the label and all three buttons exist, because it sets their texts without
    // checking the pointers.
    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setMouseTracking(true);

    connect(continueSaveBtn, &QPushButton::clicked, this, &QAbortSaving::oncontinueSaveBtnClick);
    connect(saveAbortBtn, &QPushButton::clicked, this, &QAbortSaving::onsaveAbortBtnClick);
    connect(AbortNowBtn, &QPushButton::clicked, this, &QAbortSaving::onAbortNowBtnClick);
    // Escape takes the question back: the saving goes on.
    SetKeyButtons({continueSaveBtn}, {continueSaveBtn, saveAbortBtn, AbortNowBtn});
    SavingSheets::SetTextGrey(labelAbortMsg, SavingSheets::TextGrey());

    SetTitle(tr("Abort Saving"));
    SetupTitleBar();
    const QString face = SavingSheets::FaceSheet();
    m_pBackgroundFrame->setStyleSheet(face);
    m_pTitleLabel->setStyleSheet(face);
    FinishFrame();
}

void QAbortSaving::RetranslateUi()
{
    continueSaveBtn->setText(tr("Continue Saving"));
    // The doubled ampersand shows as one; a single one would turn into a keyboard mnemonic.
    saveAbortBtn->setText(tr("Save File && Abort"));
    AbortNowBtn->setText(tr("Abort Immediately"));
    // The name is plain text inside the message, never markup.
    labelAbortMsg->setTextFormat(Qt::PlainText);
    // The name is put in front of the translated text, which begins with its own spaces, so no
    // placeholder is needed and the name comes first in each language.
    labelAbortMsg->setText(m_strFileName + tr("  is not saved completely. Click appropriate button to proceed."));
    m_strTitle = tr("Abort Saving");
}

void QAbortSaving::Answer(int code)
{
    // The pointer may be null, in which case the choice is dropped. The code is stored before
    // close, so it is already in place when the closing is noticed.
    if (m_pAnswer)
        *m_pAnswer = code;
    close();
}

void QAbortSaving::oncontinueSaveBtnClick() { Answer(kAbortContinue); }
void QAbortSaving::onsaveAbortBtnClick() { Answer(kAbortAfterFile); }
void QAbortSaving::onAbortNowBtnClick() { Answer(kAbortNow); }

#include "moc_QAbortSaving.cpp"
