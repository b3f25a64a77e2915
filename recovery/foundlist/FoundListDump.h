#pragma once
// A plain-text listing of the found list that tests compare with other
// tools' view of the same volume. One header line, then one line per record
// (the root excepted), in found-list order, fields separated by tabs:
//   volume  path  size  deleted  sha256
// volume: the volume's start sector in the source; path: the record's
// place below the volume root, "/" between parts (collecting folders under
// their names, "Lost Folders", "Raw Data", ...); size: bytes (0 for
// folders); deleted: 0 or 1; sha256: hex digest of the data that would be
// saved, empty for folders, "unreadable" when the data could not be read.
//
// Names come from the disk and are data: in each path part '\' '/' and the
// control characters are written as \xHH and a lone surrogate as \uHHHH, so a
// record is one line and no two paths can be confused.
#include "recovery/app/FileHash.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QString>
#include <cstdint>
#include <functional>

class QIODevice;

// Feeds the data that saving rec would write into hash; false on a read
// error. Each reader provides its own.
using FoundDataReader = std::function<bool(const FoundFileRecord& rec, FileHash& hash)>;

extern const char kFoundListDumpHeader[]; // "volume\tpath\tsize\tdeleted\tsha256"

// Escapes one path part as described above.
QString EscapeFoundPathPart(const QString& part);

// Path of rec below the volume root, built from its parents; a parent that
// is not in the tables shows as "#<id>" at the front.
QString FoundRecordPath(const FoundFileRecord& rec);

// The SHA-256 a scan already made of rec (hexadecimal, either case), or
// empty when it made none.
using FoundDigestOf = std::function<QByteArray(const FoundFileRecord& rec)>;

// Writes the dump; with no reader the sha256 fields of files stay empty.
// With digestOf, a file's digest made by the scan is written as it is and
// the reader reads only the files that have none.
// Returns false when the device refused a write. The reader is called on
// the calling thread; the digests are made on hashThreads workers
// meanwhile (negative: one per processor the process may run on, less the
// calling thread, at most 8; 0: all on the calling thread). The dump is the same
// whatever the number.
// readOnWorkers: the reader may be called from several threads at once
// (each call with a hash of its own); the workers then read and digest the
// files themselves, with no copy of their data (negative hashThreads: one
// per processor, at most 8); digestOf is then asked on the workers
// (several threads at once).
bool WriteFoundListDump(QIODevice& out, uint64_t volumeStartSector, const FoundDataReader& reader,
                        int hashThreads = -1, const FoundDigestOf& digestOf = nullptr, bool readOnWorkers = false);
