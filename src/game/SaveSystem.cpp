#include "game/SaveSystem.h"

#include "game/NrbfReader.h"
#include "game/NrbfWriter.h"
#include "platform/files/DataDirectoryLock.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace {

struct FileState {
    std::string keptOff;  ///< a profile path that no save may replace, decided at its last load
    bool troubled = false;
};

FileState& State() {
    static FileState state;
    return state;
}

void KeepOff(const std::string& path, const std::string& line) {
    State().keptOff = path;
    State().troubled = true;
    gf::Log::Error(line + ": left as it is; playing without saving until it can be read");
}

void SetAsideBroken(const std::string& path, const std::string& reason) {
    std::string why;
    if (const auto aside = gf::Files::SetAside(path, &why))
        gf::Log::Info("Broken save file " + path + " (" + reason + ") kept as " + aside->string());
    else
        KeepOff(path, "Broken save file " + path + " (" + reason + ") could not be kept aside (" + why + ")");
}

}  // namespace

std::string SaveSystem::Path() { return gf::Files::PersistentDataPath() + "/player.dat"; }

bool SaveSystem::SavePlayer(const GameManager& gameManager) { return SavePlayer(PlayerData(gameManager)); }

bool SaveSystem::SavePlayer(const PlayerData& data) {
    const std::string path = Path();
    const auto lock = gf::DataDirectoryLock::StateOf(gf::Files::PersistentDataPath());
    if (State().keptOff == path || lock == gf::DataDirectoryLock::State::HeldByAnother) {
        State().troubled = true;  // said once, when it was decided
        return false;
    }
    if (lock == gf::DataDirectoryLock::State::Held) gf::Files::ClearLeftovers(path);
    std::string reason;
    if (gf::Files::WriteAtomic(path, NrbfWriter::WritePlayerData(data), &reason)) return true;
    State().troubled = true;
    gf::Log::Error("Could not save " + path + ": " + reason);
    return false;
}

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    using Kind = gf::Files::ReadError::Kind;
    const std::string path = Path();
    State().keptOff.clear();  // each load looks at the file afresh
    gf::Files::ReadError error;
    const auto bytes = gf::Files::ReadAll(path, MaxFileBytes, &error);
    if (!bytes && error.kind == Kind::Missing) {
        gf::Log::Error("Save file not fount in " + path);
        return std::nullopt;
    }
    if (!bytes && error.kind == Kind::CannotRead) {
        KeepOff(path, "Cannot read save file " + path + " (" + error.reason + ")");
        return std::nullopt;
    }
    std::string reason = error.reason;
    std::optional<PlayerData> data;
    if (bytes) data = NrbfReader::ReadPlayerData(*bytes, &reason);
    if (!data) SetAsideBroken(path, reason);
    return data;
}

bool SaveSystem::SaveExist() { return gf::Files::Exists(Path()); }

bool SaveSystem::Troubled() { return State().troubled; }
