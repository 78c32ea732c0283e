// The hidden-pot marker: the pot waits inactive, and the carrier goes when this level's pot
// was already taken, as the save record says.
#include <gtest/gtest.h>

#include "game/items/HiddenPot.h"
#include "game/items/Pot.h"
#include "game/progress/SaveFile.h"
#include "tests/game/items/ItemsStage.h"

namespace {

// One mix of saved record and shared flag; savedPot counts only when saveFile is set.
struct PotCase {
    const char* what;
    bool saveFile;
    int32_t savedPot;
    bool sharedPot;  // Pot.potCollected as the previous level left it
    bool carrierStays;
};

// The record alone decides: a shared flag without a saved pot leaves the carrier, and a saved pot
// removes it even with the flag clear.
TEST(HiddenPot, TheCarrierGoesWhenTheSavedRecordSaysThePotWasTaken) {
    for (PotCase c : {
             PotCase{"no save file", false, 0, false, true},
             PotCase{"pot not taken", true, 0, false, true},
             PotCase{"a pot taken in the previous level", true, 0, true, true},
             PotCase{"this level's pot taken", true, 1, false, false},
             PotCase{"this level's pot taken, shared value set too", true, 1, true, false},
         }) {
        SCOPED_TRACE(c.what);
        items_tests::ItemsStage stage;
        if (c.saveFile) {
            // The sixth field is the saved pot; the others are the same in all rows.
            game::GameData record{1, 2, 2, 5000, 3, c.savedPot, 0, 0};
            ASSERT_TRUE(game::WriteSaveFile(stage.runner.dataDir() / "save.sgd", record,
                                            stage.runner.engine().log()));
        }
        // Set before the load, so the marker starts with the value a previous level would have
        // left.
        game::Pot::potCollected = c.sharedPot;
        ASSERT_TRUE(stage.Load("HiddenPot"));
        engine::GameObject* crate = stage.Find("Crate");
        // Taken before the first frame, in which the carrier may be destroyed. The pot must
        // outlast it in every row.
        engine::ObjectRef pot = stage.Find("Pot")->ref();
        ASSERT_NE(crate, nullptr);
        engine::ObjectRef carrier = crate->ref();
        stage.runner.Frames(1);
        // The reference converts to false when the carrier has been destroyed.
        EXPECT_EQ(bool(carrier), c.carrierStays);
        ASSERT_TRUE(pot);
        EXPECT_FALSE(pot->activeSelf()) << "the pot waits, inactive, to be revealed";
        EXPECT_EQ(game::Pot::potCollected, c.sharedPot) << "the marker leaves the shared value alone";
    }
}

}  // namespace
