/*
 * Builds one line of JSON by hand for each frame and appends it to a file, mixing the tagged
 * player object's position with static values of the game classes. Open comes first, then Write
 * once per frame, then Close, which is where a failed write is reported. The destructor only
 * releases a file that Close has not already closed.
 */
#include "app/FrameTrace.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "game/controls/PlayPause.h"
#include "game/player/Controller2D.h"
#include "game/player/PlayerController.h"

namespace app {

namespace {

// Nine digits show the float's rounding, so 0.1f is written as 0.100000001.
void Number(std::string& out, float v) {
    if (!std::isfinite(v)) {
        out += "null";  // JSON has no infinities; a broken value still leaves a readable line
        return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    out += buf;
}

void Bool(std::string& out, bool v) {
    out += v ? "true" : "false";
}

}  // namespace

FrameTrace::~FrameTrace() {
    if (file_) std::fclose(file_);
}

bool FrameTrace::Open(const std::filesystem::path& file, std::string& error) {
    path_ = file;
    file_ = std::fopen(file.string().c_str(), "wb");
    if (!file_) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

void FrameTrace::Append(int frame, engine::Engine& engine, std::string& sceneName, std::string& sceneJson,
                        std::string& out) {
    using game::PlayerController;
    // The empty test covers the first call: a scene with an empty name would equal the initial
    // sceneName, and no JSON text would be made. Once dumped, the text holds at least its two
    // quotes.
    if (sceneJson.empty() || sceneName != engine.activeSceneName()) {
        sceneName = engine.activeSceneName();
        sceneJson = nlohmann::json(sceneName).dump();
    }
    out += "{\"frame\": " + std::to_string(frame);
    out += ", \"scene\": ";
    out += sceneJson;
    out += ", \"player\": ";
    if (engine::GameObject* player = engine.scene().FindWithTag("Player")) {
        engine::Vector3 p = player->transform().position();
        out += "{\"x\": ";
        Number(out, p.x);
        out += ", \"y\": ";
        Number(out, p.y);
        out += ", \"vx\": ";
        Number(out, PlayerController::velocity.x);
        out += ", \"vy\": ";
        Number(out, PlayerController::velocity.y);
        out += ", \"below\": ";
        // A player without this component is written as not touching the ground.
        auto* controller = player->GetComponent<game::Controller2D>();
        Bool(out, controller && controller->collisions.below);
        out += "}";
    } else {
        out += "null";
    }
    out += ", \"vitalityCount\": " + std::to_string(PlayerController::vitalityCount);
    out += ", \"score\": " + std::to_string(PlayerController::score);
    out += ", \"lifeCount\": " + std::to_string(PlayerController::lifeCount);
    out += ", \"isDead\": ";
    Bool(out, PlayerController::isDead);
    out += ", \"levelCleared\": ";
    Bool(out, PlayerController::levelCleared);
    out += ", \"projectileNo\": " + std::to_string(PlayerController::projectileNo);
    out += ", \"skating\": ";
    Bool(out, PlayerController::skating);
    out += ", \"paused\": ";
    Bool(out, game::PlayPause::paused);
    out += "}";
}

void FrameTrace::Write(int frame, engine::Engine& engine) {
    // A failure is remembered, so nothing is appended after a line that may have been cut short.
    if (!file_ || failed_) return;
    line_.clear();
    Append(frame, engine, sceneName_, sceneJson_, line_);
    line_ += '\n';
    if (std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size()) failed_ = true;
}

bool FrameTrace::Close(std::string& error) {
    if (!file_) return true;
    bool ok = !failed_ && std::fflush(file_) == 0;
    // fclose stands before && ok so that it runs even after an earlier failure. Buffered data may
    // fail only at the flush or here, so both results count. Clearing file_ then keeps the
    // destructor from closing it again.
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (!ok) error = path_.string() + ": the trace could not be written whole";
    return ok;
}

}  // namespace app
