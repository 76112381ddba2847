#include "game/SaveSystem.h"

#include "game/NrbfReader.h"
#include "game/NrbfWriter.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace {

void KeepUnreadable(const std::string& path, const std::string& reason) {
    std::string why;
    if (const auto aside = gf::Files::SetAside(path, &why))
        gf::Log::Info("Unreadable save file " + path + " (" + reason + ") kept as " + aside->string());
    else
        gf::Log::Error("Unreadable save file " + path + " (" + reason + ") could not be kept aside: " + why);
}

}  // namespace

std::string SaveSystem::Path() { return gf::Files::PersistentDataPath() + "/player.dat"; }

bool SaveSystem::SavePlayer(const GameManager& gameManager) { return SavePlayer(PlayerData(gameManager)); }

bool SaveSystem::SavePlayer(const PlayerData& data) {
    const std::string path = Path();
    std::string reason;
    if (gf::Files::WriteAtomic(path, NrbfWriter::WritePlayerData(data), &reason)) return true;
    gf::Log::Error("Could not save " + path + ": " + reason);
    return false;
}

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    const std::string path = Path();
    if (!gf::Files::Exists(path)) {
        gf::Log::Error("Save file not fount in " + path);
        return std::nullopt;
    }
    std::string reason;
    std::optional<PlayerData> data;
    if (const auto bytes = gf::Files::ReadAll(path, &reason)) data = NrbfReader::ReadPlayerData(*bytes, &reason);
    if (!data) KeepUnreadable(path, reason);
    return data;
}

bool SaveSystem::SaveExist() { return gf::Files::Exists(Path()); }
