/*
 * Carries one saved file's bytes to a plain file, to a zip of its own or to an entry of the job's
 * shared archive. An Open call ends whatever was open, resets the state and sets the form last, so
 * a failed open leaves nothing for later calls to act on. Write trims data to the bound, passes it
 * on by form and reports a refusal to the job. Closing, discarding and destruction all end in
 * Finish, which releases the handles, removes a failed file and updates the job's records. Own
 * archives reach the disk through the device class below.
 */
#include "recovery/saving/SavedFileOutput.h"

#include "platform/BlockIo.h"
#include "recovery/saving/DestinationNames.h"
#include "recovery/saving/QSavingFilesThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <algorithm>

namespace {

// A seekable write device on a destination file, so that archives go through
// the same link and full-disk rules as plain files.
class DestinationDevice : public QIODevice {
public:
    bool Create(const QString& path, QString* error)
    {
        if (!m_file.Create(path, true)) {
            if (error)
                *error = m_file.ErrorString();
            return false;
        }
        // The device opens only once the file exists, so a failed creation leaves it closed.
        return open(QIODevice::WriteOnly);
    }
    // Random access lets the zip writer go back and fill in an entry's header after its data.
    bool isSequential() const override { return false; }
    qint64 size() const override { return qint64(m_end); }
    bool DiskFull() const { return m_file.DiskFull(); }
    QString FileError() const { return m_file.ErrorString(); }
    void close() override
    {
        QIODevice::close();
        m_file.Close();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        // A negative length cast to size_t would become a huge count.
        if (len <= 0)
            return 0;
        if (!m_file.WriteAt(uint64_t(pos()), data, size_t(len))) {
            setErrorString(m_file.ErrorString());
            return -1;
        }
        // The end only grows: with 5000 bytes written, going back to offset 14 to rewrite 12 bytes
        // gives max(5000, 26), still 5000.
        m_end = std::max<uint64_t>(m_end, uint64_t(pos()) + uint64_t(len));
        return len;
    }

private:
    platform::WritableFile m_file;
    uint64_t m_end = 0;
};

// Removes a link at path (the link itself, never its target); whether there
// was one to remove.
bool RemoveLinkAt(const QString& path)
{
    // QFile::remove would delete a plain file as well, so the look comes first and limits the
    // removal to links.
    return platform::LookAtPathEntry(path) == platform::PathEntry::Link && QFile::remove(path);
}

QString FailureText(const QString& path, const QString& detail)
{
    return QObject::tr("The destination refused \"%1\": %2").arg(QDir::toNativeSeparators(path), detail);
}

} // namespace

SavedFileOutput::SavedFileOutput(QSavingFilesThread& job, const FoundFileRecord& rec)
    : m_job(job), m_kind(Kind::FoundFile), m_bound(job.SourceBytesFor(rec))
{
}

SavedFileOutput::SavedFileOutput(QSavingFilesThread& job, CompanionFile) : m_job(job), m_kind(Kind::Companion) {}

SavedFileOutput::~SavedFileOutput()
{
    // An output its saver did not end is not counted as a saved file.
    Finish(false);
}

bool SavedFileOutput::IsPlainName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // A slash would lead into another folder and a zero would end the path early for the system:
    // "a/b" is refused, while "a b" and "..." pass.
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QChar(0) || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

