/*
 * Turns a JSON file into an AnimatorController and answers the lookups the animator makes while
 * running. Load checks the name, reads and parses the text, then hands the document to a
 * ControllerReader, which fills the controller section by section and stops at the first failure
 * with a message saying where it is. Names in the file are resolved to indices into the
 * controller's lists during reading, so playback follows transitions and conditions without
 * comparing strings. Index then groups the transitions by the state they leave.
 */
#include "engine/render/AnimatorController.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/AssetStore.h"
#include "engine/core/TextFile.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

using nlohmann::json;

// Reads one file into a controller; each failure names the place in the file.
class ControllerReader {
public:
    // Holds references only: the controller and the asset store must outlive the reader, and the
    // controller is filled in place, so after a failed Read it is left partly filled.
    ControllerReader(AnimatorController& out, AssetStore& assets) : c_(out), assets_(assets) {}

    // The order matters: conditions look up parameters, and the default state and transitions look
    // up states, so each list must be complete before the part that refers to it is read. The
    // order of keys in the file makes no difference.
    bool Read(const json& doc) {
        if (!doc.is_object()) return Fail("", "must be a JSON object");
        for (auto& [key, value] : doc.items()) {
            (void)value;
            // Unknown keys are refused, so a misspelt "transitions" is reported instead of
            // silently giving a machine that never leaves its first state. "comment" is accepted
            // and ignored.
            if (key != "parameters" && key != "states" && key != "transitions" && key != "defaultState" &&
                key != "comment")
                return Fail("", "unknown key \"" + key +
                                    "\" (the keys are parameters, states, transitions, defaultState)");
        }
        if (auto p = doc.find("parameters"); p != doc.end() && !ReadParameters(*p)) return false;
        auto s = doc.find("states");
        // At least one state is required, because defaultState is 0 unless the file names another
        // and the animator enters it without a range check.
        if (s == doc.end() || !s->is_array() || s->empty())
            return Fail("states", "must be a list of at least one state");
        for (size_t i = 0; i < s->size(); ++i)
            if (!ReadState((*s)[i], "states[" + std::to_string(i) + "]")) return false;
        // Without this key the first state in the file is the default.
        if (auto d = doc.find("defaultState"); d != doc.end()) {
            if (!d->is_string()) return Fail("defaultState", "must be a state's name");
            c_.defaultState = c_.FindState(d->get<std::string>());
            if (c_.defaultState < 0)
                return Fail("defaultState", "no state \"" + d->get<std::string>() + "\"");
        }
        if (auto t = doc.find("transitions"); t != doc.end()) {
            if (!t->is_array()) return Fail("transitions", "must be a list");
            for (size_t i = 0; i < t->size(); ++i)
                if (!ReadTransition((*t)[i], "transitions[" + std::to_string(i) + "]")) return false;
        }
        // Comes last, since it sizes its lists by the states and reads the finished transitions.
        c_.Index();
        return true;
    }

    std::string error;

private:
    // Records the message and returns false, so a caller can fail in one statement. With a place
    // given it reads like: states[2] "Run": is declared twice.
    bool Fail(const std::string& where, const std::string& what) {
        error = where.empty() ? what : where + ": " + what;
        return false;
    }

