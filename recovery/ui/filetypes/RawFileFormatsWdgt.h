#pragma once
// Page 8 of the main window, "Add Raw File Formats": two tabs, "Select File
// Type" (SelectFileTypeWidget) and "Add File Type" (AddFileTypeWidget, the
// choice between adding a type from sample files or by hand). A type stored
// by either add page brings the page back to the selection tab with the new
// type's group open.
#include <QMainWindow>
#include <QWidget>

class AddHeaderAdvancedWdgtNew;
class ManuallyAddHeaderWdgtNew;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class SelectFileTypeWidget;

class AddFileTypeWidget : public QWidget {
    Q_OBJECT
public:
    explicit AddFileTypeWidget(QWidget* parent = nullptr);

    void SetBackgroundImage();
    void SetRadioButtonStyle();
    void ResetToSampleFiles();

    ManuallyAddHeaderWdgtNew* ManualPage() const { return m_pManualPage; }
    AddHeaderAdvancedWdgtNew* SamplePage() const { return m_pSamplePage; }

    QRadioButton* DonotKnowRadioButton = nullptr;
    QRadioButton* KnowRadioButton = nullptr;
    QLabel* BackgroundLabel = nullptr;

public slots:
    void OnShowDontKnowWidget();
    void OnShowKnowWidget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void ApplyLanguageGeometry();

    ManuallyAddHeaderWdgtNew* m_pManualPage = nullptr;
    AddHeaderAdvancedWdgtNew* m_pSamplePage = nullptr;
};

class RawFileFormatsWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit RawFileFormatsWdgt(QWidget* parent = nullptr);

    void ResetToSelectTab();
    void SetTextPalette();
    void SetTabButtonStyle();
    // The main window's theme change: every theme function of both tabs.
    void ApplyTheme();

    SelectFileTypeWidget* SelectTab() const { return m_pSelectTab; }
    AddFileTypeWidget* AddTab() const { return m_pAddTab; }

    QWidget* m_pSpacerLabel = nullptr;
    QFrame* frame = nullptr;
    QFrame* FileFormatFrame = nullptr;
    QFrame* AddFileTypeFrame = nullptr;
    QFrame* ButtonFrame = nullptr;
    QPushButton* AddFileTypeButton = nullptr;
    QPushButton* SelectFileTypeButton = nullptr;

public slots:
    void OnSelectFileTypeClicked();
    void OnAddFileTypeClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildPage();
    void ApplyLanguageSizes();
    void ShowTypeAdded(unsigned char groupCode);

    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pBackgroundLabel = nullptr;
    SelectFileTypeWidget* m_pSelectTab = nullptr;
    AddFileTypeWidget* m_pAddTab = nullptr;
};
