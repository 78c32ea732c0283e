/*
 * Keeps the attempt being played, the run from new game to outro and the stored records together.
 * A level's start fills `attempt_`, ticks and notes add to it, and FinishLevel turns it into a
 * result and merges it into `records_`. The records are read on first use, through records(), and
 * changes reach the disk through Write. A trip to the bonus stage keeps the same attempt alive
 * across scene loads by way of `inBonus`.
 */
#include "game/records/RecordBook.h"

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AtomicFile.h"
#include "engine/runtime/Engine.h"

namespace game {

namespace {

// Rounds a place to sixteenths of a unit, so it can serve as an exact set key: (2.5, -1) becomes
// (40, -16), and tiny float differences after a reload still give the same key.
std::pair<int32_t, int32_t> Spot(engine::Vector2 at) {
    return {int32_t(std::lround(at.x * 16)), int32_t(std::lround(at.y * 16))};
}

}  // namespace

RecordBook::RecordBook(engine::Scene& scene)
    : scene_(scene), path_(scene.engine().dataDir() / "records.json") {}

// Tick adds to the run time in memory only, so what came after the last write would be lost here.
// Records never loaded have nothing to save.
RecordBook::~RecordBook() {
    if (loaded_ && records_.runActive) Write();
}

RecordBook& RecordBook::Of(engine::Scene& scene) {
    RecordBook* book = scene.System<RecordBook>();
    if (!book) book = &scene.AddSystem(std::make_unique<RecordBook>(scene));
    return *book;
}

std::filesystem::path RecordBook::GhostPath(const std::string& level) const {
    return path_.parent_path() / ("ghost-" + level + ".bin");
}

const Records& RecordBook::records() {
    if (loaded_) return records_;
    // Set before the read, so a damaged file is handled and logged once, not at each call.
    loaded_ = true;
    std::string error;
    if (std::optional<Records> r = ReadRecordsFile(path_, error)) {
        records_ = std::move(*r);
        return records_;
    }
    // Kept for a look, never overwritten; the save file is not this file's business.
    std::filesystem::path aside = engine::KeepAside(path_);
    scene_.log().Error(
        "records file " + path_.string() + " is damaged (" + error + "); " +
        (aside.empty() ? std::string("it could not be moved aside") : "it is kept as " + aside.string()) +
        " and the records start empty");
    return records_;
}

LevelRecord& RecordBook::Level(const std::string& name) {
    records();
    return records_.levels[name];
}

bool RecordBook::Write() {
    // Loads first, so that a write can never replace stored records with ones that were not read
    // yet.
    records();
    std::string error;
    if (engine::WriteFileAtomically(path_, EncodeRecords(records_), &error)) {
        if (pending_) scene_.log().Info("records file " + path_.string() + " written again");
        pending_ = false;
        return true;
    }
    // Only the first failure in a row is logged; `pending_` stays set until a write succeeds.
    if (!pending_) scene_.log().Error("cannot write records file: " + error + "; tried again later");
    pending_ = true;
    return false;
}

void RecordBook::OnSceneLoad() {
    if (pending_) Write();
}

void RecordBook::BeginLevel(const std::string& level, int32_t checkPoint, int64_t score, int32_t fruitTotal) {
    // Back from the bonus stage, the time, the noted places and the ghost all go on, and the other
    // arguments are ignored. Any other level begins afresh.
    if (attempt_.inBonus && attempt_.level == level) {
        attempt_.inBonus = false;
        return;
    }
    attempt_ = Attempt{};
    attempt_.level = level;
    attempt_.running = true;
    attempt_.counts = checkPoint == 0;
    attempt_.startScore = score;
    attempt_.fruitTotal = fruitTotal;
    // Cleared together with the attempt, so ghost frames and ticks both count from 0.
    ghost_.Clear();
    LevelRecord& record = Level(level);
    if (!record.reached) {
        record.reached = true;
        Write();
    }
}

void RecordBook::BeginBonusStage() {
    if (attempt_.inBonus) return;
    // A bonus stage entered some other way (a test, a scene named on the command line) is
    // timed on screen, for no level.
    attempt_ = Attempt{};
    attempt_.running = true;
}

void RecordBook::Tick(float seconds) {
    records();
    // The run's time goes on even when no attempt is running, for instance after a death.
    if (records_.runActive) records_.runTime += seconds;
    if (!attempt_.running) return;
    attempt_.time += seconds;
    ++attempt_.frames;
}

void RecordBook::RecordGhostFrame(engine::Vector2 position, const engine::Sprite* sprite, bool flipX,
                                  bool bonusStage) {
    // Takes at most one frame per tick, so the ghost's frame n belongs to tick n + 1.
    if (attempt_.running && attempt_.counts && ghost_.frames() < attempt_.frames)
        ghost_.Add(position, sprite, flipX, bonusStage);
}

void RecordBook::NoteFruit(engine::Vector2 startedAt) {
    // Places in the bonus stage belong to another scene and could match the key of a fruit on the
    // level's map, so nothing is noted there.
    if (attempt_.running && !attempt_.inBonus) attempt_.fruit.insert(Spot(startedAt));
}

void RecordBook::NoteEnemy(engine::Vector2 startedAt) {
    if (attempt_.running && !attempt_.inBonus) attempt_.enemies.insert(Spot(startedAt));
}

void RecordBook::NoteEgg(engine::Vector2 startedAt) {
    if (attempt_.running && !attempt_.inBonus) attempt_.eggsOpened.insert(Spot(startedAt));
}

void RecordBook::EndAttempt() {
    if (!attempt_.running) return;
    attempt_.running = false;
    // Without this a death in the bonus stage would let the next BeginLevel carry the dead attempt
    // on.
    attempt_.inBonus = false;
    if (records().runActive) Write();
}

const LevelResult& RecordBook::FinishLevel(int64_t scoreAtExit, bool bossBeaten) {
    LevelResult result;
    result.level = attempt_.level;
    result.time = attempt_.time;
    // An attempt already ended by a death or an earlier finish does not count, so it sets no
    // record.
    result.counted = attempt_.counts && attempt_.running && !attempt_.level.empty();
    result.fruit = int32_t(attempt_.fruit.size());
    result.fruitTotal = attempt_.fruitTotal;
    result.enemies = int32_t(attempt_.enemies.size()) + (bossBeaten ? 1 : 0);
    result.eggs = int32_t(attempt_.eggsOpened.size());
    bool wasRunning = attempt_.running;
    attempt_.running = false;
    if (!attempt_.level.empty()) {
        LevelRecord& record = Level(attempt_.level);
        // Copied before `bestTime` is replaced below, so the result still holds the time that was
        // beaten.
        result.previousBest = record.bestTime;
        if (result.counted) {
            // An equal time is no record: the older time and its ghost stay.
            result.newRecord = !record.bestTime || result.time < *record.bestTime;
            if (result.newRecord) {
                record.bestTime = result.time;
                if (std::optional<std::vector<uint8_t>> bytes = ghost_.Encode()) {
                    std::string error;
                    if (!engine::WriteFileAtomically(GhostPath(attempt_.level), *bytes, &error))
                        scene_.log().Error("cannot write the ghost: " + error);
                }
            }
            // Only points earned in this attempt count: a start at 500 and an exit at 1800 give
            // 1300. Score, fruit and enemies each keep their own best, so they may come from
            // different clears.
            record.bestScore = std::max(record.bestScore, scoreAtExit - attempt_.startScore);
            record.fruit = std::max(record.fruit, result.fruit);
            record.fruitTotal = result.fruitTotal;
            record.enemies = std::max(record.enemies, result.enemies);
        }
        // A clear that does not count is written too, which saves the run's time so far. A
        // repeated call finds the attempt stopped and writes nothing.
        if (wasRunning) Write();
    }
    lastResult_ = result;
    return *lastResult_;
}

void RecordBook::StartRun() {
    records();
    records_.runActive = true;
    records_.runTime = 0;
    // Dropping the attempt also drops `inBonus`, so the new game's first level cannot resume an
    // old one.
    attempt_ = Attempt{};
    Write();
}

void RecordBook::CancelRun() {
    records();
    attempt_ = Attempt{};
    // The attempt is dropped in any case, but with no run on the records are unchanged and need no
    // write.
    if (!records_.runActive) return;
    records_.runActive = false;
    records_.runTime = 0;
    Write();
}

std::optional<double> RecordBook::FinishRun() {
    records();
    if (!records_.runActive) return std::nullopt;
    // Taken before the reset, since it is both compared with the best and returned.
    double time = records_.runTime;
    records_.runActive = false;
    records_.runTime = 0;
    if (!records_.bestGameTime || time < *records_.bestGameTime) records_.bestGameTime = time;
    Write();
    return time;
}

}  // namespace game
