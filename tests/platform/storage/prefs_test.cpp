/*
 * Checks the key-value store Prefs against real files and, for pure key behaviour, in memory. Most
 * cases write through one Prefs, then open a second one on the same path, because only a fresh
 * connection shows what reached the disk rather than what the first still holds in memory. Closing
 * a store saves as well, so the order of flush, reset and reopen decides what each check proves.
 * The later cases spoil the file or block writing, then look at three things together: the values
 * read back, the files left in the folder and the error lines captured from the log.
 */
#include "platform/storage/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/storage/file_size_limit.h"
#include "platform/storage/temp_folder.h"

namespace rumbler {
namespace {
namespace fs = std::filesystem;

// Gives each test its own folder and captures the log. The log settings are shared by the whole
// process, so the destructor puts them back; otherwise they would carry over into tests that run
// after this one.
class PrefsTest : public ::testing::Test {
  protected:
    PrefsTest() {
        Log::SetMinimumLevel(LogLevel::Error);
        Log::SetCapture(true);
    }
    ~PrefsTest() override {
        Log::SetCapture(false);
        Log::SetMinimumLevel(LogLevel::Info);
    }

    // Names in the folder matching "prefs.sqlite3.damaged-YYYYMMDD-HHMMSS".
    std::vector<fs::path> DamagedFiles() const {
        // Built once, since compiling a regex is slow. The match covers the whole name, so the
        // store itself and the "unknown" copies are not counted.
        static const std::regex damaged(R"(prefs\.sqlite3\.damaged-\d{8}-\d{6})");
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (std::regex_match(entry.path().filename().string(), damaged)) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    test_support::TempFolder folder;
    // Must stay below folder: members are initialised in order of declaration and this one reads
    // folder.path().
    const fs::path file = folder.path() / "prefs.sqlite3";
};

// Opens in binary so the bytes come back unchanged. A file that cannot be opened gives an empty
// string, the same as an empty file, so callers that care must check that it exists.
std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(PrefsTest, KeysKeepTheirKindAndMissingOnesReadTheFallback) {
    const std::unique_ptr<Prefs> prefs = Prefs::InMemory();
    EXPECT_EQ(prefs->GetInt("coins"), 0);
    EXPECT_EQ(prefs->GetString("name"), "");
    EXPECT_EQ(prefs->GetFloat("volume"), 0.0f);
    EXPECT_EQ(prefs->GetInt("coins", 7), 7);
    EXPECT_FALSE(prefs->HasKey("coins"));

    prefs->SetInt("coins", -12);
    prefs->SetString("name", "小明");
    prefs->SetFloat("volume", 0.1f);
    EXPECT_EQ(prefs->GetInt("coins"), -12);
    EXPECT_EQ(prefs->GetString("name"), "小明");
    // An exact comparison on purpose: 0.1 has no exact binary form, so this holds only if the
    // float comes back bit for bit.
    EXPECT_EQ(prefs->GetFloat("volume"), 0.1f);
    // Reading another kind than the key holds gives the fallback.
    EXPECT_EQ(prefs->GetInt("name", 5), 5);
    // No conversion between kinds: the stored -12 is not turned into the text "-12".
    EXPECT_EQ(prefs->GetString("coins", "none"), "none");
    EXPECT_EQ(prefs->GetFloat("coins", 2.0f), 2.0f);
    // Setting a key with another kind replaces the old value outright. A key has one kind at a
    // time, so the int that was there is gone and GetInt falls back to 0.
    prefs->SetString("coins", "many");
    EXPECT_EQ(prefs->GetString("coins"), "many");
    EXPECT_EQ(prefs->GetInt("coins"), 0);

    prefs->DeleteKey("coins");
    EXPECT_FALSE(prefs->HasKey("coins"));
    EXPECT_TRUE(prefs->HasKey("name"));
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("name"));
    EXPECT_TRUE(prefs->Flush());
}

TEST_F(PrefsTest, ChangesReachTheFileAtFlushAndAtCleanClose) {
    auto prefs = Prefs::Open(file);
    prefs->SetInt("level", 3);
    prefs->SetFloat("volume", 0.1f);
    // The length is given because the text holds a NUL; built from the literal alone it would end
    // after "a". The reader below must get all three bytes back.
    prefs->SetString("name", std::string("a\0b", 3));
    ASSERT_TRUE(prefs->Flush());
    // Left unflushed so that memory (4) and file (3) differ while the first reader looks.
    prefs->SetInt("level", 4);
    prefs->SetInt("unflushed", 1);

    // A second connection sees the file as it stands: only the flushed state.
    {
        auto reader = Prefs::Open(file);
        EXPECT_EQ(reader->GetInt("level"), 3);
        EXPECT_EQ(reader->GetFloat("volume"), 0.1f);
        EXPECT_EQ(reader->GetString("name"), std::string("a\0b", 3));
        EXPECT_FALSE(reader->HasKey("unflushed"));
    }
    ASSERT_TRUE(prefs->Flush());
    {
        auto reader = Prefs::Open(file);
        EXPECT_EQ(reader->GetInt("level"), 4);
        EXPECT_TRUE(reader->HasKey("unflushed"));
    }
    prefs->SetString("atClose", "saved");
    // Destroying the store is what saves "atClose"; no Flush was called for it.
    prefs.reset();
    EXPECT_EQ(Prefs::Open(file)->GetString("atClose"), "saved");
    EXPECT_TRUE(Log::TakeCapturedLines().empty());
}

// Flushes asked for while held are made once, at the last release; a store closed while held
// still saves what it has.
TEST_F(PrefsTest, HeldFlushesReachTheFileAtTheLastReleaseOrAtClose) {
    auto prefs = Prefs::Open(file);
    prefs->HoldFlushes();
    // Holds are counted. Two holds need two releases: the first leaves one outstanding and writes
    // nothing, the second writes both keys.
    prefs->HoldFlushes();
    prefs->SetInt("won", 1);
    // A held flush answers true although nothing is on disk yet, so true here means accepted, not
    // written.
    EXPECT_TRUE(prefs->Flush());
    prefs->SetInt("flag", 1);
    EXPECT_TRUE(prefs->Flush());
    prefs->ReleaseFlushes();
    EXPECT_FALSE(Prefs::Open(file)->HasKey("won"));
    prefs->ReleaseFlushes();
    {
        auto reader = Prefs::Open(file);
        EXPECT_EQ(reader->GetInt("won"), 1);
        EXPECT_EQ(reader->GetInt("flag"), 1);
    }
    prefs->ReleaseFlushes();  // one too many is harmless
    prefs->HoldFlushes();
    prefs->SetInt("atClose", 1);
    EXPECT_TRUE(prefs->Flush());
    // Closed with one hold still outstanding and a flush waiting; the value must be saved all the
    // same.
    prefs.reset();
    EXPECT_EQ(Prefs::Open(file)->GetInt("atClose"), 1);
    EXPECT_TRUE(Log::TakeCapturedLines().empty());
}

// Saves a key and flushes, twice in one update, noting what the file held after the first flush.
struct SavesTwiceAFrame : Component {
    fs::path file;
    // Starts as true, the failing value, so the test also fails if Update never runs.
    bool firstOnDiskInFrame = true;
    void Update() override {
        Prefs& prefs = *Engine::Current().prefs;
        prefs.SetInt("first", 1);
        prefs.Flush();
        // Opens the file anew because prefs itself would answer from memory and hide whether the
        // flush was put off.
        firstOnDiskInFrame = Prefs::Open(file)->HasKey("first");
        prefs.SetInt("second", 2);
        prefs.Flush();
    }
};

// A frame's saves are written together when the frame ends.
TEST_F(PrefsTest, TheSavesOfAFrameReachTheFileTogetherAtItsEnd) {
    Engine engine;
    engine.prefs = Prefs::Open(file);
    auto& saver = GameObject::Create("saver").AddComponent<SavesTwiceAFrame>();
    // Has to be set before the frame runs, since Update opens this path.
    saver.file = file;
    engine.RunFrame(1.0 / 60);
    EXPECT_FALSE(saver.firstOnDiskInFrame);
    const auto reader = Prefs::Open(file);
    EXPECT_EQ(reader->GetInt("first"), 1);
    EXPECT_EQ(reader->GetInt("second"), 2);
}

TEST_F(PrefsTest, DeletesReachTheFile) {
    {
        auto prefs = Prefs::Open(file);
        for (const char* key : {"a", "b", "c"}) prefs->SetInt(key, 1);
        ASSERT_TRUE(prefs->Flush());
        prefs->DeleteKey("a");
        // Deleting a key that does not exist must do no harm. Neither delete is flushed here; the
        // close at the end of the block carries them to the file.
        prefs->DeleteKey("never set");
    }
    {
        auto prefs = Prefs::Open(file);
        EXPECT_FALSE(prefs->HasKey("a"));
        EXPECT_TRUE(prefs->HasKey("b"));
        prefs->SetInt("lost", 1);
        // Order matters: DeleteAll drops "lost", set just before it, along with the stored "b" and
        // "c", but not "after", set next. The exact Dump below proves all of this at once.
        prefs->DeleteAll();
        prefs->SetInt("after", 2);
    }
    const auto prefs = Prefs::Open(file);
    EXPECT_EQ(prefs->Dump(), nlohmann::ordered_json({{"after", 2}}));
}

TEST_F(PrefsTest, DumpListsEveryKeyInKeyOrder) {
    const auto prefs = Prefs::InMemory();
    prefs->SetInt("中文", 2);
    prefs->SetInt("b", 1);
    prefs->SetFloat("c", 0.1f);
    prefs->SetString("a", "text");
    prefs->SetInt("B", 0);
    // Keys sort by their bytes, not by alphabet or by order of setting: "B" (0x42) comes before
    // "a" (0x61), and the Chinese key, whose first UTF-8 byte is 0xE4, comes last. The float
    // prints as 0.1, not as the longer digits of its double value.
    EXPECT_EQ(prefs->Dump().dump(), R"({"B":0,"a":"text","b":1,"c":0.1,"中文":2})");
}

TEST_F(PrefsTest, FailedFlushKeepsTheChangesForTheNextOne) {
    auto prefs = Prefs::Open(file);
    prefs->SetInt("kept", 1);
    ASSERT_TRUE(prefs->Flush());
    // Three kinds of pending change pile up here: an overwrite, a delete of everything and a large
    // new value. The flush must apply all of them or none.
    prefs->SetInt("kept", 2);
    prefs->DeleteAll();
    prefs->SetString("pending", std::string(100000, 'p'));
    {
        test_support::FileSizeLimit limit;
        EXPECT_FALSE(prefs->Flush());
    }
    // The file still holds 1: neither the new value 2 nor the delete got through on its own.
    EXPECT_EQ(Prefs::Open(file)->Dump(), nlohmann::ordered_json({{"kept", 1}}));
    EXPECT_EQ(prefs->GetString("pending").size(), 100000u);
    EXPECT_FALSE(Log::TakeCapturedLines().empty());

    // With the limit gone the same changes go out without being set again, including the delete,
    // which is why "kept" is missing afterwards.
    EXPECT_TRUE(prefs->Flush());
    prefs.reset();
    const auto reopened = Prefs::Open(file);
    EXPECT_FALSE(reopened->HasKey("kept"));
    EXPECT_EQ(reopened->GetString("pending"), std::string(100000, 'p'));
}

TEST_F(PrefsTest, DamagedStoreIsMovedAsideAndAFreshOneStarted) {
    struct Damage {
        const char* name;
        void (*apply)(const fs::path& file);
    };
    // Each entry makes a file at the path that Prefs must refuse. An empty file counts as damaged
    // too, although SQLite by itself would open one as a new database.
    const Damage damages[] = {
        {"garbage bytes",
         [](const fs::path& path) {
             std::string bytes;
             // A fixed pattern, so failures repeat. It starts with a zero byte, which already
             // differs from the text that opens an SQLite file.
             for (int i = 0; i < 20000; ++i) bytes += static_cast<char>(i * 7919 % 251);
             std::ofstream(path, std::ios::binary) << bytes;
         }},
        {"truncated in the middle",
         [](const fs::path& path) {
             {
                 // The inner block closes the store before the file is cut. The 300 values of 200
                 // bytes make it span many pages, so halving it loses real content.
                 auto prefs = Prefs::Open(path);
                 for (int i = 0; i < 300; ++i) {
                     prefs->SetString("key" + std::to_string(i), std::string(200, 'v'));
                 }
             }
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"empty", [](const fs::path& path) { std::ofstream(path, std::ios::binary).flush(); }},
        {"a schema format no SQLite reads",
         [](const fs::path& path) {
             // The temporary store is destroyed at the end of this statement, which saves and
             // closes it before the header is changed. Opening with both in and out keeps the
             // existing bytes.
             Prefs::Open(path)->SetInt("key", 1);
             std::fstream store(path, std::ios::binary | std::ios::in | std::ios::out);
             store.seekp(47);  // the low byte of the header's schema format number (1 to 4)
             store.put(24);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Clears what the previous round left, so that exactly one damaged file can be expected
        // below.
        for (const fs::path& stale : DamagedFiles()) fs::remove(stale);
        fs::remove(file);
        damage.apply(file);
        const std::string damagedBytes = ReadWhole(file);
        // Drops lines logged while the damage was being made; only those from the next Open count.
        Log::TakeCapturedLines();

        auto prefs = Prefs::Open(file);
        EXPECT_EQ(prefs->Dump(), nlohmann::ordered_json::object());
        prefs->SetInt("fresh", 1);
        prefs.reset();

        const std::vector<fs::path> damaged = DamagedFiles();
        ASSERT_EQ(damaged.size(), 1u);
        // Moving aside must keep the bytes as they were, so that the content can still be examined
        // or rescued.
        EXPECT_EQ(ReadWhole(damaged[0]), damagedBytes);
        const auto lines = Log::TakeCapturedLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, LogLevel::Error);
        EXPECT_NE(lines[0].second.find("moved it aside as " + damaged[0].filename().string()), std::string::npos)
            << lines[0].second;
        // The fresh store is sound and keeps what was saved in it.
        EXPECT_EQ(Prefs::Open(file)->GetInt("fresh"), 1);
        // Reopening the fresh store must not class it as damaged in turn.
        EXPECT_EQ(DamagedFiles().size(), 1u);
    }
}

TEST_F(PrefsTest, StoreThatCannotBeCreatedLivesInMemoryAndSaysSavingFails) {
    // A plain file stands where the store's parent folder should be, so the folder can never be
    // made.
    std::ofstream(folder.path() / "not a folder") << "x";
    const auto prefs = Prefs::Open(folder.path() / "not a folder" / "prefs.sqlite3");
    ASSERT_NE(prefs, nullptr);
    prefs->SetInt("coins", 3);
    EXPECT_EQ(prefs->GetInt("coins"), 3);
    EXPECT_FALSE(prefs->Flush()) << "nothing reached the disk";
    EXPECT_FALSE(prefs->savingWorks());
    const auto lines = Log::TakeCapturedLines();
    // Exactly two errors, in this order: the store lives in memory, then saving does not work. The
    // game can still read and write its values meanwhile.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].second.find("kept in memory"), std::string::npos) << lines[0].second;
    EXPECT_NE(lines[1].second.find("progress cannot be saved right now"), std::string::npos) << lines[1].second;
    EXPECT_EQ(ReadWhole(folder.path() / "not a folder"), "x");
}

// A full disk (or any write error) while a healthy store opens says nothing about the store: it
// stays where it is with everything in it, and is never replaced by this run's memory.
TEST_F(PrefsTest, AStoreThatCannotBeWrittenIsLeftAloneAndNeverClassedDamaged) {
    {
        auto prefs = Prefs::Open(file);
        prefs->SetString("Levels", std::string(5000, 'L'));
        prefs->SetInt("NextSetLevel", 9);
    }
    const std::string before = ReadWhole(file);
    {
        test_support::FileSizeLimit full;
        // Declared after the limit and so destroyed before it: the save at close runs under the
        // limit as well and must fail without touching the file.
        auto prefs = Prefs::Open(file);
        prefs->SetInt("NextSetLevel", 1);
        EXPECT_FALSE(prefs->Flush());
        EXPECT_FALSE(prefs->savingWorks());
    }
    EXPECT_TRUE(DamagedFiles().empty());
    auto reopened = Prefs::Open(file);
    // Still 9, not the 1 set during the blocked run.
    EXPECT_EQ(reopened->GetInt("NextSetLevel"), 9);
    EXPECT_EQ(reopened->GetString("Levels").size(), 5000u);
    EXPECT_TRUE(reopened->savingWorks());
}

TEST_F(PrefsTest, AStoreThatCouldNotBeCreatedIsAdoptedOnceItCanBe) {
    std::unique_ptr<Prefs> prefs;
    {
        test_support::FileSizeLimit full;
        // The limit covers only the opening, so this store starts without a file. The Flush after
        // the block must create it and bring the values over.
        prefs = Prefs::Open(file);
    }
    prefs->SetInt("coins", 4);
    EXPECT_TRUE(prefs->Flush());
    EXPECT_TRUE(prefs->savingWorks());
    prefs.reset();
    EXPECT_EQ(Prefs::Open(file)->GetInt("coins"), 4);
}

// A row of a kind this version cannot read, or whose value does not fit its kind (SQLite keeps
// whatever was written), is not loaded; its text is copied beside the store first.
TEST_F(PrefsTest, RowsThatCannotBeReadAsTheirKindAreCopiedBesideTheStoreBeforeAnythingReplacesThem) {
    struct Case {
        const char* row;   // kind, value as SQL
        const char* kept;  // the copy's entry
    };
    // The text in the first field goes into the SQL as the last two columns. For kind 0 the
    // misfits are text, NULL, 1e30 and 2147483648, which is one more than the largest 32-bit int.
    for (const Case& c :
         {Case{"7, 'odd value'", R"({"kind":7,"value":"odd value"})"}, Case{"0, 'two'", R"({"kind":0,"value":"two"})"},
          Case{"0, 1e30", R"({"kind":0,"value":"1.0e+30"})"},
          Case{"0, 2147483648", R"({"kind":0,"value":"2147483648"})"}, Case{"0, NULL", R"({"kind":0,"value":""})"},
          Case{"1, 'fast'", R"({"kind":1,"value":"fast"})"}, Case{"2, 5", R"({"kind":2,"value":"5"})"}}) {
        // Empties the folder for each case, so copies from the one before are not counted.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        Prefs::Open(file)->SetInt("kept", 1);
        // Writes through SQLite directly, because the setters of Prefs store only matching kinds
        // and values. "kept" is there to show that one bad row does not cost the good ones.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        const std::string insert = std::string("INSERT INTO prefs(key, kind, value) VALUES('Levels', ") + c.row + ")";
        ASSERT_EQ(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << c.row;
        sqlite3_close(db);
        Log::TakeCapturedLines();
        auto prefs = Prefs::Open(file);
        EXPECT_FALSE(prefs->HasKey("Levels")) << c.row;
        EXPECT_EQ(prefs->GetInt("kept"), 1) << c.row;
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().starts_with("prefs.sqlite3.unknown-")) copies.push_back(entry.path());
        ASSERT_EQ(copies.size(), 1u) << c.row;
        // Both sides are parsed, so spacing in the copy does not matter.
        EXPECT_EQ(nlohmann::json::parse(ReadWhole(copies[0])),
                  nlohmann::json::parse(std::string(R"({"Levels":)") + c.kept + "}"))
            << c.row;
        const auto lines = Log::TakeCapturedLines();
        ASSERT_EQ(lines.size(), 1u) << c.row;
        EXPECT_NE(lines[0].second.find(copies[0].filename().string()), std::string::npos) << lines[0].second;
        // Once copied, a value that does not fit its kind is gone at the next save, so later
        // starts copy nothing more; a row of an unknown kind stays for a newer version.
        ASSERT_TRUE(prefs->Flush());
        prefs.reset();
        // Opened and closed at once: opening alone is enough to copy any unreadable row that is
        // still in the store.
        Prefs::Open(file);
        size_t now = 0;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            now += entry.path().filename().string().starts_with("prefs.sqlite3.unknown-");
        // The row of kind 7 survived the flush, so each of the two opens made a copy: 2. The other
        // rows were removed by the flush, leaving the 1 copy from the first open.
        EXPECT_EQ(now, std::string(c.row).starts_with("7,") ? 2u : 1u) << c.row;
        Log::TakeCapturedLines();
    }
}

}  // namespace
}  // namespace rumbler
