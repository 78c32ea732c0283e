#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "game/records/GhostTrack.h"
#include "game/records/Records.h"

namespace engine {
class Scene;
struct Sprite;
}  // namespace engine

namespace game {

/// What the tally and the outro show of the level just cleared.
struct LevelResult {
    std::string level;
    double time = 0;
    /// The best time before this clear (absent: none yet).
    std::optional<double> previousBest;
    /// The attempt began at checkpoint 0 and so could set a record.
    bool counted = false;
    bool newRecord = false;
    int32_t fruit = 0, fruitTotal = 0, enemies = 0, eggs = 0;
};

/// One attempt at a level: from its scene's start to its exit, its boss's defeat or a death,
/// through a bonus stage trip and back.
struct Attempt {
    std::string level;
    bool running = false;
    /// Began at checkpoint 0: it may set a record.
    bool counts = false;
    /// Gone to the bonus stage: the level's next start carries the attempt on.
    bool inBonus = false;
    double time = 0;
    /// Frames ticked so far: the ghost's frame to show.
    size_t frames = 0;
    int64_t startScore = 0;
    int32_t fruitTotal = 0;
    int32_t eggs = 0;
    /// Map fruit, enemies and eggs already counted, by where they stood when the level began,
    /// so a level reloaded after the bonus stage counts none twice.
    std::set<std::pair<int32_t, int32_t>> fruit, enemies, eggsOpened;
};

/// The records in memory beside records.json, and the attempt being played. One per running
/// game (it outlives scene loads); behaviours reach it through RecordBook::Of.
///
/// records.json is written whole, atomically and flushed, as the save file is: at a level's
/// first reaching, at each clear, at a death while a game runs towards the outro, at a new
/// game, at the outro and when the game quits during a run. A file that cannot be read is kept aside
/// (records.json.bad, .bad.2,
/// ...) with a line in the log and the game goes on with empty records; the save file is
/// never touched. A write the disk refuses is tried again at the next write and scene load.
class RecordBook : public engine::SceneSystem {
public:
    explicit RecordBook(engine::Scene& scene);
    /// The game quits: a run towards the outro keeps its time so far, so a continued game
    /// carries it on.
    ~RecordBook() override;
    static RecordBook& Of(engine::Scene& scene);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path GhostPath(const std::string& level) const;
    const Records& records();
    /// True while records.json does not hold what is in memory.
    bool pending() const { return pending_; }

    /// A level scene starts at `checkPoint` with `score` saved. Carries on an attempt that
    /// went to the bonus stage from this level, else begins a new one.
    void BeginLevel(const std::string& level, int32_t checkPoint, int64_t score, int32_t fruitTotal);
    /// The bonus stage scene starts.
    void BeginBonusStage();
    /// The bonus trigger sends the hero away: the attempt goes on in the bonus stage.
    void LeaveForBonus() { attempt_.inBonus = attempt_.running; }
    /// One frame of game time in a level or the bonus stage.
    void Tick(float seconds);
    /// The hero's place and look this frame, for the ghost.
    void RecordGhostFrame(engine::Vector2 position, const engine::Sprite* sprite, bool flipX,
                          bool bonusStage);
    void NoteFruit(engine::Vector2 startedAt);
    void NoteEnemy(engine::Vector2 startedAt);
    void NoteEgg(engine::Vector2 startedAt);
    /// The hero died: the attempt is over and sets nothing.
    void EndAttempt();
    /// The exit was reached or the boss beaten with `scoreAtExit` saved; records what the
    /// attempt set and returns its figures (also kept as lastResult()).
    const LevelResult& FinishLevel(int64_t scoreAtExit, bool bossBeaten);
    const std::optional<LevelResult>& lastResult() const { return lastResult_; }
    const Attempt& attempt() const { return attempt_; }

    /// A new game: the run towards the outro begins at 0.
    void StartRun();
    /// A shortcut or a replay: the game played is no longer one run from a new game.
    void CancelRun();
    /// The outro: the run's time, set as the best when it is; nothing when no run was on.
    std::optional<double> FinishRun();

    void OnSceneLoad() override;

private:
    LevelRecord& Level(const std::string& name);
    bool Write();

    engine::Scene& scene_;
    std::filesystem::path path_;
    Records records_;
    bool loaded_ = false;
    bool pending_ = false;
    Attempt attempt_;
    GhostRecorder ghost_;
    std::optional<LevelResult> lastResult_;
};

}  // namespace game
