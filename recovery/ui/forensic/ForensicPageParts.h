#pragma once
// What the forensic hash pages share: the icon-and-text browse button of the
// Create Hash page, the file icons by extension with their cache, the
// program's own file dialog for a language other than English, and the
// seams through which tests answer the pages' dialogs and questions.
#include <QPushButton>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QLabel;
class QTreeWidget;

// A flat button with a picture and a caption. Entering and leaving it
// changes the picture (only while it is enabled).
class CustomBrowseButton : public QPushButton {
    Q_OBJECT
public:
    enum Type : unsigned int {
        kAddFiles = 0,
        kAddFolder = 1,
        kRemove = 2
    };
    // pageKind 10: the Create Hash page's Vibrant pictures (img_Hash...).
    CustomBrowseButton(unsigned int pageKind, unsigned int buttonType, QWidget* parent);

    unsigned int ButtonType() const { return m_nButtonType; }
    QLabel* IconLabel() const { return m_pIconLabel; }
    QLabel* TextLabel() const { return m_pTextLabel; }
    // The picture at rest (hovered: the "Dark" one) for the theme.
    QString ImagePath(bool hovered) const;
    void ShowImage(bool hovered);

signals:
    void OnMouseLeave();
    void OnMouseEnter();
    void OnItemClicked(unsigned int nButtonType);
    void MousePressed();

public slots:
    void OnBrowseButtonClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void BuildLayout();

    unsigned int m_nButtonType;
    QLabel* m_pIconLabel = nullptr;
    QLabel* m_pTextLabel = nullptr;
    unsigned int m_nPageKind;
};

namespace forensicui {

// The icon of a file name: without a dot the plain file picture; else the
// icon of the type the extension (everything after the first dot) names,
// cached under "1." + extension until ClearFileIconCache. Only the name is
// looked at: nothing is created anywhere.
QIcon GetFileIconByExtension(const QString& fileName);
void ClearFileIconCache();
int FileIconCacheSize();

// The theme's file-dialog sheet, sidebar (home, desktop, downloads,
// documents, "/Users") and font on the program's own dialog.
void ConfigureOwnFileDialog(QFileDialog* dialog);
// Whether the interface language is English (no language byte set).
bool EnglishInterface();

// Answers of the pages' dialogs: tests set them; unset, the real dialogs
// run. A chooser returns the chosen paths (empty: cancelled).
using PathChooser = std::function<QStringList()>;
// A question: 1 yes, 0 no, -1 closed. A notice: title, heading and body.
using Asker = std::function<int(const QString& title, const QString& heading, const QString& text)>;
using Notifier = std::function<void(const QString& title, const QString& heading, const QString& text)>;

} // namespace forensicui

namespace forensicui {

// The check boxes of the forensic pages: indicator 16 x scale, the theme's
// text colour and indicator pictures (disabled ones included).
QString CheckBoxSheet();
// The theme's tree sheet of the hash pages (the vibrant one in the pages'
// own lavender), their scroll bars and alternating rows (none in vibrant).
void ApplyHashTreeStyle(QTreeWidget* tree, int pageId);
// A line edit: transparent, the border and text colours given, radius 4px,
// its context menu white with black items.
QString LineEditSheet(const QString& border, const QString& text);

} // namespace forensicui
