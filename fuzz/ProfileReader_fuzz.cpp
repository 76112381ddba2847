// Feeds arbitrary bytes to the profile reader. Besides the sanitizers' checks it asserts that a
// rejected input always has a reason and that an accepted record survives a write and a read.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/NrbfReader.h"
#include "game/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reason;
    const auto record = NrbfReader::ReadPlayerData({data, size}, &reason);
    if (!record) {
        if (reason.empty()) std::abort();
        return 0;
    }
    const auto written = NrbfWriter::WritePlayerData(*record);
    const auto again = NrbfReader::ReadPlayerData(written);
    if (!again || NrbfWriter::WritePlayerData(*again) != written) std::abort();
    return 0;
}
