// The scene's save holder: a fresh installation, a saved game, a damaged file, and writes.
#include <gtest/gtest.h>

#include <fstream>

#include "game/progress/SaveData.h"
#include "game/progress/SaveFile.h"
#include "game/progress/SaveManager.h"
#include "tests/game/progress/SavedRecord.h"
#include "tests/support/SceneRunner.h"

using game::GameData;
using game::SaveData;
using game::SaveManager;
using testing_support::SceneRunner;

namespace {

std::filesystem::path Assets() {
    return testing_support::SourceDir() / "tests/fixtures/progress";
}

// Both lookups are dereferenced unchecked, so the object and its SaveManager must exist in the
// loaded scene. Fetch the holder again after each Load, since the reference belongs to the scene
// it came from.
SaveManager& Holder(SceneRunner& r, const char* object) {
    return *r.Find(object)->GetComponent<SaveManager>();
}

// Goes past the record the game holds in memory, so a test can tell what was really written from
// what LoadGame returns.
std::optional<GameData> OnDisk(const SceneRunner& r) {
    return progress_tests::SavedRecord(r);
}

TEST(SaveManager, AFreshInstallationWritesTheScenesValues) {
    SceneRunner r{Assets()};
    ASSERT_TRUE(r.Load("Title"));
    EXPECT_FALSE(OnDisk(r)) << "nothing is written before the scene starts";
    r.Frames(1);
    // In these initialisers the second value is levelNo, the third lifeCount, the fourth score and
    // the fifth checkPoint.
    EXPECT_EQ(OnDisk(r), (GameData{1, 1, 2, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(Holder(r, "Manager").data());
}

TEST(SaveManager, AScenesHolderTakesTheSavedRecordOverItsOwnValues) {
    SceneRunner r{Assets()};
    ASSERT_TRUE(r.Load("Title"));
    r.Frames(1);
    SaveManager& title = Holder(r, "Manager");
    title.score = 40000;
    title.levelNo = 4;
    SaveData::SaveGame(title);
    ASSERT_TRUE(r.Load("Level"));
    r.Frames(1);
    SaveManager& level = Holder(r, "Canvas");
    // Level's own values are nines, so the 4, 2 and 40000 here can only have come from the title's
    // save.
    EXPECT_EQ(level.ToGameData(), (GameData{1, 4, 2, 40000, 0, 0, 0, 0}));
    EXPECT_EQ(OnDisk(r), level.ToGameData());
}

TEST(SaveManager, TwoWritesInOneFrameLeaveTheSecond) {
    SceneRunner r{Assets()};
    ASSERT_TRUE(r.Load("Level"));
    r.Frames(1);
    SaveManager& save = Holder(r, "Canvas");
    save.checkPoint = 3;
    SaveData::SaveGame(save);
    save.levelNo += 1;
    save.score = 12345;
    SaveData::SaveGame(save);
    // Each write stores the whole record: levelNo is 9 + 1 = 10, and checkPoint 3 is still there
    // because the holder kept it between the two saves.
    EXPECT_EQ(OnDisk(r), (GameData{9, 10, 9, 12345, 3, 0, 0, 0}));
    EXPECT_EQ(SaveData::LoadGame(r.scene()), OnDisk(r)) << "a read sees the last completed write";
}

TEST(SaveManager, ADamagedFileIsKeptAsideAndTheScenesValuesStartAGoodOne) {
    // The explicit length 9 is needed because the literal begins with a zero byte, where a plain C
    // string would end.
    for (std::string damage :
         {std::string("not a save file"), std::string("\0\1\0\0\0\xff\xff\xff\xff", 9), std::string()}) {
        SCOPED_TRACE(testing::Message() << damage.size() << " bytes");
        SceneRunner r{Assets()};
        // The temporary stream closes at the end of this statement, so the bytes are on the disk
        // before the scene loads.
        std::ofstream(r.dataDir() / "save.sgd", std::ios::binary) << damage;
        ASSERT_TRUE(r.Load("Title"));
        r.Frames(1);
        EXPECT_EQ(OnDisk(r), (GameData{1, 1, 2, 0, 0, 0, 0, 0}));
        EXPECT_TRUE(std::filesystem::exists(r.dataDir() / "save.sgd.bad"));
        EXPECT_TRUE(r.engine().log().ContainsError((r.dataDir() / "save.sgd").string()));
        EXPECT_EQ(Holder(r, "Manager").lifeCount, 2);
    }
}

TEST(SaveManager, AFailedWriteKeepsTheLastGoodSaveOnTheDiskAndTheNewRecordInMemory) {
    SceneRunner r{Assets()};
    ASSERT_TRUE(r.Load("Level"));
    r.Frames(1);
    SaveManager& save = Holder(r, "Canvas");
    // A folder where the temporary file must go makes the write fail.
    std::filesystem::create_directory(r.dataDir() / "save.sgd.tmp");
    save.score = 777;
    SaveData::SaveGame(save);
    // The first frame saved Level's score of 9 before the folder blocked writing, so 9 stays on
    // the disk while 777 exists only in memory.
    EXPECT_EQ(OnDisk(r)->score, 9);
    EXPECT_EQ(SaveData::LoadGame(r.scene())->score, 777) << "the game plays on from the record in memory";
    EXPECT_TRUE(r.engine().log().ContainsError("save.sgd"));
}

}  // namespace
