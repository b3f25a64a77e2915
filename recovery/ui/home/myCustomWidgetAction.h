#pragma once
// The content of the navigation panel's "More ..." popup: a bar of two entry
// buttons with a thin separator between them, offering the two "More ..."
// entries that are not on the panel. Picking one swaps it with the entry on
// the panel's chosen-entry button and opens its page through the panel.
// Under the Vibrant theme the bar takes the colours of the page shown.
#include <QWidgetAction>
#include <cstdint>

class MenuItemsButton;
class QFrame;
class QLabel;

class myCustomWidgetAction : public QWidgetAction {
    Q_OBJECT
public:
    // parent: the navigation panel, which connects EntryPicked.
    explicit myCustomWidgetAction(QObject* parent);

    // Builds the bar the first time; null afterwards (one bar per action).
    QWidget* createWidget(QWidget* parent) override;
    void SetCurrentPage(uint32_t pageId);
    void SetTextPalette();
    void RetranslateEntries();
    void UpdateEntries();
    void UpdateEntryIcons();

    uint32_t CurrentPage() const { return nCurrentPage; }
    QFrame* Container() const { return pContainer; }
    MenuItemsButton* LeftButton() const { return pOption1Button; }
    MenuItemsButton* RightButton() const { return pOption2Button; }
    QLabel* Separator() const { return m_separator; }

signals:
    // A pick put an entry on the panel's chosen-entry button (the list's slots
    // are swapped and the bar's entries updated): the panel shows it and
    // opens its page.
    void EntryPicked();

public slots:
    void OnOption1MouseEnter(unsigned int id);
    void OnOption1MouseLeave(unsigned int id);
    void OnOption1Clicked(unsigned int id);
    void OnOption2MouseEnter(unsigned int id);
    void OnOption2MouseLeave(unsigned int id);
    void OnOption2Clicked(unsigned int id);

private:
    void Pick(unsigned int id);
    void FillButton(MenuItemsButton* button, uint32_t slot, uint32_t id);
    void SetEntryPicture(MenuItemsButton* button, uint32_t id, bool selected);
    void SetEntryText(MenuItemsButton* button, uint32_t id);

    uint32_t nCurrentPage = 0;
    QFrame* pContainer = nullptr;
    MenuItemsButton* pOption1Button = nullptr;
    MenuItemsButton* pOption2Button = nullptr;
    QLabel* m_separator = nullptr;
};
