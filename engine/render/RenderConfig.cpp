/*
 * Turns the "render" section of the project's JSON into a RenderConfig and works out the logical
 * screen for a window. FromProject starts from the defaults and overwrites one field at a time, so
 * a missing key passes silently and a rejected one is logged without affecting the others.
 */
#include "engine/render/RenderConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Returns false only for a value that is present but rejected. `out` holds the default on entry
// and is written only after the checks, so the message can report it as the value kept.
bool ReadInt(const nlohmann::json& section, const char* key, int lo, int hi, int& out, Log& log) {
    auto it = section.find(key);
    if (it == section.end()) return true;
    // Compares as int64_t before narrowing: 4294967776 is refused here, where a 32-bit int would
    // have wrapped it to 480.
    if (!it->is_number_integer() || it->get<int64_t>() < lo || it->get<int64_t>() > hi) {
        log.Error(std::string("project.json: render.") + key + " must be a whole number from " +
                  std::to_string(lo) + " to " + std::to_string(hi) + "; keeping " + std::to_string(out));
        return false;
    }
    out = it->get<int>();
    return true;
}

}  // namespace

RenderConfig::Screen RenderConfig::ScreenFor(int windowWidth, int windowHeight) const {
    // Integer division rounds down, so the smaller quotient is the largest whole scale at which
    // both sides fit; the outer max keeps 1 for a window smaller than the screen.
    int scale = std::max(1, std::min(windowWidth / width, windowHeight / height));
    if (!fillWindow) return {width, height, scale};
    // For a 480 × 270 screen in a 1170 × 540 window the scale is 2 and the result is 585 × 270.
    return {std::max(width, windowWidth / scale), std::max(height, windowHeight / scale), scale};
}

RenderConfig RenderConfig::FromProject(const nlohmann::json& project, Log& log) {
    RenderConfig config;
    auto it = project.find("render");
    if (it == project.end()) return config;
    if (!it->is_object()) {
        log.Error("project.json: \"render\" must be an object; using the default screen");
        return config;
    }
    const nlohmann::json& r = *it;
    // The lower bound of 16 also keeps ScreenFor from dividing by zero.
    ReadInt(r, "width", 16, 4096, config.width, log);
    ReadInt(r, "height", 16, 4096, config.height, log);
    ReadInt(r, "windowScale", 1, 16, config.windowScale, log);
    if (auto v = r.find("vsync"); v != r.end()) {
        if (v->is_boolean())
            config.vsync = v->get<bool>();
        else
            log.Error("project.json: render.vsync must be true or false");
    }
    if (auto v = r.find("fillWindow"); v != r.end()) {
        if (v->is_boolean())
            config.fillWindow = v->get<bool>();
        else
            log.Error("project.json: render.fillWindow must be true or false");
    }
    if (auto v = r.find("fadeIn"); v != r.end()) {
        if (v->is_number() && v->get<double>() >= 0 && v->get<double>() <= 0.25)
            config.fadeIn = v->get<float>();
        else
            log.Error("project.json: render.fadeIn must be seconds from 0 to 0.25");
    }
    if (auto t = r.find("title"); t != r.end()) {
        if (t->is_string())
            config.title = t->get<std::string>();
        else
            log.Error("project.json: render.title must be text");
    }
    if (auto c = r.find("letterbox"); c != r.end()) {
        bool ok = c->is_array() && (c->size() == 3 || c->size() == 4);
        // Checks all entries before any is read, so one bad channel leaves the whole default
        // colour in place.
        for (size_t i = 0; ok && i < c->size(); ++i) ok = (*c)[i].is_number();
        if (ok) {
            config.letterbox = {(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
                                c->size() == 4 ? (*c)[3].get<float>() : 1.0f};
        } else {
            log.Error(
                "project.json: render.letterbox must be [r, g, b] or [r, g, b, a] with channels 0 to 1");
        }
    }
    return config;
}

}  // namespace engine
