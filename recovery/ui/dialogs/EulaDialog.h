#pragma once
// The licence agreement viewer: the agreement text of the interface language
// in a read-only text area, with a title strip and a Close button. Dragged by
// its title strip (IsPointInTitleBar); no key closes it.
#include "recovery/ui/dialogs/FramelessDialog.h"

class QFrame;
class QPushButton;
class QTextEdit;

class EulaDialog : public FramelessDialog {
    Q_OBJECT
public:
    // Agreement files larger than this are refused rather than read.
    static constexpr qint64 kMaxAgreementBytes = 1 << 20;

    explicit EulaDialog(int pageId, QWidget* parent = nullptr);

    // True when the point (widget coordinates) lies in the strip of the
    // widget's scaled width and 30 scaled pixels high.
    static bool IsPointInTitleBar(const QWidget* widget, const QPoint& point);

    // The agreement's file name for the interface language, and its path in
    // the program's folder.
    static QString AgreementFileName();
    static QString AgreementFilePath();
    // Reads the agreement file (UTF-8, or UTF-16 with a byte-order mark) and
    // shows it, rich text formatted and other text as it is. A file that is
    // missing, unreadable, too large or not a regular file leaves a message
    // naming it instead; false then.
    bool LoadAgreement(const QString& path);

    QFrame* CentralFrame = nullptr;
    QTextEdit* textEdit = nullptr; // public: the opener may fill it itself
    QPushButton* CloseButton = nullptr;

protected:
    void RetranslateUi() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ApplyTextStyle();
};
