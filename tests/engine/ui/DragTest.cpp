// Drag events on any widget: a component with a DragHandler hears begin once the pointer
// has moved a few pixels while down, then every move, then the end, also when cancelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/SceneRunner.h"

using engine::Vector2;
using testing_support::SceneRunner;

namespace {

/// Follows the pointer that drags it, as the settings screen's buttons do.
class Follower : public engine::Component, public engine::DragHandler {
public:
    std::vector<std::string> heard;
    void OnBeginDrag(const engine::PointerData& p) override { heard.push_back("begin " + Where(p)); }
    void OnDrag(const engine::PointerData& p) override {
        heard.push_back("drag " + Where(p));
        gameObject().GetComponent<engine::RectTransform>()->SetScreenPosition(p.position);
    }
    void OnEndDrag(const engine::PointerData& p) override { heard.push_back("end " + Where(p)); }
    static std::string Where(const engine::PointerData& p) {
        return std::to_string(int(p.position.x)) + "," + std::to_string(int(p.position.y));
    }
};

struct DragTest : ::testing::Test {
    SceneRunner runner{testing_support::SourceDir() / "tests/fixtures/ui"};
    Follower* follower = nullptr;
    engine::RectTransform* rect = nullptr;
    void SetUp() override {
        engine::GameObject& canvas = runner.scene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& button = runner.scene().CreateObject("Jump", &canvas.transform());
        rect = &button.AddComponent<engine::RectTransform>();
        rect->sizeDelta = {40, 40};  // centred on the screen: x 220 to 260, y 115 to 155
        follower = &button.AddComponent<Follower>();
        // The picture is a child: the drag still goes to the handler up the hierarchy.
        engine::GameObject& picture = runner.scene().CreateObject("Picture", &button.transform());
        picture.AddComponent<engine::Image>();
    }
    engine::PointerQueue& Pointers() { return runner.scene().System<engine::UiSystem>()->pointers(); }
};

TEST_F(DragTest, BeginComesAfterTheThresholdThenEveryMoveThenTheEnd) {
    Pointers().Down(1, {240, 135});
    Pointers().Move(1, {241, 136});  // under 3 pixels: still a press
    runner.Frames(1);
    EXPECT_TRUE(follower->heard.empty());
    Pointers().Move(1, {250, 140});
    Pointers().Move(1, {300, 200});
    runner.Frames(1);
    Pointers().Up(1, {310, 210});
    runner.Frames(1);
    EXPECT_EQ(follower->heard, (std::vector<std::string>{"begin 250,140", "drag 250,140", "drag 300,200",
                                                         "drag 310,210", "end 310,210"}));
    EXPECT_EQ(rect->ScreenPosition(), (Vector2{310, 210})) << "the widget followed the finger";
}

TEST_F(DragTest, ACancelledDragEnds) {
    Pointers().Down(1, {240, 135});
    Pointers().Move(1, {260, 135});
    Pointers().Cancel(1);
    runner.Frames(1);
    EXPECT_EQ(follower->heard, (std::vector<std::string>{"begin 260,135", "drag 260,135", "end 260,135"}));
}

TEST_F(DragTest, APointerThatWentDownElsewhereDragsNothing) {
    Pointers().Down(1, {20, 20});
    Pointers().Move(1, {240, 135});
    Pointers().Move(1, {250, 135});
    Pointers().Up(1, {250, 135});
    runner.Frames(1);
    EXPECT_TRUE(follower->heard.empty());
}

}  // namespace
