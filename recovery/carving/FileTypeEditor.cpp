/*
 * Turns each edit of the file type list into a complete new image of the database, writes it, and
 * reloads the in-memory lists from the result. Adds append one encoded record to the bytes read
 * from disk, while size edits and removals re-encode the loaded list record by record. Both end in
 * Commit, which moves away from the installed file, refuses a damaged one, replaces it, reloads it
 * and rebuilds the working list. The list of loaded records in GlobalApp is the shared state, so a
 * pointer into it must not be kept across an edit.
 */
#include "recovery/carving/FileTypeEditor.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/SignatureLookup.h"
#include "platform/BlockIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString ErrnoText(int err)
{
    return QString::fromLocal8Bit(strerror(err));
}

QString Tr(const char* text)
{
    return QObject::tr(text);
}

// Compares cleaned absolute paths as text, so "/a/./b" equals "/a/b" and a relative path is
// resolved against the current folder. Neither file has to exist.
bool SameFile(const QString& a, const QString& b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// A rewrite from the loaded list would drop what the loader refused: a
// file that is no whole number of records, or whose records did not all
// load, is left alone.
QString DamagedDatabase(const GlobalApp& app)
{
    // A database that does not exist yet is not damaged: the first add then creates it.
    const QFileInfo info(app.strHeaderFilePath);
    if (!info.exists())
        return QString();
    qint64 loaded = 0;
    for (const FileTypeRecord* rec = app.pFileTypeList; rec; rec = rec->pNext)
        ++loaded;
    // Both tests are needed. With records of R bytes, a file of 3R + 5 bytes fails the first, and
    // a file of 3R bytes from which only two records were loaded fails the second. This relies on
    // the list still being as loaded, which is why edits change copies of its records.
    if (info.size() % qint64(kFileTypeRecordSize) != 0 || info.size() / qint64(kFileTypeRecordSize) != loaded)
        return Tr("The file type list is damaged (its size is no whole number of records, or records in it "
                  "cannot be read); it was left unchanged.");
    return QString();
}

// The database after one change, reloaded: or why it was not written.
// The installed database (in the program's folder) is never written: the
// first edit moves to the per-user copy.
QString LeaveInstalledDatabase(GlobalApp& app)
{
    // An empty result means the edit may go on, either because the database is not the installed
    // one or because app now points at the per-user copy.
    if (app.strAppDir.isEmpty()
        || !SameFile(app.strHeaderFilePath, app.strAppDir + QStringLiteral("/HeaderFile64.cfg")))
        return QString();
    QString why;
    if (UseUserFileTypeDatabase(app, &why))
        return QString();
    return Tr("The file type list could not be copied to %1 (%2); it is unchanged.")
        .arg(UserFileTypeDatabasePath(), why);
}

// Takes the complete new contents of the database, not a difference. ok becomes true only after
// the file was replaced and both lists were rebuilt; on each earlier return it is false and
// message holds the reason.
FileTypeEditResult Commit(GlobalApp& app, const QByteArray& bytes)
{
    FileTypeEditResult result;
    result.message = LeaveInstalledDatabase(app);
    // Checked after the possible move, because the move changes strHeaderFilePath and reloads the
    // list, and the check has to compare that file with that list.
    if (result.message.isEmpty())
        result.message = DamagedDatabase(app);
    if (!result.message.isEmpty())
        return result;
    QString why;
    if (!ReplaceFileTypeDatabase(app.strHeaderFilePath, bytes, &why)) {
        result.message = Tr("The file type list could not be saved (%1); it is unchanged.").arg(why);
        return result;
    }
    // The list is read back from the file instead of being patched in memory, so callers can
    // compare what was really stored. The working list copies records of the loaded list and
    // therefore has to be rebuilt second.
    LoadFileTypeSignatures(app);
    RebuildSelectedTypeList(app);
    result.ok = true;
    return result;
}

QByteArray StoredRecord(const FileTypeRecord& rec)
{
    // The buffer has the full record size and starts out zeroed, so joined results keep the file a
    // whole number of records, as DamagedDatabase and AppendRecord require.
    QByteArray out(int(kFileTypeRecordSize), '\0');
    EncodeFileTypeRecord(rec, reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

// Fills the name or extension field: 8-bit text with a NUL after it, as the
// loader reads it. False when it does not fit.
bool PutText(const QString& text, char* field, size_t fieldSize, uint32_t* length)
{
    const QByteArray bytes = text.toUtf8();
    // The limit counts UTF-8 bytes, not characters, and equality is refused to keep room for the
    // NUL. A field of 8 bytes takes at most 7 bytes of text, and a letter such as "é" uses two of
    // them. On refusal neither field nor length is touched.
    if (size_t(bytes.size()) >= fieldSize)
        return false;
    memset(field, 0, fieldSize);
    memcpy(field, bytes.constData(), size_t(bytes.size()));
    *length = uint32_t(bytes.size());
    return true;
}

bool IsHexDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

// Expects a character that IsHexDigit accepts; anything else falls through to the lower-case
// formula and gives a meaningless number.
int HexValue(ushort u)
{
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return u - 'a' + 10;
}

// One product accepts just three groups, while for the others a group is valid anywhere in the
// range from Application to Miscellaneous. The range test depends on the order of the enum values.
bool ValidGroup(const GlobalApp& app, uint8_t group)
{
    if (app.nProductCode == kProductZudevOrorudod)
        return group == uint8_t(FileTypeGroup::Photos) || group == uint8_t(FileTypeGroup::Audio)
               || group == uint8_t(FileTypeGroup::Video);
    return group >= uint8_t(FileTypeGroup::Application) && group <= uint8_t(FileTypeGroup::Miscellaneous);
}

// The groups the running product carves.
bool FileTypeEditorInProduct(const GlobalApp& app, uint8_t group)
{
    if (app.nProductCode == kProductDataRecovery)
        return true;
    return app.nProductCode == kProductZudevOrorudod && ValidGroup(app, group);
}

// The new record of an add, ready but for name, extension and signature.
FileTypeRecord NewUserRecord(const GlobalApp& app, uint8_t group, uint32_t sizeKB)
{
    FileTypeRecord rec;
    // Zeroing the record leaves its links null and the rest of its text and signature fields zero,
    // so only the used part of the signature has to be copied in later.
    memset(&rec, 0, sizeof rec);
    rec.bSelected = 1;
    rec.bAdded = 1;
    // This may be 0 when no id is free; AppendRecord turns that into the message for the user.
    rec.wTypeId = NextUserTypeId(app);
    rec.dwMaxSizeKB = sizeKB;
    rec.bBuiltIn = 0;
    rec.bGroup = group;
    // Marks the record as a listed one. With 0 it would count as an extra signature and take its
    // tick from the listed record before it in RebuildSelectedTypeList.
    rec.dwFirstSignature = 1;
    return rec;
}

// Appends rec (the whole file written anew) and checks that the reloaded list
// holds it before the add counts.
FileTypeEditResult AppendRecord(GlobalApp& app, const FileTypeRecord& rec)
{
    if (rec.wTypeId == 0) {
        FileTypeEditResult failed;
        failed.message = Tr("No free file type number is left; remove a file type first.");
        return failed;
    }
    // The move has to come before the file is read, so that the bytes extended below are those of
    // the per-user file. The same call inside Commit then finds nothing left to do.
    const QString moved = LeaveInstalledDatabase(app);
    if (!moved.isEmpty()) {
        FileTypeEditResult failed;
        failed.message = moved;
        return failed;
    }
    QByteArray bytes;
    QFile old(app.strHeaderFilePath);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly)) {
            FileTypeEditResult failed;
            failed.message = Tr("The file type list could not be read (%1).").arg(old.errorString());
            return failed;
        }
        bytes = old.readAll();
        old.close();
        // Appending behind a partial record would shift the new one off its boundary: with records
        // of R bytes, a file of 2R + 1 bytes would put it at 2R + 1 instead of 2R.
        if (bytes.size() % int(kFileTypeRecordSize) != 0) {
            FileTypeEditResult failed;
            failed.message = Tr("The file type list is damaged (its size is no whole number of records); "
                                "nothing was added.");
            return failed;
        }
    }
    bytes += StoredRecord(rec);
    FileTypeEditResult result = Commit(app, bytes);
    if (!result.ok)
        return result;
    // The record was appended at the end, so it must be the last one loaded. Comparing the id
    // alone would not show a signature that came back changed.
    const FileTypeRecord* last = app.pFileTypeListLast;
    if (!last || last->wTypeId != rec.wTypeId
        || memcmp(last->bySignature, rec.bySignature, sizeof rec.bySignature) != 0) {
        result.ok = false;
        result.message = Tr("The new file type could not be read back from the file type list.");
        return result;
    }
    result.typeId = rec.wTypeId;
    return result;
}

} // namespace

