#pragma once
// The recovery program's About box: the product picture, name and version, a
// copyright line, the system it runs on, a support link and two buttons,
// View User License (the licence agreement of the interface language) and
// Close. Opened from the main window's and the result page's menus, centred
// on the main window and run with exec(); the openers ignore its result.
#include "recovery/ui/dialogs/FramelessDialog.h"

#include "platform/OsRelease.h"

class QPushButton;

class AboutDlg : public FramelessDialog {
    Q_OBJECT
public:
    // Takes the system facts from this machine.
    explicit AboutDlg(int pageId, QWidget* parent = nullptr);
    // Takes the given facts (tests and the gallery).
    AboutDlg(int pageId, const platform::OsRelease& release, const platform::KernelFacts& kernel,
             QWidget* parent = nullptr);

    // The product version shown behind "Version".
    static QString ProductVersion() { return QStringLiteral("12.3.0.2"); }
    // The licence agreement of the interface language beside the program,
    // or the English one when that language has none.
    static QString LicensePath();
    // The support address of the interface language from the product store.
    static QString SupportLink();

    // The full system texts; the labels show them cut to their width, with
    // the full text as the tool tip.
    QString SystemName() const { return m_strSystemName; }
    QString SystemVersion() const { return m_strSystemVersion; }

    QFrame* frame = nullptr;
    QLabel* LabelPixmap = nullptr;
    QLabel* label_18 = nullptr; // product name
    QLabel* label_12 = nullptr; // copyright line
    QLabel* label_20 = nullptr; // "Product Information"
    QLabel* label_6 = nullptr;  // "Version"
    QLabel* label_17 = nullptr; // product version
    QLabel* label_16 = nullptr; // "System Information"
    QLabel* label_22 = nullptr; // "O.S."
    QLabel* OSLabel = nullptr;
    QLabel* label_15 = nullptr; // "Version"
    QLabel* VersionLabel = nullptr;
    QPushButton* SupportBtn = nullptr;
    QPushButton* LicenseButton = nullptr;
    QPushButton* CloseButton = nullptr;

public slots:
    // Opens the licence agreement in the desktop's PDF viewer; a missing
    // document is reported instead.
    void OpenLicense();
    // Opens the support address in the browser when it is an http or https
    // address; any other value (or none) opens nothing.
    void OpenSupport();

protected:
    void RetranslateUi() override;
    void ApplyLanguageGeometry() override;

private:
    void Build();
    void SetProductPicture();
    void FillProductTexts();
    void FillSystemInformation();
    void ShowSystemTexts();
    void SetupSupportButton();
    void SetLabelColours();

    platform::OsRelease m_release;
    platform::KernelFacts m_kernel;
    QString m_strSystemName;
    QString m_strSystemVersion;
};
