#pragma once
// The saving filter of GlobalApp (pSaveFilterList, a list of SaveFilterNode)
// as the advanced saving settings build, read and release it, and the
// entries that a text of the filter combo gives.
#include <QString>
#include <QStringList>

struct SaveFilterNode;

// A new list with one node per entry, in order (each pattern a heap copy in
// Latin-1); null for no entries. Release it with FreeSaveFilterList.
SaveFilterNode* BuildSaveFilterList(const QStringList& entries);
// Releases every node and its pattern; list is null afterwards.
void FreeSaveFilterList(SaveFilterNode*& list);
// The patterns of a list, in order (read as Latin-1).
QStringList SaveFilterPatterns(const SaveFilterNode* list);

// The entries of a filter combo text: a group entry "Name(*.a,*.b)" gives the
// text between its brackets, a typed text is taken whole; split at commas,
// each part without its surrounding spaces, empty parts dropped.
QStringList FilterEntriesOfText(const QString& text);
