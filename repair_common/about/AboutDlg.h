#pragma once
// The About box of both repair programs: product, version, the running
// system (from os-release and the kernel), the support link of the current
// language and the licence agreement; per-language geometry tables.
#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace repair {

// The Windows naming kept for stores written on Windows: build 21996 and
// later is Windows 11, whose stored product name still says "Windows 10".
// "Windows 10 Pro" -> "Windows 11 Pro"; a name that names its Windows already
// (or any other name) is not doubled.
QString WindowsProductDisplayName(const QString& storedProductName, int build, int majorVersion);
// "21H2" for build 22000, "22H2" for 22621, else the build number.
QString WindowsDisplayVersion(int build);

// The support line as rich text: the name escaped, the link only when it is
// an http or https address (else the name alone, not clickable).
QString SupportLinkHtml(const QString& name, const QString& link);

// One row of the right panel: x, y, width, height in 96-DPI pixels inside it.
struct AboutRow {
    const char* object;
    int x, y, w, h;
};
constexpr int kAboutRowCount = 15;
using AboutGeometry = std::array<AboutRow, kAboutRowCount>;
// The table of a language code; English for any other code.
AboutGeometry AboutGeometryFor(const QString& languageCode);
constexpr int kAboutWidth = 602;
constexpr int kAboutHeight = 368;
constexpr int kAboutPanelWidth = 385; // the right panel; no row reaches past it

// What differs between the programs.
struct AboutValues {
    QString productName; // "Veltran Fennolite"
    QString version;     // "8.0.0.0"
    QString registryKey; // the settings store with the support values and "CopyrightText"
};

class AboutDlg : public QDialog {
    Q_OBJECT
public:
    AboutDlg(const AboutValues& values, const QString& languageCode, QWidget* parent = nullptr);
    void SetLanguage(const QString& languageCode);

    QLabel* OSLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* SupportBtn = nullptr;
    QLabel* label_12 = nullptr; // copyright
    QPushButton* LicenseButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // Where the licence agreements lie (Eula_XX.pdf; English where the
    // language has none): the program's folder.
    QString licenseFolder;
    // How the box tells the user that the licence could not be opened (the
    // program's own message box); a plain message box when unset.
    std::function<void(const QString& text)> tellUser;
    // The licence file of a language: its own, else the English one.
    QString LicensePath(const QString& languageCode) const;

public slots:
    void OpenLicense();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ApplyLanguageGeometry();
    void SetVersionAndSystemText();
    void SetSupportLinks();

    AboutValues m_values;
    QString m_languageCode;
    QWidget* m_frame = nullptr;
};

} // namespace repair
