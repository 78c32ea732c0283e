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

namespace {

template <class G>
ClassBuilder<G>& GraphicFields(ClassBuilder<G>& b) {
    return b.Field("color", static_cast<Color G::*>(&Graphic::color))
        .Field("raycastTarget", static_cast<bool G::*>(&Graphic::raycastTarget));
}

}  // namespace

void InstallUi(Engine& engine, Backend backend) {
    (void)backend;  // the window and headless engines lay out and draw alike
    AssetStore& assets = engine.assets();
    assets.RegisterLoader<PixelFont>(
        [](const std::string& name, std::string& error) -> std::unique_ptr<PixelFont> {
            error = "no font \"" + name + "\" (the engine has its pixel font, \"pixel\")";
            return nullptr;
        });
    const PixelFont* font = assets.Add<PixelFont>("pixel", std::make_unique<PixelFont>());

    Registry& r = engine.registry();
    r.Register<Canvas>("Canvas")
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("navigation", &Canvas::navigation, "the keyboard and pad move a focus over its widgets")
        .Field("onCancel", &Canvas::onCancel, "Escape or the pad's B: back");
    r.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    auto image = r.Register<Image>("Image").Inherit<Graphic>();
    GraphicFields(image).Field("sprite", &Image::sprite).Field("preserveAspect", &Image::preserveAspect);
    auto text = r.Register<Text>("Text").Inherit<Graphic>();
    GraphicFields(text)
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("font", &Text::font);
    r.Register<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("spriteState", &Selectable::spriteState)
        .Field("colors", &Selectable::colors);
    r.Register<Button>("Button")
        .Inherit<Selectable>()
        .Field("onClick", &Button::onClick)
        .Field("onPress", &Button::onPress)
        .Field("onRelease", &Button::onRelease);
    r.Register<Slider>("Slider")
        .Inherit<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged);

    engine.AddSystemInstaller(
        [font, &r](Scene& scene) { scene.AddSystem(std::make_unique<UiSystem>(scene, font, r)); });
}

}  // namespace engine
