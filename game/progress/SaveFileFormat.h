#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/progress/GameData.h"

namespace game {

/// The library name written into the save file's binary library record. Readers do not
/// look at it: a record is recognised by its class name and members.
inline constexpr const char* kSaveLibraryName =
    "fruitrun, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// The bytes of save.sgd for `data`: a serialization header (root 1), the binary library
/// record (library 2), one class-with-members-and-types record of class "GameData" holding
/// the eight fields as Int32 in record order, and the message end record.
std::vector<uint8_t> EncodeGameData(const GameData& data);

/// The record held in `bytes`, when the message's root object is of class "GameData" (from
/// any library, members in any order) with the eight members, each an Int32. Otherwise
/// empty, and `error` (if given) says what was wrong.
std::optional<GameData> DecodeGameData(std::span<const uint8_t> bytes, std::string* error);

}  // namespace game
