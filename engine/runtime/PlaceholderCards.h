#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Scene;
class DrawList;
class PixelFont;
class SimulatedAdvertising;
class SimulatedConsent;

/// Draws the simulated network's full-screen advert card and the simulated consent form
/// over the whole game, and takes the input while either shows: the game under it hears no
/// key, tap or click, and the fingers that held its buttons let go. The card reads
/// "Advertisement" and offers its close button once it has shown for 2 s of real time; the
/// form offers agree, disagree and a close button that dismisses it without an answer.
/// Return, Space or Escape close a closable card; Escape dismisses the form.
class PlaceholderCards final : public SceneSystem {
public:
    PlaceholderCards(Scene& scene, std::shared_ptr<SimulatedAdvertising> adverts,
                     std::shared_ptr<SimulatedConsent> consent);
    ~PlaceholderCards() override;

    /// A box of the logical screen, (0, 0) at its bottom-left.
    struct Box {
        Vector2 min, size;
        bool Contains(Vector2 p) const {
            return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
        }
        Vector2 centre() const { return min + size * 0.5f; }
    };
    /// Where the parts lie on a screen of `screen` logical pixels.
    struct Layout {
        Box panel, close, agree, disagree;
    };
    static Layout LayoutFor(Vector2 screen);
    Layout layout() const;

    void OnInput() override;
    void OnRender() override;
    /// Just after the input is taken, before sound, widgets and the SDK's callbacks.
    int Order() const override { return -95; }

private:
    void Press(Vector2 point, const Layout& layout);
    void DrawAdvert(DrawList& list, const PixelFont& font, const Layout& layout) const;
    void DrawConsent(DrawList& list, const PixelFont& font, const Layout& layout) const;

    Scene& scene_;
    std::shared_ptr<SimulatedAdvertising> adverts_;
    std::shared_ptr<SimulatedConsent> consent_;
    bool covering_ = false;
    std::vector<PointerEvent> taken_;
};

}  // namespace engine
