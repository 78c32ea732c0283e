#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFor(Vector2 screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    if (scaleMode == ScaleMode::FitReference)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Blending the logarithms keeps the blend fair: twice as wide and half as high at a
    // match of 0.5 scales by 1, not by 1.25.
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    float t = math::Clamp01(matchWidthOrHeight);
    return std::exp2(byWidth + (byHeight - byWidth) * t);
}

void Canvas::OnEnable() {
    if (UiSystem* ui = scene().System<UiSystem>()) ui->Add(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = scene().System<UiSystem>()) ui->Remove(*this);
}

}  // namespace engine