// ---- The per-user copy

QString UserFileTypeDatabasePath()
{
    // A relative XDG_DATA_HOME is ignored, since the path would otherwise depend on the current
    // folder.
    QString base = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/ambergleam/HeaderFile64.cfg"));
}

QString FileTypeDatabaseToRead(const QString& installedPath)
{
    const QString user = UserFileTypeDatabasePath();
    // A folder with this name does not count as a copy, so the installed path is used then.
    return QFileInfo(user).isFile() ? user : installedPath;
}

bool UseUserFileTypeDatabase(GlobalApp& app, QString* error)
{
    const QString user = UserFileTypeDatabasePath();
    if (SameFile(app.strHeaderFilePath, user))
        return true;
    QString why;
    // An existing per-user file is kept as it is and simply adopted, so earlier edits survive; the
    // installed file is copied only when there is none.
    if (!QFileInfo(user).isFile()) {
        QFile installed(app.strHeaderFilePath);
        if (!installed.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("cannot read %1: %2").arg(app.strHeaderFilePath, installed.errorString());
            return false;
        }
        const QByteArray bytes = installed.readAll();
        if (!QDir().mkpath(QFileInfo(user).absolutePath())) {
            if (error)
                *error = QStringLiteral("cannot create the folder of %1").arg(user);
            return false;
        }
        if (!ReplaceFileTypeDatabase(user, bytes, &why)) {
            if (error)
                *error = why;
            return false;
        }
    }
    // Set only after the copy is in place, so each failure above leaves app on its old path and
    // list. The reload follows because the adopted file may differ from the list in memory.
    app.strHeaderFilePath = user;
    LoadFileTypeSignatures(app);
    return true;
}

