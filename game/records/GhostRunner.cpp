/*
 * Replays the stored best run of a level as a picture beside the player. Start hides the picture,
 * then asks RecordBook for the attempt and its ghost file, decodes the file and loads its sprites;
 * any early return leaves `track_` empty, and LateUpdate then does nothing. LateUpdate takes its
 * frame from the attempt's own tick count, so ghost and player stay in step without a clock here.
 * Start reads the attempt, so RecordBook::BeginLevel must already have run for this scene.
 */
#include "game/records/GhostRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/progress/SettingsKeys.h"
#include "game/records/RecordBook.h"

namespace game {

namespace {
/// A ghost file of a long level: 10 minutes at the most bytes a minute may hold.
constexpr size_t kMaxGhostBytes = 10 * kGhostBytesPerMinute;
}  // namespace

void GhostRunner::Start() {
    if (!renderer) renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = renderer.Get()) {
        r->SetEnabled(false);
        r->color.a = alpha;
    }
    track_.reset();
    sprites_.clear();
    bonusStage_ = scene().name() == "BonusStage";
    RecordBook& book = RecordBook::Of(scene());
    const Attempt& attempt = book.attempt();
    if (scene().settings().GetInt(keys::hideGhost) == 1 || !attempt.counts || attempt.level.empty()) return;
    std::filesystem::path file = book.GhostPath(attempt.level);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::optional<std::vector<uint8_t>> bytes = engine::ReadWholeFile(file, kMaxGhostBytes);
    std::string error = "it cannot be read";
    if (bytes) track_ = DecodeGhost(*bytes, error);
    if (!track_) {
        // Only a picture is lost: the ghost stays away and the next best run writes a new file.
        scene().log().Error("ghost file " + file.string() + " is damaged (" + error + "); no ghost is shown");
        return;
    }
    // Loaded in the order of the track's names, so a frame's `look` indexes both lists.
    for (const std::string& name : track_->sprites)
        sprites_.push_back(scene().engine().assets().Load<engine::Sprite>(name));
}

void GhostRunner::LateUpdate() {
    engine::SpriteRenderer* r = renderer.Get();
    if (!r || !track_) return;
    const Attempt& attempt = RecordBook::Of(scene()).attempt();
    // `frames` counts ticks already made and the first tick's frame is stored at index 0, so after
    // 5 ticks frame 4 is shown. The zero case keeps the unsigned subtraction from wrapping.
    size_t frame = attempt.frames == 0 ? 0 : attempt.frames - 1;
    bool shown = attempt.counts && frame < track_->frames.size();
    const GhostFrame* f = shown ? &track_->frames[frame] : nullptr;
    const engine::Sprite* sprite = f && f->look >= 0 ? sprites_[size_t(f->look)] : nullptr;
    // A frame spent in the other scene is hidden, since its position means nothing in this one.
    shown = f && sprite && f->bonusStage == bonusStage_;
    if (shown) {
        transform().SetPosition({f->position.x, f->position.y, transform().position().z});
        r->sprite = sprite;
        r->flipX = f->flipX;
    }
    if (r->enabled() != shown) r->SetEnabled(shown);
}

void GhostRunner::Register(engine::Registry& registry) {
    registry.Register<GhostRunner>("GhostRunner")
        .Field("renderer", &GhostRunner::renderer, "the ghost's picture, on its own object")
        .Field("alpha", &GhostRunner::alpha, "how see-through the ghost is (0 invisible, 1 solid)");
}

}  // namespace game
