#pragma once
// The search behind the result page's search box: a walk over the found
// records for a name that contains the typed text, and the reveal of a hit
// in the views of the current list (its folder selected and expanded in the
// left tree, the folder's contents on the right, the hit's entry selected).
// User-interface thread only.
#include "recovery/foundlist/FoundNameSearch.h"
#include "recovery/ui/widgets/SearchBox.h"

#include <QPointer>

class QTreeWidget;
class QTreeWidgetItem;
class ScanResultPageWdgt;

class FindFile : public FoundItemSearch {
    Q_OBJECT
public:
    // The page whose views show the hits; the box owns the search object.
    explicit FindFile(ScanResultPageWdgt* page);

    // A new search from the first entry.
    void FindFirst(const QString& text) override;
    // Continues after the entry of the last hit; an empty text does nothing.
    void FindNext(const QString& text) override;

    // Set by the last walk: it stopped on a hit.
    bool Found() const { return m_bFound; }
    // What the last walk stopped on (found is false after a miss).
    const NameSearchHit& LastHit() const { return m_lastHit; }

    // The first item of the tree, in pre-order with collapsed branches,
    // whose column 1 holds the id; one of the file system (column 8) is
    // preferred where several folders of different file systems share it.
    static QTreeWidgetItem* LeftItemWithId(QTreeWidget* tree, uint32_t id, uint8_t fileSystemCode);

private:
    void FindMatch(const QString& text);
    void ShowFoundItem(const NameSearchHit& hit);
    // The right-hand side with the folder's contents, as a click on the
    // left item would show them.
    void FillRightSide(QTreeWidgetItem* folderItem, uint32_t folderId, uint8_t fileSystemCode, bool listView);
    void SelectEntry(uint32_t ownId, bool listView);

    QPointer<ScanResultPageWdgt> m_page;
    NameSearchHit m_lastHit;
    bool m_bFound = false;
    bool m_bFindFirst = false;
};
