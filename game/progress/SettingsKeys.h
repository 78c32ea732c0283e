#pragma once

namespace game::keys {

// The stored-settings keys of the game, with the kind each holds. A key never written reads
// 0, 0.0 or the empty text.

/// int: 1 when the touch buttons stand at their stored positions, 0 for the default layout.
inline constexpr const char* buttonDefault = "buttonDefault";
/// float: anchored positions of the four touch buttons.
inline constexpr const char* jumpPosX = "jumpPosX";
inline constexpr const char* jumpPosY = "jumpPosY";
inline constexpr const char* shootPosX = "shootPosX";
inline constexpr const char* shootPosY = "shootPosY";
inline constexpr const char* dirRightX = "dirRightX";
inline constexpr const char* dirRightY = "dirRightY";
inline constexpr const char* dirLeftX = "dirLeftX";
inline constexpr const char* dirLeftY = "dirLeftY";
/// text: opacity of the touch buttons in percent as the slider shows it; empty means 60.
inline constexpr const char* sliderValue = "sliderValue";
/// int: the privacy page's answer, 0 yes, 1 no.
inline constexpr const char* adNo = "adNo";
/// int: vitality left when the last level was cleared, handed to the tally.
inline constexpr const char* vitalityCount = "vitalityCount";

/// int: game speed in levels in percent (100, 80 or 60), an assist the player may choose; absent
/// or any other value means 100.
inline constexpr const char* assistSpeed = "assistSpeed";
/// int: 1 when forgiving jumps are on (a jump pressed a little early or late still leaves), an
/// assist beside the game speed; absent or any other value means off.
inline constexpr const char* forgivingJumps = "forgivingJumps";
/// int: 1 when the touch buttons stand mirrored, jump and throw under the left thumb.
inline constexpr const char* leftHanded = "leftHanded";
/// int: the touch buttons' size in percent of the scenes' own: 75, 100 or 125; absent or any
/// other value means 100.
inline constexpr const char* buttonSize = "buttonSize";
/// int: 1 when the picture does not shake as the hero is hurt; absent or any other value
/// means it shakes.
inline constexpr const char* shakeOff = "shakeOff";

/// int: 1 hides the level timer of the HUD; absent or any other value shows it.
inline constexpr const char* hideTimer = "hideTimer";
/// int: 1 hides the ghost of the level's best run; absent or any other value shows it.
inline constexpr const char* hideGhost = "hideGhost";

/// The opacity that an empty or absent "sliderValue" stands for.
inline constexpr int kDefaultButtonOpacity = 60;

}  // namespace game::keys
