#pragma once
// Buffered reads of a file opened read-only, at 64-bit offsets. Bytes past the
// end of the file read as 0 (a read past the end leaves a zero-filled buffer).
#include <cstdint>
#include <cstdio>
#include <vector>

class JpegByteReader {
public:
    JpegByteReader(FILE* pFile, int64_t llSize);

    int64_t Size() const { return m_llSize; }
    // The byte at pos, or -1 outside the file. The walks read every byte
    // of a file this way, several times: a byte of the window held is read
    // here, without a call.
    int Byte(int64_t pos)
    {
        if (pos >= m_llWindowStart && pos < m_llWindowStart + m_llWindowLength)
            return m_window.data()[pos - m_llWindowStart];
        return ByteOutsideWindow(pos);
    }
    // The marker word at pos (bytes pos and pos + 1, little-endian); 0 when
    // either byte lies outside the file.
    uint16_t Word(int64_t pos);
    // The big-endian 16-bit field at pos; 0 when outside the file.
    uint16_t BE16(int64_t pos);
    // The first place in [pos, end) that holds the byte value, or end (no
    // place outside the file holds one): the walks pass over the bytes
    // between markers with it.
    int64_t Find(int64_t pos, int64_t end, uint8_t value);
    // Copies n bytes from pos into buf, zero-filling what lies outside the file.
    void Read(int64_t pos, uint8_t* buf, size_t n);

private:
    bool Fill(int64_t pos);
    int ByteOutsideWindow(int64_t pos);

    FILE* m_pFile;
    int64_t m_llSize;
    std::vector<uint8_t> m_window;
    int64_t m_llWindowStart = -1;
    int64_t m_llWindowLength = 0;
};

// A file opened read-only for one operation, closed when the object goes.
class JpegInputFile {
public:
    explicit JpegInputFile(const char* path);
    ~JpegInputFile();
    JpegInputFile(const JpegInputFile&) = delete;
    JpegInputFile& operator=(const JpegInputFile&) = delete;

    FILE* Get() const { return m_pFile; }
    int64_t Size() const { return m_llSize; }

private:
    FILE* m_pFile = nullptr;
    int64_t m_llSize = 0;
};

// Size of an open file (64-bit); -1 when it cannot be measured.
int64_t JpegFileLength(FILE* pFile);