// ---- Writing

void SetFileTypeDatabaseWriteLimitForTests(int64_t bytes)
{
    platform::WritableFile::SetWriteLimitForTests(bytes);
}

// Both the first per-user copy and every Commit write through this function, so a failed write is
// reported in the same way for both.
bool ReplaceFileTypeDatabase(const QString& path, const QByteArray& bytes, QString* error)
{
    return platform::ReplaceFileContents(path, bytes, error);
}

QByteArray StoredFileTypeList(const GlobalApp& app)
{
    QByteArray out;
    for (const FileTypeRecord* rec = app.pFileTypeList; rec; rec = rec->pNext)
        out += StoredRecord(*rec);
    return out;
}

// ---- Selection

void RebuildSelectedTypeList(GlobalApp& app)
{
    // Frees the old copies first, so pointers into the former working list dangle after this call.
    // The records of pFileTypeList are separate allocations and stay.
    for (FileTypeRecord* rec = app.pProductFileTypes; rec;) {
        FileTypeRecord* next = rec->pNext;
        free(rec);
        rec = next;
    }
    app.pProductFileTypes = nullptr;
    app.pProductFileTypesLast = nullptr;
    // Carries the tick of the last listed record along. Listed flags 1, 0, 0, 1, 0 with ticks 1
    // and 0 on the two listed records give the ticks 1, 1, 1, 0, 0. Extra signatures before the
    // first listed record are unticked.
    bool listedSelected = false;
    for (FileTypeRecord* rec = app.pFileTypeList; rec; rec = rec->pNext) {
        if (rec->dwFirstSignature != 0)
            listedSelected = rec->bSelected == 1;
        else
            rec->bSelected = listedSelected ? 1 : 0;
    }
    for (const FileTypeRecord* src = app.pFileTypeList; src; src = src->pNext) {
        if (!src->bSelected || !FileTypeEditorInProduct(app, src->bGroup))
            continue;
        auto* rec = static_cast<FileTypeRecord*>(malloc(sizeof(FileTypeRecord)));
        if (!rec)
            break;
        // The copy brings along the links of the source list, so both are overwritten at once;
        // otherwise a walk of the working list would run on into pFileTypeList.
        memcpy(rec, src, sizeof *rec);
        rec->pNext = nullptr;
        rec->pPrev = app.pProductFileTypesLast;
        if (app.pProductFileTypesLast)
            app.pProductFileTypesLast->pNext = rec;
        else
            app.pProductFileTypes = rec;
        app.pProductFileTypesLast = rec;
    }
    BuildSignatureLookup(app);
}

