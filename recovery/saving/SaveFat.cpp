// Saving the files of FAT volumes, RAW volumes and whole disks, and the
// archive writers that the cluster-based families share.
#include "recovery/saving/QSavingFilesThread.h"

uint8_t QSavingFilesThread::SaveFatItem(FoundFileRecord&, uint8_t) { return 0; }
uint32_t QSavingFilesThread::HashFatFile(FoundFileRecord&, uint8_t) { return 0; }
void QSavingFilesThread::AddClusterFileToZip(FoundFileRecord&, const std::vector<uint32_t>&, uint8_t*, uint8_t*,
                                             const QByteArray*)
{
}
void QSavingFilesThread::WriteClusterFileAsZip(const QString&, FoundFileRecord&, const std::vector<uint32_t>&, uint8_t*,
                                               uint8_t*, const QByteArray*)
{
}
