#pragma once
// What a row of the details view shows of a found record, apart from the
// widgets: the type word and kind code, the check code of a list, the name
// as shown, and the date cells by the source family's time-stamp forms. The
// row builders of the result page (ScanResultPageRows.cpp) and their tests
// use these; nothing here touches a widget.
#include "recovery/app/DateTime.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/foundlist/CurrentSourceFamily.h"
#include "recovery/foundlist/FoundList.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace DetailsRows {

// Columns of the details view beyond those ResultColumns names.
constexpr int kColName = 0;
constexpr int kColType = 1;
constexpr int kColId = 2;
constexpr int kColParentId = 3;
constexpr int kColSize = 4;
constexpr int kColCreated = 7;
constexpr int kColModified = 8;
constexpr int kColCheck = 11;
constexpr int kColCreatedValue = 12;
constexpr int kColModifiedValue = 13;
constexpr int kColSizeBytes = 14;
constexpr int kColFileSystem = 15;
constexpr int kColKind = 16;
constexpr int kColTag = 17;
constexpr int kFixedColumns = 18; // also the first hash column

// Text colours of a row by theme code (1 Light, 2 Dark, 3 Vibrant, other):
// the name column and the detail columns.
struct RowRgb {
    uint8_t r, g, b;
};
struct RowColours {
    RowRgb name;
    RowRgb detail;
};
constexpr RowColours RowColoursFor(int theme)
{
    return theme == 1   ? RowColours{{37, 38, 38}, {108, 108, 108}}
         : theme == 2   ? RowColours{{225, 225, 225}, {171, 171, 171}}
         : theme == 3   ? RowColours{{255, 255, 255}, {216, 222, 233}}
                        : RowColours{{0, 0, 0}, {0, 0, 0}};
}
// Header text colour by theme code.
constexpr RowRgb HeaderColourFor(int theme)
{
    return theme == 2 || theme == 3 ? RowRgb{255, 255, 255} : theme == 1 ? RowRgb{60, 60, 60} : RowRgb{0, 0, 0};
}

// Row and header metrics in design units (times the interface scale).
constexpr int kRowFontPoints = 10;
constexpr int kRowHeight = 22;
constexpr int kRowIcon = 16;

// Column widths of the two header layouts, in design units: without hash
// columns and with them. A width of 0 leaves the column as it is.
struct SectionWidth {
    int column;
    int plain;
    int withHashes;
};
constexpr SectionWidth kSectionWidths[] = {
    {0, 300, 155}, {1, 80, 80}, {4, 80, 80}, {7, 130, 90}, {8, 110, 90}, {17, 15, 15}, {18, 0, 80}, {19, 0, 80},
};

// Fixed pictures of the item icons: list and details size, thumbnail size.
struct ItemPicture {
    const char* small;
    const char* thumb;
};
constexpr ItemPicture kFolderPicture{":/images/Resources/img_Folder.png", ":/images/Resources/img_ThumbFolder.png"};
constexpr ItemPicture kDeletedFolderPicture{":/images/Resources/img_FolderDeleted.png",
                                            ":/images/Resources/img_ThumbFolderDeleted.png"};
constexpr ItemPicture kDeletedFilePicture{":/images/Resources/img_FileInfoDeleted.png",
                                          ":/images/Resources/img_ThumbFileInfoDeleted.png"};
constexpr ItemPicture kFilePicture{":/images/Resources/img_File.png", ":/images/Resources/img_ThumbFile.png"};
constexpr ItemPicture kAudioTrackPicture{":/images/CDDVD/audiotrack.png", ":/images/CDDVD/audiotrack.png"};
// The program's own picture of a file by its type's category (the file-type
// tree's categories; Others: the plain file), shown where the desktop's icon
// theme has no picture of the type.
ItemPicture TypePicture(const QString& name);

// What icon an entry gets: a fixed picture, or the desktop's icon for its
// extension (a folder icon for a disc's audio track with an extension).
enum class IconSource : uint8_t { Folder, DeletedFolder, DeletedFile, File, AudioTrack, ForExtension, AudioWithExtension };
struct IconChoice {
    IconSource source;
    QString key; // "1." + extension for the two desktop forms, else empty
};
IconChoice ChooseItemIcon(const QString& name, uint8_t attributes, uint8_t flags);

// Longest name a row shows.
constexpr int kMaxNameLength = 255;

// Row kind by attribute byte and deleted flag: 1 folder, 2 file, 3 deleted
// folder, 4 deleted file.
int RowKind(uint8_t attributes, uint8_t flags);
// The untranslated type word of a row kind ("Folder", "Deleted File", ...).
const char* TypeWord(int kind);

// The check code of a list's check-state byte: 1 checked, 2 partly checked,
// anything else unchecked; as the Qt state and as the text of column 11.
struct CheckCell {
    Qt::CheckState state;
    QString text;
};
CheckCell CheckCellOf(uint8_t checkByte);

// The record's name as a row shows it: up to the first zero character, at
// most kMaxNameLength characters.
QString RowName(const FoundFileRecord& rec);

// A converted date-time as a local date-time value: printed as
// "MMddyyyy hhmmss" and read back; invalid when that is no real date and
// time (a month or day of 0, a year before 1000, ...).
QDateTime DateValue(const FileDateTime& dt);
// The text of a date value in the interface language (ShownDateTimeText:
// "MMM dd, yyyy hh:mm AP" in English, else the language's own short form);
// empty for an invalid value.
QString DateText(const QDateTime& value);
// DateValue and DateText remember their recent answers (a folder's files
// often share their times, and a local time costs a time-zone look-up);
// a fill starts with an empty memory, so that a change of the time zone
// shows in the next fill.
void ForgetDateMemory();

// The fills that differ in the optical rule: the Classic List and File List
// fills always set both cells; the Deleted List and the tagged rows set
// each only when its half of the time slot is nonzero.
enum class DateFill : uint8_t { Always, WhenPresent };

// The two date cells of a row: for each, whether the fill writes it, its
// text and the value for the data column (a null QVariant: no value).
struct DateCells {
    bool setCreated = false;
    QString createdText;
    QVariant createdValue;
    bool setModified = false;
    QString modifiedText;
    QVariant modifiedValue;
};

// Inputs of the date rules besides the record.
struct DateContext {
    uint8_t family = 0;          // source family code
    bool scannerCurrent = false; // a scanner object is current (optical dates)
    DateFill fill = DateFill::Always;
};

// The date cells of rec by the rules of its source family (the found-by-
// signature rule first). A zero time, in whatever form the family stores it,
// and a time that is no real date give an empty cell without a value.
DateCells RowDateCells(const FoundFileRecord& rec, const DateContext& ctx);

// Progress of a fill of n records: the batch size (128, 256 or 512 by n)
// and whether the counter is a point where the fill shows progress and lets
// the event loop run (a multiple of the batch, or at most 10).
uint32_t FillBatchSize(uint32_t n);
bool IsProgressPoint(uint32_t counter, uint32_t batch);

} // namespace DetailsRows
