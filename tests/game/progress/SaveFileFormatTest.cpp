/*
 * Builds save files byte by byte and checks both directions of the codec against them. One test
 * pins the exact output of EncodeGameData, and the round trip then shows that DecodeGameData
 * agrees with it. The other tests feed the decoder streams built by hand with RecordBytes: valid
 * ones laid out differently, well-formed ones that hold no usable GameData, cut-off ones and
 * random ones. A refusal is expected as an empty optional with a text in the error string, so both
 * are checked together.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "game/progress/SaveFileFormat.h"
#include "tests/game/progress/RecordBytes.h"

namespace game {
namespace {

using save_test::RecordBytes;

// The order is that of GameData's own members, so the values {1, 2, 3, ...} written after these
// names land in the fields in turn.
const std::initializer_list<std::string_view> kFieldNames = {
    "stageNo", "levelNo", "lifeCount", "score", "checkPoint", "potCollected", "projectileNo", "ringCount"};

// Cuts out up to size bytes and clamps at the end, so output that is too short fails the
// comparison instead of being read past its end. From 10 bytes, Section(bytes, 8, 5) gives the
// last 2.
std::vector<uint8_t> Section(const std::vector<uint8_t>& bytes, size_t from, size_t size) {
    if (from >= bytes.size()) return {};
    return {bytes.begin() + long(from), bytes.begin() + long(std::min(bytes.size(), from + size))};
}

// The expected bytes are spelled out here and not taken from the encoder's constants, so a change
// of layout on both the writing and the reading side still fails.
TEST(EncodeGameData, WritesTheFourRecordsByteForByte) {
    const GameData data{1, 4, -1, 40000, 2, 0, 1, 7};
    std::vector<uint8_t> actual = EncodeGameData(data);

    // Record type 0, then four little-endian Int32 values: root object id 1, header id -1, version
    // 1 and 0. That makes 1 + 4 * 4 = 17 bytes.
    const std::vector<uint8_t> header = {0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff,
                                         0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

    // The name is 63 bytes long. String lengths are stored 7 bits to a byte, so a single length
    // byte is enough up to 127; a longer name would need a second one here.
    const std::string libraryName = "fruitrun, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    // Record type 12 with library id 2, which the class record names again after its member types.
    std::vector<uint8_t> library = {0x0c, 0x02, 0x00, 0x00, 0x00, uint8_t(libraryName.size())};
    library.insert(library.end(), libraryName.begin(), libraryName.end());

    // Record type 5 with object id 1, the root id in the header. The class name follows behind its
    // length of 8, then the member count, also 8.
    std::vector<uint8_t> gameData = {0x05, 0x01, 0x00, 0x00, 0x00, 0x08, 'G',  'a',  'm',
                                     'e',  'D',  'a',  't',  'a',  0x08, 0x00, 0x00, 0x00};
    for (std::string_view name : kFieldNames) {
        gameData.push_back(uint8_t(name.size()));
        gameData.insert(gameData.end(), name.begin(), name.end());
    }
    gameData.insert(gameData.end(), 8, 0x00);  // every member is a primitive
    gameData.insert(gameData.end(), 8, 0x08);  // of type Int32
    // Library id 2 ties the class to the library record above. The values follow directly, with no
    // type bytes between them.
    gameData.insert(gameData.end(), {0x02, 0x00, 0x00, 0x00});
    gameData.insert(gameData.end(), {
                                        0x01, 0x00, 0x00, 0x00,  // stageNo 1
                                        0x04, 0x00, 0x00, 0x00,  // levelNo 4
                                        0xff, 0xff, 0xff, 0xff,  // lifeCount -1
                                        0x40, 0x9c, 0x00, 0x00,  // score 40000
                                        0x02, 0x00, 0x00, 0x00,  // checkPoint 2
                                        0x00, 0x00, 0x00, 0x00,  // potCollected 0
                                        0x01, 0x00, 0x00, 0x00,  // projectileNo 1
                                        0x07, 0x00, 0x00, 0x00,  // ringCount 7
                                    });

    const std::vector<uint8_t> end = {0x0b};

    // Comparing record by record makes a failure name the record at fault. The offset advances by
    // the expected lengths, so a record of the wrong length also fails those after it; look at the
    // first failure.
    size_t at = 0;
    EXPECT_EQ(Section(actual, at, header.size()), header) << "serialization header";
    at += header.size();
    EXPECT_EQ(Section(actual, at, library.size()), library) << "binary library";
    at += library.size();
    EXPECT_EQ(Section(actual, at, gameData.size()), gameData) << "GameData class record";
    at += gameData.size();
    EXPECT_EQ(Section(actual, at, end.size()), end) << "message end";
    // Catches extra bytes behind the message end, which the section comparisons cannot see.
    EXPECT_EQ(actual.size(), at + end.size());
    EXPECT_STREQ(kSaveLibraryName, libraryName.c_str());
}

// Shows only that the two functions agree with each other; the byte test above ties them to the
// format.
TEST(DecodeGameData, ReadsBackWhatWasWritten) {
    // Covers the all-zero record, a life count of -1 and both ends of the Int32 range, where a
    // lost sign or a narrowed byte would show.
    const GameData records[] = {
        {},
        {1, 1, 2, 0, 0, 0, 0, 0},
        {3, 2, -1, 123456, 5, 1, 2, 99},
        {0, 7, 0, 999999, 0, 1, 0, 0},
        {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, -1, -2, -3, -4},
    };
    for (const GameData& record : records) {
        std::string error;
        std::optional<GameData> back = DecodeGameData(EncodeGameData(record), &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, record);
    }
}

// Another writer of the same format: another library name, another member order, other
// objects before the root and members beyond the eight.
std::vector<uint8_t> ForeignFile() {
    // The root id is 7, so the decoder has to find the object with that id and cannot take the
    // first one it meets.
    RecordBytes b;
    b.Header(7);
    b.Library(3, "Progress.Records, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null");
    // Object 2 comes before the root and has to be read in full to find where the next record
    // starts.
    b.U8(6).I32(2).Str("an unrelated string before the root");
    // Array records give id, length and element type. Three elements of 2 bytes make 6 bytes to
    // skip; taking them for Int32 would swallow the start of the class record.
    b.U8(15).I32(4).I32(3).U8(7).Raw({1, 0, 2, 0, 3, 0});  // three Int16 values
    // GameData, members reordered, plus a name (string), a note (object) and an older copy of
    // the record (class GameData, written with the layout of this very record).
    b.U8(5).I32(7).Str("GameData").I32(11);
    for (auto name : {"ringCount", "score", "playerName", "stageNo", "note", "levelNo", "lifeCount",
                      "previous", "checkPoint", "potCollected", "projectileNo"})
        b.Str(name);
    // One kind per member, in the order of the names: 0 is a primitive, 1 a string, 2 an object
    // and 4 a class.
    b.Raw({0, 0, 1, 0, 2, 0, 0, 4, 0, 0, 0});
    // Extra type data follows only for the kinds that need it. Five primitives give a type byte
    // each, the string and the object give nothing, "previous" gives its class name and library
    // id, and the last three primitives follow.
    b.Raw({8, 8, 8, 8, 8}).Str("GameData").I32(3).Raw({8, 8, 8});
    b.I32(3);
    // Values come in the order of the names above, so the first two are ringCount 12 and score
    // 45000.
    b.I32(12).I32(45000);
    b.U8(6).I32(8).Str("Ana");
    b.I32(2);
    b.U8(10);  // note: null
    b.I32(3).I32(1);
    // Object 9 borrows the layout of object 7 while the values of 7 are still being read, so the
    // decoder must know a layout before it reads the values. The eleven values that follow belong
    // to object 9.
    b.U8(1).I32(9).I32(7);  // previous: same class, laid out by object 7
    b.I32(0).I32(100);
    b.U8(9).I32(8);  // its playerName: the same string as the newer record's
    b.I32(1);
    b.U8(13).U8(1);  // its note: a run of one null
    b.I32(1).I32(0);
    b.U8(14).I32(1);  // its previous: a run of one null, long form
    b.I32(0).I32(0).I32(0);
    // Back in the outer record for its last three members. If the nested values leaked into it,
    // the score would come out as 100 and not 45000.
    b.I32(4).I32(1).I32(2);
    b.End();
    return b.bytes;
}

TEST(DecodeGameData, AcceptsAnotherWritersFile) {
    std::string error;
    std::optional<GameData> data = DecodeGameData(ForeignFile(), &error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(*data, (GameData{2, 3, 1, 45000, 4, 1, 2, 12}));
}

// Record type 3 lists member names without types, so each value has to bring its own.
TEST(DecodeGameData, AcceptsUntypedMembersHoldingTypedPrimitives) {
    RecordBytes b;
    b.Header().Library(2, "lib").U8(3).I32(1).Str("GameData").I32(8);
    for (auto name : kFieldNames) b.Str(name);
    b.I32(2);
    // The first 8 is the record type of a typed primitive and the second is the type Int32. The
    // values run from 10 to 80, so a swapped member shows.
    for (int32_t v = 1; v <= 8; ++v) b.U8(8).U8(8).I32(v * 10);
    b.End();
    std::string error;
    std::optional<GameData> data = DecodeGameData(b.bytes, &error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(*data, (GameData{10, 20, 30, 40, 50, 60, 70, 80}));
}

TEST(DecodeGameData, IgnoresBytesAfterTheMessageEnd) {
    std::vector<uint8_t> bytes = EncodeGameData({1, 2, 3, 4, 5, 6, 7, 8});
    bytes.insert(bytes.end(), {0xde, 0xad});
    std::string error;
    EXPECT_TRUE(DecodeGameData(bytes, &error)) << error;
}

struct NotARecord {
    const char* what;
    std::vector<uint8_t> bytes;
    // A part of the expected message, so that each case is refused for its own reason and not for
    // some earlier one.
    const char* error;
};

// Each stream is complete and ends with a message end, so what it holds is the cause of the
// refusal and not a broken layout.
std::vector<NotARecord> NotRecords() {
    auto withClass = [](std::string_view name) {
        return RecordBytes{}
            .Header()
            .Library(2, "lib")
            .Int32Class(1, name, kFieldNames, 2)
            .Values({1, 2, 3, 4, 5, 6, 7, 8})
            .End()
            .bytes;
    };
    std::vector<NotARecord> cases;
    cases.push_back({"another class", withClass("SettingsData"), "class 'SettingsData', not GameData"});
    // The whole class name has to match; ending in GameData is not enough.
    cases.push_back({"a class in a namespace", withClass("Game.GameData"), "class 'Game.GameData'"});
    // The text of the string is "GameData" on purpose: the kind of the root object decides, not
    // the text in it.
    cases.push_back({"a string at the root", RecordBytes{}.Header().U8(6).I32(1).Str("GameData").End().bytes,
                     "is a string"});
    cases.push_back({"a primitive array at the root",
                     RecordBytes{}.Header().U8(15).I32(1).I32(1).U8(8).I32(5).End().bytes, "is an array"});
    // Seven names with seven values keep the stream consistent, so only the check for missing
    // members can refuse it.
    cases.push_back({"a member missing",
                     RecordBytes{}
                         .Header()
                         .Library(2, "lib")
                         .Int32Class(1, "GameData",
                                     {"stageNo", "levelNo", "lifeCount", "score", "checkPoint",
                                      "potCollected", "projectileNo"},
                                     2)
                         .Values({1, 2, 3, 4, 5, 6, 7})
                         .End()
                         .bytes,
                     "no member ringCount"});
    // With two scores, 4 and 9, neither is picked.
    cases.push_back({"a member twice",
                     RecordBytes{}
                         .Header()
                         .Library(2, "lib")
                         .Int32Class(1, "GameData",
                                     {"stageNo", "levelNo", "lifeCount", "score", "checkPoint",
                                      "potCollected", "projectileNo", "ringCount", "score"},
                                     2)
                         .Values({1, 2, 3, 4, 5, 6, 7, 8, 9})
                         .End()
                         .bytes,
                     "score more than once"});
    {
        RecordBytes b;
        b.Header().Library(2, "lib").U8(5).I32(1).Str("GameData").I32(8);
        for (auto name : kFieldNames) b.Str(name);
        // Primitive type 9 takes 8 bytes. The stored value 4 would fit an Int32, but the declared
        // type decides.
        b.Raw({0, 0, 0, 0, 0, 0, 0, 0}).Raw({8, 8, 8, 9, 8, 8, 8, 8}).I32(2);  // score is an Int64
        b.Values({1, 2, 3}).Raw({4, 0, 0, 0, 0, 0, 0, 0}).Values({5, 6, 7, 8}).End();
        cases.push_back({"an Int64 member", b.bytes, "member score is not a 32-bit integer"});
    }
    {
        RecordBytes b;
        b.Header().Library(2, "lib").U8(5).I32(1).Str("GameData").I32(8);
        for (auto name : kFieldNames) b.Str(name);
        // A string member has no extra type byte, hence seven 8s for eight members.
        b.Raw({0, 0, 0, 0, 0, 0, 0, 1}).Raw({8, 8, 8, 8, 8, 8, 8}).I32(2);  // ringCount is a string
        b.Values({1, 2, 3, 4, 5, 6, 7}).U8(6).I32(2).Str("8").End();
        cases.push_back({"a string member", b.bytes, "member ringCount is not a 32-bit integer"});
    }
    {
        RecordBytes b;
        b.Header().Library(2, "lib").U8(5).I32(1).Str("GameData").I32(8);
        for (auto name : kFieldNames) b.Str(name);
        // An object member may hold a typed Int32, as the untyped test shows, so here it is the
        // null value that rules it out.
        b.Raw({2, 0, 0, 0, 0, 0, 0, 0}).Raw({8, 8, 8, 8, 8, 8, 8}).I32(2);  // stageNo is an object: null
        b.U8(10).Values({2, 3, 4, 5, 6, 7, 8}).End();
        cases.push_back({"a null member", b.bytes, "member stageNo is not a 32-bit integer"});
    }
    return cases;
}

TEST(DecodeGameData, GivesNoRecordForOtherObjects) {
    for (const NotARecord& c : NotRecords()) {
        std::string error;
        EXPECT_FALSE(DecodeGameData(c.bytes, &error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

// Tries every length from 0 to one byte short of the whole, so even a file that lacks only its
// message end is refused.
TEST(DecodeGameData, GivesNoRecordForEveryCutOffFile) {
    for (const std::vector<uint8_t>& whole : {EncodeGameData({1, 4, 2, 40000, 2, 0, 1, 0}), ForeignFile()}) {
        for (size_t size = 0; size < whole.size(); ++size) {
            std::string error;
            EXPECT_FALSE(DecodeGameData(std::span(whole).first(size), &error)) << size;
            // rfind with position 0 matches only at the start: the message must begin with the
            // offset.
            EXPECT_EQ(error.rfind("offset ", 0), 0u) << size << ": " << error;
        }
    }
}

TEST(DecodeGameData, GivesNoRecordForGarbage) {
    // The fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 400; ++round) {
        // Half the inputs start with a valid header, so that the records after it get shaken too.
        std::vector<uint8_t> bytes = round % 2 ? RecordBytes{}.Header().bytes : std::vector<uint8_t>{};
        // The length is 0 to 299 bytes, so an empty input is possible too.
        for (size_t n = random() % 300; n > 0; --n) bytes.push_back(uint8_t(random()));
        std::string error;
        EXPECT_FALSE(DecodeGameData(bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace game
