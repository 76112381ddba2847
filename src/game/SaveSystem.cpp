/*
 * Carries the profile between the running game and its file: a save builds a record and encodes
 * it, a load reads the bytes and decodes them.
 */
#include "game/SaveSystem.h"

#include "game/NrbfReader.h"
#include "game/NrbfWriter.h"
#include "platform/files/DataFile.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace {

// Loading and saving must share this one object, since what a read finds decides whether a later
// save may write.
gf::DataFile& Profile() {
    static gf::DataFile file("player.dat", "save file", SaveSystem::MaxFileBytes);
    return file;
}

}  // namespace

std::string SaveSystem::Path() { return Profile().Path(); }

bool SaveSystem::SavePlayer(const GameManager& gameManager) { return SavePlayer(PlayerData(gameManager)); }

bool SaveSystem::SavePlayer(const PlayerData& data) { return Profile().Save(NrbfWriter::WritePlayerData(data)); }

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    std::vector<std::uint8_t> bytes;
    switch (Profile().Read(bytes)) {
        case gf::DataFile::Found::Missing: gf::Log::Error("Save file not fount in " + Path()); return std::nullopt;
        case gf::DataFile::Found::Nothing: return std::nullopt;
        case gf::DataFile::Found::Bytes: break;
    }
    std::string reason;
    std::optional<PlayerData> data = NrbfReader::ReadPlayerData(bytes, &reason);
    // Reported before returning, so the unreadable bytes are out of a later save's reach.
    if (!data) Profile().Broken(reason);
    return data;
}

bool SaveSystem::SaveExist() { return gf::Files::Exists(Path()); }
