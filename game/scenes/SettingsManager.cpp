/*
 * Runs the settings screen: Start loads the stored values into members and widgets, the Change
 * methods alter members and labels, and Save writes them back. The flag saved tells whether there
 * are changes to lose; Back leaves at once when it is true and opens the warning otherwise. Button
 * positions are stored as for the right hand, so Start mirrors them after placing them and Save
 * undoes the mirroring. ResetSettings and the two privacy answers store their values without
 * waiting for Save.
 */
#include "game/scenes/SettingsManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/controls/TouchLayout.h"
#include "game/player/JumpAssist.h"
#include "game/progress/SettingsKeys.h"
#include "game/scenes/AssistSpeed.h"

#ifndef FRUITRUN_PRIVACY_URL
// Used only when the build does not define its own address. ShowPolicy passes it on as a string,
// so a definition from the build needs its quotes.
#define FRUITRUN_PRIVACY_URL "https://fruitrun.invalid/privacy"
#endif

namespace game {

namespace {

// The default layout, shared with the level's touch buttons (anchored positions).
constexpr engine::Vector2 kJumpDefault{-180, 60};
constexpr engine::Vector2 kShootDefault{-60, 60};
constexpr engine::Vector2 kRightDefault{180, 60};
constexpr engine::Vector2 kLeftDefault{60, 60};

// Ties a button's widget to the two settings that hold its position and to its default place. The
// widget is a pointer to member, so one constant table serves any instance through this->*button.
struct ButtonKeys {
    engine::Ref<engine::RectTransform> SettingsManager::*button;
    const char* x;
    const char* y;
    engine::Vector2 fallback;
};
// baseSizes_ is indexed in step with this table, so a button added here needs room there too.
constexpr ButtonKeys kButtons[] = {
    {&SettingsManager::jumpButton, keys::jumpPosX, keys::jumpPosY, kJumpDefault},
    {&SettingsManager::shootButton, keys::shootPosX, keys::shootPosY, kShootDefault},
    {&SettingsManager::dirRight, keys::dirRightX, keys::dirRightY, kRightDefault},
    {&SettingsManager::dirLeft, keys::dirLeftX, keys::dirLeftY, kLeftDefault},
};

void SetActive(const engine::ObjectRef& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
// A reference that leads to no object counts as not showing, so Cancel passes over it.
bool Showing(const engine::ObjectRef& object) {
    engine::GameObject* o = object.Get();
    return o && o->activeSelf();
}

// The slider's value as the screen shows it and the settings store it: whole numbers
// without a decimal point.
std::string NumberText(float value) {
    // 60 becomes "60", where std::to_string on the float would give "60.000000"; 62.5 goes on to
    // the %g below and becomes "62.5".
    if (std::nearbyint(value) == value) return std::to_string(int64_t(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", double(value));
    return buffer;
}

}  // namespace

// The settings screen runs at full speed whatever a level before chose.
void SettingsManager::Awake() {
    scene().time().timeScale = 1;
}

void SettingsManager::Start() {
    // Nothing differs from the stored settings yet, so Back may leave without asking.
    saved = true;
    SetActive(privacy, false);
    SetActive(savedText, false);
    SetActive(saveWarning, false);

    engine::Settings& stored = scene().settings();
    std::string text = stored.GetString(keys::sliderValue);
    // The stored text is the slider's own; anything else (a damaged file) means the default.
    char* end = nullptr;
    float value = text.empty() ? float(keys::kDefaultButtonOpacity) : std::strtof(text.c_str(), &end);
    // Turns away text without a number, text with something after it ("60x"), and "inf", "nan" or
    // a number too large for a float. The check for empty text comes first because end is still
    // null in that case.
    if (!text.empty() && (end == text.c_str() || *end != '\0' || !std::isfinite(value))) {
        scene().log().Error("stored \"sliderValue\" \"" + text +
                            "\" is not a number; the opacity shows as 60");
        value = float(keys::kDefaultButtonOpacity);
    }
    if (engine::Slider* s = slider.Get()) {
        s->SetValueWithoutNotify(value);
        // Read back because Update compares against what the slider shows; if the slider held
        // another value than it was given, the screen would count as changed from the first frame.
        value = s->value();
    }
    sliderStartValue = value;

    buttonDefault = stored.GetInt(keys::buttonDefault);
    // Nonzero means that Save has stored positions. With 0 the stored positions are ignored, which
    // is how ResetSettings can leave them in place.
    if (buttonDefault != 0) {
        for (const ButtonKeys& b : kButtons)
            if (engine::RectTransform* rect = (this->*b.button).Get())
                rect->anchoredPosition = {stored.GetFloat(b.x), stored.GetFloat(b.y)};
    } else {
        PlaceDefaults();
    }
    assistSpeed = AssistSpeed::StoredPercent(stored);
    forgivingJumps = JumpAssist::Stored(stored);
    // The positions are kept as for the right hand; a left-handed layout is their mirror.
    for (size_t i = 0; i < std::size(kButtons); ++i)
        if (engine::RectTransform* rect = (this->*kButtons[i].button).Get()) baseSizes_[i] = rect->sizeDelta;
    // MirrorButtons flips this flag, so it has to start from false, matching the right-hand
    // positions just placed.
    leftHanded = false;
    if (TouchLayout::LeftHanded(stored)) MirrorButtons();
    buttonSize = TouchLayout::SizePercent(stored);
    SizeButtons();
    shakeOff = stored.GetInt(keys::shakeOff) == 1;
    ShowAssist();
}

// Copies the slider into its label and compares the label, as that text is what Save stores. It
// only ever turns saved off: moving the slider back to where it started still counts as a change.
void SettingsManager::Update() {
    engine::Slider* s = slider.Get();
    engine::Text* shown = sliderValue.Get();
    if (!s || !shown) return;
    std::string text = NumberText(s->value());
    if (shown->text != text) shown->text = std::move(text);
    if (std::strtof(shown->text.c_str(), nullptr) != sliderStartValue) saved = false;
}

// Follows leftHanded: the jump button's x of -180 becomes 180 for the left hand.
void SettingsManager::PlaceDefaults() {
    for (const ButtonKeys& b : kButtons)
        if (engine::RectTransform* rect = (this->*b.button).Get())
            rect->anchoredPosition = {leftHanded ? -b.fallback.x : b.fallback.x, b.fallback.y};
}

// Moves the buttons and flips leftHanded together, so that the flag keeps telling which side the
// positions are for. Calling it twice restores the flag.
void SettingsManager::MirrorButtons() {
    for (const ButtonKeys& b : kButtons)
        if (engine::RectTransform* rect = (this->*b.button).Get()) TouchLayout::Mirror(*rect);
    leftHanded = !leftHanded;
}

// Scales from the sizes recorded in Start, not from the current ones, so repeated changes do not
// add up: a width of 80 at 125 percent is 100, and at 100 percent it is 80 again.
void SettingsManager::SizeButtons() {
    for (size_t i = 0; i < std::size(kButtons); ++i)
        if (engine::RectTransform* rect = (this->*kButtons[i].button).Get())
            rect->sizeDelta = baseSizes_[i] * (float(buttonSize) / 100.0f);
}

// Rewrites all five labels from the members, so a caller changes its member first and then calls
// this.
void SettingsManager::ShowAssist() {
    if (engine::Text* t = assistText.Get()) t->text = "GAME SPEED " + std::to_string(assistSpeed) + "%";
    if (engine::Text* t = jumpHelpText.Get()) t->text = forgivingJumps ? "JUMP HELP ON" : "JUMP HELP OFF";
    if (engine::Text* t = shakeText.Get()) t->text = shakeOff ? "SHAKE OFF" : "SHAKE ON";
    if (engine::Text* t = handText.Get()) t->text = leftHanded ? "LEFT HAND" : "RIGHT HAND";
    if (engine::Text* t = sizeText.Get()) t->text = std::string(TouchLayout::SizeName(buttonSize));
}

void SettingsManager::Save() {
    engine::Settings& stored = scene().settings();
    // From now on the next Start reads the stored positions instead of the defaults.
    buttonDefault = 1;
    stored.SetInt(keys::buttonDefault, 1);
    for (const ButtonKeys& b : kButtons) {
        engine::RectTransform* rect = (this->*b.button).Get();
        // The fallback is already a right-hand position, so the line below leaves it alone when
        // the button is missing.
        engine::Vector2 at = rect ? rect->anchoredPosition : b.fallback;
        if (rect && leftHanded) at.x = -at.x;  // kept as for the right hand
        stored.SetFloat(b.x, at.x);
        stored.SetFloat(b.y, at.y);
    }
    std::string text = sliderValue ? sliderValue->text : std::string();
    stored.SetString(keys::sliderValue, text);
    // The new base for Update's comparison; with the old one, the next frame would count the value
    // just stored as a change.
    sliderStartValue = std::strtof(text.c_str(), nullptr);
    stored.SetInt(keys::assistSpeed, assistSpeed);
    stored.SetInt(keys::forgivingJumps, forgivingJumps ? 1 : 0);
    stored.SetInt(keys::shakeOff, shakeOff ? 1 : 0);
    stored.SetInt(keys::leftHanded, leftHanded ? 1 : 0);
    stored.SetInt(keys::buttonSize, buttonSize);
    // Tests the flag before it is set below, so a save without changes stores the values again but
    // shows no note.
    if (!saved) StartRoutine("ShowSavedText", ShowSavedText());
    saved = true;
}

engine::Routine SettingsManager::ShowSavedText() {
    SetActive(savedText, true);
    co_await engine::Wait(kSavedNoteSeconds);
    SetActive(savedText, false);
}

// Stores the defaults at once, but still clears saved at the end, so Back asks before leaving even
// though the stored values are already reset.
void SettingsManager::ResetSettings() {
    engine::Settings& stored = scene().settings();
    buttonDefault = 0;
    stored.SetInt(keys::buttonDefault, 0);
    // Comes before PlaceDefaults, which would otherwise place the buttons for the left hand.
    if (leftHanded) MirrorButtons();
    PlaceDefaults();
    stored.SetInt(keys::leftHanded, 0);
    buttonSize = 100;
    stored.SetInt(keys::buttonSize, 100);
    // Needs the new buttonSize; at 100 percent the buttons are back at the sizes recorded in
    // Start.
    SizeButtons();
    if (engine::Slider* s = slider.Get()) s->SetValue(float(keys::kDefaultButtonOpacity));
    stored.SetString(keys::sliderValue, "");
    assistSpeed = 100;
    stored.SetInt(keys::assistSpeed, 100);
    forgivingJumps = false;
    stored.SetInt(keys::forgivingJumps, 0);
    shakeOff = false;
    stored.SetInt(keys::shakeOff, 0);
    ShowAssist();
    saved = false;
}

void SettingsManager::Back() {
    if (saved)
        scene().engine().LoadSceneAsync("Entry");
    else
        SetActive(saveWarning, true);
}

// Leaves without calling Save, so changes held only in the members are dropped. What ResetSettings
// or the privacy answers have stored stays.
void SettingsManager::BackYes() {
    scene().engine().LoadSceneAsync("Entry");
}
void SettingsManager::BackNo() {
    SetActive(saveWarning, false);
}
void SettingsManager::Privacy() {
    SetActive(privacy, true);
}

// The setting is a refusal, so yes stores 0 and NoAd stores 1. Neither touches saved, as there is
// nothing left for Save to write.
void SettingsManager::YesAd() {
    scene().settings().SetInt(keys::adNo, 0);
    SetActive(privacy, false);
}

void SettingsManager::NoAd() {
    scene().settings().SetInt(keys::adNo, 1);
    SetActive(privacy, false);
}

void SettingsManager::ShowPolicy() {
    engine::UrlService::Open(scene(), FRUITRUN_PRIVACY_URL);
}

// Changes only the member and its label; the stored speed stays as it was until Save. The other
// Change methods work the same way.
void SettingsManager::ChangeSpeed() {
    assistSpeed = AssistSpeed::Next(assistSpeed);
    ShowAssist();
    saved = false;
}

void SettingsManager::ChangeJumpHelp() {
    forgivingJumps = !forgivingJumps;
    ShowAssist();
    saved = false;
}

void SettingsManager::ChangeShake() {
    shakeOff = !shakeOff;
    ShowAssist();
    saved = false;
}

void SettingsManager::ChangeHand() {
    // Flips leftHanded as well, so it must run before ShowAssist writes the hand's label.
    MirrorButtons();
    ShowAssist();
    saved = false;
}

void SettingsManager::ChangeSize() {
    buttonSize = TouchLayout::NextSize(buttonSize);
    SizeButtons();
    ShowAssist();
    saved = false;
}

// Closes the topmost thing first: the privacy page, then the warning, then the screen. With
// unsaved changes the first press opens the warning and the next one closes it, so Cancel alone
// never drops them.
void SettingsManager::Cancel() {
    if (Showing(privacy))
        SetActive(privacy, false);
    else if (Showing(saveWarning))
        BackNo();
    else
        Back();
}

void SettingsManager::Register(engine::Registry& registry) {
    registry.Register<SettingsManager>("SettingsManager")
        .Field("slider", &SettingsManager::slider, "opacity of the touch buttons in percent")
        .Field("sliderValue", &SettingsManager::sliderValue, "shows the slider's value; its text is stored")
        .Field("jumpButton", &SettingsManager::jumpButton, "draggable copy of the jump button")
        .Field("shootButton", &SettingsManager::shootButton, "draggable copy of the shoot button")
        .Field("dirRight", &SettingsManager::dirRight, "draggable copy of the right button")
        .Field("dirLeft", &SettingsManager::dirLeft, "draggable copy of the left button")
        .Field("saveWarning", &SettingsManager::saveWarning, "panel asking whether to leave without saving")
        .Field("savedText", &SettingsManager::savedText, "note shown for 1 s after a save")
        .Field("privacy", &SettingsManager::privacy, "the privacy page")
        .Field("assistText", &SettingsManager::assistText, "shows the assist game speed")
        .Method("Save", &SettingsManager::Save)
        .Method("ResetSettings", &SettingsManager::ResetSettings)
        .Method("Back", &SettingsManager::Back)
        .Method("BackYes", &SettingsManager::BackYes)
        .Method("BackNo", &SettingsManager::BackNo)
        .Method("Privacy", &SettingsManager::Privacy)
        .Method("YesAd", &SettingsManager::YesAd)
        .Method("NoAd", &SettingsManager::NoAd)
        .Method("ShowPolicy", &SettingsManager::ShowPolicy)
        .Field("jumpHelpText", &SettingsManager::jumpHelpText, "shows whether forgiving jumps are on")
        .Method("ChangeSpeed", &SettingsManager::ChangeSpeed)
        .Method("ChangeJumpHelp", &SettingsManager::ChangeJumpHelp)
        .Field("shakeText", &SettingsManager::shakeText,
               "shows whether the picture shakes when the hero is hurt")
        .Method("ChangeShake", &SettingsManager::ChangeShake)
        .Field("handText", &SettingsManager::handText, "shows which hand the touch layout is for")
        .Field("sizeText", &SettingsManager::sizeText, "shows the touch buttons' size")
        .Method("ChangeHand", &SettingsManager::ChangeHand)
        .Method("ChangeSize", &SettingsManager::ChangeSize)
        .Method("Cancel", &SettingsManager::Cancel);
}

}  // namespace game
