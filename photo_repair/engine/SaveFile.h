#pragma once
// Save names, save folder and the temporary work folders. The work folders
// live in the program's private temporary folder (mode 0700); wiping them
// follows no symbolic link.
#include "photo_repair/engine/RepairPassState.h"

#include <QString>

#include <functional>

// The private root below which the work folders lie.
QString RepairTempRoot();

// The first "Copy(n)_NAME" of which nothing exists in FOLDER (no file, folder
// or link; a dangling link takes its name too), n counting on from *COUNTER
// (from 0 when COUNTER is null), so from 1 at first; *COUNTER takes n. Empty
// when every n up to 65535 is taken. The folder-exists and the file-exists
// questions and the save's Rename All take their names from here.
QString ProposeCopyName(const QString& folder, const QString& name, uint32_t* counter = nullptr);

class SaveFile {
public:
    // Asked when a destination folder or file exists; they run the window's
    // dialogs, which set the choice members of PassState(). Unset: the
    // dialog was closed without a choice.
    std::function<void()> askFolderExists;
    std::function<void()> askFileExists;

    // Appends a node to the output-record list when OUTPUTPATH names an
    // existing file (and the display name to lstOutputFiles).
    void AddOutputRecord(OutputFileRecord*& head, OutputFileRecord*& tail, const QString& outputPath,
                         const QString& displayName, int number, uint16_t v0, uint16_t v1, uint16_t v2, uint16_t v3);
    // Creates the destination folder; asks when it exists. Always true.
    bool CreateSaveFolder(const QString& folder);
    // The path to save a file to when DESTINATION exists: by the user's
    // choice, or "" when the file is not to be saved.
    QString ResolveSaveFileName(const QString& destination);

private:
    QString FolderFor(const QString& name) const;
};

// Deletes every file below RepairTempRoot()/NAME, keeping the folders.
void RemoveTempFolder(int& result, const QString& name);
// Deletes the files below PATH (a symbolic link is removed, never followed).
int RemovePathContents(int& result, const QString& path);
// Truncates and deletes one file (a link: only the link is removed).
int WipeAndRemoveFile(int& result, const QString& path);
