/*
 * Loads an image on a worker thread. StartParse stores the job and starts the thread, run() feeds
 * it to the global parser or to the registered logical-image function, and FinishImageParse
 * reports the end, after which AddParsedImageToDriveList can list the result. m_mutex guards the
 * job's path and kind, while flags in gApp carry the running state and the stop request.
 */
#include "recovery/images/ThreadForensicImageParser.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/images/ForensicImageParser.h"
#include "recovery/images/ImageContainers.h"

#include <atomic>

namespace {
std::atomic<ThreadForensicImageParser::LogicalImageParse> g_logicalImageParse{nullptr};
std::atomic<ThreadForensicImageParser::LogicalImageListing> g_logicalImageListing{nullptr};
} // namespace

void ThreadForensicImageParser::SetLogicalImageParse(LogicalImageParse parse, LogicalImageListing listing)
{
    g_logicalImageParse.store(parse);
    g_logicalImageListing.store(listing);
}

void ThreadForensicImageParser::AddParsedImageToDriveList()
{
    if (isRunning())
        return;
    uint32_t kind = 0;
    {
        QMutexLocker lock(&m_mutex);
        kind = m_kind;
    }
    if (kind == kImageAff4L) {
        // Loaded once into a local, so the null test and the call use the same pointer.
        if (LogicalImageListing listing = g_logicalImageListing.load())
            listing();
        return;
    }
    EnsureForensicImageParser()->AddImageVolumesToDriveList();
}

ThreadForensicImageParser::ThreadForensicImageParser(QObject* parent) : QThread(parent) {}

ThreadForensicImageParser::~ThreadForensicImageParser()
{
    m_wait.wakeOne();
    // The thread has to end before the members are destroyed, since run() holds m_mutex until it
    // returns.
    wait();
}

void ThreadForensicImageParser::StartParse(uint32_t kind, const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_path = path;
    m_kind = kind;
    if (isRunning())
        m_wait.wakeOne();
    else
        start(QThread::LowPriority);
}

void ThreadForensicImageParser::run()
{
    // Held to the end of the job, so StartParse cannot change the path or kind while the parser
    // uses them; it blocks until then.
    QMutexLocker lock(&m_mutex);
    gApp.bScanThreadRunning = 1;
    if (!gApp.bStopScan) {
        ForensicImageParser* parser = EnsureForensicImageParser();
        // The relay is connected once per thread object (connections made
        // per job would pile up).
        if (!m_relayConnected) {
            connect(parser, &ForensicImageParser::SetMaxProgress, this, &ThreadForensicImageParser::SetMaxProgress);
            connect(parser, &ForensicImageParser::SetProgress, this, &ThreadForensicImageParser::SetProgress);
            m_relayConnected = true;
        }
        // Logical (cloud) images are served by the cloud parser, which this
        // job does not touch.
        if (m_kind != kImageAff4L) {
            parser->FreeImageIndex();
            parser->Reset();
            parser->SetImageSource(m_kind, m_path);
            parser->BuildImageIndex();
        } else if (LogicalImageParse parse = g_logicalImageParse.load()) {
            parse(m_path);
        }
    }
    // Sent before bStopScan is cleared, or the receiver would be told false even after a stop.
    emit FinishImageParse(gApp.bStopScan != 0);
    gApp.bScanThreadRunning = 0;
    gApp.bStopScan = 0;
}

#include "moc_ThreadForensicImageParser.cpp"
