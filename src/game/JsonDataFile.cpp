#include "game/JsonDataFile.h"

namespace {

// Far above any such file: a few kilobytes at most, whatever a later version adds.
constexpr std::size_t kMaxBytes = 64 * 1024;

}  // namespace

JsonDataFile::JsonDataFile(std::string name, std::string what) : file_(std::move(name), std::move(what), kMaxBytes) {}

JsonDataFile::Loaded JsonDataFile::Load() {
    Loaded loaded;
    std::vector<std::uint8_t> bytes;
    const gf::DataFile::Found found = file_.Read(bytes);
    loaded.missing = found == gf::DataFile::Found::Missing;
    if (found == gf::DataFile::Found::Bytes) {
        nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (document.is_object()) loaded.document = std::move(document);
        else file_.Broken("not a JSON object");
    }
    loaded.writable = file_.Writable();
    return loaded;
}

bool JsonDataFile::Save(const nlohmann::json& document) {
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return file_.Save(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}
