/*
 * Checks how Store keeps typed keys in a file of lines, each a type, a key and a value parted by
 * tabs. Most tests write a file or flush a store, then open a new Store on the same path, so that
 * what they compare comes from disk and not from memory. Messages about damage or failure go to
 * stderr, which is captured around the call that causes them. The kill test runs the saving in a
 * forked child and uses a pipe to learn which rounds had been flushed.
 */
#include "engine/Store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "engine/Files.h"
#include "support/TestEngine.h"

namespace vemo {
namespace {

namespace fs = std::filesystem;

class StoreFile : public testing::Test {
protected:
    TempFolder folder;
    // Built from folder, so it has to be declared after it.
    fs::path file = folder / kStoreFileName;
};

TEST_F(StoreFile, KeepsTypedKeysWhateverTheirCharactersUntilReset) {
    Store written(file);
    written.setBool("flag", true);
    // Tabs and line ends are what part the fields and lines of the file, so these must survive
    // being written inside a key or a value.
    written.setInt("odd\tkey\r\n", -7);
    written.setString("text", "back\\slash\tand\nlines \r");
    written.setString("empty", "");
    ASSERT_TRUE(written.flush());
    EXPECT_EQ(Store(file).values(), written.values());

    written.reset();
    EXPECT_FALSE(written.getBool("flag"));
    // No flush follows the reset: the reset itself removes the file.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(StoreFile, DamagedOneIsSetAsideAndNamedAndItsReadableKeysAreKept) {
    // In each of these only stars can be read. In turn, the last line lacks its line end and so
    // may be cut short, the first line is not a key, the number is too large for a 32-bit int, the
    // last line breaks off before its value, and a line is 10 characters over the limit.
    const std::string damages[] = {
        "int\tstars\t12\nint\tpoints\t45", "\x01\x02garbage\nint\tstars\t12\n",
        "int\tpoints\t99999999999\nint\tstars\t12\n", "int\tstars\t12\r\nbool\tflag\r",
        "text\tlong\t" + std::string(Store::kLongestLine, 'x') + "\nint\tstars\t12\n"};
    int copies = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(damaged);
        folder.write(kStoreFileName, damaged);
        const std::string aside = file.string() + ".damaged-" + std::to_string(++copies);
        const std::string told = "The saved data in " + file.string() +
                                 " is damaged; what could be read is kept, and the file is set aside as " +
                                 aside + '\n';
        // The first start must leave a repaired file behind, so the second has nothing to report
        // and finds the same key.
        for (int start = 0; start < 2; ++start) {
            testing::internal::CaptureStderr();
            const Store store(file);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), start == 0 ? told : "");
            EXPECT_EQ(store.getInt("stars"), 12);
            EXPECT_EQ(store.values().size(), 1);
        }
        EXPECT_EQ(readFile(aside), damaged);
    }
}

// A file larger than the game may read, mostly a hole full of zeros as a full disk may leave.
TEST_F(StoreFile, TooLargeOneIsSetAsideWholeAndItsFirstKeysAreKept) {
    folder.write(kStoreFileName, "int\tstars\t12\n");
    // Growing the file adds zeros after the one good line, up to 8 GiB.
    fs::resize_file(file, 8ull << 30);
    testing::internal::CaptureStderr();
    const Store store(file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "The saved data in " + file.string() +
                  " is too large; what could be read is kept, and the file is set aside as " + file.string() +
                  ".damaged-1\n");
    EXPECT_EQ(store.getInt("stars"), 12);
    EXPECT_EQ(fs::file_size(file.string() + ".damaged-1"), 8ull << 30);
    EXPECT_EQ(readFile(file), "int\tstars\t12\n");
}