bool SetFileTypeSelected(GlobalApp& app, uint16_t typeId, bool selected)
{
    bool found = false;
    for (FileTypeRecord* rec = app.pFileTypeList; rec; rec = rec->pNext) {
        // Extra signatures are skipped here because the rebuild derives their ticks from the
        // listed record.
        if (rec->wTypeId == typeId && rec->dwFirstSignature != 0) {
            rec->bSelected = selected ? 1 : 0;
            found = true;
        }
    }
    if (found)
        RebuildSelectedTypeList(app);
    return found;
}

// ---- Size edits and removal

uint64_t FileTypeSizeInKB(const QString& sizeText, bool megabytes)
{
    const QString text = sizeText.trimmed();
    // Ten digits keep the arithmetic within 64 bits: 9999999999 MB times 1024 is about 10^13. A
    // sign, a decimal point or an inner blank also gives 0, which callers treat as an invalid
    // size.
    if (text.isEmpty() || text.size() > 10)
        return 0;
    uint64_t value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = value * 10 + uint64_t(c.unicode() - '0');
    }
    return megabytes ? value * 1024 : value;
}

FileTypeEditResult StoreFileTypeMaxSize(GlobalApp& app, uint16_t typeId, const QString& sizeText, bool megabytes)
{
    FileTypeEditResult result;
    if (sizeText.isEmpty()) {
        result.message = Tr("Please fill the file size");
        return result;
    }
    const uint64_t kb = FileTypeSizeInKB(sizeText, megabytes);
    // 2048 MB gives 2097152 KB and passes, 2049 MB gives 2098176 and is refused. The upper limit
    // also makes the later cast to 32 bits lossless.
    if (kb == 0 || kb > kMaxFileTypeSizeKB) {
        result.message = Tr("Please enter file size between 1 KB and 2048 MB");
        return result;
    }
    // Every record of the type: a type with several signatures carves with
    // the size of any of them.
    QByteArray bytes;
    bool found = false;
    for (const FileTypeRecord* rec = app.pFileTypeList; rec; rec = rec->pNext) {
        // The change goes into a copy, so a failed save leaves the loaded list with the old size.
        FileTypeRecord copy = *rec;
        if (copy.wTypeId == typeId) {
            copy.dwMaxSizeKB = uint32_t(kb);
            found = true;
        }
        bytes += StoredRecord(copy);
    }
    if (!found) {
        result.message = Tr("No such file type");
        return result;
    }
    result = Commit(app, bytes);
    if (!result.ok)
        return result;
    // Commit has reloaded the list, so the type is searched for again instead of keeping a pointer
    // from the loop above.
    const FileTypeRecord* stored = nullptr;
    for (const FileTypeRecord* rec = app.pFileTypeList; rec; rec = rec->pNext)
        if (rec->wTypeId == typeId)
            stored = rec;
    if (!stored || stored->dwMaxSizeKB != kb) {
        result.ok = false;
        result.message = Tr("The new size could not be read back from the file type list.");
        return result;
    }
    result.sizeKB = stored->dwMaxSizeKB;
    return result;
}

