#pragma once
// The JPEG standard table library: repairs a damaged file's lost quantization
// tables and looks for the known table set whose leading values equal the
// file's. Inputs and results cross through the DQT members of EngineState().
#include <cstdint>

class Quantization {
public:
    Quantization() = default;
    virtual ~Quantization() = default;

    // Repairs lost table prefixes, then searches the family of the first value
    // of table 0 from 25 leading values down to 1. On a match nStdDqtNotFound is
    // 0 and the output block of the segment's shape holds the standard segment.
    const uint8_t* RepairQuantizationTables();
};
