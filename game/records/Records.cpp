/*
 * Turns the game's records into JSON text and back, and seconds into the text a player reads.
 * ReadRecordsFile caps the size of the file and hands its text to DecodeRecords, which checks the
 * fields it knows and stops at the first bad one, so a caller gets either a whole Records or
 * nothing plus an error naming the place. EncodeRecords and DecodeRecords share the format number
 * and the key names, so a field added to one needs its twin in the other.
 */
#include "game/records/Records.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"

namespace game {

namespace {

// Written by EncodeRecords and demanded by DecodeRecords: raising it makes files already on disk
// unreadable unless the decoder accepts both numbers.
constexpr int kFormat = 1;
/// records.json is a few kilobytes; anything far larger is not ours.
constexpr size_t kMaxRecordsBytes = 1u << 20;
/// Times are kept to the millisecond: finer than a frame, and a file read back compares equal.
double Millis(double seconds) {
    // 63.4496 becomes 63449.6, rounds to 63450 and comes back as 63.45.
    return std::round(seconds * 1000.0) / 1000.0;
}

/// A field of `object` that must be a whole number in [lo, hi] when present.
bool ReadInt(const nlohmann::json& object, const char* key, int64_t lo, int64_t hi, int64_t& out,
             const std::string& where, std::string& error) {
    auto it = object.find(key);
    // A missing key is no error: `out` keeps the value the caller gave it.
    if (it == object.end()) return true;
    // The type test must come first, since get would throw on a string. A value such as 5.0 is
    // refused too, because the parser holds it as a float.
    if (!it->is_number_integer() || it->get<int64_t>() < lo || it->get<int64_t>() > hi) {
        error = where + "." + key + " is not a whole number from " + std::to_string(lo) + " to " +
                std::to_string(hi);
        return false;
    }
    out = it->get<int64_t>();
    return true;
}

/// A time in seconds when present: a millisecond or more (a best time), or from 0 with
/// `fromZero` (a run just begun).
bool ReadTime(const nlohmann::json& object, const char* key, std::optional<double>& out,
              const std::string& where, std::string& error, bool fromZero = false) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    // Anything but a number becomes -1, which fails the range test below even with `fromZero`, so
    // one message covers a wrong type and a wrong value.
    double t = it->is_number() ? it->get<double>() : -1;
    // Times are written to the millisecond, so a best time is one at least: it reads back as itself.
    if (!std::isfinite(t) || t < (fromZero ? 0 : 0.001) || t > 1e7) {
        error = where + "." + key + " is not a time in seconds" + (fromZero ? "" : " of 0.001 or more");
        return false;
    }
    out = it->get<double>();
    return true;
}

}  // namespace

std::string EncodeRecords(const Records& records) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    for (const auto& [name, level] : records.levels) {
        nlohmann::ordered_json l;
        l["reached"] = level.reached;
        // The figures of a clear are written only beside a best time. A level reached but not
        // cleared is just its `reached` flag, and the decoder leaves the other fields at their
        // defaults.
        if (level.bestTime) {
            l["bestTime"] = Millis(*level.bestTime);
            l["bestScore"] = level.bestScore;
            l["fruit"] = level.fruit;
            l["fruitTotal"] = level.fruitTotal;
            l["enemies"] = level.enemies;
        }
        levels[name] = l;
    }
    nlohmann::ordered_json game = nlohmann::ordered_json::object();
    if (records.bestGameTime) game["bestTime"] = Millis(*records.bestGameTime);
    // The key doubles as the flag: it is there exactly while a run is active. That is why the
    // decoder accepts a run time of 0, which a run just begun has.
    if (records.runActive) game["runTime"] = Millis(records.runTime);
    nlohmann::ordered_json out;
    out["format"] = kFormat;
    out["levels"] = levels;
    out["game"] = game;
    return out.dump(1) + "\n";
}

std::optional<Records> DecodeRecords(const std::string& text, std::string& error) {
    // The last argument turns parse exceptions off: broken text gives a discarded value, tested
    // next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    // The order of the tests matters: on a non-const value, [] would throw for an array and would
    // insert a null for a missing key.
    if (!j.is_object() || !j.contains("format") || j["format"] != kFormat) {
        error = "\"format\" is not " + std::to_string(kFormat);
        return std::nullopt;
    }
    Records r;
    if (auto it = j.find("levels"); it != j.end()) {
        if (!it->is_object()) {
            error = "\"levels\" is not an object";
            return std::nullopt;
        }
        for (const auto& [name, l] : it->items()) {
            const std::string where = "levels." + name;
            if (!l.is_object() || (l.contains("reached") && !l["reached"].is_boolean())) {
                error = where + " is not a level's record";
                return std::nullopt;
            }
            LevelRecord level;
            // value() throws when the type does not fit, which the boolean test above has ruled
            // out.
            level.reached = l.value("reached", false);
            int64_t fruit = 0, total = 0, enemies = 0;
            // The chain stops at the first field that fails, so `error` still names that field on
            // return.
            if (!ReadTime(l, "bestTime", level.bestTime, where, error) ||
                !ReadInt(l, "bestScore", -(int64_t(1) << 40), int64_t(1) << 40, level.bestScore, where,
                         error) ||
                !ReadInt(l, "fruit", 0, 1 << 20, fruit, where, error) ||
                !ReadInt(l, "fruitTotal", 0, 1 << 20, total, where, error) ||
                !ReadInt(l, "enemies", 0, 1 << 20, enemies, where, error))
                return std::nullopt;
            // The limit of 1 << 20 (1048576) passed above keeps these casts to 32 bits lossless.
            level.fruit = int32_t(fruit);
            level.fruitTotal = int32_t(total);
            level.enemies = int32_t(enemies);
            r.levels[name] = level;
        }
    }
    if (auto it = j.find("game"); it != j.end()) {
        if (!it->is_object()) {
            error = "\"game\" is not an object";
            return std::nullopt;
        }
        std::optional<double> run;
        if (!ReadTime(*it, "bestTime", r.bestGameTime, "game", error) ||
            !ReadTime(*it, "runTime", run, "game", error, true))
            return std::nullopt;
        r.runActive = run.has_value();
        r.runTime = run.value_or(0);
    }
    return r;
}

std::optional<Records> ReadRecordsFile(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link whose target is gone does not count as a
    // missing file and goes on to the read below instead of giving empty records.
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found)
        return Records{};
    std::optional<std::vector<uint8_t>> bytes = engine::ReadWholeFile(path, kMaxRecordsBytes);
    if (!bytes) {
        error =
            "it cannot be read (not a regular file, or over " + std::to_string(kMaxRecordsBytes) + " bytes)";
        return std::nullopt;
    }
    return DecodeRecords(std::string(bytes->begin(), bytes->end()), error);
}

std::string FormatTime(double seconds) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with the
    // negative times.
    if (!(seconds > 0)) seconds = 0;
    // A hair over, so 63.45 measured as 63.4499999 still shows 1:03.45.
    auto hundredths = int64_t(std::floor(seconds * 100.0 + 1e-6));
    char text[32];
    // A minute is 6000 hundredths: 6345 gives 1, then 63 % 60 = 3, then 45, shown as 1:03.45.
    // Minutes do not wrap, so an hour shows as 60:00.00.
    std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", static_cast<long long>(hundredths / 6000),
                  static_cast<long long>(hundredths / 100 % 60), static_cast<long long>(hundredths % 100));
    return text;
}

}  // namespace game