FileTypeEditResult RemoveUserFileType(GlobalApp& app, uint16_t typeId)
{
    FileTypeEditResult result;
    bool found = false;
    // Two conditions protect built-in types: the id must lie in the user range and the record must
    // not be flagged as built in.
    if (typeId >= kFirstUserTypeId) {
        for (const FileTypeRecord* rec = app.pFileTypeList; rec; rec = rec->pNext)
            if (rec->wTypeId == typeId && rec->bBuiltIn == 0)
                found = true;
    }
    if (!found) {
        result.message = Tr("No such file type");
        return result;
    }
    QByteArray bytes;
    for (const FileTypeRecord* rec = app.pFileTypeList; rec; rec = rec->pNext) {
        if (rec->wTypeId == typeId && rec->bBuiltIn == 0)
            continue;
        FileTypeRecord copy = *rec;
        // Closes the gap in the user ids. Removing N + 1 from N, N + 1, N + 2 leaves N and N + 1,
        // so an id the caller remembered from before may now name another type.
        if (copy.bBuiltIn == 0 && copy.wTypeId > typeId)
            --copy.wTypeId;
        bytes += StoredRecord(copy);
    }
    return Commit(app, bytes);
}

// ---- Adding types

uint16_t NextUserTypeId(const GlobalApp& app)
{
    // Counted in 32 bits, so that highest + 1 cannot wrap to 0 before the limit is tested.
    uint32_t highest = 0;
    for (const FileTypeRecord* rec = app.pFileTypeList; rec; rec = rec->pNext)
        highest = std::max<uint32_t>(highest, rec->wTypeId);
    if (highest >= 0xFFFF)
        return 0;
    return uint16_t(std::max<uint32_t>(kFirstUserTypeId, highest + 1));
}

const FileTypeRecord* FindFileTypeByExtension(const GlobalApp& app, const QString& ext)
{
    const QString wanted = ext.trimmed();
    // An extension that is blank after trimming matches a record whose own extension is empty.
    for (const FileTypeRecord* rec = app.pFileTypeList; rec; rec = rec->pNext)
        if (FileTypeExtension(*rec).compare(wanted, Qt::CaseInsensitive) == 0)
            return rec;
    return nullptr;
}

HeaderTextBytes ParseHeaderText(const QString& text)
{
    HeaderTextBytes out;
    const int n = text.size();
    if (n == 0)
        return out;
    bool valid = true;
    const bool endsInBlank = text.at(n - 1) == QLatin1Char(' ');
    for (int i = 0; i < n && valid; ++i) {
        // The text is read in steps of three characters, two digits and a blank. In "01 ff 0c" the
        // positions 2 and 5 are separators, and its length of 8 gives (8 + 1) / 3 = 3 pairs; the
        // full 23 characters give 8.
        const bool separator = i % 3 == 2;
        if (separator)
            valid = n < 3 || text.at(i) == QLatin1Char(' ');
        else if (!endsInBlank)
            valid = IsHexDigit(text.at(i));
    }
    // At most 8 pairs: the form's field holds 23 characters.
    if (!valid || (n + 1) / 3 > 8 || n > 23)
        return out;
    // The last pair may be a single character, so "01 f" gives the bytes 01 and 0F.
    for (int at = 0; at < n; at += 3) {
        const QString pair = text.mid(at, 2);
        if (pair.at(0) == QLatin1Char(' ')) {
            out.bytes.append(char(0x20));
            continue;
        }
        uint8_t byte = 0;
        for (QChar c : pair)
            if (IsHexDigit(c))
                byte = uint8_t(byte * 16 + HexValue(c.unicode()));
        out.bytes.append(char(byte));
    }
    out.valid = true;
    return out;
}

