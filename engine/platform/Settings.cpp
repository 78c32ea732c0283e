#include "engine/platform/Settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

using nlohmann::json;

namespace {

// A number past a float's range would read as infinity (or worse: the conversion is
// undefined), and infinity is written back as null, so the next start would refuse the file.
bool FitsFloat(double v) {
    return std::isfinite(v) && std::abs(v) <= double(std::numeric_limits<float>::max());
}

}  // namespace

// The file is a JSON object of three tables, one per kind:
//   {"int": {"buttonDefault": 1}, "float": {"jumpPosX": -120.5}, "text": {"sliderValue": "60"}}

Settings::Settings(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
    Read();
}

Settings::~Settings() {
    Flush(true);
}

void Settings::Read() {
    std::error_code ec;
    if (file_.empty() || !std::filesystem::exists(file_, ec)) return;
    // Only a regular file is read, and never waited on: a pipe at the name is refused at once.
    std::string text, why;
    std::optional<std::string> bytes;
    if (ReadRegularFile(file_, text, why, 1u << 20)) bytes = std::move(text);
    std::string problem;
    if (!bytes) {
        std::string reason = why.substr(std::min(why.size(), file_.string().size() + 2));
        problem = "cannot be read: " + reason;
    } else {
        json doc = json::parse(bytes->begin(), bytes->end(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            problem = "is not a JSON object";
        } else {
            std::map<std::string, Value, std::less<>> read;
            for (auto& [kind, table] : doc.items()) {
                if (!table.is_object()) {
                    problem = "table \"" + kind + "\" is not an object";
                    break;
                }
                for (auto& [key, v] : table.items()) {
                    if (kind == "int" && v.is_number_integer() && v.get<int64_t>() >= INT32_MIN &&
                        v.get<int64_t>() <= INT32_MAX)
                        read[key] = int32_t(v.get<int64_t>());
                    else if (kind == "float" && v.is_number() && !FitsFloat(v.get<double>()))
                        problem = "value of \"" + key + "\" in \"float\" is beyond the range of a float";
                    else if (kind == "float" && v.is_number())
                        read[key] = float(v.get<double>());
                    else if (kind == "text" && v.is_string())
                        read[key] = v.get<std::string>();
                    else
                        problem = "value of \"" + key + "\" in \"" + kind + "\" has the wrong kind";
                    if (!problem.empty()) break;
                }
                if (!problem.empty()) break;
            }
            if (problem.empty()) values_ = std::move(read);
        }
    }
    if (problem.empty()) return;
    std::filesystem::path aside = KeepAside(file_);
    log_.Error("stored settings " + file_.string() + " " + problem + "; starting with empty settings" +
               (aside.empty() ? std::string() : ", the damaged file is kept as " + aside.string()));
}

int32_t Settings::GetInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const int32_t* v = std::get_if<int32_t>(&it->second);
    return v ? *v : 0;
}

float Settings::GetFloat(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0.0f;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : 0.0f;
}

std::string Settings::GetString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

void Settings::SetInt(std::string_view key, int32_t value) {
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
    changedSinceFailure_ = true;
}

void Settings::SetFloat(std::string_view key, float value) {
    // The file cannot hold infinities or NaN, and a file that held one would be refused
    // whole at the next start; such a value is refused here and the key keeps its value.
    if (!std::isfinite(value)) {
        log_.Error("stored setting \"" + std::string(key) + "\" not set: " + std::to_string(value) +
                   " is not a number the settings file can hold");
        return;
    }
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
    changedSinceFailure_ = true;
}

void Settings::SetString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    dirty_ = true;
    changedSinceFailure_ = true;
}

bool Settings::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Settings::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
    changedSinceFailure_ = true;
}

void Settings::Flush(bool retry) {
    if (!dirty_ || file_.empty()) return;
    if (writeFailing_ && !changedSinceFailure_ && !retry) return;
    changedSinceFailure_ = false;
    json doc = {{"int", json::object()}, {"float", json::object()}, {"text", json::object()}};
    for (const auto& [key, v] : values_) {
        if (auto* i = std::get_if<int32_t>(&v))
            doc["int"][key] = *i;
        else if (auto* f = std::get_if<float>(&v))
            doc["float"][key] = *f;
        else
            doc["text"][key] = std::get<std::string>(v);
    }
    std::string error;
    if (WriteFileAtomically(file_, doc.dump(2) + "\n", &error)) {
        dirty_ = false;
        writeFailing_ = false;
    } else if (!writeFailing_) {
        // Kept dirty: the next change, scene load or quit tries again, and nothing set so far
        // is lost in memory. Said once, not every time, until a write succeeds again.
        writeFailing_ = true;
        log_.Error("stored settings not written: " + error);
    }
}

}  // namespace engine