bool SavedFileOutput::FolderInside(const QString& root, const QString& folder)
{
    // canonicalFilePath gives an empty string for a path that does not exist, so a missing folder
    // counts as outside.
    const QString r = QFileInfo(root).canonicalFilePath();
    const QString f = QFileInfo(folder).canonicalFilePath();
    if (r.isEmpty() || f.isEmpty())
        return false;
    // The slash keeps siblings out: for root "/mnt/out", "/mnt/out2" does not start with
    // "/mnt/out/". A root of "/" already ends with one, and "//" would match no folder.
    return f == r || f.startsWith(r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/'));
}

std::unique_ptr<QIODevice> SavedFileOutput::CreateDestinationDevice(const QString& path, QString* error)
{
    auto device = std::make_unique<DestinationDevice>();
    if (!device->Create(path, error))
        return nullptr;
    return device;
}

bool SavedFileOutput::PrepareName(const QString& destName, QString* path)
{
    if (!IsPlainName(destName) || !m_job.CurrentFolderInside())
        return false;
    QString folder = m_job.strCurrentFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    *path = folder + destName;
    // A link of that name is replaced, never followed; a folder stays. A name
    // the job has just found free is not looked at again: a link made there
    // meanwhile makes the creation fail, and is then replaced (Open*).
    const bool foundFree = *path == m_job.strFreeDestPath;
    // The finding holds for one creation only. MakeDestinationName stores the full path, with
    // ".zip" for an own archive, so it is compared with the finished path here; if the two differ,
    // the link check simply runs.
    m_job.strFreeDestPath.clear();
    if (!foundFree)
        RemoveLinkAt(*path);
    return true;
}

bool SavedFileOutput::OpenFile(const QString& destName)
{
    // Must come before the resets: Finish reads m_failed and m_cut to decide the fate of the
    // previous output.
    Finish(false);
    m_failed = false;
    m_cut = false;
    m_written = 0;
    QString path;
    if (!PrepareName(destName, &path))
        return false;
    m_listedPath = m_job.strCurrentFolder + destName;
    auto file = std::make_unique<platform::WritableFile>();
    // The second try happens only if a link was there and was removed; any other refusal ends the
    // open at once.
    if (!file->Create(path, true) && !(RemoveLinkAt(path) && file->Create(path, true)))
        return false;
    m_file = std::move(file);
    m_path = path;
    m_form = Form::File;
    return true;
}

bool SavedFileOutput::OpenNewFile(const QString& destName)
{
    Finish(false);
    m_failed = false;
    m_cut = false;
    m_written = 0;
    m_job.strFreeDestPath.clear();
    // PrepareName is not used here because it removes a link at the name, and this open must leave
    // whatever is there untouched.
    if (!IsPlainName(destName) || !m_job.CurrentFolderInside())
        return false;
    QString path = m_job.strCurrentFolder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += destName;
    auto file = std::make_unique<platform::WritableFile>();
    if (!file->CreateNew(path))
        return false;
    m_listedPath = m_job.strCurrentFolder + destName;
    m_file = std::move(file);
    m_path = path;
    m_form = Form::File;
    return true;
}

bool SavedFileOutput::StampTimes(int64_t modified)
{
    // The form is tested first because m_file is set only while a plain file is open.
    return m_form == Form::File && !m_failed && m_file->SetTimes(modified, modified);
}

bool SavedFileOutput::OpenOwnArchive(const QString& destName)
{
    Finish(false);
    m_failed = false;
    m_cut = false;
    m_written = 0;
    QString path;
    if (!PrepareName(destName + QLatin1String(".zip"), &path))
        return false;
    m_listedPath = m_job.strCurrentFolder + destName;
    QString error;
    auto device = CreateDestinationDevice(path, &error);
    if (!device && RemoveLinkAt(path))
        device = CreateDestinationDevice(path, &error);
    if (!device)
        return false;
    auto archive = std::make_unique<QuaZip>(device.get());
    archive->setZip64Enabled(true);
    archive->setUtf8Enabled(true);
    if (!archive->open(QuaZip::mdCreate)) {
        // The device has already created the file on disk, so it is closed and the file removed
        // rather than left as an empty archive.
        device.reset();
        QFile::remove(path);
        return false;
    }
    auto entry = std::make_unique<QuaZipFile>(archive.get());
    if (!entry->open(QIODevice::WriteOnly, QuaZipNewInfo(destName))) {
        archive->close();
        device.reset();
        QFile::remove(path);
        return false;
    }
    // Ownership moves to the members only after each step has worked. The entry writes into the
    // archive and the archive into the device, so all three must live until Finish.
    m_device = std::move(device);
    m_ownArchive = std::move(archive);
    m_entry = std::move(entry);
    m_path = path;
    m_form = Form::OwnArchive;
    return true;
}

QString SavedFileOutput::ArchiveEntryName(const QSavingFilesThread& job, const QString& fileName)
{
    QString name;
    // The first node holds the destination itself.
    for (const SavePathNode* n = job.pPathHead ? job.pPathHead->pNext : nullptr; n; n = n->pNext)
        name += SafeDestinationName(n->pName ? QString::fromUtf16(n->pName) : QString()) + QLatin1Char('/');
    // The file keeps its own name where it is one plain component.
    return name + (IsPlainName(fileName) ? fileName : SafeDestinationName(fileName));
}

bool SavedFileOutput::OpenArchiveEntry(const QString& fileName)
{
    Finish(false);
    m_failed = false;
    m_cut = false;
    m_written = 0;
    if (!m_job.pArchive)
        return false;
    m_listedPath = m_job.strCurrentFolder + fileName;
    const QString entryName = ArchiveEntryName(m_job, fileName);
    const int slash = entryName.lastIndexOf(QLatin1Char('/'));
    // For "DCIM/100/a.jpg" the last slash is at 8 and left(9) gives "DCIM/100/". A file of the top
    // folder has no slash (-1) and gets no folder entry. A refused folder entry does not stop the
    // file's own entry from being tried.
    if (slash > 0) {
        QuaZipFile folder(m_job.pArchive);
        if (folder.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName.left(slash + 1))))
            folder.close();
    }
    auto entry = std::make_unique<QuaZipFile>(m_job.pArchive);
    if (!entry->open(QIODevice::WriteOnly, QuaZipNewInfo(entryName))) {
        // A destination that refuses the entry's header is full: the run
        // stops; any other refusal skips this file only.
        const auto* device = dynamic_cast<const DestinationDevice*>(m_job.pArchive->getIoDevice());
        if (device && device->DiskFull())
            return Fail(FailureText(m_job.strArchivePath, device->FileError()));
        return false;
    }
    m_entry = std::move(entry);
    m_form = Form::Entry;
    m_path.clear();
    return true;
}

