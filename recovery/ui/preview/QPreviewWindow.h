#pragma once
// The window in which the preview of one found file is shown before it is
// saved: frameless, with its own title bar (maximize and close), a content
// pane whose widgets the preview code fills, a "Recover" button and two help
// links. It never decides what to show; the result page fills and places it.
// It cannot be closed while a preview file is being read
// (GlobalApp::bPreviewBusy). Escape closes it; Tab walks its buttons, and
// the keyboard goes back to where it was when the preview opened.
#include "recovery/ui/preview/PlayerPane.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QSize>

class CloseTitleButton;
class CustomPreviewLabel;
class MaximizeButton;
class MyButton;
class MyTitleLabel;
class MyZipTreeWidget;
class QFrame;
class QLabel;
class QMovie;
class QPushButton;
class QScrollArea;
class QTextBrowser;
class QVBoxLayout;

namespace Ui {
// The form of the window: only its central widget.
struct PreviewWindow {
    QWidget* centralwidget = nullptr;
    void setupUi(QMainWindow* window);
};
} // namespace Ui

class QPreviewWindow : public QMainWindow, public Ui::PreviewWindow {
    Q_OBJECT
public:
    explicit QPreviewWindow(QWidget* parent = nullptr);
    ~QPreviewWindow() override;

    // The full title (the previewed file's name); the label shows it elided
    // to its width on every resize.
    void SetTitle(const QString& title);
    const QString& Title() const { return strTitle; }
    // Standard size, centred on rect (the main window's geometry).
    void PlaceOnRect(const QRect& rect);
    void ApplyLinkButtonSizes();
    // The media pane, made hidden in the content pane on the first call
    // from the media module; null when the module cannot be opened, with
    // mediaPaneError saying why (the loader keeps that answer for the
    // process).
    PlayerPane* MediaPane();

    QPoint ptDragOffset;
    QFrame* pMainFrame = nullptr;
    MyTitleLabel* pTitleBar = nullptr;
    QString strTitle;
    MaximizeButton* pMaximizeButton = nullptr;
    CloseTitleButton* pCloseButton = nullptr;
    MyButton* pRecoverButton = nullptr;
    QLabel* pTitleLabel = nullptr;
    QFrame* pContentPane = nullptr;
    CustomPreviewLabel* pPreviewLabel = nullptr;
    QTextBrowser* pTextView = nullptr;
    QLabel* pAuxLabel = nullptr;
    QFrame* pPdfFrame = nullptr;
    QPushButton* pPdfPrevButton = nullptr;
    QPushButton* pPdfNextButton = nullptr;
    QLabel* pPdfPageLabel = nullptr;
    QLabel* pPdfImageLabel = nullptr;
    QScrollArea* pPdfScrollArea = nullptr;
    QMovie* pLoadingMovie = nullptr; // owned by the window, no Qt parent
    // The media pane: null until the first video or audio file is
    // previewed (its engine loads the media framework), then kept, hidden
    // between such previews. MediaPane() makes it when missing.
    PlayerPane* pPlayer = nullptr;
    // The module the pane comes from (media::kModule; a test names another).
    const char* mediaModule = media::kModule;
    QString mediaPaneError;
    MyZipTreeWidget* pArchiveTree = nullptr;
    QPushButton* pFormatsButton = nullptr;
    QPushButton* pKnowMoreButton = nullptr;
    QSize szFormatsButton;
    QSize szKnowMoreButton;

signals:
    // The PDF page buttons and the Recover button; the result page answers.
    void PdfPreviousPageRequested();
    void PdfNextPageRequested();
    void RecoverRequested();
    // A help address to open; nothing connected: the desktop opens it.
    void HelpAddressRequested(const QString& address);

public slots:
    void ShowPDFPreviousPage();
    void ShowPDFNextPage();
    void changeAlwaysOnTop(Qt::ApplicationState state);
    void OnRecoverSelectedFile();
    void OnMaximized();
    void OnClose();
    void OnSupportedFormats();
    void OnKnowMore();
    void OnDoubleClickedTitle();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* m_contentBox = nullptr;
    QPointer<QWidget> m_focusBefore; // where the keyboard was when the preview opened
    void BuildLinks();
    void BuildContentPane();
    void BuildRecoverButton();
    void BuildTitleBar();
    void BuildLayout();
    void RetranslateLinks();
    void RefreshTitleLabel();
    // The names of the window and its pictures, by the title.
    void NameForAssistiveTechnology();
};
