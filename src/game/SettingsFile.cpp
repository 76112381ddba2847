#include "game/SettingsFile.h"

#include "game/JsonDataFile.h"

namespace {

JsonDataFile& Settings() {
    static JsonDataFile file("settings.json", "settings file");
    return file;
}

}  // namespace

std::string SettingsFile::Path() { return Settings().Path(); }

SettingsFile::Loaded SettingsFile::Load() {
    JsonDataFile::Loaded read = Settings().Load();
    Loaded loaded;
    loaded.settings = GameSettings::FromJson(read.document);
    loaded.document = std::move(read.document);
    loaded.writable = read.writable;
    loaded.missing = read.missing;
    return loaded;
}

bool SettingsFile::Save(const GameSettings& settings, const nlohmann::json& document) {
    return Settings().Save(settings.ToJson(document));
}
