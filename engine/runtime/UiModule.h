#pragma once
#include "engine/runtime/Modules.h"

namespace engine {

class Engine;

/// The user interface: the widget classes (Canvas, RectTransform, Image, Text, Selectable,
/// Button, Slider) with their fields, the pixel font asset "pixel", and a UiSystem in every
/// scene. Both backends lay out, route pointers and draw the same way.
void InstallUi(Engine& engine, Backend backend);

}  // namespace engine
