/*
 * Shows a simulated advert or consent form over the game and turns presses and keys into calls on
 * the two simulated services. In each frame OnInput advances the advert's clock, takes the input
 * away from the game and acts on it, and later OnRender draws what is still showing. Both use the
 * same Layout, so the boxes drawn are the boxes that react. When advert and form are up together,
 * the advert is drawn and answered first.
 */
#include "engine/runtime/PlaceholderCards.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/SimulatedAdvertising.h"
#include "engine/platform/SimulatedConsent.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/PixelFont.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Over every canvas and the menus' focus frame.
constexpr int32_t kOrder = 1 << 30;
constexpr Color kBackdrop{0.06f, 0.06f, 0.09f, 1};
// The form lies over the game, which shows dimmed around it; the advert hides it whole.
constexpr Color kDim{0.06f, 0.06f, 0.09f, 0.75f};
constexpr Color kPanel{0.93f, 0.93f, 0.9f, 1};
constexpr Color kInk{0.12f, 0.12f, 0.16f, 1};
constexpr Color kFaint{0.45f, 0.45f, 0.5f, 1};
constexpr Color kButton{0.2f, 0.45f, 0.85f, 1};
constexpr Color kQuiet{0.55f, 0.55f, 0.6f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// `above` stacks the parts within the card: backdrop and panel use 0, buttons 1, and Line puts its
// glyphs at 3.
void Solid(DrawList& list, const PlaceholderCards::Box& box, Color color, int32_t above = 0) {
    list.AddScreen(DrawQuad::Solid(box.min, box.size, color, kOrder + above));
}

// One line of the pixel font, centred on `centre`, each font pixel `px` screen pixels.
void Line(DrawList& list, const PixelFont& font, std::string_view text, Vector2 centre, int px, Color color) {
    // Rounding puts the text on whole pixels, which an odd width would otherwise miss: 41 pixels
    // centred on 100 would start at 79.5 and is moved to 80.
    float x = std::round(centre.x - font.Width(text) * px * 0.5f);
    float bottom = std::round(centre.y - (PixelFont::kCapHeight + PixelFont::kDescent) * px * 0.5f);
    for (char c : text) {
        const Sprite& glyph = font.Glyph(c);
        // Spaces and glyphs without a picture add no quad, but the advance below still moves the
        // pen past them.
        if (c != ' ' && glyph.rect.w > 0) {
            DrawQuad q;
            q.sprite = &glyph;
            q.position = {x, bottom};
            q.pivot = {0, 0};
            q.size = {float(glyph.rect.w * px), float(glyph.rect.h * px)};
            q.color = color;
            q.order = kOrder + 3;
            list.AddScreen(q);
        }
        x += float(font.Advance(c) * px);
    }
}

void Button(DrawList& list, const PixelFont& font, const PlaceholderCards::Box& box, std::string_view label,
            Color color) {
    Solid(list, box, color, 1);
    Line(list, font, label, box.centre(), 1, kWhite);
}

std::string Amount(double amount) {
    char text[32];
    // %g drops trailing zeros: 1.0 prints as "1" and 2.5 as "2.5", but from a million up it
    // switches to the exponent form, "1e+06".
    std::snprintf(text, sizeof text, "%g", amount);
    return text;
}

}  // namespace

// Either service may be null; the checks in Press, OnInput and OnRender then treat its card as not
// showing.
PlaceholderCards::PlaceholderCards(Scene& scene, std::shared_ptr<SimulatedAdvertising> adverts,
                                   std::shared_ptr<SimulatedConsent> consent)
    : scene_(scene), adverts_(std::move(adverts)), consent_(std::move(consent)) {}

PlaceholderCards::~PlaceholderCards() = default;

// Everything is placed from the panel, with y growing upwards. On 480 by 270 the panel is 320 by
// 190 at (80, 40), the close button sits at (342, 206), agree starts at x 130 and disagree at 250,
// both at y 52. Moving a box here moves its picture and its touch area together.
PlaceholderCards::Layout PlaceholderCards::LayoutFor(Vector2 screen) {
    Layout l;
    Vector2 size{std::min(320.0f, screen.x - 20), std::min(190.0f, screen.y - 20)};
    l.panel = {{std::round((screen.x - size.x) * 0.5f), std::round((screen.y - size.y) * 0.5f)}, size};
    Vector2 top{l.panel.min.x + l.panel.size.x, l.panel.min.y + l.panel.size.y};
    l.close = {{top.x - 58, top.y - 24}, {52, 18}};
    float buttonsY = l.panel.min.y + 12;
    l.agree = {{l.panel.centre().x - 110, buttonsY}, {100, 24}};
    l.disagree = {{l.panel.centre().x + 10, buttonsY}, {100, 24}};
    return l;
}

PlaceholderCards::Layout PlaceholderCards::layout() const {
    const RenderSystem* r = scene_.System<RenderSystem>();
    // A scene without a RenderSystem gets a fixed 480 by 270 screen, so presses can still be
    // tested against boxes.
    return LayoutFor(r ? Vector2{float(r->screenWidth()), float(r->screenHeight())} : Vector2{480, 270});
}

void PlaceholderCards::Press(Vector2 point, const Layout& l) {
    // The state is looked up again for each press, since an earlier press in the same frame may
    // have closed the card. While an advert is up, a press outside its close box ends here and
    // doesn't reach the form.
    if (adverts_ && adverts_->card()) {
        if (l.close.Contains(point)) adverts_->Close();
        return;
    }
    if (!consent_ || !consent_->formShown()) return;
    if (l.agree.Contains(point))
        consent_->Choose(SimulatedConsent::Answer::Agree);
    else if (l.disagree.Contains(point))
        consent_->Choose(SimulatedConsent::Answer::Disagree);
    else if (l.close.Contains(point))
        consent_->Choose(SimulatedConsent::Answer::Dismiss);
}

