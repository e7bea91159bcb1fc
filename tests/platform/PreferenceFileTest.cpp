// The saved preferences must survive kills, damage and folders that can't be written.

#include "platform/files/PreferenceFile.h"
#include "engine/core/Log.h"
#include "platform/files/SafeWrite.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The temporary stream is closed at the end of the statement, so the text is in the file on
// return. It writes in place, which lets tests plant damaged contents.
void writeRaw(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

class PreferenceFileTest : public testing::Test {
protected:
    // Clears the folder first, in case an earlier run with the same process number left files
    // behind.
    void SetUp() override {
        folder = fs::temp_directory_path() / ("prefs-test-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(PreferenceFileTest, AKillAtAnyMomentOfASaveLeavesTheOldContentsOrTheNew) {
    const fs::path file = folder / "prefs.json";
    // Large enough that a kill often lands in the middle of a write.
    const std::string older(1 << 20, 'a');
    // Each version is one letter repeated, so a short file or a mixture equals neither.
    const std::string newer(1 << 20, 'b');
    // A complete file is there before the first kill, so even a save that never finished must
    // leave something whole.
    ASSERT_TRUE(platform::replaceFile(file, older));

    // The fixed seed gives the same delays on each run, though where a kill lands still varies.
    std::mt19937 chance(7);
    for (int round = 0; round < 12; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child never leaves this loop, so it can't run on into the rest of the test; only
            // the kill ends it.
            for (int i = 0;; ++i) platform::replaceFile(file, i % 2 ? older : newer);
        }
        usleep(std::uniform_int_distribution<useconds_t>(200, 20000)(chance));
        // SIGKILL can't be caught, so the child gets no chance to finish or tidy up.
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so nothing is writing while the file is read.
        waitpid(saver, nullptr, 0);

        const std::string left = contentsOf(file);
        EXPECT_TRUE(left == older || left == newer) << "round " << round << " left " << left.size() << " bytes";
    }
}

TEST_F(PreferenceFileTest, ChangesAreSavedAMomentLaterAndReadBack) {
    {
        platform::PreferenceFile saved(folder);
        saved.preferences().setInt("LevelNumber", 3);
        saved.preferences().setString("Music", "on");
        saved.saveSoon(engine::Seconds(0.1F));
        EXPECT_FALSE(fs::exists(folder / "prefs.json")) << "changes made together cost one write";
        saved.saveSoon(engine::Seconds(0.2F));
        // Checked while `saved` still lives, so its destructor can't be what wrote the file.
        EXPECT_TRUE(fs::exists(folder / "prefs.json"));
    }
    platform::PreferenceFile read(folder);
    EXPECT_EQ(read.preferences().getInt("LevelNumber"), 3);
    EXPECT_EQ(read.preferences().getString("Music"), "on");
}

TEST_F(PreferenceFileTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyIsUsed) {
    {
        platform::PreferenceFile saved(folder);
        saved.preferences().setInt("UnlockedCharacters", 5);
        saved.save();
    }
    // Valid at the start but cut off. Its 9 differs from the saved 5, so the test can tell which
    // copy was read.
    writeRaw(folder / "prefs.json", "{\"UnlockedCharacters\": 9, ");

    platform::PreferenceFile read(folder);
    EXPECT_EQ(read.preferences().getInt("UnlockedCharacters"), 5);
    // The damaged text must be kept byte for byte, not repaired.
    EXPECT_EQ(contentsOf(folder / "prefs.json.damaged"), "{\"UnlockedCharacters\": 9, ");
}

TEST_F(PreferenceFileTest, ValuesOfTheWrongTypeReadAsMissing) {
    writeRaw(folder / "prefs.json",
             R"({"keysound": "1", "LevelNumber": 2.5, "SfxKeySound": true, "gameplay_no": 99999999999, "ok": 4})");
    platform::PreferenceFile read(folder);
    const engine::Preferences& values = read.preferences();
    // The default of -1 is in none of the values, so getting it means the entry was treated as
    // missing. The last of these, 99999999999, is a whole number but too large for a 32-bit int.
    EXPECT_EQ(values.getInt("keysound", -1), -1);
    EXPECT_EQ(values.getInt("LevelNumber", -1), -1);
    EXPECT_EQ(values.getInt("SfxKeySound", -1), -1);
    EXPECT_EQ(values.getInt("gameplay_no", -1), -1);
    // The entry itself is kept: "1" is no int, yet it still reads as a string.
    EXPECT_EQ(values.getString("keysound"), "1");
    EXPECT_EQ(values.getInt("ok"), 4);
}

TEST_F(PreferenceFileTest, AFolderThatCantBeWrittenWarnsOnceAndPlayGoesOn) {
    // A file where the folder should be stops everyone, root included.
    writeRaw(folder / "blocked", "");
    platform::PreferenceFile saved(folder / "blocked");
    // The count covers the whole process, so only the difference is compared.
    const int warningsBefore = engine::log::warningCount();
    for (int change = 1; change <= 3; ++change) {
        saved.preferences().setInt("LevelNumber", change);
        saved.save();
    }
    EXPECT_EQ(engine::log::warningCount() - warningsBefore, 1);
    // Failed saves must not undo the change in memory.
    EXPECT_EQ(saved.preferences().getInt("LevelNumber"), 3);
}

} // namespace
