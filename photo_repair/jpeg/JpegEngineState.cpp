#include "photo_repair/jpeg/RepairEngineState.h"

#include <cstring>

void FreeMarkerLists()
{
    RepairEngineState& st = EngineState();
    for (JpegSegmentNode* p = st.pFileSegHead; p;) {
        st.pFileSegNext = p->next;
        delete p;
        p = st.pFileSegNext;
    }
    st.pFileSegHead = st.pFileSegTail = st.pFileSegNext = nullptr;
    for (JpegOffsetNode* p = st.pStuffHead; p;) {
        st.pStuffNext = p->next;
        delete p;
        p = st.pStuffNext;
    }
    st.pStuffHead = st.pStuffTail = st.pStuffNext = nullptr;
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
    for (JpegSegmentNode* p = st.pImageSegHead; p;) {
        st.pImageSegNext = p->next;
        delete p;
        p = st.pImageSegNext;
    }
    st.pImageSegHead = st.pImageSegTail = st.pImageSegNext = nullptr;
}
