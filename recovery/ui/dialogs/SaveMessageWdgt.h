#pragma once
// The notice that ends a successful save: "Data saved successfully at the
// selected destination." with a View Data link that opens the destination
// folder and, when hash values were written, a second line with a View Hash
// link. Callers fill the texts and paths they need and hide what they do
// not use; OK accepts. No key closes it.
#include "recovery/ui/dialogs/FramelessDialog.h"

class QPushButton;

class SaveMessageWdgt : public FramelessDialog {
    Q_OBJECT
public:
    explicit SaveMessageWdgt(int pageId, QWidget* parent = nullptr);

    void SetDataPath(const QString& path) { m_strDataPath = path; }
    void SetHashPath(const QString& path) { m_strHashPath = path; }
    QString HashPath() const { return m_strHashPath; }
    // Text colour of the picture and the two description labels by theme.
    void SetTextPalette();

    QFrame* frame = nullptr;
    QLabel* PixmapLabel = nullptr;
    QLabel* DataRecoveryDescLabel = nullptr;
    QLabel* HashDescLabel = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* RecoverDataClickButton = nullptr;
    QPushButton* HashClickButton = nullptr;

public slots:
    // Opens the destination folder (an empty path opens nothing).
    void OnRecoverDataBtnClicked();
    // Opens the hash path; when it names a file, its folder, which then
    // replaces the stored path.
    void OnHashBtnClicked();
    void ConnectSignals();

protected:
    void RetranslateUi() override;

private:
    void LayoutMessageFrame();
    void SetLinkButtons();

    QString m_strDataPath;
    QString m_strHashPath;
};
