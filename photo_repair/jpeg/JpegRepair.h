#pragma once
// The JPEG engine's entry points, called by the file-type dispatcher and the
// repair passes on the repair thread. All working data is in EngineState().
//
// Inputs are opened read-only. Every output is accepted only when it decodes as
// an image; outputs that fail the check are reported but not written.
#include "photo_repair/jpeg/RepairEngineState.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <algorithm>
#include <utility>
#include <vector>

// One output that a JPEG repair tried. The caller turns each into an output
// record (path, display name, its running output number and the four values
// nOutput, nThumbNumber, wStatus, nResultFlag); the record is kept only when
// bWritten (a file exists at strPath).
struct JpegRepairOutput {
    QString strPath;        // final path in strOutputFolder (or its "Thumbnail Repaired" folder)
    QString strDisplayName; // display text, also the name listed in lstOutputFiles by the caller
    bool bWritten = false;  // the output decoded and was written to strPath
    bool bThumbnail = false;
    uint16_t nOutput = 0;      // outputs this job had tried, this one included
    uint16_t nThumbNumber = 0; // number carried by the job's output records
    uint16_t wStatus = 0;      // 0/1 ok (thumbnail / multi-image flow), 101 failed the image check, 102 invalid
    uint16_t nResultFlag = 0;  // 0 thumbnail flow, 1 multi-image flow
};

struct JpegRepairResult {
    QVector<JpegRepairOutput> outputs;
    bool bMainInvalid = false; // the main image was found invalid (the pass counts it in its invalid files)
    QString strResultText;     // text of the last failure
    QString strLeftOut;        // what of the photo the repaired one lacks besides its picture ("" for nothing)
};

// Marker scan of the file in pJpegFile (opened by the caller, llFileSize set):
// saves llSavedFileSize, sets nMultiImageScan, builds the file segment list and
// the invalid-0xFF list. llStart is always 0.
void ScanJpegMarkers(int64_t llStart = 0);

// Repairs the JPEG whose file segment list ScanJpegMarkers built: the main
// image and up to two embedded thumbnails ("_[T1]", "_[T2]"), or, for a run of
// images, every nested image. Preconditions: strSourcePath, strSourceName
// ("/" + name), strOutputFolder (existing), nReadWorkFile 0, pJpegFile closed.
// Does not touch lstOutputFiles: the caller lists the written outputs.
JpegRepairResult RepairJpegFile();

// The repair tried on a JPEG whose main image was found invalid: cuts away
// everything before the main image's first intact table segment and puts a
// fresh SOI in front. Writes strOutputFolder + strSourceName; true when it
// is a whole picture (strSourceName is then appended to lstOutputFiles);
// else false, and reason (when given) says why when it is known. leftOut
// (when given) gets what of the photo the output lacks besides its picture.
// lostStartPictures (when given, and the photo is written) gets the whole
// pictures smaller than the photo (its thumbnail) that the bytes lost with its
// start held, byte for byte: the EXIF data they lay in is lost, they are saved
// as its thumbnails.
bool StripDamagedJpegHeader(const QString& strPath, QString* reason = nullptr, QString* leftOut = nullptr,
                            std::vector<QByteArray>* lostStartPictures = nullptr);

// The advanced repair: the header segments (tables, frame and scan header)
// come from a healthy sample of the same camera, the entropy-coded data from
// the damaged file. Writes strOutputFolder + "/" + the damaged file's name;
// true when it decodes (the bare name is then appended to lstOutputFiles).
// The further pictures of the photo's multi-picture index come along behind
// it as the normal repair keeps them; where the index is lost, a whole
// picture glued behind the photo is saved on its own ("_[MP2]", its name
// appended to lstOutputFiles as well). leftOut (when given) gets what of the
// photo the output lacks besides its picture, or where the rest went.
// The sample's frame and tables are checked against the photo's scan data
// (it fills that frame, and decodes in step with those tables); startLost
// (when given) gets whether the start of the data is lost with its header
// (the picture shifted: the rows that the scan walk finds out of step are
// that); reason (when given) gets why the output was refused, when known.
// lostStartPictures (when given, and the photo is written) gets the whole
// pictures smaller than the photo that the EXIF data lost with its start
// held (its thumbnail), byte for byte, as StripDamagedJpegHeader does.
bool RepairWithSampleJpeg(const QString& strSamplePath, const QString& strDamagedPath, QString* leftOut = nullptr,
                          bool* startLost = nullptr, QString* reason = nullptr,
                          std::vector<QByteArray>* lostStartPictures = nullptr);

// True when the file's bytes, behind wiped ones (zeros), are a JPEG scan's
// entropy-coded data (every 0xFF a stuffed zero, a restart marker or the end
// of the image; the bytes spread as compressed data's are): a photo whose
// header is lost, which the repair with a sample rebuilds.
bool HoldsJpegScanData(const QString& strPath);

