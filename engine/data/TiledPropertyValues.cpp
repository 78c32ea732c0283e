// Custom properties of map objects as the JSON values the fields read: Tiled's colours,
// numbers written as text, layer lists, files, object ids and polylines as paths.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/data/Registry.h"
#include "engine/data/TiledLevel.h"

namespace engine {

using nlohmann::json;

namespace {

/// "1.5, 2" → [1.5, 2]; false unless the text is two to four numbers split by commas.
bool NumberList(const std::string& text, json& out) {
    // The output is cleared before the text is checked, so after a false result it may hold the
    // first few numbers and must not be used.
    out = json::array();
    size_t start = 0;
    // The test is <= so that a trailing comma gives one more, empty part: "1," is refused instead
    // of being read as one number.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(start, end - start);
        // For a part of spaces only, nothing is found and the whole part is erased, leaving it
        // empty for the check below.
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
        char* stop = nullptr;
        double v = std::strtod(part.c_str(), &stop);
        // strtod stops at the first character it can't read, so "2px" leaves a rest and fails. It
        // also accepts "inf" and "nan", which the last test refuses.
        if (part.empty() || *stop != 0 || !std::isfinite(v)) return false;
        out.push_back(v);
        start = end + 1;
    }
    return out.size() >= 2 && out.size() <= 4;
}

/// "#AARRGGBB" or "#RRGGBB" → [r, g, b, a], each 0 to 1.
bool ColorList(const std::string& text, json& out) {
    if (text.size() != 9 && text.size() != 7) return false;
    if (text[0] != '#') return false;
    unsigned v = 0;
    // The digits must run to the end of the text, so "#12345G" fails although its first five can
    // be read.
    auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), v, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // "#80FF0000" gives an alpha of 128 / 255, about 0.5, and the list [1, 0, 0, 0.5]. The short
    // form has no alpha digits and would read as 0 there, so it is made opaque.
    float a = text.size() == 9 ? float((v >> 24) & 0xFF) / 255.0f : 1.0f;
    out = json::array(
        {float((v >> 16) & 0xFF) / 255.0f, float((v >> 8) & 0xFF) / 255.0f, float(v & 0xFF) / 255.0f, a});
    return true;
}

}  // namespace

// The property's own type decides first, and the field's type only settles how objects and text
// are read. On false, why holds the reason and out must not be used.
bool TiledLevel::PropertyJson(const Placed& p, const TiledProperty& prop, const FieldInfo& field, json& out,
                              std::string& why) {
    const std::string& t = field.typeName;
    if (prop.type == "class") {
        why = "class properties are not read; set the fields one by one";
        return false;
    }
    if (prop.type == "color") {
        if (!ColorList(prop.value.get<std::string>(), out)) {
            why = "a colour must be #AARRGGBB";
            return false;
        }
        return true;
    }
    if (prop.type == "object") {
        // Tiled writes 0 for an object property that points at nothing, which becomes null.
        int id = prop.value.get<int>();
        if (id == 0) {
            out = nullptr;
            return true;
        }
        auto it = objectsById_.find(id);
        if (it == objectsById_.end()) {
            why = "refers to object " + std::to_string(id) + ", which the map does not hold";
            return false;
        }
        const TiledObject& target = *it->second;
        if (t == "list" && !target.polygon.empty()) {
            // A path: the points of a polyline, relative to the object that takes them.
            out = json::array();
            for (const auto& pt : target.polygon) {
                // w is the step from the polyline's start to the point, and origin the step from
                // the taking object to that start, including the offset noted by PlaceObject.
                // Their sum is the point as seen from the taking object.
                Vector2 w = World(target.x + pt.x, target.y + pt.y) - World(target.x, target.y);
                Vector2 origin = World(target.x, target.y) + offsetsById_[id] - p.position.xy();
                out.push_back({w.x + origin.x, w.y + origin.y, 0});
            }
            return true;
        }
        // The finder that FillObject puts in the load context understands this form.
        out = "#" + std::to_string(id);
        return true;
    }
    if (prop.type == "file") {
        // File properties are relative to the map's own file. The ".." parts are folded in the
        // text alone, without asking the disk.
        std::filesystem::path file =
            (map_->file.parent_path() / prop.value.get<std::string>()).lexically_normal();
        // The first folder that yields an asset name wins; a file outside all four keeps its path
        // as written.
        for (const char* folder : {"templates", "sprites", "sounds", "animations"}) {
            std::string name = AssetName(file, folder);
            if (!name.empty()) {
                out = name;
                return true;
            }
        }
        out = prop.value.get<std::string>();
        return true;
    }
    if (prop.type == "string") {
        const std::string& text = prop.value.get<std::string>();
        json numbers;
        // A single number such as "1.5" is no list and falls through to the end as text. For a
        // colour the comma form is tried before the hex form.
        if ((t == "vector2" || t == "vector3" || t == "color" || t == "item") && NumberList(text, numbers)) {
            out = numbers;
            return true;
        }
        if (t == "color" && ColorList(text, numbers)) {
            out = numbers;
            return true;
        }
        // "Player, Enemy" becomes ["Player", "Enemy"]. Empty parts are skipped, so an empty text
        // gives an empty list.
        if (t == "layer mask") {
            out = json::array();
            size_t start = 0;
            while (start < text.size()) {
                size_t end = std::min(text.find(',', start), text.size());
                std::string part = text.substr(start, end - start);
                part.erase(0, part.find_first_not_of(' '));
                part.erase(part.find_last_not_of(' ') + 1);
                if (!part.empty()) out.push_back(part);
                start = end + 1;
            }
            return true;
        }
    }
    out = prop.value;
    return true;
}

}  // namespace engine
