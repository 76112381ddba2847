/*
 * Reads a profile file whole, within the save system's size limit, decodes it and prints it as
 * indented JSON, so that nothing reaches standard output unless both earlier steps succeeded.
 */
#include "app/ProfilePrinter.h"

#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "game/NrbfReader.h"
#include "game/PlayerDataJson.h"
#include "game/SaveSystem.h"
#include "platform/files/Files.h"
#include "platform/log/Printable.h"

int PrintProfile(const std::string& path) {
    gf::Files::ReadError error;
    const auto bytes = gf::Files::ReadAll(path, SaveSystem::MaxFileBytes, &error);
    if (!bytes) {
        std::fprintf(stderr, "cannot read %s: %s\n", gf::Printable(path).c_str(), gf::Printable(error.reason).c_str());
        return 1;
    }
    std::string reason;
    const auto record = NrbfReader::ReadPlayerData(*bytes, &reason);
    if (!record) {
        std::fprintf(stderr, "%s is not a readable profile: %s\n", gf::Printable(path).c_str(),
                     gf::Printable(reason).c_str());
        return 1;
    }
    std::cout << ToJson(*record).dump(2) << '\n';
    // Output may still sit in a buffer; flushing brings out a failed write, such as on a full
    // disk, in time to return 1.
    if (!std::cout.flush()) {
        std::fprintf(stderr, "cannot write to standard output\n");
        return 1;
    }
    return 0;
}
