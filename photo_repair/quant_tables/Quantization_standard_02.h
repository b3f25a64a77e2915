#pragma once
// Fine tables: those whose table 0 begins with 2.
#include "photo_repair/quant_tables/QuantMatching.h"

#include <cstdint>
#include <vector>

class Quantization_standard_02 {
public:
    Quantization_standard_02() = default;
    virtual ~Quantization_standard_02() = default;

    // Compares the first n values (1..25) of the file's tables with the
    // family's candidates in their order of trial; on a hit fills the output
    // block of the segment's shape and clears nStdDqtNotFound.
    const uint8_t* MatchTables(int n);

    // The candidates by first value, in their order of trial.
    static const std::vector<QuantList>& Lists();
};
