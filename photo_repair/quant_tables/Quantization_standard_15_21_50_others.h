#pragma once
// Coarse tables: those whose table 0 begins with 10 to 13, 20, 21, 27, 32, 33, 43, 50 or 80.
#include "photo_repair/quant_tables/QuantMatching.h"

#include <cstdint>
#include <vector>

class Quantization_standard_15_21_50_others {
public:
    Quantization_standard_15_21_50_others() = default;
    virtual ~Quantization_standard_15_21_50_others() = default;

    // Compares the first n values (1..25) of the file's tables with the
    // family's candidates in their order of trial; on a hit fills the output
    // block of the segment's shape and clears nStdDqtNotFound.
    const uint8_t* MatchTables(int n);

    // The candidates by first value, in their order of trial.
    static const std::vector<QuantList>& Lists();
};
