/*
 * Loads and saves one JSON object through a gf::DataFile, which does the reading, writing and
 * fault handling. Load parses the bytes without throwing, prunes deep values and reports a
 * non-object as broken. Save picks the first text that fits the size cap: indented, then one line,
 * then the reduced document from the caller.
 */
#include "game/JsonDataFile.h"

#include <cctype>

#include "platform/log/Log.h"

namespace {

std::string LowerFirst(std::string text) {
    if (!text.empty()) text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// Invalid UTF-8 in a string is replaced, since the default handler would throw in the middle of a
// save.
std::string Text(const nlohmann::json& document, int indent) {
    return document.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

// The title_ member is declared before file_, so it is already set when LowerFirst reads it.
JsonDataFile::JsonDataFile(std::string name, std::string title)
    : title_(std::move(title)), file_(std::move(name), LowerFirst(title_), MaxFileBytes) {}

JsonDataFile::Loaded JsonDataFile::Load() {
    Loaded loaded;
    std::vector<std::uint8_t> bytes;
    const gf::DataFile::Found found = file_.Read(bytes);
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
        // With exceptions off, malformed text yields a discarded value, which is no object and so
        // ends in Broken below.
        nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end(), shallow, false);
        if (cut && document.is_object())
            gf::Log::Info(title_ + " " + Path() + ": values nested deeper than " + std::to_string(MaxDepth) +
                          " levels are left out");
        if (document.is_object()) loaded.document = std::move(document);
        else file_.Broken("not a JSON object");
    }
    // Asked only after the read and any Broken call, so it reflects both.
    loaded.writable = file_.Writable();
    return loaded;
}

std::optional<nlohmann::json> JsonDataFile::Save(nlohmann::json document,
                                                 const std::function<nlohmann::json()>& known) {
    std::string bytes = Text(document, 2);
    if (bytes.size() > MaxFileBytes) bytes = Text(document, -1);  // indenting a long list can triple it
    if (bytes.size() > MaxFileBytes) {
        document = known();
        bytes = Text(document, 2);
        gf::Log::Info(title_ + " " + Path() + ": keys this game does not know are left out, since with them it " +
                      "would be larger than " + std::to_string(MaxFileBytes) + " bytes");
    }
    if (!file_.Save(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))) return std::nullopt;
    // After the fallback this is the reduced document, so the caller's copy matches the file.
    return document;
}