void PlaceholderCards::OnInput() {
    bool advert = adverts_ && adverts_->card();
    bool form = consent_ && consent_->formShown();
    if (!advert && !form) {
        covering_ = false;
        return;
    }
    Input* input = scene_.System<Input>();
    UiSystem* ui = scene_.System<UiSystem>();
    // Uses unscaled time, because game time may be held while the advert shows and the countdown
    // would then stand still.
    if (advert) adverts_->Tick(scene_.time().unscaledDeltaTime);
    const Layout l = layout();
    // What this frame brought belongs to the card: the game's widgets get none of it.
    if (ui) ui->pointers().TakeAll(taken_);
    if (input) {
        for (const PointerChange& c : input->pointerChanges())
            if (c.type == PointerChange::Type::Down) Press(c.position, l);
        // Escape and gamepad B mean back and work on both cards. Return, Space and gamepad A close
        // an advert only, so a key press never gives an answer to the consent form.
        bool back = input->GetKeyDown(Key::Escape) || input->GetKeyDown(Key::GamepadB);
        bool closeKey = back || input->GetKeyDown(Key::Return) || input->GetKeyDown(Key::Space) ||
                        input->GetKeyDown(Key::GamepadA);
        // `advert` and `form` are the values from the top of the function, so one Escape can't
        // close the advert and also dismiss a form waiting behind it.
        if (advert && closeKey)
            adverts_->Close();
        else if (!advert && form && back)
            consent_->Choose(SimulatedConsent::Answer::Dismiss);
        // Comes after the card's own key and pointer reads, which need the input before it is kept
        // from the rest of the game.
        input->Withhold();
    }
    for (const PointerEvent& e : taken_)
        if (e.type == PointerEvent::Type::Down) Press(e.position, l);
    // The buffer is a member so its memory is reused; emptying it keeps this frame's events from
    // being handled again.
    taken_.clear();
    // The fingers that held the game's buttons when the card came let go of them.
    if (!covering_ && ui) ui->pointers().CancelAll();
    covering_ = true;
}

// Reads the card without a null check, so it may be called only while adverts_->card() is set, as
// OnRender ensures.
void PlaceholderCards::DrawAdvert(DrawList& list, const PixelFont& font, const Layout& l) const {
    const bool rewarded = adverts_->card()->format() == AdFormat::Rewarded;
    Vector2 c = l.panel.centre();
    float top = l.panel.min.y + l.panel.size.y;
    Line(list, font, "Advertisement", {c.x, top - 46}, 3, kInk);
    Line(list, font, rewarded ? "Simulated rewarded advert" : "Simulated interstitial advert",
         {c.x, top - 80}, 1, kFaint);
    if (rewarded) {
        const AdReward& r = adverts_->reward;
        Line(list, font, "Closing it grants the reward: " + Amount(r.amount) + " " + r.type, {c.x, top - 100},
             1, kInk);
    }
    Line(list, font, "Game time and sound hold while it shows", {c.x, l.panel.min.y + 40}, 1, kFaint);
    if (adverts_->closable()) {
        Button(list, font, l.close, "X CLOSE", kInk);
    } else {
        // Rounds up so the count falls in whole seconds: with closeAfter at 2, 0.5 s shown gives 2
        // and 1.2 s gives 1. The floor of 1 avoids "Close in 0" before the button appears.
        int left = int(std::ceil(adverts_->closeAfter - adverts_->shownFor()));
        Line(list, font, "Close in " + std::to_string(std::max(left, 1)), l.close.centre(), 1, kQuiet);
    }
}

// Text hangs from the panel's top edge, 14 pixels a line, while the small caption and the buttons
// are measured from the bottom. A longer text has to fit between the two.
void PlaceholderCards::DrawConsent(DrawList& list, const PixelFont& font, const Layout& l) const {
    Vector2 c = l.panel.centre();
    float top = l.panel.min.y + l.panel.size.y;
    Line(list, font, "Privacy choices", {c.x, top - 40}, 2, kInk);
    Line(list, font, "This game and its advertising partners would", {c.x, top - 70}, 1, kInk);
    Line(list, font, "like to use data from this device to show", {c.x, top - 84}, 1, kInk);
    Line(list, font, "adverts chosen for you. You can change your", {c.x, top - 98}, 1, kInk);
    Line(list, font, "mind at any time.", {c.x, top - 112}, 1, kInk);
    Line(list, font, "Simulated consent form", {c.x, l.panel.min.y + 50}, 1, kFaint);
    Button(list, font, l.agree, "AGREE", kButton);
    Button(list, font, l.disagree, "DISAGREE", kQuiet);
    Button(list, font, l.close, "X", kInk);
}

void PlaceholderCards::OnRender() {
    // Asked afresh instead of using covering_, so a card closed in this frame's OnInput is no
    // longer drawn.
    bool advert = adverts_ && adverts_->card();
    bool form = consent_ && consent_->formShown();
    RenderSystem* r = scene_.System<RenderSystem>();
    const UiSystem* ui = scene_.System<UiSystem>();
    if ((!advert && !form) || !r || !r->drawing() || !ui || !ui->font()) return;
    DrawList& list = r->drawList();
    const Layout l = layout();
    // Covers the whole draw list and not just the panel: opaque behind an advert, see-through
    // behind the form.
    Solid(list, {{0, 0}, {float(list.width), float(list.height)}}, advert ? kBackdrop : kDim);
    Solid(list, l.panel, kPanel);
    if (advert)
        DrawAdvert(list, *ui->font(), l);
    else
        DrawConsent(list, *ui->font(), l);
}

}  // namespace engine
