// Fuzz target for the block-file reader: any bytes give blocks, and every
// value reads as numbers and colours without trouble.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/block_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const TBlock& block : parseBlockFile(bytes)) {
        for (const TBlockEntry& entry : block.entries) {
            readWholeNumber(entry.value);
            readFraction(entry.value);
            readColor(entry.value);
        }
        block.whole("x", 0);
    }
    return 0;
}
