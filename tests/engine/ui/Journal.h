/*
 * Turns widget events into lines of text that a test compares with an expected list. Register
 * publishes the methods under string names, and scene files bind widget events to those names;
 * when such an event fires, its method appends one line to a shared list. Register has to run
 * before a scene that uses the names is read, and it also empties the list for a new test.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Registry.h"

namespace ui_tests {

/// The handler that the fixture scenes bind widget events to: every call is written down,
/// so a test sees which events came, and in which order.
class Journal : public engine::Component {
public:
    // Static, so tests read it without looking up the component, and code outside the class can
    // add lines to it. It lasts as long as the test program, so it must be cleared between cases.
    static inline std::vector<std::string> lines;

    void PressLeft() { lines.push_back("press Left"); }
    void ReleaseLeft() { lines.push_back("release Left"); }
    void ClickLeft() { lines.push_back("click Left"); }
    void PressRight() { lines.push_back("press Right"); }
    void ReleaseRight() { lines.push_back("release Right"); }
    void ClickRight() { lines.push_back("click Right"); }
    void PressJump() { lines.push_back("press Jump"); }
    void ReleaseJump() { lines.push_back("release Jump"); }
    void ClickJump() { lines.push_back("click Jump"); }
    void PressShoot() { lines.push_back("press Shoot"); }
    void ReleaseShoot() { lines.push_back("release Shoot"); }
    void ClickShoot() { lines.push_back("click Shoot"); }
    // Stands behind nine registered names, from "PressHidden" to "ClickLocked".
    void Other() { lines.push_back("other"); }
    void ValueChanged() { lines.push_back("value changed"); }
    void Cancel() { lines.push_back("cancel"); }
    void ClickPanel() { lines.push_back("click Panel"); }

    static void Register(engine::Registry& registry) {
        lines.clear();
        // The strings are what scene files refer to, so a handler added to the class can't be
        // bound until it is listed here as well.
        auto b = registry.Register<Journal>("Journal");
        b.Method("PressLeft", &Journal::PressLeft).Method("ReleaseLeft", &Journal::ReleaseLeft);
        b.Method("ClickLeft", &Journal::ClickLeft).Method("PressRight", &Journal::PressRight);
        b.Method("ReleaseRight", &Journal::ReleaseRight).Method("ClickRight", &Journal::ClickRight);
        b.Method("PressJump", &Journal::PressJump).Method("ReleaseJump", &Journal::ReleaseJump);
        b.Method("ClickJump", &Journal::ClickJump).Method("PressShoot", &Journal::PressShoot);
        b.Method("ReleaseShoot", &Journal::ReleaseShoot).Method("ClickShoot", &Journal::ClickShoot);
        b.Method("ValueChanged", &Journal::ValueChanged);
        b.Method("Cancel", &Journal::Cancel).Method("ClickPanel", &Journal::ClickPanel);
        // The buttons that must stay silent all report as "other".
        for (const char* name : {"Hidden", "Switched", "Locked"})
            for (const char* what : {"Press", "Release", "Click"})
                b.Method(std::string(what) + name, &Journal::Other);
    }
};

}  // namespace ui_tests
