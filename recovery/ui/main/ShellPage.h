#pragma once
// The narrow interface through which the main window drives its pages. Each
// page of the window is made by a factory registered for its id; a page whose
// own work has not landed yet is an empty themed page of its own class that
// only records the operations the window asked of it.
#include <QStringList>
#include <QWidget>
#include <cstdint>

class QLabel;

class ShellPage : public QWidget {
    Q_OBJECT
public:
    ShellPage(uint32_t pageId, QWidget* parent);

    uint32_t PageId() const { return m_pageId; }

    // The widget that the page shows only while the window is maximized.
    virtual QWidget* MaximizeOnlyWidget() { return m_maximizeOnly; }
    // The page's own theme operations of the layout step.
    virtual void ApplyPageTheme();
    // The page's theme operations after the theme was changed.
    virtual void ApplyFullTheme();
    // A named operation of the page ("RefreshPage", "SetPageId" with "10"...).
    virtual void RunStep(const QString& operation, const QString& argument);
    // The exit confirmation of pages with work under way; true lets the
    // program close.
    virtual bool ConfirmExit() { return true; }
    // Where a new disk image goes (the Create Image page); empty: cancelled.
    virtual QString RequestImageSavePath() { return QString(); }

    // The page the shared partition-list page's scan came from (its SetPageId).
    uint32_t SourcePageId() const { return m_sourcePageId; }
    // Operations run so far, as "Operation" or "Operation=argument".
    const QStringList& StepsRun() const { return m_steps; }
    void ClearStepsRun() { m_steps.clear(); }

signals:
    // The user leaves the page (the result page's way back).
    void GoBack();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    uint32_t m_pageId;
    uint32_t m_sourcePageId = 0;
    QStringList m_steps;
    QLabel* m_caption = nullptr;
    QWidget* m_maximizeOnly = nullptr;
};

using PageFactory = ShellPage* (*)(QWidget* parent);

// Replaces the factory of a page id (1 to 28); null restores the empty page.
void SetPageFactory(uint32_t pageId, PageFactory factory);
// Makes the page of an id; null for ids outside 1 to 28.
ShellPage* CreateShellPage(uint32_t pageId, QWidget* parent);