FileTypeEditResult AddFileTypeByHand(GlobalApp& app, const ManualFileType& type,
                                     const ConfirmDuplicateExtension& confirm)
{
    FileTypeEditResult result;
    const HeaderTextBytes header = ParseHeaderText(type.headerText);
    const uint64_t kb = FileTypeSizeInKB(type.sizeText, type.megabytes);
    // The parsing above accepts empty text and reports it as invalid or 0, so this test can still
    // come first and give the more helpful message.
    if (type.name.isEmpty() || type.extension.isEmpty() || type.offsetText.isEmpty() || type.sizeText.isEmpty()
        || type.headerText.isEmpty()) {
        result.message = Tr("Please fill all the fields");
        return result;
    }
    if (kb == 0 || kb > kMaxFileTypeSizeKB) {
        result.message = Tr("Please enter file size between 1 KB and 2048 MB");
        return result;
    }
    if (!header.valid) {
        result.message = Tr("Invalid format of header.\nEnter file header in hexadecimal (max 8 bytes e.g. 01 ff 0c d1 "
                            "f4 00 03 05).");
        return result;
    }
    bool offsetOk = false;
    const uint32_t offset = type.offsetText.trimmed().toUInt(&offsetOk);
    if (!offsetOk || offset > kCarveSignatureWindow - 1) {
        result.message = Tr("Please enter an offset between 0 and 511");
        return result;
    }
    // The offset is already at most 511, so the sum cannot overflow. Four bytes at offset 508 end
    // exactly at 512 and pass; at 509 they are refused.
    if (offset + uint32_t(header.bytes.size()) > kCarveSignatureWindow) {
        result.message = Tr("The header must end within the first 512 bytes of the file");
        return result;
    }
    if (!ValidGroup(app, type.group)) {
        result.message = Tr("Please choose a file group");
        return result;
    }
    FileTypeRecord rec = NewUserRecord(app, type.group, uint32_t(kb));
    if (!PutText(type.name, rec.szTypeName, sizeof rec.szTypeName, &rec.dwNameLength)) {
        result.message = Tr("The name of the file type is too long");
        return result;
    }
    if (!PutText(type.extension, rec.szExtension, sizeof rec.szExtension, &rec.dwExtensionLength)) {
        result.message = Tr("The file extension is too long");
        return result;
    }
    // Without a callback a duplicate extension is accepted without a question. A refusal sets
    // cancelled and leaves message empty, which tells it apart from an error.
    if (confirm && FindFileTypeByExtension(app, type.extension) && !confirm()) {
        result.cancelled = true;
        return result;
    }
    rec.dwSignatureOffset = offset;
    rec.bSignatureLength = uint8_t(header.bytes.size());
    memcpy(rec.bySignature, header.bytes.constData(), size_t(header.bytes.size()));
    return AppendRecord(app, rec);
}

// ---- Learning from sample files

SampleHeads ReadSampleHeads(const QStringList& paths)
{
    SampleHeads out;
    for (const QString& path : paths) {
        // A fresh buffer per sample: nothing of the last one stays in it.
        SampleHead head{};
        const QByteArray native = QFile::encodeName(path);
        // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe, and
        // O_NOCTTY keeps a terminal from becoming the controlling one. Both matter because the
        // file kind is checked only afterwards.
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            out.skipped.append(QStringLiteral("%1: %2").arg(path, ErrnoText(errno)));
            continue;
        }
        struct stat st;
        // Asks the open descriptor, not the path, so the file checked is the one that is read.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            out.skipped.append(QStringLiteral("%1: not a regular file").arg(path));
            continue;
        }
        size_t got = 0;
        // One read may deliver less than was asked for, so the loop goes on at the offset reached
        // so far: after 10 bytes it asks for 6 more at offset 10. An interrupted call is repeated.
        while (got < head.size()) {
            const ssize_t n = ::pread(fd, head.data() + got, head.size() - got, off_t(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += size_t(n);
        }
        ::close(fd);
        if (got < head.size()) {
            out.skipped.append(QStringLiteral("%1: shorter than %2 bytes").arg(path).arg(head.size()));
            continue;
        }
        out.heads.append(head);
    }
    return out;
}

