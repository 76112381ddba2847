#include "game/SettingsFile.h"

#include "platform/files/Files.h"
#include "platform/log/Log.h"

std::string SettingsFile::Path() { return gf::Files::PersistentDataPath() + "/settings.json"; }

SettingsFile::Loaded SettingsFile::Load() {
    Loaded loaded;
    const std::string path = Path();
    if (!gf::Files::Exists(path)) {
        loaded.missing = true;
        return loaded;
    }
    std::string reason;
    const auto bytes = gf::Files::ReadAll(path, &reason);
    if (!bytes) {
        // It may read again later (a storage that is not mounted yet): writing defaults over it
        // would lose the player's settings for good.
        loaded.writable = false;
        gf::Log::Error("Settings file " + path + " cannot be read (" + reason + "); it is left alone and not saved this time");
        return loaded;
    }
    nlohmann::json document = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!document.is_object()) {
        std::string why;
        if (const auto aside = gf::Files::SetAside(path, &why)) {
            gf::Log::Info("Broken settings file " + path + " kept as " + aside->string() + "; the defaults are used");
        } else {
            loaded.writable = false;
            gf::Log::Error("Broken settings file " + path + " could not be kept aside (" + why + "); it is not saved over");
        }
        return loaded;
    }
    loaded.settings = GameSettings::FromJson(document);
    loaded.document = std::move(document);
    return loaded;
}

bool SettingsFile::Save(const GameSettings& settings, const nlohmann::json& document) {
    const std::string path = Path();
    const std::string text = settings.ToJson(document).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string reason;
    if (gf::Files::WriteAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), &reason))
        return true;
    gf::Log::Error("Could not save " + path + ": " + reason);
    return false;
}
