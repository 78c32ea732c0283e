#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/FieldCodec.h"

namespace engine {

struct ClassInfo;
struct FieldInfo;

/// A component as a file describes it: its class and the fields the file sets.
struct ComponentDesc {
    const ClassInfo* cls = nullptr;
    /// "enabled": false in a file makes the component start switched off.
    std::optional<bool> enabled;
    std::vector<std::pair<const FieldInfo*, std::shared_ptr<const FieldValue>>> fields;
};

/// Field values a scene sets on one component of a template instance.
struct OverrideDesc {
    std::string objectPath;  // inside the instance; empty for its root
    ComponentDesc component;
    int index = 0;  // which of the object's components of that class, from 0
};

/// An object as a file describes it, checked and ready to be made any number of times.
struct ObjectDesc {
    int node = -1;  // number of this object within its file
    std::string name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<Vector3> position;
    std::optional<float> rotation;
    std::optional<Vector3> scale;
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
    /// Set when the object is an instance of a template; the fields above then override it.
    const Template* instanceOf = nullptr;
    std::vector<OverrideDesc> overrides;
};

/// A reusable object (hero, egg, label) from assets/templates/NAME.json.
struct Template {
    std::string name;
    std::string file;
    ObjectDesc root;
    int nodeCount = 0;
    bool ready = false;  // false while its file is still being read (templates may nest)
};

/// A scene from assets/scenes/NAME.json: its root objects in order (those of its map, if it
/// names one, first).
struct SceneDesc {
    std::string name;
    std::string file;
    std::vector<ObjectDesc> roots;
    int nodeCount = 0;
    /// The Tiled map the scene names ("map": "levels/1-1.tmj"), resolved; empty for none.
    std::string map;
    /// Problems of the map that leave it playable, for the log and the level checker.
    std::vector<std::string> warnings;
    /// Problems of the map read with SceneFile::keepGoing: the parts at fault are left out.
    std::vector<std::string> problems;
    /// Where the map writes each of the first roots (those it made), for messages.
    std::vector<std::string> places;
};

}  // namespace engine
