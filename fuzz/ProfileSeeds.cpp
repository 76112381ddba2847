// Writes a few valid profiles into the directory given as the only argument, as the fuzzer's
// starting corpus.

#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/NrbfWriter.h"

namespace {

// Encodes a default record, a changed one and two with other library arguments, and writes each to
// its own file. Write returns false if the file can't be opened, and the chain in main then stops
// and exits with 1. The directory must already exist, as nothing here creates it.
bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];

    PlayerData changed;
    changed.level = 100;
    changed.experience = 19963776;
    changed.emeralds = -5;
    // bit_cast keeps the exact bits of this NaN, payload included. Likewise -0.0f below equals 0
    // in a comparison but differs in its sign bit.
    changed.timeRecord = std::bit_cast<float>(0x7fc12345u);
    changed.missili = 7;
    changed.wtf = -1;
    changed.musicOn = false;
    changed.pullMovement = false;
    changed.speedMovement = -0.0f;

    const bool ok = Write(dir / "defaults", NrbfWriter::WritePlayerData(PlayerData{})) &&
                    Write(dir / "changed", NrbfWriter::WritePlayerData(changed)) &&
                    Write(dir / "short-library", NrbfWriter::WritePlayerData(PlayerData{}, "L")) &&
                    Write(dir / "long-library", NrbfWriter::WritePlayerData(PlayerData{}, std::string(200, 'n')));
    if (!ok) {
        std::fprintf(stderr, "cannot write the seeds into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
