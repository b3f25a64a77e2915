#include "recovery/ui/results/OpticalPageBuilder.h"

#include "recovery/ui/results/ScanResultPageWdgt.h"

OpticalPageBuilder::OpticalPageBuilder(ScanResultPageWdgt* page) : QObject(page), m_page(page) {}

void OpticalPageBuilder::AddDriveItem()
{
    m_session = 1;
    m_track = 100;
    m_volume = 200;
    QMetaObject::invokeMethod(this, [this] {
        if (m_page)
            m_page->AddOpticalDriveItem();
    }, Qt::QueuedConnection);
}

uint32_t OpticalPageBuilder::AddSessionItem(FoundFileRecord* rec, uint8_t kind, uint8_t number, const QString& name)
{
    switch (kind) {
    case 1:
        rec->dwOwnId = ++m_session;
        rec->dwParentId = 1;
        break;
    case 101:
        rec->dwOwnId = ++m_track;
        rec->dwParentId = m_session;
        break;
    default:
        rec->dwOwnId = ++m_volume;
        rec->dwParentId = m_track;
        break;
    }
    FoundFileRecord copy = *rec;
    QMetaObject::invokeMethod(this, [this, copy, kind, number, name]() mutable {
        if (m_page)
            m_page->AddOpticalSessionItem(&copy, kind, number, reinterpret_cast<const char16_t*>(name.utf16()));
    }, Qt::QueuedConnection);
    return rec->dwOwnId;
}

void OpticalPageBuilder::AddEntry(FoundFileRecord* rec, const QString& name)
{
    FoundFileRecord copy = *rec;
    QMetaObject::invokeMethod(this, [this, copy, name]() mutable {
        if (m_page)
            m_page->AddOpticalFolderItem(&copy, reinterpret_cast<const char16_t*>(name.utf16()));
    }, Qt::QueuedConnection);
}

#include "moc_OpticalPageBuilder.cpp"
