// The HUD's score and lives read on every backdrop of the game: each level of each stage
// there is, on the screen the view was made for and on a 20:9 phone (2400 × 1080), where the
// lives stand over the black bar beside the view. Every glyph pixel of the text is measured
// against each neighbour that is not a glyph pixel: the outline keeps them 4.5 : 1 apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Register.h"
#include "tests/support/SceneRunner.h"

namespace {

double Luminance(uint32_t p) {
    auto lin = [](uint32_t c) {
        double v = double(c & 0xff) / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(p) + 0.7152 * lin(p >> 8) + 0.0722 * lin(p >> 16);
}
double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class HudReadability : public ::testing::Test {
protected:
    testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};

    /// The lowest contrast between a glyph pixel of the text at `path` and a neighbour
    /// of it that is not a glyph pixel, in this frame's picture; 0 when it drew nothing.
    double WorstContrast(const std::string& path) {
        engine::GameObject* object = runner.Find(path);
        if (!object) {
            ADD_FAILURE() << "no " << path;
            return 0;
        }
        auto* text = object->GetComponent<engine::Text>();
        auto frame = object->GetComponent<engine::RectTransform>()->Frame();
        const engine::DrawList& list = runner.scene().System<engine::RenderSystem>()->drawList();
        engine::SoftwareRasterizer picture;
        picture.Render(list);
        // The glyphs alone, white on black: which pixels are the text's own.
        engine::DrawList glyphs;
        glyphs.width = list.width;
        glyphs.height = list.height;
        engine::Color ink = text->color;  // an untinted text draws in its own colour
        engine::Vector2 lo = frame->ScreenMin(), hi = frame->ScreenMax();
        // Glyphs may stand out of a rectangle smaller than the line.
        const float m = text->fontSize * std::fabs(frame->scale.y);
        for (engine::DrawQuad q : list.screen()) {
            bool inside = q.position.x >= lo.x - m && q.position.x <= hi.x + m && q.position.y >= lo.y - m &&
                          q.position.y <= hi.y + m;
            if (!q.sprite || !inside || q.color.r != ink.r || q.color.g != ink.g || q.color.b != ink.b)
                continue;
            q.color = {1, 1, 1, 1};
            glyphs.AddScreen(q);
        }
        engine::SoftwareRasterizer mask;
        mask.Render(glyphs);
        auto isGlyph = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() &&
                   (mask.Pixel(x, y) & 0xff) > 128;
        };
        double worst = 0;
        bool any = false;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                if (!isGlyph(x, y)) continue;
                double glyph = Luminance(picture.Pixel(x, y));
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    int nx = x + dx, ny = y + dy;
                    if (isGlyph(nx, ny) || nx < 0 || ny < 0 || nx >= mask.width() || ny >= mask.height())
                        continue;
                    double c = Contrast(glyph, Luminance(picture.Pixel(nx, ny)));
                    worst = any ? std::min(worst, c) : c;
                    any = true;
                }
            }
        return worst;
    }
};

// Every level scene there is (stages 1 to 6, levels 1 to 4; the stages still to come are
// measured as soon as their scenes exist), on the screen the view was made for and on a 20:9
// phone.
TEST_F(HudReadability, ScoreAndLivesStandOutFromTheirOutlineOnEveryLevelsBackdrop) {
    int measured = 0;
    for (int stage = 1; stage <= 6; ++stage)
        for (int level = 1; level <= 4; ++level) {
            std::string name = std::to_string(stage) + "-" + std::to_string(level);
            if (!runner.engine().HasScene(name)) continue;
            for (auto [width, height] : {std::pair{480, 270}, std::pair{600, 270}}) {
                SCOPED_TRACE(name + " at " + std::to_string(width) + "x" + std::to_string(height));
                runner.scene().System<engine::RenderSystem>()->SetScreenSize(width, height);
                game::ResetSharedState();
                ASSERT_TRUE(runner.Load(name));
                runner.Frames(30);
                EXPECT_GE(WorstContrast("Canvas/Score"), 4.5) << "the score";
                EXPECT_GE(WorstContrast("Canvas/LifeIcon/Lives"), 4.5) << "the lives";
                ++measured;
            }
        }
    EXPECT_GE(measured, 8) << "the four levels of stage 1 on two screens at least";
}

}  // namespace
