#pragma once
// The Create Hash page (page 18): the user gathers files and folders whose
// hashes the hash result page computes. Three picture buttons (Select Files,
// Select Folder, Remove) and a four-column list of the chosen entries (name,
// date modified, size, path), in the order of adding, duplicates kept. The
// page computes nothing and keeps no settings.
#include "recovery/ui/forensic/ForensicPageParts.h"

#include <QMainWindow>

class CustomHeader;
class MyTreeWidget;
class QLabel;

class ForensicCalculateHashWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit ForensicCalculateHashWdgt(QWidget* parent = nullptr);

    // The column-3 text of every item, in list order, duplicates included.
    QStringList GetSelectedPaths() const;
    // Removes every item and disables Remove.
    void ClearFileList();
    // Appends one row for a file or folder path as the dialogs return it.
    void AddPath(const QString& path);

    void ApplyPalette();
    void ApplyImages();
    void ApplyTreeStyle();
    void ApplyBrowseButtonPalette();
    void SetButtonWidths();

    // Tests answer the two dialogs (unset: the real dialogs).
    void SetFileChooserForTests(forensicui::PathChooser choose) { m_chooseFiles = std::move(choose); }
    void SetFolderChooserForTests(forensicui::PathChooser choose) { m_chooseFolder = std::move(choose); }

    MyTreeWidget* FileList() const { return m_pFileList; }
    CustomBrowseButton* SelectFilesButton() const { return m_pSelectFiles; }
    CustomBrowseButton* SelectFolderButton() const { return m_pSelectFolder; }
    CustomBrowseButton* RemoveButton() const { return m_pRemove; }
    QLabel* TitleLabel() const { return m_pTitle; }
    QLabel* m_pSpacerLabel = nullptr;

public slots:
    void OnAddFiles();
    void OnAddFolders();
    void OnRemove();
    void OnMousePressed();
    void OnButtonClicked(unsigned int type);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildPage();
    void ConnectSignals();
    void Retranslate();

    QLabel* m_pBackground = nullptr;
    QLabel* m_pTitle = nullptr;
    QLabel* m_pSeparator = nullptr;
    QLabel* m_pDescription = nullptr;
    MyTreeWidget* m_pFileList = nullptr;
    CustomHeader* m_pListHeader = nullptr;
    CustomBrowseButton* m_pSelectFiles = nullptr;
    CustomBrowseButton* m_pSelectFolder = nullptr;
    CustomBrowseButton* m_pRemove = nullptr;
    int m_nButtonWidths[3] = {120, 140, 100};
    forensicui::PathChooser m_chooseFiles;
    forensicui::PathChooser m_chooseFolder;
};
