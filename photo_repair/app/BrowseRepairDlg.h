#pragma once
// The photo repair program's main window, start screen: the title strip, the
// toolbar (menu, About, help, update), the photo list with its select-all box,
// and the Add, Remove and Repair buttons. The results screen and the repair
// pass come with the engine.
#include "photo_repair/app/FennoliteLayout.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace repair {
class MyTreeWidget;
}

namespace fennolite {

class MenusToolbar;
class RepairPage;
class RepairRun;

class BrowseRepairDlg : public QDialog {
    Q_OBJECT
public:
    // languageCode: the current language ("EN" when none is marked).
    BrowseRepairDlg(float windowScale, const QString& languageCode, QWidget* parent = nullptr);
    ~BrowseRepairDlg() override;

    // Where "Add" takes its paths from; by default the file dialog.
    std::function<QStringList(QWidget*)> choosePhotos;
    // Answers the questions the window asks (Exit, duplicate notices); by
    // default a message box. Returns true for Yes.
    std::function<bool(const QString& title, const QString& text, bool question)> ask;

    // The engine's work folder, removed when the user ends the program.
    QString workFolder;

    float WindowScale() const { return m_scale; }
    repair::MyTreeWidget* PhotoList() const { return photoList; }

    QFrame* frame = nullptr;
    QPushButton* AddFilesBtnN = nullptr;
    QPushButton* RemovFileBtnN = nullptr;
    QPushButton* StartRepairFilesBtnN = nullptr;
    QPushButton* CloseBtn = nullptr;
    QPushButton* MinimiseBtn = nullptr;
    QPushButton* AbutBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* MenuBtn = nullptr;
    QPushButton* UpdateBtn = nullptr;
    QPushButton* MoreToolsBtn = nullptr;
    QPushButton* addFileButton = nullptr;
    QCheckBox* checkBox1 = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* Add_FilesmainString = nullptr;
    repair::MyTreeWidget* photoList = nullptr;
    RepairPage* repairPage = nullptr; // the results screen
    RepairRun* repairRun = nullptr;   // the pass, preview, saving and Back
    MenusToolbar* menus = nullptr;    // slides, language menus, help, More Tools
    // A language change: the start screen's texts translated again, laid out
    // with the language's table, and the Add-file picture of the language.
    void SetLanguageCode(const QString& code);

    void AddFilesProcess();
    void RemoveFrmListProcess();
    void OnSelectAll(int state);
    void OnRepairItemClicked(QTreeWidgetItem* item, int column);
    // Closes the window; the close handling asks first and on Yes removes
    // the work folder.
    void CloseApplication();

signals:
    void aboutRequested();
    void updateRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The start page as its form builds it (StartPageForm.cpp).
    void SetupStartPage();
    QPushButton* FormButton(const char* name, const QRect& r, const QString& sheet, const QString& accessible);
    QLabel* FormLabel(const char* name, const QRect& r, const char* pixmap = nullptr);
    // The picture sets: the main window's sheets and pixmaps by the range
    // rule, once; the Add-file button's by the step rule and the language.
    void ApplyStyleSheets();
    void SetAddFileImages();
    // The start screen's texts, accessible names and tool tips in the
    // current language; the list's header and column widths once it has them.
    void RetranslateStartPage();
    void ApplyColumnTexts();
    void SetStartPageFocusOrder();
    void ApplyLanguageGeometry();
    bool IsAlreadyListed(const QString& path);
    void SetupColumns();
    void UpdateCheckState();

    float m_scale;
    QString m_languageCode;
    bool m_columnsReady = false;
    unsigned m_nextFileId = 0;
    unsigned m_addedCount = 0;
    bool m_closing = false;
};

// The file dialog's filter: every case of the suffixes, so "IMG.Jpg" shows too.
QString PhotoFileFilter();

} // namespace fennolite