bool SavedFileOutput::IsOpen() const
{
    return m_form != Form::None;
}

bool SavedFileOutput::Fail(const QString& reason)
{
    // Only marks the output and tells the job; the partial file stays until Finish removes it.
    // Returning false lets callers return the call directly.
    m_failed = true;
    m_job.DestinationFailed(reason);
    return false;
}

bool SavedFileOutput::Write(const char* data, size_t len)
{
    if (m_failed || m_form == Form::None)
        return false;
    // With a bound of 1000 and 900 written, a block of 300 is trimmed to 100 and m_cut is set. The
    // next block is trimmed to 0 and still returns true, so the caller does not take the cut for a
    // refusal. The inner min keeps the unsigned subtraction from wrapping.
    if (m_bound && len > m_bound - std::min(m_written, m_bound)) {
        // More than the source holds of the file: the rest is not written.
        len = size_t(m_bound - std::min(m_written, m_bound));
        m_cut = true;
    }
    if (len == 0)
        return true;
    switch (m_form) {
    case Form::File:
        if (!m_file->Append(data, len))
            return Fail(FailureText(m_path, m_file->ErrorString()));
        break;
    case Form::OwnArchive:
    case Form::Entry:
        // A short write counts as a refusal too.
        if (m_entry->write(data, qint64(len)) != qint64(len)) {
            const auto* device = dynamic_cast<const DestinationDevice*>(
                m_form == Form::OwnArchive ? m_device.get() : m_job.pArchive->getIoDevice());
            const QString detail = device ? device->FileError() : m_entry->errorString();
            return Fail(FailureText(m_form == Form::OwnArchive ? m_path : m_job.strArchivePath, detail));
        }
        break;
    case Form::None:
        return false;
    }
    m_written += len;
    return true;
}

void SavedFileOutput::Close()
{
    Finish(true);
}

void SavedFileOutput::ClosePartial()
{
    Finish(false);
}

void SavedFileOutput::Finish(bool counted)
{
    switch (m_form) {
    case Form::None:
        return;
    case Form::File:
        m_file->Close();
        m_file.reset();
        // Only the first file to close unfailed sets the job's path; later ones leave it until the
        // job empties it.
        if (m_failed)
            QFile::remove(m_path);
        else if (m_job.strLastSavedCopy.isEmpty())
            m_job.strLastSavedCopy = m_path; // the item's saved copy, for the report
        break;
    case Form::OwnArchive:
        // Closing goes from the inside out: the entry flushes its compressed data, the archive
        // then writes its directory, and both still need the device.
        m_entry->close();
        m_entry.reset();
        m_ownArchive->close();
        // The directory is written during close, so a failure can first show here, and it must be
        // read before the archive object is destroyed.
        if (m_ownArchive->getZipError() != 0)
            m_failed = true;
        m_ownArchive.reset();
        m_device.reset();
        if (m_failed)
            QFile::remove(m_path);
        break;
    case Form::Entry:
        m_entry->close();
        m_entry.reset();
        break;
    }
    m_form = Form::None;
    // A cut copy is listed even when ended by ClosePartial; a failed one is not, since its file is
    // gone.
    if (m_cut && !m_failed)
        m_job.NoteIncompleteFile(m_listedPath);
    if (counted && !m_failed && m_kind == Kind::FoundFile)
        ++m_job.nSavedFiles;
}

void SavedFileOutput::Discard()
{
    if (m_form == Form::File || m_form == Form::OwnArchive) {
        const QString path = m_path;
        const Form form = m_form;
        const bool failed = m_failed;
        // Being marked as failed also keeps the file out of the job's last saved copy and its
        // incomplete list. The old value is put back afterwards, so Failed() still tells only
        // whether the destination refused something.
        m_failed = true; // Finish removes it
        Finish(false);
        m_failed = failed;
        (void)form;
        QFile::remove(path);
        return;
    }
    Finish(false);
}
