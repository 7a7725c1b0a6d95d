/*
 * Checks that the store, the trophies and the level editor save by making a new file, whatever
 * lies beside the old one. One helper plants the obstacles, runs the save it is given and inspects
 * the folder; each block of the test then reads the result back through a fresh object or the
 * editor's text.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "host/desktop/Trophies.h"
#include "support/TestEditor.h"

namespace vemo {
namespace {

namespace fs = std::filesystem;

// Beside `file` it plants a link to a file elsewhere under the name that saves once wrote through, and what a
// save killed halfway leaves. Saving must go around both and clear them away, and leave the user's own files
// whose names merely begin alike.
void expectSavedWholeAndAlone(const fs::path& file, const std::function<void()>& save) {
    const TempFolder elsewhere;
    const fs::path victim = elsewhere.write("victim.txt", "not the game's");
    // A save that opened this name for writing would follow the link and change the victim.
    fs::create_symlink(victim, file.string() + ".new");
    std::ofstream(file.string() + ".new-1-1") << "int\tstars\t1";
    // These differ from a leftover such as ".new-1-1" by a word, an ending or a missing second
    // number, so a clean-up that matched the beginning alone would delete them.
    const std::string users[] = {file.filename().string() + ".new-notes.txt",
                                 file.filename().string() + ".new-1-1.txt",
                                 file.filename().string() + ".new-1"};
    for (const std::string& name : users) std::ofstream(file.parent_path() / name) << "mine";

    save();

    EXPECT_EQ(readFile(victim), "not the game's");
    // symlink_status doesn't follow links, so this fails if the planted link was moved into the
    // file's place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    std::vector<std::string> beside;
    // A bare file name has an empty parent path, which can't be listed, hence the absolute one.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(file).parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(file.filename().string())) beside.push_back(name);
    }
    EXPECT_THAT(beside,
                testing::UnorderedElementsAre(file.filename().string(), users[0], users[1], users[2]));
    for (const std::string& name : users) fs::remove(file.parent_path() / name);
}

TEST(SavedFiles, AreMadeNewNeverThroughALinkAndLeaveNothingBeside) {
    const TempFolder data;
    {
        SCOPED_TRACE("store");
        Store store(data / kStoreFileName);
        store.setInt("stars", 3);
        expectSavedWholeAndAlone(data / kStoreFileName, [&store] { EXPECT_TRUE(store.flush()); });
        EXPECT_EQ(Store(data / kStoreFileName).getInt("stars"), 3);
    }
    {
        SCOPED_TRACE("trophies");
        Trophies trophies(data.path());
        // No flush is called here: posting a score has to save by itself.
        expectSavedWholeAndAlone(data / "trophies.txt",
                                 [&trophies] { trophies.postScore("free_inorbit", 900); });
        EXPECT_THAT(Trophies(data.path()).topScores(), testing::HasSubstr("In Orbit: 900"));
    }
    {
        SCOPED_TRACE("editor");
        TestEditor editor("general; size 800 450; start 200 500; finish 700 200; bg hills 0 0; done;");
        std::string saved;
        expectSavedWholeAndAlone(editor.file(), [&] { saved = editor.save(); });
        EXPECT_THAT(saved, testing::HasSubstr("finish 700 200\n"));
    }
}

}  // namespace
}  // namespace vemo
