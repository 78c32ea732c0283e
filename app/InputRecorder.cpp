/*
 * Turns the state of the input device into text events, one batch per frame, between a header of
 * comment lines and a closing line with the frame count. Record compares each frame with the key
 * and pointer state kept from earlier frames, so it has to be called once for each frame, in
 * order. Write failures are remembered and reported by Close.
 */
#include "app/InputRecorder.h"

#include <algorithm>

#include "app/InputScript.h"

namespace app {

InputRecorder::~InputRecorder() {
    if (file_) std::fclose(file_);
}

bool InputRecorder::Open(const std::filesystem::path& file, const std::string& scene, std::string& error) {
    path_ = file;
    file_ = std::fopen(file.string().c_str(), "wb");
    if (!file_) {
        error = file.string() + ": cannot be written";
        return false;
    }
    Line("# fruitrun input, recorded in the window; frames of 1/60 s from frame 0");
    // Only the file's name is put in the replay command, not its folder.
    Line("# replay: fruitrun --headless --scene " + (scene.empty() ? std::string("SCENE") : scene) +
         " --frames N --input " + file.filename().string());
    return true;
}

void InputRecorder::Line(const std::string& line) {
    if (!file_ || failed_) return;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputc('\n', file_) == EOF)
        failed_ = true;
}

void InputRecorder::KeyLines(int frame, engine::Key key, bool wasHeld, bool pressed, bool released, bool held,
                             std::string& out) {
    // Walk from the previous state, going down for a press and up for a release, until the
    // key stands where the frame sees it.
    bool state = wasHeld, needDown = pressed, needUp = released;
    // Each pass writes one event and flips state. A tap (not held before, pressed and released,
    // not held now) gives KeyDown, then KeyUp. If the key ends up held instead, a third event,
    // KeyDown, follows. Both flags are cleared within two passes, so the loop runs three times at
    // most.
    while (needDown || needUp || state != held) {
        ScriptEvent e;
        e.frame = frame;
        e.key = key;
        e.kind = state ? ScriptEvent::Kind::KeyUp : ScriptEvent::Kind::KeyDown;
        if (state)
            needUp = false;
        else
            needDown = false;
        state = !state;
        out += InputScript::Format(e);
        out += '\n';
    }
}

void InputRecorder::Record(int frame, const engine::InputDevice& device, float screenHeight) {
    if (!file_) return;
    frames_ = frame + 1;
    device.Peek(frame_);
    text_.clear();
    for (int k = 1; k < engine::kKeyCount; ++k) {
        size_t i = size_t(k);
        KeyLines(frame, engine::Key(k), held_[i], frame_.pressed[i], frame_.released[i], frame_.held[i],
                 text_);
        // The next frame must start from the state these lines end in, or KeyLines would write
        // changes twice or miss them.
        held_[i] = frame_.held[i];
    }
    for (const engine::PointerChange& c : frame_.pointerChanges) {
        ScriptEvent e;
        e.frame = frame;
        e.x = c.position.x;
        // Flips the vertical axis: with a screen height of 180, a y of 30 is written as 150.
        e.y = screenHeight - c.position.y;
        if (c.type == engine::PointerChange::Type::Cancel) {
            // The script has no cancel: every pointer still down is let go where it is.
            for (int64_t id : pointersDown_) {
                e.kind = ScriptEvent::Kind::PointerUp;
                e.pointer = id;
                text_ += InputScript::Format(e) + "\n";
            }
            pointersDown_.clear();
            continue;
        }
        e.pointer = c.pointerId == engine::PointerChange::kMouse ? -1 : c.pointerId;
        auto down = std::find(pointersDown_.begin(), pointersDown_.end(), e.pointer);
        if (c.type == engine::PointerChange::Type::Down) {
            e.kind = ScriptEvent::Kind::PointerDown;
            // A repeated Down is still written but listed once, so a later Cancel lets that
            // pointer go only once.
            if (down == pointersDown_.end()) pointersDown_.push_back(e.pointer);
        } else if (c.type == engine::PointerChange::Type::Up) {
            e.kind = ScriptEvent::Kind::PointerUp;
            if (down != pointersDown_.end()) pointersDown_.erase(down);
        } else {
            e.kind = ScriptEvent::Kind::PointerMove;
        }
        text_ += InputScript::Format(e) + "\n";
    }
    if (!text_.empty() && !failed_ && std::fwrite(text_.data(), 1, text_.size(), file_) != text_.size())
        failed_ = true;
}

bool InputRecorder::Close(std::string& error) {
    if (!file_) return true;
    // The count is known only now, and it is one more than the last frame number because frames
    // start at 0. The line goes out before the flush so that its own failure is noticed too.
    Line("# " + std::to_string(frames_) + " frames recorded: replay with --frames " +
         std::to_string(frames_));
    bool ok = !failed_ && std::fflush(file_) == 0;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (!ok) error = path_.string() + ": the recording could not be written whole";
    return ok;
}

}  // namespace app
