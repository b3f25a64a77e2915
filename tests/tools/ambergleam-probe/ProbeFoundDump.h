#pragma once
// For probe commands that run a reader: writes the found list to standard
// output in the dump format of recovery/foundlist/FoundListDump.h (header line,
// then volume, path, size, deleted, sha256 per record), so that tests of
// every reader compare scans with other tools the same way.
//
//   const FoundDataReader reader = [&](const FoundFileRecord& rec, FileHash& hash) {
//       return myReader.ReadFoundData(rec, [&](const char* p, qint64 n) { hash.AddData(p, n); });
//   };
//   return ProbeWriteFoundDump(volumeStartSector, reader);
#include "recovery/foundlist/FoundListDump.h"

#include <QFile>
#include <cstdio>

// readOnWorkers: the reader may be called from several threads at once;
// digestOf: the digests the scan made (WriteFoundListDump).
inline int ProbeWriteFoundDump(uint64_t volumeStartSector, const FoundDataReader& reader, bool readOnWorkers = false,
                               const FoundDigestOf& digestOf = nullptr)
{
    std::fflush(stdout);
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered)) return 1;
    const bool ok = WriteFoundListDump(out, volumeStartSector, reader, -1, digestOf, readOnWorkers);
    out.close();
    return ok ? 0 : 1;
}
