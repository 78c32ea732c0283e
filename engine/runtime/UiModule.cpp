/*
 * Sets up the user interface for an engine. The font goes into the asset store first, then the
 * widget classes and their fields go into the registry, and last an installer is left with the
 * engine that gives a scene its UiSystem. That system receives the same font pointer and registry
 * used here, so scenes share them rather than holding copies. The text beside each field describes
 * its values and units.
 */
#include "engine/runtime/UiModule.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PixelFont.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void InstallUi(Engine& engine, Backend backend) {
    (void)backend;  // the window and headless engines lay out and draw alike
    AssetStore& assets = engine.assets();
    // The loader makes no font: whatever name reaches it ends in null and a message that points to
    // the one font there is. That font comes from the Add call below.
    assets.RegisterLoader<PixelFont>(
        [](const std::string& name, std::string& error) -> std::unique_ptr<PixelFont> {
            error = "no font \"" + name + "\" (the engine has its pixel font, \"pixel\")";
            return nullptr;
        });
    // The store takes over the unique_ptr and hands back a plain pointer. The installer below
    // keeps that pointer, so the font has to stay in the store as long as scenes can be set up or
    // run.
    const PixelFont* font = assets.Add<PixelFont>("pixel", std::make_unique<PixelFont>());

    Registry& r = engine.registry();
    // With the defaults (reference 480 by 270, match 0) a screen 960 pixels wide gives 2 pixels
    // per canvas unit, whatever its height.
    r.Register<Canvas>("Canvas")
        .Field("scaleMode", &Canvas::scaleMode,
               "0: scaleFactor pixels per unit; 1: scaled by the screen against referenceResolution")
        .Field("referenceResolution", &Canvas::referenceResolution, "screen the layout was made for, pixels")
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight,
               "0 scales by the screen's width, 1 by its height, between a blend")
        .Field("scaleFactor", &Canvas::scaleFactor, "pixels per canvas unit with scaleMode 0")
        .Field("sortingOrder", &Canvas::sortingOrder, "canvases with a higher order draw over lower ones")
        .Field("navigation", &Canvas::navigation, "the keyboard and pad move a focus over its widgets")
        .Field("onCancel", &Canvas::onCancel, "Escape or the pad's B: back");
    // Anchors are fractions of the parent and the other lengths are canvas units. With anchors 0
    // and 1 across a parent 480 units wide, a sizeDelta of -20 makes the widget 460 wide; with
    // equal anchors a width has to be given in full.
    r.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin,
               "lower-left anchor as a fraction of the parent's rectangle (0,0 its lower left)")
        .Field("anchorMax", &RectTransform::anchorMax,
               "upper-right anchor as a fraction of the parent's rectangle (1,1 its upper right)")
        .Field("pivot", &RectTransform::pivot,
               "point of the widget, as a fraction of itself, placed by the anchors")
        .Field("anchoredPosition", &RectTransform::anchoredPosition,
               "pivot's offset from the anchors' reference point, canvas units")
        .Field("sizeDelta", &RectTransform::sizeDelta,
               "size beyond the anchors' span (the size itself for equal anchors), canvas units");
    // Graphic has a pure virtual Draw and cannot be created by itself, hence Abstract. It is
    // registered for the fields that Image and Text take over with Inherit. Its tint and
    // raycastPadding get no field here.
    r.Abstract<Graphic>("Graphic")
        .Field("color", &Graphic::color,
               "multiplies the picture; alpha 0 is invisible but still catches pointers")
        .Field("raycastTarget", &Graphic::raycastTarget, "whether pointers over it reach its widget");
    r.Register<Image>("Image")
        .Inherit<Graphic>()
        .Field("sprite", &Image::sprite, "picture stretched over the rectangle; null draws a plain rectangle")
        .Field("preserveAspect", &Image::preserveAspect,
               "keeps the sprite's proportions, fitted inside the rectangle and centred");
    // Alignment counts along a row and then down: 4 is row 1 (middle), column 1 (centre). A line
    // is 10 font pixels high, so a fontSize of 20 makes each font pixel 2 units, while 15 makes it
    // 1.5.
    r.Register<Text>("Text")
        .Inherit<Graphic>()
        .Field("text", &Text::text, "the words shown, one line per \\n")
        .Field("fontSize", &Text::fontSize, "height of one line, canvas units (multiples of 10 stay crisp)")
        .Field("alignment", &Text::alignment,
               "where the lines sit: 0-2 upper left/centre/right, 3-5 middle, 6-8 lower")
        .Field("lineSpacing", &Text::lineSpacing, "multiplies the distance between lines")
        .Field("font", &Text::font, "null: the engine's pixel font")
        .Field("outlineColor", &Text::outlineColor,
               "colour of a one-font-pixel ring round the glyphs; alpha 0 draws none");
    // Unlike Graphic, this base can be used by itself as well as through Button and Slider. The
    // transition decides which of the later fields matters: colors for 1, spriteState for 2.
    r.Register<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable,
               "false ignores pointers and shows the disabled state")
        .Field("transition", &Selectable::transition,
               "how states show: 0 not at all, 1 colour tint, 2 sprite swap")
        .Field("targetGraphic", &Selectable::targetGraphic,
               "graphic that shows the state; null: the first on the widget's own object")
        .Field("spriteState", &Selectable::spriteState, "pictures of the states other than normal")
        .Field("colors", &Selectable::colors, "tint of each state over the target graphic's colour");
    r.Register<Button>("Button")
        .Inherit<Selectable>()
        .Field("onClick", &Button::onClick, "called when a pointer presses and lets go over the button")
        .Field("onPress", &Button::onPress, "called when a pointer goes down on the button")
        .Field("onRelease", &Button::onRelease,
               "called when a pointer that pressed it lets go or is cancelled");
    // The value field is bound to the stored member value_, not to a setter, so this line asks for
    // no rounding and no onValueChanged call.
    r.Register<Slider>("Slider")
        .Inherit<Selectable>()
        .Field("fillRect", &Slider::fillRect, "rectangle stretched from the start to the handle")
        .Field("handleRect", &Slider::handleRect, "rectangle moved along the slide area to the value")
        .Field("direction", &Slider::direction,
               "0 left to right, 1 right to left, 2 bottom to top, 3 top to bottom")
        .Field("minValue", &Slider::minValue, "value at the start")
        .Field("maxValue", &Slider::maxValue, "value at the end")
        .Field("wholeNumbers", &Slider::wholeNumbers, "rounds values to whole numbers")
        .Field("value", &Slider::value_, "the value at start, between minValue and maxValue")
        .Field("onValueChanged", &Slider::onValueChanged, "called with the new value when it changes");

    // The lambda outlives this function. It copies the font pointer, and its reference to r leads
    // to the engine's own registry, not to the local name. A Canvas looks up the UiSystem when it
    // is enabled and does nothing if there is none, so the system must be in the scene before its
    // canvases are enabled.
    engine.AddSystemInstaller(
        [font, &r](Scene& scene) { scene.AddSystem(std::make_unique<UiSystem>(scene, font, r)); });
}

}  // namespace engine