    // Appends the parameters in file order; a parameter's position here is the index that
    // conditions store and the animator uses for its values.
    bool ReadParameters(const json& list) {
        if (!list.is_array()) return Fail("parameters", "must be a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const json& p = list[i];
            std::string where = "parameters[" + std::to_string(i) + "]";
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() ||
                p["name"].get<std::string>().empty())
                return Fail(where, "needs a \"name\"");
            AnimatorParameter param;
            param.name = p["name"].get<std::string>();
            where += " \"" + param.name + "\"";
            // FindParameter returns the first match, so a second parameter of the same name could
            // never be reached by name.
            if (c_.FindParameter(param.name) >= 0) return Fail(where, "is declared twice");
            // Stays empty when "type" is missing or not a string, so those cases end in the same
            // error as an unknown type.
            std::string type;
            if (auto t = p.find("type"); t != p.end() && t->is_string()) type = t->get<std::string>();
            if (type == "bool")
                param.type = AnimatorParameter::Type::Bool;
            else if (type == "trigger")
                param.type = AnimatorParameter::Type::Trigger;
            else if (type == "float")
                param.type = AnimatorParameter::Type::Float;
            else
                return Fail(where, "\"type\" must be \"bool\", \"trigger\" or \"float\"");
            // The JSON type must fit the parameter: a bool or trigger takes true or false, stored
            // as 1 or 0, and a plain number 1 is refused for them. Without the key the value
            // starts at 0.
            if (auto v = p.find("initial"); v != p.end()) {
                if (param.type == AnimatorParameter::Type::Float && v->is_number())
                    param.initial = v->get<float>();
                else if (param.type != AnimatorParameter::Type::Float && v->is_boolean())
                    param.initial = v->get<bool>() ? 1.0f : 0.0f;
                else
                    return Fail(where, "\"initial\" must be a number for a float, true or false otherwise");
            }
            c_.parameters.push_back(std::move(param));
        }
        return true;
    }

    // Reads one state and works out its length. `where` is a copy because the state's name is
    // added to it once known, so later messages show both position and name.
    bool ReadState(const json& s, std::string where) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
            s["name"].get<std::string>().empty())
            return Fail(where, "needs a \"name\"");
        AnimationState state;
        state.name = s["name"].get<std::string>();
        where += " \"" + state.name + "\"";
        // The state is not in the list yet, so any match is an earlier one.
        if (c_.FindState(state.name) >= 0) return Fail(where, "is declared twice");
        for (auto& [key, value] : s.items()) {
            (void)value;
            if (key != "name" && key != "frames" && key != "fps" && key != "loop" && key != "speed" &&
                key != "length")
                return Fail(where, "unknown key \"" + key + "\"");
        }
        if (auto f = s.find("frames"); f != s.end()) {
            if (!f->is_array()) return Fail(where, "\"frames\" must be a list of sprite names");
            for (size_t i = 0; i < f->size(); ++i) {
                if (!(*f)[i].is_string())
                    return Fail(where, "frames[" + std::to_string(i) + "] must be a sprite name");
                std::string why;
                // The controller keeps plain pointers and does not own the sprites, so they must
                // stay alive as long as it is played.
                const Sprite* sprite = assets_.Load<Sprite>((*f)[i].get<std::string>(), &why);
                if (!sprite) return Fail(where, "frames[" + std::to_string(i) + "]: " + why);
                state.frames.push_back(sprite);
            }
        }
        if (auto v = s.find("fps"); v != s.end()) {
            // Zero must be refused because the length is found by dividing by fps.
            if (!v->is_number() || v->get<float>() <= 0)
                return Fail(where, "\"fps\" must be a number above 0");
            state.fps = v->get<float>();
        }
        // A speed of 0 is allowed and freezes the state: the animator's step is then 0 and it
        // tests no transitions, so only Play or another controller gets it out.
        if (auto v = s.find("speed"); v != s.end()) {
            if (!v->is_number() || v->get<float>() < 0)
                return Fail(where, "\"speed\" must be a number of 0 or more");
            state.speed = v->get<float>();
        }
        if (auto v = s.find("loop"); v != s.end()) {
            if (!v->is_boolean()) return Fail(where, "\"loop\" must be true or false");
            state.loop = v->get<bool>();
        }
        // Needs the final fps, so it comes after that key: 6 frames at 12 fps last 0.5 s. A state
        // without frames lasts 1 s unless "length" says otherwise. State speed is left out,
        // because the animator already scales the time it adds.
        state.length = state.frames.empty() ? 1.0f : float(state.frames.size()) / state.fps;
        if (auto v = s.find("length"); v != s.end()) {
            // With frames the length follows from their count and fps, and a second value could
            // contradict it.
            if (!state.frames.empty()) return Fail(where, "\"length\" is only for a state without frames");
            if (!v->is_number() || v->get<float>() <= 0)
                return Fail(where, "\"length\" must be seconds above 0");
            state.length = v->get<float>();
        }
        c_.states.push_back(std::move(state));
        return true;
    }

    // The parameter's declared type decides which keys are allowed and which mode is stored. The
    // key counts, 1 for a trigger and 2 for the others, include "param" itself, so any extra key
    // is an error.
    bool ReadCondition(const json& j, const std::string& where, AnimatorCondition& out) {
        if (!j.is_object() || !j.contains("param") || !j["param"].is_string())
            return Fail(where, "needs a \"param\" (a parameter's name)");
        std::string name = j["param"].get<std::string>();
        out.parameter = c_.FindParameter(name);
        if (out.parameter < 0) return Fail(where, "no parameter \"" + name + "\"");
        const AnimatorParameter& p = c_.parameters[size_t(out.parameter)];
        switch (p.type) {
            case AnimatorParameter::Type::Trigger:
                if (j.size() != 1) return Fail(where, "trigger \"" + name + "\" is tested by its name alone");
                out.mode = AnimatorCondition::Mode::Trigger;
                return true;
            case AnimatorParameter::Type::Bool: {
                auto e = j.find("equals");
                if (e == j.end() || !e->is_boolean() || j.size() != 2)
                    return Fail(where, "bool \"" + name + "\" needs \"equals\": true or false");
                out.mode =
                    e->get<bool>() ? AnimatorCondition::Mode::IsTrue : AnimatorCondition::Mode::IsFalse;
                return true;
            }
            case AnimatorParameter::Type::Float: {
                auto g = j.find("greater"), l = j.find("less");
                // True when exactly one of the two is present. With neither, v is the end
                // iterator, so !one has to be tested before v is dereferenced.
                bool one = (g != j.end()) != (l != j.end());
                auto v = g != j.end() ? g : l;
                if (!one || !v->is_number() || j.size() != 2)
                    return Fail(where,
                                "float \"" + name + "\" needs one of \"greater\" or \"less\" with a number");
                out.mode = g != j.end() ? AnimatorCondition::Mode::Greater : AnimatorCondition::Mode::Less;
                out.threshold = v->get<float>();
                return true;
            }
        }
        return false;
    }

    // Checks one transition completely before adding it, and turns its state names into indices.
    // It may lead to a state listed later in the file, as all states have been read by now.
    bool ReadTransition(const json& t, const std::string& where) {
        if (!t.is_object()) return Fail(where, "must be an object with \"from\" and \"to\"");
        for (auto& [key, value] : t.items()) {
            (void)value;
            if (key != "from" && key != "to" && key != "exitTime" && key != "conditions" &&
                key != "canTransitionToSelf")
                return Fail(where, "unknown key \"" + key + "\"");
        }
        AnimatorTransition tr;
        auto from = t.find("from"), to = t.find("to");
        if (from == t.end() || !from->is_string())
            return Fail(where, "needs \"from\": a state's name or \"*\"");
        if (to == t.end() || !to->is_string()) return Fail(where, "needs \"to\": a state's name");
        // "*" skips the lookup and leaves from at -1, which Index files under the any-state
        // transitions.
        if (from->get<std::string>() != "*") {
            tr.from = c_.FindState(from->get<std::string>());
            if (tr.from < 0) return Fail(where, "no state \"" + from->get<std::string>() + "\" to come from");
        }
        tr.to = c_.FindState(to->get<std::string>());
        if (tr.to < 0) return Fail(where, "no state \"" + to->get<std::string>() + "\" to go to");
        // Counted in plays of the state, not seconds: 1.5 on a state 0.5 s long waits 0.75 s at
        // normal speed. hasExitTime is set even for 0, so an exit time of 0 with no conditions is
        // accepted and leaves on the first step that moves time.
        if (auto e = t.find("exitTime"); e != t.end()) {
            if (!e->is_number() || e->get<float>() < 0)
                return Fail(where, "\"exitTime\" must be a number of 0 or more");
            tr.hasExitTime = true;
            tr.exitTime = e->get<float>();
        }
        if (auto s = t.find("canTransitionToSelf"); s != t.end()) {
            if (!s->is_boolean()) return Fail(where, "\"canTransitionToSelf\" must be true or false");
            tr.canTransitionToSelf = s->get<bool>();
        }
        if (auto cs = t.find("conditions"); cs != t.end()) {
            if (!cs->is_array()) return Fail(where, "\"conditions\" must be a list");
            for (size_t i = 0; i < cs->size(); ++i) {
                AnimatorCondition c;
                if (!ReadCondition((*cs)[i], where + ": conditions[" + std::to_string(i) + "]", c))
                    return false;
                tr.conditions.push_back(c);
            }
        }
        // Without either the transition would be taken on every frame.
        if (tr.conditions.empty() && !tr.hasExitTime)
            return Fail(where, "needs conditions, an \"exitTime\", or both");
        // The position in this list is the transition's priority: of several that hold within the
        // same group, the animator takes the earliest.
        c_.transitions.push_back(std::move(tr));
        return true;
    }

    AnimatorController& c_;
    AssetStore& assets_;
};

}  // namespace

