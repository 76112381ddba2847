#include "game/SettingsFile.h"

#include "platform/files/DataFile.h"
#include "platform/log/Log.h"

namespace {

gf::DataFile& Settings() {
    static gf::DataFile file("settings.json", "settings file", SettingsFile::MaxFileBytes);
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
        // The parser keeps its own stack; it is the copies of a deep document that would recurse.
        bool cut = false;
        const nlohmann::json::parser_callback_t shallow = [&cut](int depth, nlohmann::json::parse_event_t,
                                                                 nlohmann::json&) {
            if (depth <= MaxDepth) return true;
            cut = true;
            return false;
        };
        nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end(), shallow, false);
        if (cut && document.is_object())
            gf::Log::Info("Settings file " + Path() + ": values nested deeper than " + std::to_string(MaxDepth) +
                          " levels are left out");
        if (document.is_object()) {
            loaded.settings = GameSettings::FromJson(document);
            loaded.document = std::move(document);
        } else {
            Settings().Broken("not a JSON object");
        }
    }
    loaded.writable = Settings().Writable();
    return loaded;
}

std::optional<nlohmann::json> SettingsFile::Save(const GameSettings& settings, const nlohmann::json& document) {
    const auto text = [](const nlohmann::json& j, int indent) {
        return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    };
    nlohmann::json written = settings.ToJson(document);
    std::string bytes = text(written, 2);
    if (bytes.size() > MaxFileBytes) bytes = text(written, -1);  // indenting a long list can triple it
    if (bytes.size() > MaxFileBytes) {
        written = settings.ToJson();
        bytes = text(written, 2);
        gf::Log::Info("Settings file " + Path() + ": keys this game does not know are left out, since with them it "
                      "would be larger than " + std::to_string(MaxFileBytes) + " bytes");
    }
    if (!Settings().Save(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
        return std::nullopt;
    return written;
}
