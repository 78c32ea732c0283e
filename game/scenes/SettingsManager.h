#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The settings screen: the layout of the four touch buttons (dragged copies), their
/// opacity (a slider), the assist game speed and forgiving jumps, a guard against leaving with unsaved
/// changes, a reset to the defaults, and the privacy page.
class SettingsManager : public engine::Component {
public:
    /// The screen holds no unsaved change.
    static inline bool saved = false;
    static void ResetShared() { saved = false; }

    engine::Ref<engine::Slider> slider;
    /// Shows the slider's value; its text is what is stored.
    engine::Ref<engine::Text> sliderValue;
    engine::Ref<engine::RectTransform> jumpButton;
    engine::Ref<engine::RectTransform> shootButton;
    engine::Ref<engine::RectTransform> dirRight;
    engine::Ref<engine::RectTransform> dirLeft;
    engine::ObjectRef saveWarning;
    engine::ObjectRef savedText;
    engine::ObjectRef privacy;
    /// Shows the assist game speed ("GAME SPEED 80%").
    engine::Ref<engine::Text> assistText;
    /// Slider value as last loaded or saved; another value counts as an unsaved change.
    float sliderStartValue = 0;
    int32_t buttonDefault = 0;
    /// Game speed in levels, percent, as shown (stored on saving).
    int32_t assistSpeed = 100;
    /// Shows whether forgiving jumps are on ("JUMP HELP ON").
    engine::Ref<engine::Text> jumpHelpText;
    /// Forgiving jumps as shown (stored on saving).
    bool forgivingJumps = false;
    /// Shows whether the picture shakes when the hero is hurt ("SHAKE ON").
    engine::Ref<engine::Text> shakeText;
    /// The shake left out, as shown (stored on saving).
    bool shakeOff = false;
    /// Shows the touch layout's hand and the buttons' size.
    engine::Ref<engine::Text> handText;
    engine::Ref<engine::Text> sizeText;
    /// The layout mirrored for the left hand, and the buttons' size in percent, as shown
    /// (stored on saving).
    bool leftHanded = false;
    int32_t buttonSize = 100;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Save();
    void ResetSettings();
    void Back();
    void BackYes();
    void BackNo();
    void Privacy();
    void YesAd();
    void NoAd();
    void ShowPolicy();
    /// The next assist game speed: 100, 80, 60, then 100 again.
    void ChangeSpeed();
    /// Forgiving jumps on or off.
    void ChangeJumpHelp();
    /// The hurt shake on or off.
    void ChangeShake();
    /// The layout mirrored for the other hand (the buttons move at once).
    void ChangeHand();
    /// The buttons' next size: small, medium, large.
    void ChangeSize();
    /// Escape or the pad's B: closes the page or panel on top, else Back.
    void Cancel();

    static void Register(engine::Registry& registry);

    /// Seconds the saved note shows.
    static constexpr float kSavedNoteSeconds = 1.0f;

private:
    void MirrorButtons();
    void SizeButtons();
    /// The copies' sizes as the scene draws them (the medium size).
    std::array<engine::Vector2, 4> baseSizes_{};
    engine::Routine ShowSavedText();
    void PlaceDefaults();
    void ShowAssist();
};

}  // namespace game
