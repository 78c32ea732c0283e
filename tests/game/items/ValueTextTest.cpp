// Points labels: each template shows its value, rises at 1 unit per second and is gone
// after half a second.
#include <gtest/gtest.h>

#include "engine/data/TemplateLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/ValueText.h"
#include "tests/game/items/ItemsStage.h"

namespace {

// Makes one label per value from its template in a new Fruit scene at (1, 2) and steps it frame by
// frame, checking its sprite, its climb and its removal.
TEST(ValueText, EachLabelRisesHalfAUnitAndIsGoneAfterHalfASecond) {
    for (const char* value : {"50", "100", "200", "400", "1000", "5000"}) {
        SCOPED_TRACE(value);
        items_tests::ItemsStage stage;
        ASSERT_TRUE(stage.Load("Fruit"));
        const engine::Template* tpl = stage.runner.engine().templates().Load(std::string("Label") + value);
        ASSERT_NE(tpl, nullptr);
        engine::GameObject& made = stage.runner.scene().Instantiate(*tpl, {1, 2, 0});
        // The reference can be tested after the label has destroyed itself, when made must no
        // longer be used.
        engine::ObjectRef label = made.ref();
        ASSERT_NE(made.GetComponent<game::ValueText>(), nullptr);
        EXPECT_EQ(made.GetComponent<engine::SpriteRenderer>()->sprite->name, std::string("labels/") + value);

        // 29 frames are 29/60 = 0.483 s, so y is about 2.483 and the label still exists. Two more
        // make 31, past the 30 frames of half a second.
        stage.runner.Frames(29);
        ASSERT_TRUE(label) << "not yet";
        EXPECT_NEAR(label->transform().position().y, 2 + 29 / 60.0f, 1e-4f);
        stage.runner.Frames(2);
        EXPECT_FALSE(label) << "gone 0.5 s after it started";
    }
}

}  // namespace
