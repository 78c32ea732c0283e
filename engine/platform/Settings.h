#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Log;

/// The app's stored settings: integer, float and text values under text keys, kept in one
/// file in the app data folder. A key never set reads 0, 0.0 or the empty text; a key read as
/// another kind than it was written also reads as absent. Changes reach the file by an atomic
/// replace at the end of the frame (or at Flush), so a crash never leaves half a file.
class Settings {
public:
    /// Reads `file` now. A damaged file (or a pipe or device at its name, never waited on)
    /// reads as empty, is kept aside as `file.bad` (`file.bad.2`, ... when that is taken) and
    /// is reported once in `log` with its path.
    Settings(std::filesystem::path file, Log& log);
    ~Settings();

    int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    /// Writes pending changes; the engine calls this at the end of every frame. After a write
    /// the disk refused, those calls wait for the next change before trying again, so a full
    /// disk costs no file operations per frame; `retry` (a scene load, the quit) tries anyway.
    void Flush(bool retry = false);
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int32_t, float, std::string>;
    void Read();
    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool writeFailing_ = false;
    /// A value changed since the last write failed.
    bool changedSinceFailure_ = false;
};

}  // namespace engine
