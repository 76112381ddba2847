/*
 * Checks how the record book is loaded from and saved to records.json in the data directory. Load
 * returns the book, the document it came from and whether saving is allowed; Save takes a book and
 * that document. A file that is read but does not parse is moved aside and saving goes on, while a
 * file that cannot be opened blocks saving. Each test runs in its own directory with an empty log.
 */
#include "game/RecordsFile.h"

#include <gtest/gtest.h>

#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "support/AsNobody.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class RecordsFileTest : public testing::Test {
protected:
    void SetUp() override {
        gf::Files::SetPersistentDataPath(dir.Path().string());
        gf::Log::Clear();
    }
    // The data path is shared by the whole process, so it must not go on pointing at this test's
    // directory.
    void TearDown() override { gf::Files::SetPersistentDataPath(""); }

    static RecordBook OneRun() {
        RecordBook book;
        book.runs = {{.points = 1234, .seconds = 95, .date = gf::Date{2025, 3, 14}}};
        book.milestones[std::size_t(RunRecords::Milestone::Survivor)] = {true, gf::Date{2025, 3, 14}};
        return book;
    }

    TempDir dir;
    fs::path file = dir / "records.json";
};

TEST_F(RecordsFileTest, LivesBesideTheProfile) { EXPECT_EQ(RecordsFile::Path(), dir.Path().string() + "/records.json"); }

TEST_F(RecordsFileTest, NoFileGivesAnEmptyBookQuietly) {
    const RecordsFile::Loaded loaded = RecordsFile::Load();
    EXPECT_TRUE(loaded.writable);
    EXPECT_TRUE(loaded.book.runs.empty());
    EXPECT_TRUE(gf::Log::Lines().empty());
}

TEST_F(RecordsFileTest, ASavedBookLoadsBack) {
    ASSERT_TRUE(RecordsFile::Save(OneRun(), nlohmann::json::object()));
    const RecordsFile::Loaded loaded = RecordsFile::Load();
    EXPECT_EQ(loaded.book.runs, OneRun().runs);
    EXPECT_TRUE(loaded.book.Has(RunRecords::Milestone::Survivor));
}

TEST_F(RecordsFileTest, ABrokenFileIsSetAsideAndAFreshOneSaved) {
    // The closing bracket is missing, so the text can be read but not parsed.
    WriteFile(file, "[1, 2");
    const RecordsFile::Loaded loaded = RecordsFile::Load();
    EXPECT_TRUE(loaded.writable);
    EXPECT_TRUE(loaded.book.runs.empty());
    EXPECT_EQ(ReadFile(dir / "records.json.unreadable"), "[1, 2");
    EXPECT_TRUE(RecordsFile::Save(OneRun(), loaded.document));
    EXPECT_EQ(RecordsFile::Load().book.runs, OneRun().runs);
    EXPECT_EQ(ReadFile(dir / "records.json.unreadable"), "[1, 2") << "the kept file stays as it was";
}

// Records that could not be read today may read tomorrow: nothing is ever written over them.
TEST_F(RecordsFileTest, AFileThatCannotBeReadIsLeftAloneAndNeverSavedOver) {
    const std::string text = R"({"runs": [{"points": 77, "seconds": 7}]})";
    WriteFile(file, text);
    // The directory is open to everyone, so only the file's own mode stops the read, and only
    // Save's refusal protects the file from being replaced by a rename.
    fs::permissions(dir.Path(), fs::perms::all);
    fs::permissions(file, fs::perms::none);
    {
        AsNobody nobody;
        const RecordsFile::Loaded loaded = RecordsFile::Load();
        EXPECT_FALSE(loaded.writable);
        EXPECT_FALSE(RecordsFile::Save(OneRun(), loaded.document));
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(file), text);
    // The failed load and the refused save together log one line.
    ASSERT_EQ(gf::Log::Lines().size(), 1u);
    EXPECT_EQ(gf::Log::Lines()[0].level, gf::Log::Level::Error);
    EXPECT_EQ(RecordsFile::Load().book.runs.at(0).points, 77) << "read again once it can be";
}

}  // namespace