QStringList SampleFilterReport::Messages() const
{
    QStringList out;
    if (mismatch)
        out.append(Tr("Some files can't be processed because of file extension mismatch."));
    if (duplicate)
        out.append(Tr("Some files can't be processed because they already exist in the list."));
    if (tooSmall)
        out.append(Tr("Some files can't be processed because their size is less than 256 bytes."));
    if (bundle)
        out.append(Tr("The item you are trying to add is a bundle (folder that seems like a file) and can't be added"));
    return out;
}

// A single path can set several report flags, as each test runs before the path is refused. The
// report is reset at the start, so it covers this batch alone.
QStringList FilterSampleFiles(QStringList& samples, const QStringList& batch, SampleFilterReport* report)
{
    SampleFilterReport local;
    SampleFilterReport& rep = report ? *report : local;
    rep = SampleFilterReport();
    // Takes the text after the last dot: "a.tar.gz" gives "gz", and a name without a dot gives an
    // empty suffix.
    auto suffixOf = [](const QString& path) {
        const QString name = QFileInfo(path).fileName();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        return dot < 0 ? QString() : name.mid(dot + 1);
    };
    QStringList held;
    for (const QString& path : samples)
        held.append(QFileInfo(path).absoluteFilePath());
    const bool haveReference = !samples.isEmpty();
    QString reference = haveReference ? suffixOf(samples.first()) : QString();
    bool batchReference = false;
    QStringList accepted;
    for (const QString& path : batch) {
        const QFileInfo info(path);
        const QString suffix = suffixOf(path);
        // With "a.JPG" held and the batch "b.jpg", "c.JPG", "d.jpg", b is refused by the exact
        // comparison, c is accepted and becomes the reference, and d then passes because case no
        // longer counts. With no samples held, any suffix is taken until the first file is
        // accepted.
        const bool sameSuffix = batchReference ? suffix.compare(reference, Qt::CaseInsensitive) == 0
                                               : (!haveReference || suffix == reference);
        // No bundles on Linux; a folder or a device counts as empty.
        const qint64 size = info.isFile() ? info.size() : 0;
        const bool duplicate = held.contains(info.absoluteFilePath());
        if (!sameSuffix)
            rep.mismatch = true;
        if (size < kMinSampleFileSize)
            rep.tooSmall = true;
        if (duplicate)
            rep.duplicate = true;
        if (!sameSuffix || size < kMinSampleFileSize || duplicate)
            continue;
        samples.append(path);
        // Recorded at once, so a path that occurs twice in the same batch is accepted only the
        // first time.
        held.append(info.absoluteFilePath());
        accepted.append(path);
        if (!batchReference) {
            batchReference = true;
            reference = suffix;
        }
    }
    return accepted;
}

