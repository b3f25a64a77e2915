// Saving camera movies whose media data lie apart from their header.
#include "recovery/saving/QSavingFilesThread.h"

uint8_t QSavingFilesThread::SaveFragmentedMovieItem(FoundFileRecord&) { return 0; }
uint8_t QSavingFilesThread::ZipFragmentedMovieItem(FoundFileRecord&) { return 0; }
uint32_t QSavingFilesThread::HashFragmentedMovieFile(FoundFileRecord&, uint8_t) { return 0; }
