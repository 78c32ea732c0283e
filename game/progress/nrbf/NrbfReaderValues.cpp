/*
 * Decodes the field level of the record stream: numbers, strings, primitive Values and whole array
 * objects. The reads share the cursor pos_ and check the bytes left before touching bytes_, so
 * each field starts exactly where the previous one stopped. The array readers take a header, check
 * its size claims, pass the count to Spend and begin an object before ReadElements fills it.
 * Elements that are not primitives go through ReadRecordValue, with depth handed on.
 */
#include <algorithm>
#include <cstring>

#include "game/progress/nrbf/NrbfReader.h"

// The reader's field-level half: raw numbers, strings, primitive values and array records.
namespace game::nrbf {
namespace {

constexpr int kMaxRank = 32;  // the most dimensions an array may have

// Bytes a raw primitive of this type takes in the file; 0 for types of variable size.
size_t FixedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

}  // namespace

std::optional<int32_t> Value::AsInt32() const {
    // Only an exact Int32 qualifies; an Int64 gives nullopt even when its number would fit.
    // ReadPrimitive keeps Int32 in the int64_t alternative, which std::get needs here.
    if (kind != Kind::Primitive || type != PrimitiveType::Int32) return std::nullopt;
    return static_cast<int32_t>(std::get<int64_t>(primitive));
}

uint8_t NrbfReader::U8(const char* what) {
    Need(1, what);
    return bytes_[pos_++];
}

uint64_t NrbfReader::Raw(size_t size, const char* what) {
    Need(size, what);
    uint64_t v = 0;
    // Lowest byte first, whatever the host's byte order: 2C 01 gives 0x2C | 0x01 << 8 = 300. Each
    // byte is widened before the shift, since shifting an int by 32 or more is undefined.
    for (size_t i = 0; i < size; ++i) v |= uint64_t(bytes_[pos_ + i]) << (8 * i);
    pos_ += size;
    return v;
}

int32_t NrbfReader::I32(const char* what) {
    return static_cast<int32_t>(static_cast<uint32_t>(Raw(4, what)));
}

// Refusing negatives lets callers cast the result to size_t without wrapping to a huge value.
int32_t NrbfReader::Count(const char* what) {
    size_t at = pos_;
    int32_t n = I32(what);
    if (n < 0) FailAt(at, std::string(what) + " is negative (" + std::to_string(n) + ")");
    return n;
}

std::string NrbfReader::String(const char* what) {
    size_t at = pos_;
    uint32_t length = 0;
    // Seven bits per byte, lowest first, at most five bytes; the length must stay below 2^31.
    for (int shift = 0;; shift += 7) {
        uint8_t b = U8(what);
        // The fifth byte may supply only bits 28 to 30, so a value above 7, including one with the
        // continuation bit, is refused and the loop ends here at the latest. A shorter case: AC 02
        // gives 44 + (2 << 7) = 300.
        if (shift == 28 && b > 0x07)
            FailAt(at, std::string("the length of ") + what + " is not a valid 7-bit encoded length");
        length |= uint32_t(b & 0x7f) << shift;
        if (!(b & 0x80)) break;
    }
    // Checked before the copy, so a false length neither reads past the buffer nor allocates.
    if (length > Left())
        FailAt(at, std::string(what) + " of " + std::to_string(length) + " bytes runs past the end (" +
                       std::to_string(Left()) + " bytes left)");
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return s;
}

PrimitiveType NrbfReader::PrimitiveTypeByte() {
    uint8_t t = U8("primitive type");
    if (t == 0 || t == 4 || t >= uint8_t(PrimitiveType::Null))
        FailAt(pos_ - 1, "invalid primitive type " + std::to_string(t));
    return static_cast<PrimitiveType>(t);
}

std::vector<Value> NrbfReader::ReadElements(size_t count, const MemberType& type, int depth) {
    std::vector<Value> values;
    values.reserve(count);
    // Counts filled slots, not records read, because one record may stand for a run of nulls: with
    // count 5, a value, a run of 3 and a value advance i by 1, 3 and 1.
    for (size_t i = 0; i < count;) {
        if (type.binary == BinaryType::Primitive) {
            values.push_back(ReadPrimitive(type.primitive));
            ++i;
            continue;
        }
        i += ReadRecordValues(depth, count - i, "elements", values);
    }
    return values;
}

size_t NrbfReader::ReadRecordValues(int depth, size_t left, const char* slots, std::vector<Value>& out) {
    size_t at = pos_;
    size_t run = 0;
    out.push_back(ReadRecordValue(depth, &run));
    // Tested before the resize, so a run cannot fill more slots than are left. One Value is
    // already in out, so a run of 3 appends two default ones. A run of 0 still counts as one slot,
    // which keeps the loop in ReadElements moving.
    if (run > left)
        FailAt(at, "a run of " + std::to_string(run) + " nulls covers more than the " + std::to_string(left) +
                       " " + slots + " left");
    if (run > 1) out.resize(out.size() + run - 1);
    return run > 0 ? run : 1;
}

// The stored alternative follows the type: int64_t for booleans, signed numbers and TimeSpan,
// uint64_t for unsigned numbers and DateTime, double for floating point, a string for Decimal and
// Char. Code that reads the Value must ask for the same one.
Value NrbfReader::ReadPrimitive(PrimitiveType type) {
    Value v;
    v.kind = Value::Kind::Primitive;
    v.type = type;
    switch (type) {
        case PrimitiveType::Boolean:
            v.primitive = int64_t(U8("boolean") != 0);
            break;
        case PrimitiveType::SByte:
            // The narrow cast restores the sign before widening: FF becomes -1, not 255.
            v.primitive = int64_t(int8_t(U8("sbyte")));
            break;
        case PrimitiveType::Int16:
            v.primitive = int64_t(int16_t(Raw(2, "int16")));
            break;
        case PrimitiveType::Int32:
            v.primitive = int64_t(int32_t(uint32_t(Raw(4, "int32"))));
            break;
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan:
            v.primitive = int64_t(Raw(8, "int64"));
            break;
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
        case PrimitiveType::DateTime:
            v.primitive = Raw(FixedSize(type), "unsigned integer");
            break;
        case PrimitiveType::Single: {
            auto bits = uint32_t(Raw(4, "single"));
            float f;
            // Copies the bit pattern: 3F800000 becomes 1.0, where a numeric cast would give
            // 1065353216.
            std::memcpy(&f, &bits, sizeof f);
            v.primitive = double(f);
            break;
        }
        case PrimitiveType::Double: {
            uint64_t bits = Raw(8, "double");
            double d;
            std::memcpy(&d, &bits, sizeof d);
            v.primitive = d;
            break;
        }
        case PrimitiveType::Decimal:
            v.primitive = String("decimal");
            break;
        case PrimitiveType::Char: {
            size_t at = pos_;
            uint8_t lead = U8("char");
            // The lead byte alone tells the length: C3 >> 5 is 6, so the char takes two bytes.
            size_t size = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xe  ? 3
                          : (lead >> 3) == 0x1e ? 4
                                                : 0;
            if (size == 0) FailAt(at, "invalid UTF-8 lead byte in a char");
            Need(size - 1, "char");
            v.primitive = std::string(reinterpret_cast<const char*>(bytes_.data() + at), size);
            pos_ = at + size;
            break;
        }
        default:
            Fail("invalid primitive type " + std::to_string(int(type)));
    }
    return v;
}

int32_t NrbfReader::ReadBinaryArray(int depth) {
    size_t at = pos_;
    int32_t id = I32("binary array");
    uint8_t shape = U8("array shape");
    if (shape > 5) FailAt(pos_ - 1, "invalid array shape " + std::to_string(shape));
    size_t rankAt = pos_;
    int32_t rank = I32("array rank");
    bool single = shape == 0 || shape == 1 || shape == 3 || shape == 4;
    if (rank < 1 || rank > kMaxRank || (single && rank != 1))
        FailAt(rankAt, "invalid array rank " + std::to_string(rank));
    std::vector<int32_t> lengths;
    size_t count = 1;
    for (int32_t i = 0; i < rank; ++i) {
        lengths.push_back(Count("array length"));
        // Capping at one past the budget stops the product from growing with each dimension yet
        // leaves it too large to fit: 1000 x 1000 with 500 values left gives 501 both times. After
        // a zero length the count stays 0.
        count = lengths.back() == 0 ? 0 : std::min(count * size_t(lengths.back()), valuesLeft_ + 1);
    }
    // The bounds are dropped, but reading them brings pos_ to the element type byte.
    if (shape >= 3)
        for (int32_t i = 0; i < rank; ++i) I32("array lower bound");
    uint8_t b = U8("array element type");
    if (b > uint8_t(BinaryType::PrimitiveArray))
        FailAt(pos_ - 1, "invalid array element type " + std::to_string(b));
    MemberType element = ReadTypeInfo(static_cast<BinaryType>(b));
    size_t fixed =
        element.binary == BinaryType::Primitive ? std::max<size_t>(FixedSize(element.primitive), 1) : 1;
    // Dividing avoids an overflowing product: 100 bytes left hold at most 25 Int32 elements. Other
    // element types skip this test, since one run of nulls fills many slots from few bytes.
    if (element.binary == BinaryType::Primitive && count > Left() / fixed)
        FailAt(rankAt, "an array of " + std::to_string(count) + " elements does not fit in the data left");
    Spend(count);
    size_t slot = BeginObject(Object::Kind::Array, id, at);
    doc_.objects[slot].lengths = lengths;
    doc_.objects[slot].elementType = element;
    // Gathered in a local and stored through the slot index afterwards, because nested records may
    // add to doc_.objects and invalidate a reference taken earlier.
    std::vector<Value> values = ReadElements(count, element, depth);
    doc_.objects[slot].values = std::move(values);
    return id;
}

int32_t NrbfReader::ReadSingleArray(RecordType type, int depth) {
    size_t at = pos_;
    int32_t id = I32("array record");
    size_t lengthAt = pos_;
    int32_t length = Count("array length");
    MemberType element;
    element.binary = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
    // Only this form has a type byte, placed after the length; the others take their element type
    // from the record type.
    if (type == RecordType::ArraySinglePrimitive) {
        element.binary = BinaryType::Primitive;
        element.primitive = PrimitiveTypeByte();
        size_t fixed = std::max<size_t>(FixedSize(element.primitive), 1);
        if (size_t(length) > Left() / fixed)
            FailAt(lengthAt,
                   "an array of " + std::to_string(length) + " elements does not fit in the data left");
    }
    Spend(size_t(length));
    size_t slot = BeginObject(Object::Kind::Array, id, at);
    doc_.objects[slot].lengths = {length};
    doc_.objects[slot].elementType = element;
    std::vector<Value> values = ReadElements(size_t(length), element, depth);
    doc_.objects[slot].values = std::move(values);
    return id;
}

}  // namespace game::nrbf
