/*
 * Translates between a GameData record and the bytes of an NRBF message. Both directions walk the
 * table from GameDataFields(), so they agree on names and member pointers. Encoding emits a fixed
 * sequence of records; decoding lets NrbfReader build an object model and then checks the root's
 * kind, its class name and each field.
 */
#include "game/progress/SaveFileFormat.h"

#include "game/progress/nrbf/NrbfReader.h"
#include "game/progress/nrbf/NrbfWriter.h"

namespace game {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

std::optional<GameData> NoRecord(std::string* error, std::string what) {
    if (error) *error = std::move(what);
    return std::nullopt;
}

const char* KindName(const nrbf::Object& object) {
    switch (object.kind) {
        case nrbf::Object::Kind::String:
            return "a string";
        case nrbf::Object::Kind::Array:
            return "an array";
        default:
            return "an object";
    }
}

}  // namespace

std::vector<uint8_t> EncodeGameData(const GameData& data) {
    using nrbf::BinaryType;
    using nrbf::PrimitiveType;
    using nrbf::RecordType;
    nrbf::NrbfWriter w;
    const auto& fields = GameDataFields();

    w.Byte(uint8_t(RecordType::SerializedStreamHeader));
    w.Int32(kRootId);
    w.Int32(-1);  // header id
    w.Int32(1);   // major version
    w.Int32(0);   // minor version

    w.Byte(uint8_t(RecordType::BinaryLibrary));
    w.Int32(kLibraryId);
    w.String(kSaveLibraryName);

    w.Byte(uint8_t(RecordType::ClassWithMembersAndTypes));
    w.Int32(kRootId);
    w.String("GameData");
    w.Int32(int32_t(fields.size()));
    // The layout goes out in columns: all names, all storage kinds, all primitive types, then the
    // raw values. A reader pairs them by position, so each loop must keep the table's order.
    for (const auto& f : fields) w.String(f.name);
    for (size_t i = 0; i < fields.size(); ++i) w.Byte(uint8_t(BinaryType::Primitive));
    for (size_t i = 0; i < fields.size(); ++i) w.Byte(uint8_t(PrimitiveType::Int32));
    // Must repeat the id declared in the library record above; NrbfReader rejects a class that
    // names an undeclared library.
    w.Int32(kLibraryId);
    for (const auto& f : fields) w.Int32(data.*f.member);

    w.Byte(uint8_t(RecordType::MessageEnd));
    return w.Take();
}

std::optional<GameData> DecodeGameData(std::span<const uint8_t> bytes, std::string* error) {
    std::optional<nrbf::Document> doc = nrbf::NrbfReader(bytes).Read(error);
    if (!doc) return std::nullopt;
    // Read succeeds only if the root id names an object, so Root() is not null here.
    const nrbf::Object& root = *doc->Root();
    if (root.kind != nrbf::Object::Kind::Class) {
        return NoRecord(error,
                        std::string("the stored object is ") + KindName(root) + ", not a GameData record");
    }
    const nrbf::ClassInfo& info = doc->classes[root.classIndex];
    if (info.name != "GameData") {
        return NoRecord(error, "the stored object is of class " + nrbf::Quote(info.name) + ", not GameData");
    }
    GameData data;
    for (const auto& f : GameDataFields()) {
        size_t found = 0;
        // Each comparison adds 0 or 1. Member() returns the first match, so without this count a
        // second value under the same name would go unnoticed.
        for (const auto& name : info.memberNames) found += name == f.name;
        if (found > 1) {
            return NoRecord(error, std::string("GameData has the member ") + f.name + " more than once");
        }
        const nrbf::Value* v = doc->Member(root, f.name);
        if (!v) {
            return NoRecord(error, std::string("GameData has no member ") + f.name);
        }
        std::optional<int32_t> n = v->AsInt32();
        if (!n) {
            return NoRecord(error, std::string("GameData member ") + f.name + " is not a 32-bit integer");
        }
        // The caller sees the record only after the last field passed; a failure at any field
        // returns nothing.
        data.*f.member = *n;
    }
    return data;
}

}  // namespace game
