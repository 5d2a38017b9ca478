/*
 * Checks what FileStorage leaves on disk after plain writes, interrupted writes, damaged contents
 * and a folder that cannot be made. Each test gets a temporary folder of its own from the fixture
 * and looks at the files themselves as well as at what read() returns. The interrupted writes run
 * in child processes, because they end the process or limit it for good.
 */
#include "platform/desktop/file_storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>

#include "engine/services/log.h"
#include "engine/services/user_defaults.h"
#include "tests/support/temporary_folder.h"

namespace sudsworth::test {
namespace {

namespace fs = std::filesystem;
using platform::FileStorage;

std::vector<std::string> textsIn(const fs::path& folder) {
    std::vector<std::string> texts;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // With a NUL as delimiter, getline takes the whole text, line breaks included. An empty
        // file still adds an empty string, so a stray one is noticed.
        std::getline(std::ifstream(entry.path()), texts.emplace_back(), '\0');
    }
    return texts;
}

/// From now on, writing past the first bytes of a file fails, or kills the process.
void fillDisk(sighandler_t onOverflow) {
    std::signal(SIGXFSZ, onOverflow);
    // Four bytes of "the new text" fit, and the write after that raises SIGXFSZ. If the signal is
    // ignored, that write fails with an error instead. The hard limit drops too, so call this only
    // in a process about to end.
    const rlimit tiny{4, 4};
    setrlimit(RLIMIT_FSIZE, &tiny);
}

class SavedFile : public testing::Test {
protected:
    TemporaryFolder folder;
    FileStorage storage{folder.path()};
};

TEST_F(SavedFile, IsMadeWithItsFolderAndReadAfterARestart) {
    const fs::path deep = folder.path() / "not" / "there";
    // A new FileStorage for every call keeps nothing in memory, so each read must come from the
    // disk.
    EXPECT_EQ(FileStorage(deep).read(), std::nullopt);
    EXPECT_TRUE(FileStorage(deep).write("a longer text"));
    EXPECT_TRUE(FileStorage(deep).write("short"));
    EXPECT_EQ(FileStorage(deep).read(), "short");
    EXPECT_THAT(textsIn(deep), testing::ElementsAre("short"));
}

TEST_F(SavedFile, StaysWholeIfTheDiskFillsOrTheGameIsKilledInMidWrite) {
    ASSERT_TRUE(storage.write("the old text"));
    const auto writeToFullDisk = [this](sighandler_t onOverflow) {
        fillDisk(onOverflow);
        // Passes the result of write() to the parent as an exit code: 1 means it reported failure.
        _exit(storage.write("the new text") ? 0 : 1);
    };
    EXPECT_EXIT(writeToFullDisk(SIG_IGN), testing::ExitedWithCode(1), "");
    // Exactly one file may remain, so a failed write must also clear away whatever it had begun.
    EXPECT_THAT(textsIn(folder.path()), testing::ElementsAre("the old text"));

    // SIGKILL cannot be caught, so no cleanup runs after the partial write. Only read() is checked
    // here, as leftovers are possible.
    EXPECT_EXIT(writeToFullDisk([](int) { raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(storage.read(), "the old text");
}

TEST_F(SavedFile, IsSetAsideEachTimeItIsDamaged) {
    for (const char* damage : {"{first", "{second"}) {
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before UserDefaults reads it. The second pass damages the file that the first setInt
        // wrote, and both damaged texts must survive.
        std::ofstream(storage.file()) << damage;
        engine::UserDefaults(storage).setInt("key", 7);
    }
    EXPECT_EQ(engine::UserDefaults(storage).getInt("key"), 7);
    EXPECT_THAT(textsIn(folder.path()), testing::IsSupersetOf({"{first", "{second"}));
}

TEST_F(SavedFile, ReportsAFolderThatCannotBeMadeOnceWithTheFileAndWhy) {
    // A plain file stands where a parent folder is needed, which makes creating the folder fail
    // with ENOTDIR.
    std::ofstream(folder.path() / "file") << "in the way";
    FileStorage blocked(folder.path() / "file" / "data");
    std::vector<std::string> warnings;
    const engine::LogSink before = engine::setLogSink(
        [&](engine::LogLevel /*level*/, std::string_view line) { warnings.emplace_back(line); });
    EXPECT_EQ(blocked.read(), std::nullopt);
    EXPECT_FALSE(blocked.write("text"));
    EXPECT_FALSE(blocked.write("more text"));
    // The sink refers to the local list of warnings, so it must be replaced before the test
    // returns.
    engine::setLogSink(before);
    EXPECT_THAT(warnings, testing::ElementsAre(testing::AllOf(testing::HasSubstr(blocked.file().string()),
                                                              testing::HasSubstr(std::strerror(ENOTDIR)))));
}

}  // namespace
}  // namespace sudsworth::test