TEST_F(StoreFile, OnlyTheMostRecentCopiesSetAsideAreKept) {
    // The numbers pass from 9 to 10 on the way, where comparing the copies' names as text would
    // put the older one last.
    for (int time = 1; time <= 50; ++time) {
        folder.write(kStoreFileName, "int\tstars\t" + std::to_string(time) + "\ndamage");
        testing::internal::CaptureStderr();
        EXPECT_EQ(Store(file).getInt("stars"), time);
        testing::internal::GetCapturedStderr();
    }
    // A directory is listed in no set order; the set sorts the names for the comparison.
    std::set<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        left.insert(entry.path().filename().string());
    }
    EXPECT_THAT(left, testing::ElementsAre(kStoreFileName, std::string(kStoreFileName) + ".damaged-48",
                                           std::string(kStoreFileName) + ".damaged-49",
                                           std::string(kStoreFileName) + ".damaged-50"));
    EXPECT_EQ(readFile(file.string() + ".damaged-50"), "int\tstars\t50\ndamage");
}

TEST_F(StoreFile, ReadsLinesEndedWithCarriageReturnsToo) {
    folder.write(kStoreFileName, "bool\tflag\ttrue\r\nint\tstars\t12\r\ntext\tworld\tinorbit\r\n");
    testing::internal::CaptureStderr();
    const Store store(file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_EQ(store.getInt("stars"), 12);
    EXPECT_EQ(store.getString("world"), "inorbit");
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

TEST_F(StoreFile, FailedFlushIsReportedAndTriedAgain) {
    // With a plain file in the place of its folder, the store has nowhere to write.
    const fs::path obstacle = folder.write("data", "a file where the folder should be");
    Store store(obstacle / kStoreFileName);
    store.setInt("stars", 3);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(obstacle.string()));

    fs::remove(obstacle);
    // Nothing is set in between, so the failed flush must have left the value waiting to be saved.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(Store(obstacle / kStoreFileName).getInt("stars"), 3);
}

// Saves for ever, and sends the number of every round that is safely on disk.
[[noreturn]] void keepSaving(const fs::path& file, int keys, int pipe) {
    Store store(file);
    // Goes on from the round on disk, so the numbers keep rising from one child to the next. All
    // keys get the same number, which lets the parent spot a file that mixes two rounds.
    for (int round = store.getInt("0") + 1;; ++round) {
        for (int key = 0; key < keys; ++key) store.setInt(std::to_string(key), round);
        // The number is sent only after the flush succeeds, so what the parent reads is never
        // ahead of the disk. _exit keeps the forked child from running the parent's exit handlers.
        if (!store.flush() || write(pipe, &round, sizeof round) < 0) _exit(1);
    }
}

TEST_F(StoreFile, KillDuringAFlushLosesNothingThatWasSaved) {
    constexpr int kKeys = 100;
    for (int attempt = 0; attempt < 200; ++attempt) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) keepSaving(file, kKeys, ends[1]);
        // The parent's copy of the writing end has to be closed, or the loop that drains the pipe
        // would never see its end.
        close(ends[1]);
        int saved = 0;
        // Waits until at least one round is saved, so there is something to lose.
        EXPECT_GT(read(ends[0], &saved, sizeof saved), 0);
        // Moves the kill from 0 to 1393 microseconds after that, to hit different moments of a
        // save.
        usleep(attempt * 7);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &saved, sizeof saved) > 0) continue;
        close(ends[0]);

        const Store store(file);
        // The kill may fall between a flush and its message: with 41 as the last number read, the
        // disk may hold 41 or already 42, but not 40.
        ASSERT_GE(store.getInt("0"), saved);
        ASSERT_EQ(store.values().size(), kKeys);
        ASSERT_THAT(store.values(), testing::Each(testing::Pair(testing::_, *store.get("0"))));
    }
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));

    // A kill halfway through a write leaves its temporary file, and the next save clears it.
    Store last(file);
    last.setInt("0", -1);
    ASSERT_TRUE(last.flush());
    std::vector<fs::path> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        left.push_back(entry.path());
    EXPECT_THAT(left, testing::ElementsAre(file));
}

TEST_F(StoreFile, IsFlushedInTheBackgroundAndOnExit) {
    {
        TestEngine engine({.dataFolder = folder.path()});
        store().setBool("first", true);
        engine.background();
        EXPECT_TRUE(Store(file).getBool("first"));
        // Set after the flush in the background, so only the engine's end at the closing brace can
        // save it.
        store().setBool("second", true);
    }
    EXPECT_TRUE(Store(file).getBool("second"));
}

}  // namespace
}  // namespace vemo