LearnedSignature FindCommonSignature(const QVector<SampleHead>& heads)
{
    LearnedSignature out;
    const uint32_t n = uint32_t(heads.size());
    // Integer division rounds down: 10 heads need 7 matches, 11 also need 7, and 12 need 8.
    const uint32_t threshold = n * 70 / 100;
    if (n == 0)
        return out;
    // The order decides the result: a window of 3 bytes found in the first head wins over one of 8
    // bytes that only a later reference would give.
    for (uint32_t r = 0; r < n; ++r) {
        const SampleHead& ref = heads[int(r)];
        for (uint32_t len = 8; len >= 3; --len) {
            // Keeps the window inside the 16 bytes of a head: length 8 allows the offsets 0 to 8,
            // length 3 the offsets 0 to 13.
            for (uint32_t off = 0; off + len <= 16; ++off) {
                const uint8_t* w = ref.data() + off;
                // A run of zeros is common to many formats and would identify none of them.
                bool allZero = true;
                for (uint32_t i = 0; i < len; ++i)
                    allZero = allZero && w[i] == 0;
                if (allZero)
                    continue;
                uint32_t m = 0;
                // Starting at the reference loses no match, because a window shared by enough
                // heads is already found when the first of them is the reference. The reference
                // matches itself, so m is at least 1.
                for (uint32_t j = r; j < n; ++j)
                    if (memcmp(heads[int(j)].data() + off, w, len) == 0)
                        ++m;
                if (m >= threshold) {
                    out.found = true;
                    out.offset = off;
                    out.length = len;
                    out.bytes = QByteArray(reinterpret_cast<const char*>(w), int(len));
                    return out;
                }
            }
        }
    }
    return out;
}

FileTypeEditResult AddLearnedFileType(GlobalApp& app, const QStringList& samples, uint8_t group,
                                      const QString& sizeText, bool megabytes,
                                      const ConfirmDuplicateExtension& confirm)
{
    FileTypeEditResult result;
    const SampleHeads heads = ReadSampleHeads(samples);
    // Counts the heads that could be read, not the paths given: 12 samples of which 5 were skipped
    // leave 7, and the message asks for 3 more.
    if (heads.heads.size() < kMinSampleFiles) {
        result.message = Tr("%1 more sample files required.\nYou need to provide at least 10 sample files to add a "
                            "new file header.")
                             .arg(kMinSampleFiles - heads.heads.size());
        return result;
    }
    const LearnedSignature learned = FindCommonSignature(heads.heads);
    if (!learned.found) {
        result.message = Tr("No Signature Found");
        return result;
    }
    const uint64_t kb = FileTypeSizeInKB(sizeText, megabytes);
    if (kb == 0) {
        result.message = Tr("Failed to add new header.\nNew header can't be processed due to zero average size of "
                            "file.");
        return result;
    }
    if (kb > kMaxFileTypeSizeKB) {
        result.message = Tr("Failed to add new header.\nFor adding a new header, put average file size between 1 KB "
                            "and 2048 MB.");
        return result;
    }
    if (!ValidGroup(app, group)) {
        result.message = Tr("Please choose a file group");
        return result;
    }
    // The list cannot be empty here, since at least ten heads were read from it.
    const QString fileName = QFileInfo(samples.first()).fileName();
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString ext = dot < 0 ? QString() : fileName.mid(dot + 1);
    if (ext.isEmpty()) {
        result.message = Tr("Failed to add new header.\nThe first sample file has no extension.");
        return result;
    }
    FileTypeRecord rec = NewUserRecord(app, group, uint32_t(kb));
    // The name is five bytes longer than the extension, so it is checked against its own field
    // even when the extension has fitted.
    if (!PutText(ext, rec.szExtension, sizeof rec.szExtension, &rec.dwExtensionLength)
        || !PutText(ext + QStringLiteral(" File"), rec.szTypeName, sizeof rec.szTypeName, &rec.dwNameLength)) {
        result.message = Tr("Failed to add new header.\nThe extension of the first sample file is too long.");
        return result;
    }
    if (confirm && FindFileTypeByExtension(app, ext) && !confirm()) {
        result.cancelled = true;
        return result;
    }
    // No check against the 512-byte window is needed, as a learned signature ends within the first
    // 16 bytes.
    rec.dwSignatureOffset = learned.offset;
    rec.bSignatureLength = uint8_t(learned.length);
    memcpy(rec.bySignature, learned.bytes.constData(), size_t(learned.bytes.size()));
    return AppendRecord(app, rec);
}
