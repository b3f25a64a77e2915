#pragma once
// Tiles of the home and source-selection pages and the action bar's round
// button. Each tile is a flat push button that composes a few labels and
// small buttons, shows the theme's hover frame while the mouse is over it,
// keeps an identifier, and reports enter, leave, press and click with it, so
// that one page slot serves all tiles of a kind. The owning page fills the
// texts and pictures and makes a tile checkable; a checkable tile and its
// check button always end a click in the same state.
#include <QPushButton>
#include <QString>
#include <cstdint>

class ElidedLabel;
class MyButton;
class QLabel;

// The SMART tool tip of a tile, its texts in the translation context given:
// "SMART: Not Supported" when SMART is not known (0); the temperature and
// the health ("Health: Good" for code 2, "Health: Bad" for 3) when it is
// (1); *set false for any other value (the tool tip stays as it was).
QString SmartHealthToolTip(const char* context, uint8_t smartKnown, uint16_t temperature, uint8_t healthCode,
                           bool* set);

// A physical disk.
class CustomHardDriveButton : public QPushButton {
    Q_OBJECT
public:
    explicit CustomHardDriveButton(QWidget* parent = nullptr);

    void SetDriveNumber(const QString& number) { m_strDriveNumber = number; }
    QString GetDriveNumber() const { return m_strDriveNumber; }

    QLabel* m_pIconLabel = nullptr;
    ElidedLabel* m_pNameLabel = nullptr;
    QLabel* m_pDetailLabel = nullptr;
    QLabel* m_pFrameLabel = nullptr;  // shows the hover frame
    QPushButton* m_pCheckButton = nullptr;
    QPushButton* m_pInfoButton = nullptr; // the page gives it the disk's details menu

signals:
    void OnMouseLeave(QString driveNumber);
    void OnMouseEnter(QString driveNumber);
    void OnItemClicked(QString driveNumber);
    void MousePressed(QString driveNumber);
    void MousePressed(); // a press on the check button

private slots:
    void OnCustomHardDriveClicked();
    void OnBtnCustomHardDriveClicked();
    void OnMousePressed();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_strDriveNumber;
};

// A volume, an optical drive or a special entry. Layout 0 shows a name and a
// detail line; any other layout a title and a subtitle (entries such as
// "Can't Find Drive").
class CustomVolumeButton : public QPushButton {
    Q_OBJECT
public:
    explicit CustomVolumeButton(int layout, QWidget* parent = nullptr);

    void SetDriveId(const QString& id) { m_strDriveId = id; }
    QString GetDriveId() const { return m_strDriveId; }
    void SetOpticalDrive(uint8_t optical) { m_bOpticalDrive = optical; }
    uint8_t IsOpticalDrive() const { return m_bOpticalDrive; }
    void SetOpticalDriveData(uint64_t data) { m_nOpticalDriveData = data; }
    uint64_t GetOpticalDriveData() const { return m_nOpticalDriveData; }
    bool IsCaptionLayout() const { return m_nLayout != 0; }

    QLabel* m_pFrameLabel = nullptr;
    MyButton* m_pCheckButton = nullptr;
    QLabel* m_pIconLabel = nullptr;
    // Volume layout only (null in the caption layout).
    ElidedLabel* m_pNameLabel = nullptr;
    QLabel* m_pGapLabel = nullptr;
    QLabel* m_pDetailLabel = nullptr;
    // Caption layout only (null in the volume layout).
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pSubtitleLabel = nullptr;

signals:
    void OnMouseLeave(QString driveId);
    void OnMouseEnter(QString driveId);
    void OnItemClicked(QString driveId);
    void MousePressed(QString driveId);

private slots:
    void OnCustomDriveClicked();
    void OnBtnCustomDriveClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_strDriveId;
    uint8_t m_bOpticalDrive = 0;
    uint64_t m_nOpticalDriveData = 0;
    uint8_t m_nLayout = 0;
};

// A data type of the What To Recover page.
class CustomWhatToRecoverButton : public QPushButton {
    Q_OBJECT
public:
    explicit CustomWhatToRecoverButton(QWidget* parent = nullptr);

    QLabel* m_pFrameLabel = nullptr;
    MyButton* m_pCheckButton = nullptr;
    QLabel* m_pIconLabel = nullptr;
    QLabel* m_pTextLabel = nullptr;

signals:
    void OnMouseLeave();
    void OnMouseEnter();
    void OnItemClicked();
    void MousePressed();

private slots:
    void OnCustomWhatToRecoverClicked();
    void OnBtnCustomWhatToRecoverClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The action bar's round button; it acts for the bar mode given as its
// action id, which every signal carries.
class CustomRoundButton : public QPushButton {
    Q_OBJECT
public:
    explicit CustomRoundButton(QWidget* parent = nullptr);

    void SetActionId(uint32_t id) { m_nActionId = id; }
    uint32_t ActionId() const { return m_nActionId; }

signals:
    void OnMouseLeave(uint actionId);
    void OnMouseEnter(uint actionId);
    void OnItemClicked(uint actionId);
    void MousePressed(uint actionId);

private slots:
    void OnCustomRoundButtonClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    uint32_t m_nActionId = 0;
};

// The wide link tiles: a picture that changes while hovered, and a text.
namespace ControlTables {
struct LinkTile;
}
class LinkTileButton : public QPushButton {
    Q_OBJECT
public:
    LinkTileButton(const ControlTables::LinkTile& tile, QWidget* parent);

    QLabel* m_pImageLabel = nullptr;
    QLabel* m_pTextLabel = nullptr;

signals:
    void OnMouseLeave();
    void OnMouseEnter();
    void OnItemClicked();
    void MousePressed();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const ControlTables::LinkTile& m_tile;
};

class CustomAdvancedSettingsButton : public LinkTileButton {
    Q_OBJECT
public:
    explicit CustomAdvancedSettingsButton(QWidget* parent = nullptr);

private slots:
    void OnAdvancedSettingsButtonClicked();
};

class CustomVMFindButton : public LinkTileButton {
    Q_OBJECT
public:
    explicit CustomVMFindButton(QWidget* parent = nullptr);

private slots:
    void OnVMFindButtonClicked();
};
