#pragma once
// Saving the repaired photos: the checked outputs are copied from the work
// folder into RepairedFiles/ (thumbnails in "Thumbnail Repaired/", HEIC
// photos in "HEIC_Repaired/") below a folder the user chose. Each copy is
// written under a temporary name in its destination folder and renamed into
// place, so an existing file is replaced only by a complete copy, and only
// when the user said Overwrite; a copy that fails is reported, not counted.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace fennolite {

// The folder-exists question's answers.
enum class FolderAnswer {
    None,      // closed without a button: the folder is used, no file in it is replaced
    Rename,    // the tree goes below the new name
    Overwrite, // the folder is used; each existing file is asked about
    Cancel,    // nothing is saved
};

// Copies SOURCE to DESTINATION through a temporary file beside it (the
// programs' one copy, repair::CopyIntoPlace). REPLACE false: an existing
// DESTINATION is kept and the copy fails. On failure nothing is left behind
// and DESTINATION is as it was; ERROR says why in this program's words.
bool CopyIntoPlace(const QString& source, const QString& destination, bool replace, QString* error);

struct SaveEntry {
    QString name;   // the output's name (the list's column 0)
    QString source; // its file in the work folder
};

enum class SaveOutcome {
    Saved,
    Skipped,
    Failed
};

struct SaveReport {
    bool cancelled = false;
    QString savedFolder;           // what "Click here" opens
    QVector<SaveOutcome> outcomes; // one per entry
    QStringList failures;          // "name: reason", one per failed entry
    int Saved() const;
};

class RepairedFileSaver {
public:
    // Asked when PARENT/FOLDERNAME exists; *renameTo holds the proposal and
    // takes the new name on Rename. Unset: as closed without a button.
    std::function<FolderAnswer(const QString& parent, const QString& folderName, QString* renameTo)> askFolderExists;
    // Runs the file-exists question for NAME in the destination DESTINATION
    // (ending in "/"); the answer is left in the engine's save choices.
    std::function<void(const QString& name, const QString& destination)> askFileExists;

    SaveReport Save(const QString& chosen, const QString& workFolder, const QVector<SaveEntry>& entries);
};

} // namespace fennolite
