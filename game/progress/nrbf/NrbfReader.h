#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A decoder of the binary record format the save file is written in (MS-NRBF): a stream of
// records that together describe a graph of objects. The reader turns one message into a
// small generic object model; game/progress/SaveFileFormat picks the game's record out of it.
namespace game::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// How a class member or array element is stored: `Primitive` values are written raw, every
/// other kind as a record of its own (a string, a reference, a null, a nested object).
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// A member's or an array element's value. Strings, arrays and nested objects are objects of
/// their own in the file, so a value holding one is a reference to that object's id.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null;  ///< for Kind::Primitive
    int32_t reference = 0;                     ///< object id, for Kind::Reference
    /// Signed integers, booleans and time spans as int64; unsigned integers and raw date-time
    /// ticks as uint64; floating point as double; chars (UTF-8) and decimals as text.
    std::variant<int64_t, uint64_t, double, std::string> primitive;

    /// The value when it is a primitive of type Int32, else empty.
    std::optional<int32_t> AsInt32() const;
};

struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  ///< for Primitive and PrimitiveArray
    std::string className;                          ///< for SystemClass and Class
    int32_t libraryId = 0;                          ///< for Class
};

/// A class layout, shared by every object of that class in the message.
struct ClassInfo {
    std::string name;
    int32_t libraryId = -1;  ///< -1 for system classes
    std::vector<std::string> memberNames;
    /// One entry per member when the layout carried types; empty for untyped layouts, whose
    /// member values are all records.
    std::vector<MemberType> memberTypes;
};

struct Object {
    enum class Kind : uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    int32_t id = 0;
    size_t classIndex = 0;         ///< into Document::classes, for Kind::Class
    std::vector<Value> values;     ///< member values (in layout order) or array elements (row-major)
    std::string text;              ///< for Kind::String
    std::vector<int32_t> lengths;  ///< array lengths, one per dimension, for Kind::Array
    MemberType elementType;        ///< for Kind::Array
};

/// One decoded message: its objects in file order, the libraries they name and the root.
struct Document {
    int32_t rootId = 0;
    std::map<int32_t, std::string> libraries;
    std::vector<ClassInfo> classes;
    std::vector<Object> objects;
    std::map<int32_t, size_t> objectIndex;  ///< object id -> index into objects

    const Object* Find(int32_t id) const;
    const Object* Root() const { return Find(rootId); }
    /// The value of the member called `name` of a class object, or null when it has none.
    const Value* Member(const Object& object, std::string_view name) const;
};

/// A name taken from a file, quoted and made printable (at most 64 characters), for messages.
std::string Quote(std::string_view text);

/// Bounds on what one message may ask of the reader. Lengths in the file are also checked
/// against the bytes that are left, so memory stays proportional to the input.
struct ReaderLimits {
    int maxDepth = 64;            ///< records nested inside member values
    size_t maxValues = 1u << 20;  ///< member values and array elements, all objects together
};

/// Reads one message: the serialization header, records, and the message end record.
/// Anything malformed is reported as "offset N: what was wrong"; the reader never reads past
/// its input. Bytes after the message end record are left unread.
class NrbfReader {
public:
    explicit NrbfReader(std::span<const uint8_t> bytes, ReaderLimits limits = {});

    std::optional<Document> Read(std::string* error);

private:
    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void FailAt(size_t offset, const std::string& what) const;
    void Need(size_t count, const char* what) const;
    size_t Left() const { return bytes_.size() - pos_; }
    void Spend(size_t values);

    uint8_t U8(const char* what);
    int32_t I32(const char* what);
    uint64_t Raw(size_t size, const char* what);
    int32_t Count(const char* what);
    std::string String(const char* what);
    PrimitiveType PrimitiveTypeByte();

    void ReadHeader();
    void ReadLibrary();
    int32_t ReadObjectRecord(RecordType type, int depth);
    size_t ReadClassInfo(int32_t* id, bool typed, bool hasLibrary);
    MemberType ReadTypeInfo(BinaryType binary);
    size_t BeginObject(Object::Kind kind, int32_t id, size_t offset);
    std::vector<Value> ReadMemberValues(size_t classIndex, int depth);
    std::vector<Value> ReadElements(size_t count, const MemberType& type, int depth);
    Value ReadRecordValue(int depth, size_t* nullRun);
    /// Reads one record into a list with `left` places (of `slots`, "members" or "elements")
    /// still to fill, and returns how many it fills: a run of nulls as many as it counts (they
    /// are added to `out`), anything else one.
    size_t ReadRecordValues(int depth, size_t left, const char* slots, std::vector<Value>& out);
    /// The declared type of a member, or null when the class lists no member types.
    const MemberType* MemberTypeOf(size_t classIndex, size_t member) const;
    Value ReadPrimitive(PrimitiveType type);
    int32_t ReadBinaryArray(int depth);
    int32_t ReadSingleArray(RecordType type, int depth);
    void CheckReferences() const;

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    ReaderLimits limits_;
    size_t valuesLeft_ = 0;
    Document doc_;
    std::map<int32_t, size_t> layoutOf_;                  // object id -> class index
    std::vector<std::pair<int32_t, size_t>> references_;  // id, offset of the reference
};

}  // namespace game::nrbf
