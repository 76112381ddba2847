/*
 * Joins the book's JSON form to one JsonDataFile, created on first use and shared by each call
 * here.
 */
#include "game/RecordsFile.h"

#include "game/JsonDataFile.h"

namespace {

JsonDataFile& Records() {
    static JsonDataFile file("records.json", "Records file");
    return file;
}

}  // namespace

std::string RecordsFile::Path() { return Records().Path(); }

RecordsFile::Loaded RecordsFile::Load() {
    JsonDataFile::Loaded read = Records().Load();
    Loaded loaded;
    loaded.book = RecordBook::FromJson(read.document);
    loaded.document = std::move(read.document);
    loaded.writable = read.writable;
    return loaded;
}

std::optional<nlohmann::json> RecordsFile::Save(const RecordBook& book, const nlohmann::json& document) {
    // The callback builds the book on an empty document, so it carries only the runs and
    // milestones themselves.
    return Records().Save(book.ToJson(document), [&book] { return book.ToJson(); });
}
