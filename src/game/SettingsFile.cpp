/*
 * Reads the settings file into values plus the raw document, and writes new values back over that
 * document. Callers pass the document from Load to Save, which is how unknown entries survive.
 */
#include "game/SettingsFile.h"

#include "platform/files/DataFile.h"

namespace {

// Far above any settings file: a few hundred bytes, whatever a later version adds.
constexpr std::size_t kMaxBytes = 64 * 1024;

gf::DataFile& Settings() {
    static gf::DataFile file("settings.json", "settings file", kMaxBytes);
    return file;
}

}  // namespace

std::string SettingsFile::Path() { return Settings().Path(); }

SettingsFile::Loaded SettingsFile::Load() {
    Loaded loaded;
    std::vector<std::uint8_t> bytes;
    const gf::DataFile::Found found = Settings().Read(bytes);
    loaded.missing = found == gf::DataFile::Found::Missing;
    if (found == gf::DataFile::Found::Bytes) {
        // With exceptions off, malformed text gives a discarded value, which is no object and so
        // ends up in the broken branch.
        nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (document.is_object()) {
            loaded.settings = GameSettings::FromJson(document);
            loaded.document = std::move(document);
        } else {
            Settings().Broken("not a JSON object");
        }
    }
    // Asked last, because both the read and setting a broken file aside can change the answer.
    loaded.writable = Settings().Writable();
    return loaded;
}

bool SettingsFile::Save(const GameSettings& settings, const nlohmann::json& document) {
    // Invalid UTF-8 in a kept entry is replaced; the default handler would throw.
    const std::string text = settings.ToJson(document).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return Settings().Save(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}
