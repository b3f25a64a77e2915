#pragma once
// The Recover Non Boot PC page: how data of a computer that no longer starts
// is recovered with a recovery drive, and a "Click here" link to the tool
// that makes one. That tool is not part of this system: the link says so in
// a message and the program goes on.
#include <QMainWindow>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

class CreateRecoveryDriveWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit CreateRecoveryDriveWdgt(QWidget* parent = nullptr);

    void SetTextPalette();
    void SetLinkButtonStyle();
    void ApplyLanguageGeometry();
    void SetCentreProvider(std::function<QRect()> provider) { m_centre = std::move(provider); }

    QFrame* frame = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* LinkButton = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pSpacerLabel = nullptr;

public slots:
    void OnMousePressed();
    void OpenLink();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void BuildPage();

    QLabel* m_pBackgroundLabel = nullptr;
    std::function<QRect()> m_centre;
};
