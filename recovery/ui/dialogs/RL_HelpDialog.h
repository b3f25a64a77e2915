#pragma once
// The help viewer: the program's help manual, a PDF document of the interface
// language beside the program, shown one page at a time with Previous and
// Next buttons and a page counter ("2 of 17"). Pages are rendered straight to
// an image in memory; nothing is written to disk. A document that is missing
// or cannot be read leaves a message in the page area and the step buttons
// disabled. Dragged by its title strip. Tab walks the page area, Previous,
// Next and Close, Escape closes it, and the arrow and page keys scroll the
// page.
#include "recovery/ui/dialogs/FramelessDialog.h"


class QFrame;
class QPushButton;
class QScrollArea;

class RL_HelpDialog : public FramelessDialog {
    Q_OBJECT
public:
    // Pages are rendered at this resolution, in dots per inch ...
    static constexpr double kPageDpi = 80.0;
    // ... unless the longer side of the picture would exceed this many pixels:
    // then at the resolution that gives exactly this length.
    static constexpr int kMaxPageSide = 4000;

    explicit RL_HelpDialog(int pageId, QWidget* parent = nullptr);
    ~RL_HelpDialog() override;

    // The help manual's file name for the interface language.
    static QString HelpDocumentName();
    // Opens the manual of the interface language in the program's folder and
    // shows its first page.
    void OpenHelpDocument();
    // Opens the document at path and shows its first page; false when it
    // cannot be opened (the page area then says so).
    bool OpenDocument(const QString& path);

    QString DocumentPath() const { return m_strDocumentPath; }
    unsigned CurrentPage() const { return m_nCurrentPage; }
    unsigned PageCount() const { return m_nPageCount; }

    QFrame* CentralFrame = nullptr;
    QFrame* m_pPDfViewFrame = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QLabel* m_pPageView = nullptr; // the page picture or a message
    QPushButton* m_pPreviousButton = nullptr;
    QLabel* m_pPdfPagecountLabel = nullptr;
    QPushButton* m_pNextButton = nullptr;
    QPushButton* CloseButton = nullptr;

public slots:
    // Shows page m_nCurrentPage of the file, opening it first when it is not
    // the open document.
    void ShowPdfPagePreview(const QString& strFileName);
    void ShowPDFNextPage();
    void ShowPDFPreviousPage();

protected:
    void RetranslateUi() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitViewer();
    void SetTextPalette();
    bool LoadDocument(const QString& path, QString* unavailable);
    void ShowMessage(const QString& text);
    void UpdateCounter();
    void UpdateStepButtons();

    QString m_strLoadedPath; // the file whose page count m_nPageCount is
    QString m_strDocumentPath;
    unsigned m_nCurrentPage = 1;
    unsigned m_nPageCount = 0;
};
