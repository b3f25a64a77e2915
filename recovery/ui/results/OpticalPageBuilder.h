#pragma once
// The optical scanner's tree builder of the result page: the scanner calls
// it on the scan thread, and it hands each item to the page's optical tree
// builders on the user-interface thread, queued and in order. It gives the
// session, track and volume items the ids the page will give them, so the
// scanner never waits for the page.
#include "recovery/fs/optical/CDFilesys.h"

#include <QObject>
#include <QPointer>

class ScanResultPageWdgt;

class OpticalPageBuilder final : public QObject, public optical::OpticalTreeBuilder {
    Q_OBJECT
public:
    // A child of page: it outlives the page's scan threads.
    explicit OpticalPageBuilder(ScanResultPageWdgt* page);
    void AddDriveItem() override;
    uint32_t AddSessionItem(FoundFileRecord* rec, uint8_t kind, uint8_t number, const QString& name) override;
    void AddEntry(FoundFileRecord* rec, const QString& name) override;

private:
    QPointer<ScanResultPageWdgt> m_page;
    // The page's running ids as they will be after the queued calls.
    uint32_t m_session = 1, m_track = 100, m_volume = 200;
};
