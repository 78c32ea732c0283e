// Object layers of a Tiled map: templates, components and zones placed by their type, with
// custom properties setting their fields.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/core/LayerTable.h"
#include "engine/core/Math.h"
#include "engine/data/Registry.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/data/TiledLevel.h"

namespace engine {

using nlohmann::json;

namespace {

// A tile object fails through its gid, and a shape with no width or no height fails too, so the
// trigger box made for a zone never has an empty side.
bool IsRectangle(const TiledObject& o) {
    return o.gid == 0 && !o.point && !o.ellipse && o.polygon.empty() && o.width > 0 && o.height > 0;
}

/// The component classes on a template's root, its own and those of the template it
/// is an instance of.
void RootClasses(const ObjectDesc& root, std::vector<const ClassInfo*>& out) {
    // The root's own components come before those of its template, and the recursion ends at a
    // template that is no instance. FillObject takes the first class that has a field, so this
    // order decides which component an unqualified name reaches.
    for (const auto& c : root.components)
        if (c.cls) out.push_back(c.cls);
    if (root.instanceOf) RootClasses(root.instanceOf->root, out);
}

/// An object's place within its parent as its file writes it (a template placed without one
/// keeps its own root's).
Vector3 LocalPosition(const ObjectDesc& d) {
    // The nearest position wins: the chain of templates is followed only until one of them has a
    // place written, and zero is used when none has.
    if (d.position) return *d.position;
    return d.instanceOf ? LocalPosition(d.instanceOf->root) : Vector3();
}

/// The object a path of child names ("BossHead", "Arm/Hand") reaches inside a template's
/// root, as the made instance's Transform::Find will: the first child of each name, through
/// templates placed as children. Null when the path names no child; `offset` is its place
/// from the root.
const ObjectDesc* ChildAt(const ObjectDesc& root, const std::string& path, Vector3& offset) {
    // For "Arm/Hand" the first pass takes characters 0 to 3 and moves start to 4, the second takes
    // "Hand" and moves start to 9, past the size of 8, which ends the loop. The test is <= so that
    // an empty path or a trailing slash still yields an empty part, which matches no child and
    // gives null.
    const ObjectDesc* node = &root;
    size_t start = 0;
    while (node && start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string part = path.substr(start, end - start);
        while (node->instanceOf) node = &node->instanceOf->root;
        const ObjectDesc* next = nullptr;
        for (const auto& c : node->children)
            if (!part.empty() && c.name == part) {
                // The offset is added to, not set, so the caller must start it at zero. After a
                // null result it may hold the sum of the names that did match.
                next = &c;
                offset = offset + LocalPosition(c);
                break;
            }
        node = next;
        start = end + 1;
    }
    return node;
}

/// "childs[2]" → ("childs", 2).
bool Indexed(const std::string& name, std::string& base, int& index) {
    // The shortest name that can pass has four characters, such as "a[0]".
    if (name.size() < 4 || name.back() != ']') return false;
    size_t open = name.rfind('[');
    if (open == std::string::npos || open == 0) return false;
    // The number must fill everything between the brackets, so "a[]" and "a[1x]" are refused. For
    // "childs[2]" the bracket is at 6 and the digits run from 7 to 8, giving 2. On failure base is
    // untouched but index may have changed, and the caller treats the name as a plain field.
    auto [end, ec] = std::from_chars(name.data() + open + 1, name.data() + name.size() - 1, index);
    if (ec != std::errc() || end != name.data() + name.size() - 1 || index < 0 || index > 4096) return false;
    base = name.substr(0, open);
    return true;
}

}  // namespace

// Adds one root for the object and notes it in placed_ for FillObject, which sets the properties
// later. The note keeps pointers to the new root and to the object, so neither list may move its
// elements until the filling is done.
void TiledLevel::PlaceObject(const TiledObject& o, Vector2 offset, std::vector<ObjectDesc>& roots) {
    ObjectDesc& d = roots.emplace_back();
    // PropertyJson reads this offset for the object a path property refers to, which may come
    // later in the map. All objects therefore have to be placed before the first one is filled.
    offsetsById_[o.id] = offset;
    d.name = !o.name.empty() ? o.name : !o.type.empty() ? o.type : "Object " + std::to_string(o.id);
    bool rect = IsRectangle(o);
    // The object's place: a rectangle's centre, a tile object's centre, else its point.
    double cx = 0, cy = 0;
    // Tiled turns an object about its own point, so the centre has to be turned with it. A 64 by
    // 32 rectangle at (100, 200) turned by 90 degrees has its centre at (32, 16) from the point;
    // turned, that is (-16, 32), so the centre lies at (84, 232) in map pixels.
    if (rect || o.ellipse) cx = o.width / 2, cy = o.height / 2;
    // Tiled anchors a tile object at its bottom-left with y going down, so its centre lies half a
    // height above the point.
    if (o.gid) cx = o.width / 2, cy = -o.height / 2;
    double a = o.rotation * double(math::kDeg2Rad);
    double rx = cx * std::cos(a) - cy * std::sin(a), ry = cx * std::sin(a) + cy * std::cos(a);
    Vector2 at = World(o.x + rx, o.y + ry) + offset;
    d.position = Vector3(at.x, at.y, 0);
    // Tiled's angles grow clockwise, so the sign is turned round here.
    if (o.rotation != 0) d.rotation = -float(o.rotation);

    Placed p;
    p.object = &o;
    p.desc = &d;
    p.position = *d.position;
    p.rectangle = rect;
    std::error_code ec;
    // The template file is looked for first, so it wins over a component class of the same name.
    // With the error code passed in, a failing lookup counts as no file instead of throwing.
    if (!o.type.empty() && std::filesystem::exists(templates_.folder() / (o.type + ".json"), ec)) {
        std::string why;
        p.tpl = templates_.Load(o.type, &why);
        if (!p.tpl)
            Error(Where(o) + ": template \"" + o.type + "\": " + why);
        else if (!p.tpl->ready)
            Error(Where(o) + ": template \"" + o.type + "\" holds the level itself");
        else
            d.instanceOf = p.tpl;
        // Keeps p.tpl and d.instanceOf set or unset together, since FillObject uses p.tpl to
        // choose between overrides and own components. After a failed load the object stays as an
        // empty one, and its field properties are reported as unknown.
        if (!d.instanceOf) p.tpl = nullptr;
    } else if (const ClassInfo* cls = o.type.empty() ? nullptr : registry_.Find(o.type)) {
        // The component starts without fields; FillObject appends those that the properties set.
        p.cls = cls;
        d.components.push_back(ComponentDesc{cls, {}, {}});
    } else if (rect) {
        // A zone: a trigger box tagged by its type ("Borders", "IceZone").
        if (!o.type.empty()) d.tag = o.type;
        AddComponent(d, "BoxCollider2D",
                     json{{"isTrigger", true},
                          {"size", {float(o.width) * kUnitsPerPixel, float(o.height) * kUnitsPerPixel}}});
    } else if (!o.type.empty()) {
        // Reached by points, ellipses, polygons and tile objects whose type names nothing; a
        // rectangle has already become a zone by now.
        Error(Where(o) + ": unknown template \"" + o.type + "\" (no " +
              (templates_.folder() / (o.type + ".json")).string() + " and no component class of that name)");
    } else if (o.gid) {
        // A tile placed on its own, drawn only.
        int local = 0;
        const TiledTileset* ts = map_->TilesetOf(o.gid, local);
        std::string sheet = ts ? AssetName(ts->image, "sprites") : std::string();
        if (!ts || sheet.empty()) {
            Error(Where(o) + ": its tile has no tileset picture in the assets' sprites folder");
        } else {
            // The picture is a tilemap of one cell, placed at the object's own point and not at
            // its centre. In the cell value the bits from 29 up that lie outside kGidMask move
            // down to start at bit 24, above the local tile index, so bit 31 lands on bit 26.
            Vector2 corner = World(o.x, o.y) + offset;
            d.position = Vector3(corner.x, corner.y, 0);
            AddComponent(d, "TilemapRenderer",
                         json{{"sheet", sheet},
                              {"tileWidth", ts->tileWidth},
                              {"tileHeight", ts->tileHeight},
                              {"margin", ts->margin},
                              {"spacing", ts->spacing},
                              {"columns", std::max(ts->columns, 1)},
                              {"width", 1},
                              {"cells", {int32_t(((o.gid & ~TiledMap::kGidMask) >> 29) << 24) | local}}});
        }
    }
    placed_.push_back(p);
}

// Turns the custom properties into parsed field values, gathers them by child path and class, and
// writes them out at the end. A property that can't be used is reported and skipped, and the
// remaining ones still apply.
void TiledLevel::FillObject(Placed& p, NodeTable& nodes) {
    const TiledObject& o = *p.object;
    ObjectDesc& d = *p.desc;
    std::vector<const ClassInfo*> classes;
    if (p.tpl)
        RootClasses(p.tpl->root, classes);
    else
        for (const auto& c : d.components) classes.push_back(c.cls);

    // References come out of PropertyJson as "#12" and are looked up by object id, while other
    // paths go on to the original finder. That finder is copied first, because the new function
    // replaces it in ctx and would otherwise call itself. An unknown id gives -1.
    LoadContext ctx = nodes.Context(d.name);
    auto inner = ctx.findNode;
    ctx.findNode = [this, inner](const std::string& path) {
        if (path.size() > 1 && path[0] == '#') {
            int id = 0;
            std::from_chars(path.data() + 1, path.data() + path.size(), id);
            auto it = nodesById_.find(id);
            return it == nodesById_.end() ? -1 : it->second;
        }
        return inner(path);
    };

    // Values by the object they go to (a path inside the template, "" for its root) and class.
    std::map<std::pair<std::string, const ClassInfo*>, ComponentDesc> sets;
    auto set = [&](const std::string& name, const json& value, const TiledProperty* prop) {
        // "BossHead/life" and "Arm/Hand/Class.field" set a field of a child of the template.
        std::string path, own = name;
        // "BossHead/Health.life" splits at the last slash into the path "BossHead" and
        // "Health.life", which the last dot then splits into class and field. Child paths need a
        // template, so on any other object they are an error.
        size_t slash = name.rfind('/');
        if (slash != std::string::npos) path = name.substr(0, slash), own = name.substr(slash + 1);
        std::string what = p.tpl   ? "template \"" + p.tpl->name + "\""
                           : p.cls ? "class \"" + p.cls->name + "\""
                                   : "this object";
        std::vector<const ClassInfo*> childClasses;
        Placed at = p;  // a path drawn for a child is relative to the child
        if (slash != std::string::npos) {
            Vector3 offset;
            const ObjectDesc* child = p.tpl ? ChildAt(p.tpl->root, path, offset) : nullptr;
            if (!child) {
                Error(Where(o) + ": property \"" + name + "\": " + what + " has no child \"" + path + "\"");
                return;
            }
            RootClasses(*child, childClasses);
            at.position = p.position + offset;
            what = "child \"" + path + "\" of " + what;
        }
        std::string clsName, fieldName = own;
        if (size_t dot = own.rfind('.'); dot != std::string::npos)
            clsName = own.substr(0, dot), fieldName = own.substr(dot + 1);
        const ClassInfo* cls = nullptr;
        const FieldInfo* field = nullptr;
        // Without a class name the first class that has the field takes the value. Writing
        // "Class.field" is the way to reach a later component with a field of the same name.
        for (const ClassInfo* c : slash == std::string::npos ? classes : childClasses)
            if ((clsName.empty() || c->name == clsName) && (field = c->FindField(fieldName))) {
                cls = c;
                break;
            }
        if (!field) {
            Error(Where(o) + ": property \"" + name + "\": no field \"" + own + "\" on " + what);
            return;
        }
        json v = value;
        std::string why;
        // Values built in this method, the box size and the finished lists, come without a
        // property and are already in the form the field parses.
        if (prop && !PropertyJson(at, *prop, *field, v, why)) {
            Error(Where(o) + ": property \"" + name + "\": " + why);
            return;
        }
        auto parsed = field->parse(v, ctx, why);
        if (!parsed) {
            Error(Where(o) + ": property \"" + name + "\": field \"" + cls->name + "." + fieldName + "\" (" +
                  field->typeName + "): " + why);
            return;
        }
        // Properties for the same component of the same child share one entry, so they end up in a
        // single override.
        ComponentDesc& c = sets[{path, cls}];
        c.cls = cls;
        c.fields.emplace_back(field, std::move(parsed));
    };

    // A rectangle sizes the box of the template it places (an egg zone, a boss zone).
    if (p.rectangle && p.tpl)
        for (const ClassInfo* c : classes)
            if (c->name == "BoxCollider2D") {
                set("BoxCollider2D.size",
                    json{float(o.width) * kUnitsPerPixel, float(o.height) * kUnitsPerPixel}, nullptr);
                // One call is enough, as set itself picks the first class of that name.
                break;
            }

    // The inner map sorts by index, so the items may stand in any order among the properties.
    std::map<std::string, std::map<int, const TiledProperty*>> lists;
    for (const auto& prop : o.properties) {
        std::string base;
        int index = 0;
        // These names, and "active" below, belong to the object itself. A component field called
        // the same can still be set by writing its class in front, as in "Class.tag".
        if (prop.name == "tag" || prop.name == "layer") {
            if (!prop.value.is_string()) {
                Error(Where(o) + ": property \"" + prop.name + "\" must be text");
                continue;
            }
            if (prop.name == "tag") {
                d.tag = prop.value.get<std::string>();
                continue;
            }
            int layer = layers_.NameToLayer(prop.value.get<std::string>());
            if (layer < 0)
                Error(Where(o) + ": property \"layer\": unknown layer \"" + prop.value.get<std::string>() +
                      "\"");
            else
                d.layer = layer;
        } else if (prop.name == "active") {
            if (!prop.value.is_boolean())
                Error(Where(o) + ": property \"active\" must be true or false");
            else
                d.active = prop.value.get<bool>();
        } else if (Indexed(prop.name, base, index)) {
            lists[base][index] = &prop;
        } else {
            set(prop.name, prop.value, &prop);
        }
    }
    // Tiled has no list properties: "childs[0]", "childs[1]", ... fill a list in order.
    for (const auto& [base, items] : lists) {
        json array = json::array();
        int expected = 0;
        bool ok = true;
        for (const auto& [index, prop] : items) {
            // With the items 0, 1 and 3, the third pass compares 3 with 2 and raises expected to
            // 3, so the message names expected - 1, the missing 2.
            if (index != expected++) {
                Error(Where(o) + ": property \"" + base + "[" + std::to_string(expected - 1) +
                      "]\" is missing");
                ok = false;
                break;
            }
            json v;
            std::string why;
            FieldInfo element;  // items are single values, read as such
            // As this type isn't "list", an item that refers to a polyline stays an object
            // reference instead of becoming a path.
            element.typeName = "item";
            if (!PropertyJson(p, *prop, element, v, why)) {
                Error(Where(o) + ": property \"" + prop->name + "\": " + why);
                ok = false;
                break;
            }
            array.push_back(v);
        }
        // A list with a gap or an unreadable item is dropped whole. The base may hold a child
        // path, since "BossHead/childs[0]" leaves "BossHead/childs".
        if (ok) set(base, array, nullptr);
    }

    for (auto& [to, c] : sets) {
        const ClassInfo* cls = to.second;
        // Only a template has children to address, so without one the path is empty and the class
        // alone finds the component. Entries of the same path are sorted by class pointer, so
        // nothing should depend on their order.
        if (p.tpl) {
            d.overrides.push_back(OverrideDesc{to.first, std::move(c)});
        } else {
            for (auto& own : d.components)
                if (own.cls == cls)
                    for (auto& f : c.fields) own.fields.push_back(std::move(f));
        }
    }
}

}  // namespace engine
