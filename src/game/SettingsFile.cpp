/*
 * Loads and saves the settings through one shared JsonDataFile, converting between its raw JSON
 * and GameSettings.
 */
#include "game/SettingsFile.h"

#include "game/JsonDataFile.h"

namespace {

JsonDataFile& Settings() {
    static JsonDataFile file("settings.json", "Settings file");
    return file;
}

}  // namespace

std::string SettingsFile::Path() { return Settings().Path(); }

SettingsFile::Loaded SettingsFile::Load() {
    JsonDataFile::Loaded read = Settings().Load();
    Loaded loaded;
    // Parsed first, as the next line moves the document away.
    loaded.settings = GameSettings::FromJson(read.document);
    loaded.document = std::move(read.document);
    loaded.writable = read.writable;
    loaded.missing = read.missing;
    return loaded;
}

std::optional<nlohmann::json> SettingsFile::Save(const GameSettings& settings, const nlohmann::json& document) {
    // The callback builds the document again from the settings alone, without anything from
    // `document`.
    return Settings().Save(settings.ToJson(document), [&settings] { return settings.ToJson(); });
}
