/*
 * Returns the shared engine record to its empty state between jobs, freeing its lists and clearing
 * its names and table state. ClearJpegFileJob includes FreeMarkerLists but not the image segment
 * list, so RepairJpegSource calls FreeImageSegmentList as well.
 */
#include "photo_repair/jpeg/RepairEngineState.h"

#include <cstring>

namespace {

// Frees a singly linked list whose head, tail and walking pointer live in
// the engine's record.
template <class Node>
void FreeChain(Node*& head, Node*& tail, Node*& next)
{
    for (Node* p = head; p;) {
        // The link is read before the node that holds it is deleted.
        next = p->next;
        delete p;
        p = next;
    }
    // With all three null, freeing the chain again does nothing.
    head = tail = next = nullptr;
}

} // namespace

void FreeMarkerLists()
{
    RepairEngineState& st = EngineState();
    FreeChain(st.pFileSegHead, st.pFileSegTail, st.pFileSegNext);
    FreeChain(st.pStuffHead, st.pStuffTail, st.pStuffNext);
    // A stream still held here gets closed, so RepairJpegSource nulls the pointer once its scan
    // ends, because its JpegInputFile closes that stream itself.
    if (st.pJpegFile) {
        std::fclose(st.pJpegFile);
        st.pJpegFile = nullptr;
    }
    st.nStdDqtNotFound = 1;
    st.nDhtSegments = 0;
    st.nDqtLength = 0;
    std::memset(st.anDhtTableOffset, 0, sizeof st.anDhtTableOffset);
    st.nStdDhtLength = 0;
    st.abDqtPrefix[0][0] = 0;
    st.abDqtPrefix[1][0] = 0;
    std::memset(st.abDqtFull, 0, sizeof st.abDqtFull);
    st.nDqtSegments = 0;
    st.nDqtPatched = 0;
    st.nDqt3Patched = 0;
    st.nDqtRebuilt = 0;
}

void FreeImageSegmentList()
{
    RepairEngineState& st = EngineState();
    FreeChain(st.pImageSegHead, st.pImageSegTail, st.pImageSegNext);
}

void ClearJpegFileJob()
{
    RepairEngineState& st = EngineState();
    FreeMarkerLists();
    st.nEmbeddedImageFound = 0;
    st.nReadWorkFile = 0;
    st.strSourceName.clear();
    st.strSourcePath.clear();
    st.strWorkFilePath.clear();
    st.strMainOutputPath.clear();
    st.strThumb1Name.clear();
    st.strThumb1Path.clear();
}
