#pragma once
// The start window of the forensic pages: a picture with the product's name,
// a line of description and two choices, "Create New Case" and "Load Case".
// It keeps no state: a choice hides it and asks the opener to switch pages
// as the navigation panel's option of the same name does. Escape and Enter
// leave it open; only its buttons close it.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class ForensicCasePopUpDlg : public QDialog {
    Q_OBJECT
public:
    ForensicCasePopUpDlg(int pageId, QWidget* parent = nullptr);
    ~ForensicCasePopUpDlg() override;

    QPushButton* CreateCaseButton() const { return m_pCreateCaseButton; }
    QPushButton* LoadCaseButton() const { return m_pLoadCaseButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }
    QLabel* HeadingLabel() const { return m_pHeadingLabel; }

signals:
    void CreateCaseChosen();
    void LoadCaseChosen();

public slots:
    void OnCreateCaseClicked();
    void OnLoadCaseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void ApplyLanguageGeometry();
    void ApplyTheme();

    int m_nPageId = 0;
    QFrame* m_pBackgroundFrame = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pTitleTextLabel = nullptr;
    QLabel* m_pMainImageLabel = nullptr;
    QLabel* m_pMainDescLabel = nullptr;
    QLabel* m_pHeadingLabel = nullptr;
    QPushButton* m_pLoadCaseButton = nullptr;
    QPushButton* m_pCreateCaseButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};
