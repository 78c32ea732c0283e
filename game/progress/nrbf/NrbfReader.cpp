/*
 * Decodes one NRBF message into a Document in a single forward pass. Read takes the header and
 * then top-level records until the message end; class records recurse through their member values,
 * and each object lands in one flat table where others refer to it by id. The methods share the
 * read position, the remaining value budget, the known class layouts and the references seen, none
 * of which is reset, so a reader serves for one Read. Format errors are thrown and become the
 * returned message in Read.
 */
#include "game/progress/nrbf/NrbfReader.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <stdexcept>

namespace game::nrbf {
namespace {

// Carries a format error from FailAt up to Read through however many nested reads are active.
struct Malformed {
    std::string message;
};

// Room for a handful of values beyond one per input byte: a run of nulls is the only way a
// few bytes can stand for many values, and it may not grow the model past this.
constexpr size_t kValueSlack = 256;

// "record type 9 (member reference)", for error messages.
std::string Describe(uint8_t type) {
    // The position in this table is the record type's number, so the order must follow RecordType.
    // Type 17 is the last with a name; type 40 gives "unknown record type 40".
    static const char* const names[] = {"serialization header",
                                        "class with id",
                                        "system class with members",
                                        "class with members",
                                        "system class with members and types",
                                        "class with members and types",
                                        "string",
                                        "binary array",
                                        "typed primitive",
                                        "member reference",
                                        "null",
                                        "message end",
                                        "binary library",
                                        "null run (256)",
                                        "null run",
                                        "primitive array",
                                        "object array",
                                        "string array"};
    std::string text = "record type " + std::to_string(type);
    return type < std::size(names) ? text + " (" + names[type] + ")" : "unknown " + text;
}

}  // namespace

std::string Quote(std::string_view text) {
    std::string out = "'";
    for (size_t i = 0; i < text.size() && i < 64; ++i) {
        // Unsigned, so that bytes from 0x80 up are escaped and index the digit table in range:
        // 0xe9 gives digit 14, "e", and digit 9, "9".
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    // The limit counts input bytes, not the longer escaped output; a text of exactly 64 bytes is
    // shown whole, without dots.
    if (text.size() > 64) out += "...";
    return out + "'";
}

// The pointer leads into the objects vector, so it holds only until another object is added.
const Object* Document::Find(int32_t id) const {
    auto it = objectIndex.find(id);
    return it == objectIndex.end() ? nullptr : &objects[it->second];
}

const Value* Document::Member(const Object& object, std::string_view name) const {
    if (object.kind != Object::Kind::Class) return nullptr;
    const ClassInfo& info = classes[object.classIndex];
    // The first member of that name wins. The second bound covers an object with fewer values than
    // names, as one has while its members are still being read.
    for (size_t i = 0; i < info.memberNames.size() && i < object.values.size(); ++i)
        if (info.memberNames[i] == name) return &object.values[i];
    return nullptr;
}

/// Records that define an object (a class instance, a string or an array), which may stand
/// at the top level of a message or wherever a value is expected.
static bool IsObjectRecord(uint8_t type) {
    switch (static_cast<RecordType>(type)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

NrbfReader::NrbfReader(std::span<const uint8_t> bytes, ReaderLimits limits) : bytes_(bytes), limits_(limits) {
    // The smaller bound applies: 250 bytes of input allow 250 + 256 = 506 values, while with the
    // default limit inputs above 1,048,320 bytes are held to 1,048,576.
    valuesLeft_ = std::min(limits_.maxValues, bytes_.size() + kValueSlack);
}

std::optional<Document> NrbfReader::Read(std::string* error) {
    try {
        ReadHeader();
        // The loop has no condition of its own: it ends at the message end record or by an
        // exception.
        for (;;) {
            size_t at = pos_;
            uint8_t type = U8("record type");
            // Any byte may be cast, as RecordType has a fixed underlying type; numbers without a
            // name reach the default case.
            switch (static_cast<RecordType>(type)) {
                case RecordType::MessageEnd:
                    // No object can be added after this record, so an id still unknown now is
                    // truly undefined.
                    CheckReferences();
                    // The header's root id is a mere number until an object bears it. Offset 1 is
                    // where that id stands, right after the header's type byte.
                    if (!doc_.Root())
                        FailAt(1,
                               "the root object " + std::to_string(doc_.rootId) + " is not in the message");
                    // doc_ is a member, so without the move the whole document would be copied.
                    return std::move(doc_);
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    break;
                default:
                    if (!IsObjectRecord(type))
                        FailAt(at, Describe(type) + " cannot stand at the top level of a message");
                    ReadObjectRecord(static_cast<RecordType>(type), 0);
            }
        }
    } catch (const Malformed& m) {
        if (error) *error = m.message;
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory while reading the message";
    } catch (const std::length_error&) {
        // The standard containers throw length_error, not bad_alloc, when asked for more than
        // their maximum size.
        if (error) *error = "out of memory while reading the message";
    }
    return std::nullopt;
}

// Reports the point reached so far. Checks that should name the start of a record or field save
// that offset first and use FailAt.
void NrbfReader::Fail(const std::string& what) const {
    FailAt(pos_, what);
}

void NrbfReader::FailAt(size_t offset, const std::string& what) const {
    throw Malformed{"offset " + std::to_string(offset) + ": " + what};
}

void NrbfReader::Need(size_t count, const char* what) const {
    // Compares with the bytes left instead of adding to pos_, so a huge count cannot wrap around.
    if (count > Left())
        Fail(std::string("the data ends inside ") + what + " (" + std::to_string(count) + " bytes needed, " +
             std::to_string(Left()) + " left)");
}

// Takes values from the one budget shared by all objects of the message. The test must precede the
// subtraction, which would wrap below zero and leave a huge budget.
void NrbfReader::Spend(size_t values) {
    if (values > valuesLeft_)
        Fail("the message holds more values than its size allows (" + std::to_string(values) +
             " more asked for)");
    valuesLeft_ -= values;
}

void NrbfReader::ReadHeader() {
    uint8_t type = U8("serialization header");
    if (type != uint8_t(RecordType::SerializedStreamHeader))
        FailAt(0,
               "expected a serialization header (record type 0), found record type " + std::to_string(type));
    doc_.rootId = I32("serialization header");
    I32("serialization header");  // header id: only remoting messages use it
    int32_t major = I32("serialization header");
    int32_t minor = I32("serialization header");
    // Offset 9 is where the version begins: one type byte, then four bytes each for the root id
    // and the header id.
    if (major != 1 || minor != 0)
        FailAt(9, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
}

void NrbfReader::ReadLibrary() {
    // The type byte is already consumed, so this is the offset of the library id.
    size_t at = pos_;
    int32_t id = I32("binary library");
    std::string name = String("library name");
    // emplace leaves an existing entry alone and reports false, so one call both stores the name
    // and detects a repeat.
    if (!doc_.libraries.emplace(id, std::move(name)).second)
        FailAt(at, "library " + std::to_string(id) + " is declared twice");
}

// Returns an index rather than a reference, because nested objects join the same vector and may
// move it. The id is entered first, so objects.size() is the slot the new object is about to take.
size_t NrbfReader::BeginObject(Object::Kind kind, int32_t id, size_t offset) {
    if (!doc_.objectIndex.emplace(id, doc_.objects.size()).second)
        FailAt(offset, "object id " + std::to_string(id) + " is used twice");
    Object& o = doc_.objects.emplace_back();
    o.kind = kind;
    o.id = id;
    return doc_.objects.size() - 1;
}

// Expects the type byte to be consumed already. Strings and arrays are finished inside the switch;
// class records only settle their layout there and share the steps after it.
int32_t NrbfReader::ReadObjectRecord(RecordType type, int depth) {
    // Depth is 0 at the top level and grows by one per nested object, so a limit of 64 admits
    // depth 64 and refuses 65. This bounds the recursion's use of the stack.
    if (depth > limits_.maxDepth)
        Fail("objects are nested more than " + std::to_string(limits_.maxDepth) + " deep");
    size_t at = pos_;
    int32_t id = 0;
    size_t classIndex = 0;
    switch (type) {
        case RecordType::BinaryObjectString: {
            id = I32("string record");
            std::string text = String("string");
            doc_.objects[BeginObject(Object::Kind::String, id, at)].text = std::move(text);
            return id;
        }
        case RecordType::BinaryArray:
            return ReadBinaryArray(depth);
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ReadSingleArray(type, depth);
        case RecordType::ClassWithId: {
            id = I32("class with id");
            int32_t layoutId = I32("class with id");
            // This record has no layout of its own, only the id of an earlier class object whose
            // layout it shares.
            auto it = layoutOf_.find(layoutId);
            if (it == layoutOf_.end())
                FailAt(at, "object " + std::to_string(id) + " reuses the class of object " +
                               std::to_string(layoutId) + ", which has not been read");
            classIndex = it->second;
            break;
        }
        case RecordType::SystemClassWithMembers:
            classIndex = ReadClassInfo(&id, false, false);
            break;
        case RecordType::ClassWithMembers:
            classIndex = ReadClassInfo(&id, false, true);
            break;
        case RecordType::SystemClassWithMembersAndTypes:
            classIndex = ReadClassInfo(&id, true, false);
            break;
        case RecordType::ClassWithMembersAndTypes:
            classIndex = ReadClassInfo(&id, true, true);
            break;
        default:
            FailAt(at - 1, Describe(uint8_t(type)) + " is not an object");
    }
    // The slot is taken before the members are read, so an outer object precedes its nested ones
    // in the table and its id is already in use when they claim theirs.
    size_t slot = BeginObject(Object::Kind::Class, id, at);
    doc_.objects[slot].classIndex = classIndex;
    // Must precede the members, since a nested object may already reuse this layout by id.
    layoutOf_[id] = classIndex;
    std::vector<Value> values = ReadMemberValues(classIndex, depth);
    // The slot is indexed afresh, as nested objects may have moved the vector meanwhile.
    doc_.objects[slot].values = std::move(values);
    return id;
}

// Reads the parts in file order: id, name, member count, names, then types and library id as
// `typed` and `hasLibrary` ask. Each call adds a layout, even for a class name seen before.
size_t NrbfReader::ReadClassInfo(int32_t* id, bool typed, bool hasLibrary) {
    ClassInfo info;
    *id = I32("class record");
    info.name = String("class name");
    size_t countAt = pos_;
    int32_t count = Count("member count");
    // Every member name takes at least its length byte, so a count the data cannot hold is a lie.
    if (size_t(count) > Left())
        FailAt(countAt, "class " + Quote(info.name) + " claims " + std::to_string(count) +
                            " members, more than the data can hold");
    info.memberNames.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) info.memberNames.push_back(String("member name"));
    if (typed) {
        Need(size_t(count), "member types");
        // The kinds of all members come before the extra data of any, hence two passes. An Int32
        // member followed by a string member is stored as 0, 1 and then 8, the primitive type of
        // the first.
        std::vector<BinaryType> kinds;
        for (int32_t i = 0; i < count; ++i) {
            uint8_t b = U8("member type");
            // PrimitiveArray is the highest kind and the numbers from 0 have no gaps, so one
            // comparison covers the cast below.
            if (b > uint8_t(BinaryType::PrimitiveArray))
                FailAt(pos_ - 1, "invalid member type " + std::to_string(b));
            kinds.push_back(static_cast<BinaryType>(b));
        }
        info.memberTypes.reserve(kinds.size());
        for (BinaryType k : kinds) info.memberTypes.push_back(ReadTypeInfo(k));
    }
    if (hasLibrary) {
        size_t libAt = pos_;
        info.libraryId = I32("library id");
        if (!doc_.libraries.count(info.libraryId))
            FailAt(libAt, "class " + Quote(info.name) + " names library " + std::to_string(info.libraryId) +
                              ", which has not been declared");
    }
    doc_.classes.push_back(std::move(info));
    return doc_.classes.size() - 1;
}

MemberType NrbfReader::ReadTypeInfo(BinaryType binary) {
    MemberType t;
    t.binary = binary;
    switch (binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            t.primitive = PrimitiveTypeByte();
            break;
        case BinaryType::SystemClass:
            t.className = String("class name");
            break;
        case BinaryType::Class:
            t.className = String("class name");
            t.libraryId = I32("library id");
            break;
        // The other kinds have no extra data in the stream, so nothing may be read for them.
        default:
            break;
    }
    return t;
}

const MemberType* NrbfReader::MemberTypeOf(size_t classIndex, size_t member) const {
    // Looked up anew each time: nested records may add classes and move the table.
    const auto& types = doc_.classes[classIndex].memberTypes;
    return types.empty() ? nullptr : &types[member];
}

std::vector<Value> NrbfReader::ReadMemberValues(size_t classIndex, int depth) {
    const size_t count = doc_.classes[classIndex].memberNames.size();
    // Charged for the whole layout at once, before memory is reserved for it.
    Spend(count);
    std::vector<Value> values;
    values.reserve(count);
    // The step is left out because one record may fill several places: with i at 2, a run of 3
    // nulls fills 2, 3 and 4, and reading goes on at 5.
    for (size_t i = 0; i < count;) {
        const MemberType* type = MemberTypeOf(classIndex, i);
        if (type && type->binary == BinaryType::Primitive) {
            values.push_back(ReadPrimitive(type->primitive));
            ++i;
            continue;
        }
        // Place i itself was found not to be primitive, so the check after this call starts at i +
        // 1.
        size_t filled = ReadRecordValues(depth, count - i, "members", values);
        // A primitive member is always written raw: it cannot be one of a run of nulls.
        for (size_t j = i + 1; j < i + filled; ++j)
            if (const MemberType* t = MemberTypeOf(classIndex, j); t && t->binary == BinaryType::Primitive)
                Fail("a run of nulls runs into the primitive member " +
                     Quote(doc_.classes[classIndex].memberNames[j]));
        i += filled;
    }
    return values;
}

// Reads records until one yields a value. `nullRun` is set only for nulls; for other values it
// stays as the caller left it, so the caller must give it a starting value.
Value NrbfReader::ReadRecordValue(int depth, size_t* nullRun) {
    for (;;) {
        size_t at = pos_;
        uint8_t type = U8("record type");
        Value v;
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                continue;  // declared just before its first class
            case RecordType::ObjectNull:
                *nullRun = 1;
                return v;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                int32_t n =
                    type == uint8_t(RecordType::ObjectNullMultiple256) ? U8("null run") : Count("null run");
                // A run of zero would return a null that fills no place.
                if (n == 0) FailAt(at, "a run of zero nulls");
                *nullRun = size_t(n);
                // v still has its default kind, Null; the length of the run goes out through
                // nullRun.
                return v;
            }
            case RecordType::MemberReference:
                v.kind = Value::Kind::Reference;
                v.reference = I32("member reference");
                // The object may be defined later in the message, so the id is noted with the
                // offset of this record and settled by CheckReferences.
                references_.emplace_back(v.reference, at);
                return v;
            case RecordType::MemberPrimitiveTyped:
                return ReadPrimitive(PrimitiveTypeByte());
            default:
                if (!IsObjectRecord(type)) FailAt(at, Describe(type) + " where a value was expected");
                v.kind = Value::Kind::Reference;
                // The nested object goes into the document's table and the value merely refers to
                // it. Its id has just been defined, so it needs no entry in references_.
                v.reference = ReadObjectRecord(static_cast<RecordType>(type), depth + 1);
                return v;
        }
    }
}

// Stops at the first undefined id in the order the references were noted, and reports the offset
// kept with it rather than the end of the message.
void NrbfReader::CheckReferences() const {
    for (const auto& [id, offset] : references_)
        if (!doc_.objectIndex.count(id))
            FailAt(offset, "reference to object " + std::to_string(id) + ", which the message never defines");
}

}  // namespace game::nrbf
