#include "app/ProfilePrinter.h"

#include <cstdio>
#include <iostream>

#include "game/NrbfReader.h"
#include "game/PlayerDataJson.h"
#include "platform/files/Files.h"

int PrintProfile(const std::string& path) {
    std::string reason;
    auto bytes = gf::Files::ReadAll(path, &reason);
    if (!bytes) {
        std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), reason.c_str());
        return 1;
    }
    auto record = NrbfReader::ReadPlayerData(*bytes, &reason);
    if (!record) {
        std::fprintf(stderr, "%s is not a readable profile: %s\n", path.c_str(), reason.c_str());
        return 1;
    }
    std::cout << ToJson(*record).dump(2) << '\n';
    return 0;
}
