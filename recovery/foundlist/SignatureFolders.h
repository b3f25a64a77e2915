#pragma once
// Folders of a signature scan and the intake of records loaded from a saved
// scan, headless. A signature scan's folder tree reads like a file-type
// view: below the scan's root stand category folders (Photos, Audio, ...)
// with fixed ids, below them the type folders that the carving fills. The
// loaded-record intake corrects the parent ids of a few file systems, makes
// a placeholder for the missing parent of a FAT or exFAT scan's first entry
// and files every record through the record intake (ResultSink) and the
// found list; the result page builds the tree items from the sink's batches.
#include "recovery/foundlist/FoundFileRecord.h"

#include <QString>
#include <cstdint>

// Category codes of a signature type folder (byte 97 of the record) and the
// ids of the category folders of the folder tree.
constexpr uint32_t kSignatureCategoryPhotos = 0x801E7D49;
constexpr uint32_t kSignatureCategoryOthers = 0x801E7D50;

// Id of the category folder for a category code (1 Photos, 2 Audio, 3 Video,
// 4 Document, 5 Archive, 6 Application, 7 Text, 8 Others); 0 outside 1-8.
uint32_t SignatureCategoryId(uint8_t categoryCode);
// Category code of a category folder id; 0 when the id is none of them.
uint8_t SignatureCategoryCode(uint32_t categoryId);
// Category code of a file-type view category (0x800F3B09 Photos ...
// 0x800F3B10 Others); 8 (Others) for any other value.
uint8_t CategoryCodeOfTypeCategory(uint32_t typeCategoryId);
// Translated name of a category code ("Photos" ...); empty outside 1-8.
QString SignatureCategoryName(uint8_t categoryCode);

// Makes the category folder (parent: the root, own id 1) with its name and
// code. Returns the stored record, or the one already filed for that id;
// null when the intake refused it (stop byte, no root).
FoundFileRecord* AddSignatureCategoryItem(uint8_t categoryCode, uint32_t categoryId);

// Files a type folder of a signature scan. Parent 1 is the root; a parent
// that is a category folder id sets the record's category code; any other
// parent means Others. The category folder is made first when missing, and
// the record's parent id becomes the category folder's id so that the found
// list and the tree agree. Null for a record that is not a folder or that
// the intake refused.
FoundFileRecord* AddSignatureFolderItem(FoundFileRecord* rec, const QString& name);

// Files one record of a saved scan (or of a signature scan handed over
// whole) for the scanner that produced it:
// - NTFS: a folder with own id 0 is dropped; a file with own id 0 is kept
//   but not counted; parent 0 or 1 becomes 5;
// - ext: parent 2 becomes 1;  HFS+: parent 0, 1 or 5 becomes 2;
// - FAT and exFAT: parent 0 becomes 1; the first entry of the scan whose
//   parent is not 1 gets a placeholder folder "Folder <parent id>" below
//   the root;
// - a signature source's type folders (a category code 1-8) go through
//   AddSignatureFolderItem;
// - an empty name becomes the own id in decimal.
// Folders whose parent is not shown are kept in the found list without an
// item. rec is the caller's template (its parent id and check byte are
// corrected in place). Returns the stored record, null when nothing was
// filed.
FoundFileRecord* BuildFileTypeTree(FoundFileRecord* rec, QString name, ScannerCode code, bool signatureSource);

// Appends the record of a folder of the file-type tree (a category or an
// extension folder; tmpl carries its own id, its type-view parent in
// dwTypeFolderId and its level) and enters it by its own id, under its
// type-view parent, and own id -> type-view parent. The folder is not
// counted again (the filing that asked for it counted it) and takes no
// number of the intake's batches (FoundRecordAt). Null while the found list
// has no root.
FoundFileRecord* AppendTypeFolderRecord(const FoundFileRecord& tmpl, const QString& name);
