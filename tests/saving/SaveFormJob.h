#pragma once
// A saving job of the saver tests writing into a new temporary folder in one
// of the three forms a user chooses: "folder", "own archive" (an archive per
// file) or "single archive" (one archive for the whole save, opened here as
// the saving page opens it).
#include "recovery/app/GlobalApp.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/saving/SavedFileOutput.h"

#include <QIODevice>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <quazip/quazip.h>

namespace savetest {

struct FormJob {
    QSavingFilesThread thread;
    QTemporaryDir dir;
    QuaZip* archive = nullptr;
    std::unique_ptr<QIODevice> archiveDevice;
    QString archivePath;

    FormJob(uint8_t family, const QString& form, bool zip64)
    {
        thread.bySourceFamily = family;
        thread.strDestPath = dir.path() + QLatin1Char('/');
        thread.strCurrentFolder = thread.strDestPath;
        thread.bCreateZip = form != QLatin1String("folder");
        thread.bZipSingleFile = form == QLatin1String("single archive");
        if (thread.bZipSingleFile) {
            archivePath = dir.path() + QStringLiteral("/Recovered Data.zip");
            QString error;
            archiveDevice = SavedFileOutput::CreateDestinationDevice(archivePath, &error);
            archive = new QuaZip(archiveDevice.get());
            if (zip64)
                archive->setZip64Enabled(true);
            archive->open(QuaZip::mdCreate);
            thread.pArchive = archive;
            thread.strArchivePath = archivePath;
        }
        gApp.bStopSaving = 0;
        gApp.bSavingRunning = 1;
        gApp.bFileExistSkip = gApp.bFileExistSkipAll = 0;
    }
    ~FormJob() { CloseArchive(); }
    FormJob(const FormJob&) = delete;
    FormJob& operator=(const FormJob&) = delete;
    // Closes the single archive (what it holds can be read back then).
    void CloseArchive()
    {
        if (!archive)
            return;
        archive->close();
        delete archive;
        archive = nullptr;
        thread.pArchive = nullptr;
        archiveDevice.reset();
    }
};

} // namespace savetest