// The JPEG part of the normal pass for one file, for callers that hold no
// list of their own: opens strPath read-only, scans it, runs RepairJpegFile
// and, when the main image was invalid, StripDamagedJpegHeader; frees the
// lists and resets the per-file state afterwards. strOutputFolder must exist.
// The written outputs are appended to lstOutputFiles.
JpegRepairResult RepairJpegSource(const QString& strPath, const QString& strOutputFolder);

// True when the file decodes as an image (the check every output passes).
// width and height, when given, get the picture's size as its header gives
// it. A picture of more than 25 million pixels is decoded at an eighth of
// its size: every byte of its data is still decoded, without a picture of
// gigabytes in memory (a damaged header can claim 65500 x 65500).
//
// loss, when given, gets the rows of the decoded picture that are the flat
// mid grey a decoder shows where a photo's data is lost (every coefficient
// zero): in all, and in one run up from the bottom, which takes in as well,
// where there is such grey, the rows below the data that decodes with the
// photo's tables (noise where random bytes took the data's place;
// JpegDecodableShare).
struct JpegPictureLoss {
    int nRows = 0;      // rows of the decoded picture
    int nGreyRows = 0;  // rows of lost data's flat grey
    int nLowerRows = 0; // the lost run that ends at the bottom (grey, or below the data that decodes)
    // A photo without restart intervals: the row of MCUs from which the
    // decoded picture is offset in a colour channel (DC values that damaged
    // codes falling back into step left offset; in a sequential photo also
    // along a whole row of MCUs), -1 none.
    int nDcStepRow = -1;
    // The losses that the grey does not show, in words (DescribeJpegLoss),
    // measured from the scans the photo holds and from where their data
    // stops decoding with its tables: scans of a progressive photo lost
    // ("only the first 3 of 10 scans survive, the photo is blurred"), DC
    // values lost ("the lower 60 % is in wrong colours"), a band of restart
    // intervals lost ("rows 240-255 of 480 are lost"), the lower part of a
    // scan without restart intervals whose data fell out of step (joined to
    // nLowerRows). Empty when there is none.
    QString strLost;
    // The lower part that is lost, in per cent of the height (at least 1
    // when a row is); 0 when the picture reaches its bottom.
    int LowerPercent() const
    {
        return nRows <= 0 || nLowerRows <= 0 ? 0 : std::max(1, (nLowerRows * 100 + nRows / 2) / nRows);
    }
};
bool JpegOutputDecodes(const QString& strPath, int* width = nullptr, int* height = nullptr,
                       JpegPictureLoss* loss = nullptr);

// False when the decoded picture's rows of MCUs do not join: the pixel rows
// on either side of the edges between them step far more than those beside
// the edges inside them, as where the scan data was coded for a frame of
// another width (each row of MCUs then lies beside parts of others). True
// where it cannot tell (a progressive photo, one of over 25 megapixels).
bool JpegRowsOfMcusJoin(const QString& strPath);

// How the steps between the means of the decoded picture's 8x8 blocks
// follow the detail inside them: the factor on the means' steps that lets
// the pixels on either side of each edge between two blocks step as those
// beside the edge do (about 1 for a photo decoded with its own quantization
// tables, 0.94 to 1.04 in camera photos; a table of another quality scales
// the means and the detail apart, so one of a higher quality gives less,
// one whose detail steps are finer gives more). Only blocks with no
// clipped pixel count; -1 where too few edges are left to tell, or for a
// progressive photo or one of over 25 megapixels.
double JpegBlockEdgeBalance(const QString& strPath);

// Fills loss.strLost of a picture that JpegOutputDecodes measured into
// loss: its scans walked with its tables (a band lost from the restart
// intervals that reaches the grey at the bottom joins that lower part).
void DescribeJpegLoss(const QString& strPath, JpegPictureLoss& loss);

// The check of a repaired photo: it decodes (JpegOutputDecodes), into the
// size its frame header gives, its scan data can fill that frame, none of
// its quantization tables holds a lost (zero) value, and more than nine rows
// in ten of it are not lost (the flat grey of lost data, or the rows below
// the data that decodes with its tables). Otherwise false, and
// reason (when given) says why. width and height, when given, get the
// decoded size.
bool JpegOutputIsWhole(const QString& strPath, QString* reason = nullptr, int* width = nullptr, int* height = nullptr);

// The largest frame header (width times height) in the file, outside the
// bytes from excludeFrom up to excludeTo: the size of the photo that an
// embedded picture there must be smaller than. False when there is none.
bool LargestJpegFrame(const QString& strPath, int* width, int* height, int64_t excludeFrom = 0, int64_t excludeTo = 0);
// The same outside each of the byte ranges EXCLUDED (from, to).
bool LargestJpegFrame(const QString& strPath, int* width, int* height,
                      const std::vector<std::pair<int64_t, int64_t>>& excluded);
