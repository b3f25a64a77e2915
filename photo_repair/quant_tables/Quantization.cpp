#include "photo_repair/quant_tables/Quantization.h"

#include "photo_repair/jpeg/RepairEngineState.h"

const uint8_t* Quantization::RepairQuantizationTables()
{
    return EngineState().abStdDqtFallback;
}
