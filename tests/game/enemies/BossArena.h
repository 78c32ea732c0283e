#pragma once
// The boss arena: tests/fixtures/enemies/boss/Arena.json, a small level of the project's own
// templates (the hero, the boss with its head and flames, the boss-theme zone, the HUD and
// save holder, the level music), run headless with frames stepped by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/Register.h"
#include "game/enemies/Boss.h"
#include "game/enemies/BossHead.h"
#include "game/enemies/ViewEdges.h"
#include "game/player/PlayerController.h"
#include "tests/game/HeroLevelTest.h"

namespace boss_test {

using game::Boss;
using game::BossHead;
using game::PlayerController;

struct BossArena : testing_support::HeroLevelTest {
    BossArena() : HeroLevelTest("assets") {}

    Boss* boss = nullptr;
    BossHead* head = nullptr;

    /// Loads the arena as a new process would and runs its first frame.
    void Load() {
        game::ResetSharedState();
        ASSERT_TRUE(runner.engine().LoadSceneFile(testing_support::SourceDir() /
                                                  "tests/fixtures/enemies/boss/Arena.json"))
            << LogText();
        Frames(1);
        hero = runner.Find("Hero")->GetComponent<PlayerController>();
        engine::GameObject* body = runner.Find("BossBody");
        ASSERT_NE(body, nullptr);
        boss = body->GetComponent<Boss>();
        ASSERT_NE(boss, nullptr);
        head = body->transform().GetChild(0)->gameObject().GetComponent<BossHead>();
        ASSERT_NE(head, nullptr);
    }
    engine::GameObject& body() { return boss->gameObject(); }
    engine::GameObject& headObject() { return head->gameObject(); }
    engine::Camera& camera() { return *engine::Camera::main(runner.scene()); }
    /// Moves the camera so that the view's right edge stands at x.
    void ViewRightAt(float x) {
        engine::Vector3 at = camera().transform().position();
        camera().transform().SetPosition({at.x + x - game::ViewRightEdge(camera()), at.y, at.z});
    }
    /// Brings the whole boss into view and runs until its head can be hit (the blinking
    /// over); walking and throwing begin on the next frame.
    void StartFight() {
        ViewRightAt(12);
        for (int i = 0; i < 120 && !HeadHittable(); ++i) Frames(1);
        ASSERT_TRUE(HeadHittable());
    }
    bool HeadHittable() { return headObject().GetComponent<engine::BoxCollider2D>()->enabled(); }
    bool BodyShown() { return body().GetComponent<engine::SpriteRenderer>()->enabled(); }
    bool HeadShown() { return headObject().GetComponent<engine::SpriteRenderer>()->enabled(); }
    const engine::Sprite* BodySprite() { return body().GetComponent<engine::SpriteRenderer>()->sprite; }
    const engine::Sprite* HeadSprite() { return headObject().GetComponent<engine::SpriteRenderer>()->sprite; }
    float BossX() { return body().transform().position().x; }
    void PlaceHero(float x, float y = 0.13f) { hero->transform().SetPosition({x, y, 0}); }
    /// Puts an object's centre at (x, y) (walls and markers of the arena).
    void Put(const std::string& name, float x, float y) {
        runner.Find(name)->transform().SetPosition({x, y, 0});
    }
    /// Hammers of the hero's own appear on the head, all in one frame, and fly on.
    void HitHead(int hammers = 1) {
        engine::Vector3 at = headObject().GetComponent<engine::BoxCollider2D>()->bounds().center;
        for (int i = 0; i < hammers; ++i) Make("ThrownHammer", at.x, at.y);
        Frames(2);  // two frames hold at least one physics step, in which the contacts begin
    }
    /// Hits the head until it is beaten; the frame of the defeat is the last one run.
    void Defeat() {
        for (int i = 0; i < 20 && !BossHead::isDead; ++i) HitHead();
        ASSERT_TRUE(BossHead::isDead);
    }
    /// Whether the game has asked for a scene of this name since log line `from` (a scene
    /// that does not exist yet is refused, and the log names it all the same).
    bool SceneAskedFor(const std::string& name, size_t from) {
        const auto& lines = runner.engine().log().Lines();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].text.rfind("scene \"" + name + "\"", 0) == 0) return true;
        return false;
    }
    std::string LogText() {
        std::string text;
        for (const auto& line : runner.engine().log().Lines()) text += line.text + "\n";
        return text;
    }
    size_t LogSize() { return runner.engine().log().Lines().size(); }
};

}  // namespace boss_test
