/*
 * Feeds hand-built binary messages to NrbfReader and checks the documents and errors that come
 * back. RecordBytes lays out the bytes, ReadOk and ReadError run the reader and expect success or
 * failure, and the tests look at the objects, classes and values in the result. The good messages
 * cover primitives, strings, references, arrays, reused class layouts and nesting. The malformed
 * ones form a table in which an input is paired with a fragment of its error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/progress/nrbf/NrbfReader.h"
#include "tests/game/progress/RecordBytes.h"

namespace game::nrbf {
namespace {

using save_test::RecordBytes;

// A failed read is recorded as a test failure together with the reader's message, but does not end
// the test.
Document ReadOk(const std::vector<uint8_t>& bytes, ReaderLimits limits = {}) {
    std::string error;
    std::optional<Document> doc = NrbfReader(bytes, limits).Read(&error);
    EXPECT_TRUE(doc) << error;
    // The document is moved out of the optional, and an empty one is returned in its place after a
    // failure.
    return doc ? std::move(*doc) : Document{};
}

std::string ReadError(const std::vector<uint8_t>& bytes, ReaderLimits limits = {}) {
    std::string error;
    EXPECT_FALSE(NrbfReader(bytes, limits).Read(&error));
    return error;
}

// A message whose root is a system class "Box" with the one member "v" of binary type
// `binary`, that type's additional info bytes, and the member's value bytes.
std::vector<uint8_t> Box(uint8_t binary, std::vector<uint8_t> info, const std::vector<uint8_t>& value) {
    RecordBytes b;
    // Record type 4 is a class without a library id, so the value bytes follow directly on the
    // type information. The first 1 is the object id, which matches the header's root id, and the
    // second is the member count.
    b.Header().U8(4).I32(1).Str("Box").I32(1).Str("v").U8(binary);
    b.bytes.insert(b.bytes.end(), info.begin(), info.end());
    b.bytes.insert(b.bytes.end(), value.begin(), value.end());
    return b.End().bytes;
}

// The variant compares equal only if the same alternative is held as well as the same value. A
// Byte must therefore arrive as uint64_t, and an int64_t of 254 would not match.
struct PrimitiveCase {
    PrimitiveType type;
    std::vector<uint8_t> raw;
    std::variant<int64_t, uint64_t, double, std::string> expected;
};

// Numbers are stored low byte first, so 0x40 0x9c is 0x9c40, or 40000. Signed types widen to
// int64_t and unsigned ones to uint64_t, while Boolean is held as an int64_t. Char and Decimal
// come back as text, with Char taking one to three UTF-8 bytes here. DateTime keeps its raw 64
// bits, including the flag in the top byte.
const PrimitiveCase kPrimitives[] = {
    {PrimitiveType::Boolean, {1}, int64_t(1)},
    {PrimitiveType::Byte, {0xfe}, uint64_t(254)},
    {PrimitiveType::Char, {'z'}, std::string("z")},
    {PrimitiveType::Char, {0xc3, 0xa9}, std::string("\xc3\xa9")},
    {PrimitiveType::Char, {0xe2, 0x82, 0xac}, std::string("\xe2\x82\xac")},
    {PrimitiveType::Decimal, {4, '1', '.', '2', '5'}, std::string("1.25")},
    {PrimitiveType::Double, {0, 0, 0, 0, 0, 0, 0xf8, 0x3f}, 1.5},
    {PrimitiveType::Int16, {0xfe, 0xff}, int64_t(-2)},
    {PrimitiveType::Int32, {0x40, 0x9c, 0, 0}, int64_t(40000)},
    {PrimitiveType::Int64, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, int64_t(-1)},
    {PrimitiveType::SByte, {0x80}, int64_t(-128)},
    {PrimitiveType::Single, {0, 0, 0x20, 0xc0}, -2.5},
    {PrimitiveType::TimeSpan, {0x10, 0x27, 0, 0, 0, 0, 0, 0}, int64_t(10000)},
    {PrimitiveType::DateTime, {1, 0, 0, 0, 0, 0, 0, 0x40}, uint64_t(0x4000000000000001)},
    {PrimitiveType::UInt16, {0xff, 0xff}, uint64_t(65535)},
    {PrimitiveType::UInt32, {0xff, 0xff, 0xff, 0xff}, uint64_t(4294967295u)},
    {PrimitiveType::UInt64, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, uint64_t(UINT64_MAX)},
};

TEST(NrbfReader, ReadsEveryPrimitiveTypeRawAndTyped) {
    for (const PrimitiveCase& c : kPrimitives) {
        auto type = uint8_t(c.type);
        // Raw in a member declared primitive, then boxed in a member declared object.
        std::vector<uint8_t> boxed = {uint8_t(RecordType::MemberPrimitiveTyped), type};
        boxed.insert(boxed.end(), c.raw.begin(), c.raw.end());
        // Binary type 0 is a primitive, whose one info byte names the type, and the value follows
        // bare. Binary type 2 is an object and has no info, so the value must bring its own record
        // type and primitive type.
        for (const auto& bytes : {Box(0, {type}, c.raw), Box(2, {}, boxed)}) {
            Document doc = ReadOk(bytes);
            // A boxed primitive has no object id, so the class instance is the one object in both
            // forms.
            ASSERT_EQ(doc.objects.size(), 1u) << int(type);
            const Value* v = doc.Member(*doc.Root(), "v");
            ASSERT_TRUE(v);
            EXPECT_EQ(v->kind, Value::Kind::Primitive);
            EXPECT_EQ(v->type, c.type);
            EXPECT_EQ(v->primitive, c.expected) << int(type);
        }
    }
}

// The member types 1, 1, 2 declare two strings and an object, and the library id 2 closes the
// class description. The three members then arrive as a new string, a reference to that string and
// a null.
TEST(NrbfReader, ReadsStringsReferencesAndNullsInMembers) {
    RecordBytes b;
    b.Header()
        .Library(2, "lib")
        .U8(5)
        .I32(1)
        .Str("Pair")
        .I32(3)
        .Str("a")
        .Str("b")
        .Str("c")
        .Raw({1, 1, 2})
        .I32(2);
    // The length 200 is written as 0xC8 0x01: the low seven bits with the continuation bit set,
    // then the remaining 1.
    b.U8(6).I32(3).Str(std::string(200, 'x'));  // a length that takes two bytes
    b.U8(9).I32(3);
    b.U8(10);
    b.End();
    Document doc = ReadOk(b.bytes);
    const Object& root = *doc.Root();
    EXPECT_EQ(doc.classes[root.classIndex].name, "Pair");
    EXPECT_EQ(doc.libraries.at(2), "lib");
    // A string defined inside a member is stored as an object of its own, and the member holds its
    // id. That is why a and b look alike although one defined the string and the other referred to
    // it.
    EXPECT_EQ(doc.Member(root, "a")->reference, 3);
    EXPECT_EQ(doc.Member(root, "b")->reference, 3);
    EXPECT_EQ(doc.Member(root, "c")->kind, Value::Kind::Null);
    EXPECT_EQ(doc.Find(3)->text, std::string(200, 'x'));
}

TEST(NrbfReader, ReadsTheArrayRecords) {
    RecordBytes b;
    // The six elements are filled by four arrays and one run of two nulls: ids 2 and 3, then the
    // nulls at indices 2 and 3, then ids 5 and 6.
    b.Header().U8(16).I32(1).I32(6);                                   // object array, six elements:
    // Primitive type 7 is Int16, so the six bytes are the values 1, -2 and 3.
    b.U8(15).I32(2).I32(3).U8(7).Raw({1, 0, 0xfe, 0xff, 3, 0});        // Int16 array
    // The three elements are a new string with id 4, a reference back to it and a null.
    b.U8(17).I32(3).I32(3).U8(6).I32(4).Str("s").U8(9).I32(4).U8(10);  // string array
    b.U8(13).U8(2);                                                    // two nulls
    // After the id come the array kind (2, rectangular), the rank and one length per dimension.
    // Binary type 0 and primitive type 8 make the elements bare Int32 values.
    b.U8(7).I32(5).U8(2).I32(2).I32(2).I32(3).U8(0).U8(8).Values({1, 2, 3, 4, 5, 6});  // 2x3 Int32
    // Kind 3 adds a lower bound after the length, here 10. If it were not consumed, its bytes
    // would be taken for the element type.
    b.U8(7).I32(6).U8(3).I32(1).I32(2).I32(10).U8(1).U8(6).I32(7).Str("t").U8(10);     // string[10..11]
    b.End();
    Document doc = ReadOk(b.bytes);
    const Object& root = *doc.Root();
    ASSERT_EQ(root.kind, Object::Kind::Array);
    ASSERT_EQ(root.values.size(), 6u);
    EXPECT_EQ(root.values[2].kind, Value::Kind::Null);
    EXPECT_EQ(root.values[3].kind, Value::Kind::Null);

    const Object& shorts = *doc.Find(root.values[0].reference);
    ASSERT_EQ(shorts.values.size(), 3u);
    EXPECT_EQ(shorts.values[1].primitive,
              (std::variant<int64_t, uint64_t, double, std::string>(int64_t(-2))));

    const Object& strings = *doc.Find(3);
    ASSERT_EQ(strings.values.size(), 3u);
    EXPECT_EQ(strings.values[1].reference, 4);
    EXPECT_EQ(strings.values[2].kind, Value::Kind::Null);

    const Object& grid = *doc.Find(5);
    EXPECT_EQ(grid.lengths, (std::vector<int32_t>{2, 3}));
    ASSERT_EQ(grid.values.size(), 6u);
    // The grid is held as one flat list of 2 * 3 values, so index 5 is the last element.
    EXPECT_EQ(grid.values[5].AsInt32(), 6);

    const Object& offset = *doc.Find(6);
    EXPECT_EQ(offset.elementType.binary, BinaryType::String);
    // The values are counted from 0 whatever the lower bound is, so the element declared at index
    // 10 is found at 0.
    EXPECT_EQ(doc.Find(offset.values[0].reference)->text, "t");
}

TEST(NrbfReader, ReusesAClassLayoutForClassWithId) {
    RecordBytes b;
    b.Header().U8(16).I32(1).I32(2);
    // The four type bytes come in two groups: both members are primitive (0, 0), then both are
    // Int32 (8, 8).
    b.U8(4).I32(2).Str("Point").I32(2).Str("x").Str("y").Raw({0, 0, 8, 8}).Values({1, 2});
    // Record type 1 gives a new object id, 3, and the id of an earlier object, 2. Names and types
    // are not repeated, so the reader must take them from that object to know that two Int32
    // values follow.
    b.U8(1).I32(3).I32(2).Values({3, 4});
    b.End();
    Document doc = ReadOk(b.bytes);
    const Object& second = *doc.Find(3);
    EXPECT_EQ(doc.classes[second.classIndex].name, "Point");
    EXPECT_EQ(doc.Member(second, "y")->AsInt32(), 4);
}

TEST(NrbfReader, AllowsReferencesToObjectsDefinedLater) {
    RecordBytes b;
    // When the reference to object 2 is read, that object is still unknown, as its string follows
    // as the next top-level record. References can therefore be judged only once the message has
    // been read to its end.
    b.Header().U8(16).I32(1).I32(1).U8(9).I32(2).U8(6).I32(2).Str("later").End();
    Document doc = ReadOk(b.bytes);
    EXPECT_EQ(doc.Find(doc.Root()->values[0].reference)->text, "later");
}

TEST(NrbfReader, NestingIsBoundedByTheDepthLimit) {
    auto nested = [](int levels) {
        RecordBytes b;
        b.Header();
        // Each array has a single element, which is the next array, and the null fills the
        // innermost one.
        for (int i = 0; i < levels; ++i) b.U8(16).I32(i + 1).I32(1);
        b.U8(10);
        return b.End().bytes;
    };
    // The outermost array does not count towards the depth: four levels pass a limit of 3 and five
    // do not.
    ReadOk(nested(4), ReaderLimits{.maxDepth = 3});
    EXPECT_NE(ReadError(nested(5), ReaderLimits{.maxDepth = 3}).find("nested more than 3 deep"),
              std::string::npos);
    // No limits are passed here, so the default of 64 applies, and it has to stop the reader long
    // before the 10000 levels are done.
    EXPECT_NE(ReadError(nested(10000)).find("nested more than 64 deep"), std::string::npos);
}

// The error is a fragment looked for anywhere in the message, so some rows pin the offset and
// others just the wording.
struct Malformation {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* error;
};

std::vector<Malformation> Malformations() {
    // The auto return type drops the reference that Header() returns, so the lambda hands out a
    // copy and not a reference to its dead temporary.
    auto h = [] { return RecordBytes{}.Header(); };
    // The header takes 1 + 4 * 4 = 17 bytes, so the first record starts at offset 17, and a length
    // or count after its type and id at 22. The huge counts sit in messages of a few dozen bytes,
    // so they must be refused by comparing them with the data or the size limit. In the
    // rectangular case 65536 * 65536 is 2 to the power of 32, which would wrap to 0 in 32 bits.
    // The length bytes ending in 0x07 give exactly 2147483647, and ending in 0x08 they exceed it.
    return {
        {"empty", {}, "offset 0: the data ends inside serialization header"},
        {"no header", RecordBytes{}.U8(11).bytes, "offset 0: expected a serialization header"},
        {"version 2.0", RecordBytes{}.U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes,
         "offset 9: unsupported format version 2.0"},
        {"no message end", h().U8(6).I32(1).Str("a").bytes, "offset 24: the data ends inside record type"},
        {"unknown record", h().U8(0x30).bytes, "offset 17: unknown record type 48"},
        {"a method call", h().U8(21).bytes, "unknown record type 21"},
        {"a null at the top", h().U8(10).End().bytes, "record type 10 (null) cannot stand at the top level"},
        {"root never defined", h().U8(6).I32(2).Str("a").End().bytes,
         "the root object 1 is not in the message"},
        {"string longer than the data",
         h().U8(6).I32(1).Raw({0xff, 0xff, 0xff, 0xff, 0x07}).Str("abc").End().bytes,
         "offset 22: string of 2147483647 bytes runs past the end (5 bytes left)"},
        {"length of six bytes", h().U8(6).I32(1).Raw({0xff, 0xff, 0xff, 0xff, 0xff, 0x01}).End().bytes,
         "offset 22: the length of string is not a valid 7-bit encoded length"},
        {"length past 31 bits", h().U8(6).I32(1).Raw({0xff, 0xff, 0xff, 0xff, 0x08}).End().bytes,
         "not a valid 7-bit encoded length"},
        {"huge member count", h().U8(4).I32(1).Str("C").I32(0x7fffffff).End().bytes,
         "claims 2147483647 members, more than the data can hold"},
        {"negative member count", h().U8(4).I32(1).Str("C").I32(-1).End().bytes, "member count is negative"},
        {"huge primitive array", h().U8(15).I32(1).I32(0x7fffffff).U8(9).End().bytes,
         "an array of 2147483647 elements does not fit"},
        {"huge object array", h().U8(16).I32(1).I32(0x7fffffff).U8(14).I32(0x7fffffff).End().bytes,
         "more values than its size allows"},
        {"huge rectangular array",
         h().U8(7).I32(1).U8(2).I32(2).I32(65536).I32(65536).U8(2).U8(13).U8(1).End().bytes,
         "more values than its size allows"},
        {"array rank 0", h().U8(7).I32(1).U8(2).I32(0).U8(2).End().bytes, "invalid array rank 0"},
        {"single array of rank 2", h().U8(7).I32(1).U8(0).I32(2).I32(1).I32(1).U8(2).End().bytes,
         "invalid array rank 2"},
        {"null run past the elements", h().U8(16).I32(1).I32(2).U8(13).U8(3).End().bytes,
         "a run of 3 nulls covers more than the 2 elements left"},
        {"null run over a primitive member",
         h().U8(4).I32(1).Str("C").I32(2).Str("a").Str("b").Raw({2, 0, 8}).U8(13).U8(2).I32(5).End().bytes,
         "a run of nulls runs into the primitive member 'b'"},
        {"null run of zero", h().U8(16).I32(1).I32(1).U8(13).U8(0).End().bytes, "a run of zero nulls"},
        {"invalid primitive type", h().U8(4).I32(1).Str("C").I32(1).Str("a").Raw({0, 17}).End().bytes,
         "invalid primitive type 17"},
        {"invalid member type", h().U8(4).I32(1).Str("C").I32(1).Str("a").Raw({8}).End().bytes,
         "invalid member type 8"},
        {"undeclared library", h().U8(5).I32(1).Str("C").I32(0).I32(9).End().bytes,
         "class 'C' names library 9, which has not been declared"},
        {"library declared twice", h().Library(2, "a").Library(2, "b").bytes, "library 2 is declared twice"},
        {"object id used twice", h().U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").End().bytes,
         "object id 1 is used twice"},
        {"dangling reference", h().U8(16).I32(1).I32(1).U8(9).I32(5).End().bytes,
         "reference to object 5, which the message never defines"},
        {"unknown class layout", h().U8(1).I32(1).I32(4).End().bytes,
         "object 1 reuses the class of object 4, which has not been read"},
        {"message end as a value", h().U8(16).I32(1).I32(1).U8(11).bytes,
         "record type 11 (message end) where a value was expected"},
        {"bad UTF-8 char", h().U8(4).I32(1).Str("C").I32(1).Str("a").Raw({0, 3, 0xff}).End().bytes,
         "invalid UTF-8 lead byte"},
        {"unprintable class name", h().U8(5).I32(1).Str("\x01\xff").I32(0).I32(9).End().bytes,
         "'\\x01\\xff'"},
    };
}

TEST(NrbfReader, ReportsWhereAndWhatIsMalformed) {
    for (const Malformation& m : Malformations()) {
        std::string error = ReadError(m.bytes);
        EXPECT_NE(error.find(m.error), std::string::npos) << m.what << ": " << error;
        // Searching backwards from position 0 can match only at the start, so this requires that
        // the message begins with its offset.
        EXPECT_EQ(error.rfind("offset ", 0), 0u) << m.what << ": " << error;
    }
}

}  // namespace
}  // namespace game::nrbf
