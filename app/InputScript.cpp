/*
 * Turns the text of an input script into events sorted by frame and plays them into an
 * engine::InputDevice. Load reads the file and passes its text to Parse, which cuts each line into
 * words and has ParseEvent fill one event from them; the first bad line ends the parse with no
 * script. Apply then walks the sorted events with the cursor next_, which moves only forward, so
 * one script plays through once, frames in rising order. Format goes the other way, from an event
 * to a script line.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/KeyNames.h"
#include "engine/core/TextFile.h"
#include "engine/input/InputDevice.h"

namespace app {

namespace {

// The words are views into the line's own text, so they hold only as long as that text does.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Blanks at the end of the line leave i equal to start, which must not add an empty word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

template <class T>
bool WholeNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // For "12x" the conversion succeeds but stops at the x, so the end must be checked too; out
    // then already holds 12 although the result is false.
    return ec == std::errc() && end == text.data() + text.size();
}

bool Coordinate(std::string_view text, float& out) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars accepts "nan", and a NaN compared with 1e6 gives false, so isfinite is what
    // refuses it. Unlike WholeNumber, a refused text leaves out untouched.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || std::fabs(v) > 1e6)
        return false;
    out = float(v);
    return true;
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Reads one line that is not blank or a comment; an empty result means it is good.
std::string ParseEvent(const std::vector<std::string_view>& w, ScriptEvent& e) {
    // w[0] exists because Parse skips lines without words. A number too large for an int is
    // refused here as well.
    if (!WholeNumber(w[0], e.frame) || e.frame < 0)
        return "expected a frame number (0 or more) first, found " + Quoted(w[0]);
    if (w.size() < 2) return "expected down, up or pointer after the frame number";
    if (w[1] == "down" || w[1] == "up") {
        e.kind = w[1] == "down" ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
        if (w.size() < 3) return "expected a key name after " + Quoted(w[1]);
        // SDL's names of the modifier keys hold a space ("Left Shift").
        std::string name(w[2]);
        // Joins the words with single spaces, so "0 down Left   Shift" still gives the name "Left
        // Shift".
        for (size_t i = 3; i < w.size(); ++i) name += " " + std::string(w[i]);
        e.key = KeyFromSdlName(name);
        if (e.key != engine::Key::None) return {};
        // A name wrong only in case is still an error; this lookup just improves the message.
        if (engine::Key near = KeyFromNameAnyCase(name); near != engine::Key::None)
            return "unknown key " + Quoted(name) + "; SDL spells it " + Quoted(SdlKeyName(near));
        return "unknown key " + Quoted(name) +
               " (keys are spelled as SDL names them: Right, Left, Up, Down, Space, F, D, A, Escape, Return, "
               "...)";
    }
    if (w[1] != "pointer")
        return "expected down, up or pointer after the frame number, found " + Quoted(w[1]);
    if (w.size() < 3) return "expected down, move or up after \"pointer\"";
    if (w[2] == "down")
        e.kind = ScriptEvent::Kind::PointerDown;
    else if (w[2] == "move")
        e.kind = ScriptEvent::Kind::PointerMove;
    else if (w[2] == "up")
        e.kind = ScriptEvent::Kind::PointerUp;
    else
        return "expected down, move or up after \"pointer\", found " + Quoted(w[2]);
    // The exact count makes w[3] to w[5] safe to read and refuses extra words at the end.
    if (w.size() != 6) return "a pointer event is FRAME pointer down|move|up ID X Y";
    if (!WholeNumber(w[3], e.pointer))
        return "expected a pointer id (-1 for the mouse, any other whole number a finger), found " +
               Quoted(w[3]);
    if (!Coordinate(w[4], e.x)) return "expected an x in screen pixels, found " + Quoted(w[4]);
    if (!Coordinate(w[5], e.y)) return "expected a y in screen pixels, found " + Quoted(w[5]);
    return {};
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& file,
                                              std::string& error) {
    InputScript script;
    int lineNo = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // After a last line without a newline this is one past the size, which ends the loop.
        pos = end + 1;
        ++lineNo;
        // A '#' starts a comment anywhere in the line, even inside a word.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // Words splits only at spaces and tabs, so with Windows line ends the '\r' would stay on
        // the last word and "Right" would be an unknown key.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string_view> words = Words(line);
        // Skipped lines have already been counted, so the numbers in messages match the file.
        if (words.empty()) continue;
        ScriptEvent e;
        e.line = lineNo;
        if (std::string why = ParseEvent(words, e); !why.empty()) {
            error = file + ":" + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        }
        script.events_.push_back(e);
    }
    // The sort must be stable: a down and an up of one key in the same frame have to keep their
    // file order.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::string text;
    // A folder or an unreadable file is refused, never read as an empty script.
    if (!engine::ReadTextFile(file, text, error)) return std::nullopt;
    return Parse(text, file.string(), error);
}

// Events of frames already passed are dropped, not delivered late: with events at 3 and 5, a first
// call for frame 5 skips the one at 3. A second call for the same frame delivers nothing.
void InputScript::Apply(int frame, engine::InputDevice& device, float screenHeight) {
    while (next_ < events_.size() && events_[next_].frame < frame) ++next_;
    for (; next_ < events_.size() && events_[next_].frame == frame; ++next_) {
        // On a screen 270 pixels high, a script y of 230 reaches the device as 40.
        const ScriptEvent& e = events_[next_];
        // The device counts pixels up from the bottom, the script down from the top.
        engine::Vector2 at{e.x, screenHeight - e.y};
        bool mouse = e.pointer == -1;
        switch (e.kind) {
            case ScriptEvent::Kind::KeyDown:
                device.KeyDown(e.key);
                break;
            case ScriptEvent::Kind::KeyUp:
                device.KeyUp(e.key);
                break;
            case ScriptEvent::Kind::PointerDown:
                if (mouse) {
                    // The position goes first, so the device has the event's place when the button
                    // changes.
                    device.SetPointer(at);
                    device.SetPointerButton(0, true);
                } else {
                    device.TouchDown(e.pointer, at);
                }
                break;
            case ScriptEvent::Kind::PointerMove:
                if (mouse)
                    device.SetPointer(at);
                else
                    device.TouchMove(e.pointer, at);
                break;
            case ScriptEvent::Kind::PointerUp:
                if (mouse) {
                    device.SetPointer(at);
                    device.SetPointerButton(0, false);
                } else {
                    device.TouchUp(e.pointer, at);
                }
                break;
        }
    }
}

std::string InputScript::Format(const ScriptEvent& e) {
    std::string out = std::to_string(e.frame);
    switch (e.kind) {
        case ScriptEvent::Kind::KeyDown:
            return out + " down " + std::string(SdlKeyName(e.key));
        case ScriptEvent::Kind::KeyUp:
            return out + " up " + std::string(SdlKeyName(e.key));
        case ScriptEvent::Kind::PointerDown:
            out += " pointer down ";
            break;
        case ScriptEvent::Kind::PointerMove:
            out += " pointer move ";
            break;
        case ScriptEvent::Kind::PointerUp:
            out += " pointer up ";
            break;
    }
    char buf[64];
    // Nine significant digits are enough to read the same float back. The id takes at most 20
    // characters and each coordinate 15, so the text fits the buffer.
    std::snprintf(buf, sizeof buf, "%lld %.9g %.9g", static_cast<long long>(e.pointer), double(e.x),
                  double(e.y));
    return out + buf;
}

}  // namespace app