// Compares names exactly, one after another, and returns the first match, so an index stays right
// only while the list keeps its order.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return int(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return int(i);
    return -1;
}

// Sorts transition indices into one list per source state and one for any state. Sources 0, 1, -1,
// 0 give state 0 the list 0 and 3, state 1 the list 1, and any state the list 2. Each source must
// be below the number of states, and the lists go stale if states or transitions change
// afterwards.
void AnimatorController::Index() {
    // Replaces the old lists, so a repeated call does not add entries twice.
    fromState_.assign(states.size(), {});
    fromAny_.clear();
    for (size_t i = 0; i < transitions.size(); ++i) {
        if (transitions[i].from < 0)
            fromAny_.push_back(int(i));
        else
            fromState_[size_t(transitions[i].from)].push_back(int(i));
    }
}

std::unique_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& folder,
                                                             const std::string& name, AssetStore& assets,
                                                             std::string& error) {
    // Checked before the name becomes part of a path; the message uses the form Shown returns.
    if (!AssetStore::SafeName(name)) {
        error = "\"" + AssetStore::Shown(name) + "\" is not an animation name";
        return nullptr;
    }
    std::filesystem::path file = folder / (name + ".json");
    // With an error code the check does not throw; a failure to look counts as no such file.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        error = "no animation \"" + name + "\" (" + file.string() + ")";
        return nullptr;
    }
    std::string text;
    if (!ReadTextFile(file, text, error)) return nullptr;
    // The last argument turns exceptions off, so bad syntax comes back as a discarded value,
    // tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = file.string() + ": not valid JSON";
        return nullptr;
    }
    auto controller = std::make_unique<AnimatorController>();
    controller->name = name;
    ControllerReader reader(*controller, assets);
    // On failure the half-filled controller is destroyed with its unique_ptr and the caller gets
    // null; the reader's message is put behind the file's path.
    if (!reader.Read(doc)) {
        error = file.string() + ": " + reader.error;
        return nullptr;
    }
    return controller;
}

}  // namespace engine
