/*
 * Turns a model's fields into a flat run of bytes and back. The model's Fields calls Field for its
 * members, the member's type selects the Put or Get overload, and lists of records recurse through
 * each record's own Fields. No names or type tags are stored, so writing and reading must walk the
 * same fields in the same order. The writer appends to a string it does not own, and the reader
 * consumes a view whose bytes must outlive it.
 */
#pragma once

#include "Plugins/Persistence/Serialization/SerializationError.h"
#include "Plugins/Persistence/Serialization/Vector3Value.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Little-endian fields in declaration order. Models list their fields once, in
// `template <class A> void Fields(A& a)`, and every archive walks that list.
class BinaryWriter {
public:
    explicit BinaryWriter(std::string& out) : _out(out) {}

    template <class T>
    void Field(const char* /*name*/, const T& value) {
        Put(value);
    }

private:
    void Raw(std::uint64_t bits, int bytes) {
        // Shifting makes the byte order independent of the machine: 0x0102 written in 4 bytes
        // becomes 02 01 00 00.
        for (int i = 0; i < bytes; ++i) _out.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
    }
    void Put(bool value) { Raw(value ? 1 : 0, 1); }
    void Put(std::int32_t value) { Raw(static_cast<std::uint32_t>(value), 4); }
    void Put(std::int64_t value) { Raw(static_cast<std::uint64_t>(value), 8); }
    void Put(float value) { Raw(std::bit_cast<std::uint32_t>(value), 4); }
    void Put(const Vector3Value& value) {
        Put(value.x);
        Put(value.y);
        Put(value.z);
    }
    void Put(const std::string& value) {
        Raw(value.size(), 4);
        _out.append(value);
    }
    // The flag byte tells the reader whether 8 more bytes follow, so an unset value takes 1 byte
    // and a set one 9.
    void Put(const std::optional<std::int64_t>& value) {
        Put(value.has_value());
        if (value) Put(*value);
    }
    // A std::set iterates in sorted order, so equal sets give equal bytes.
    void Put(const std::set<std::string>& values) {
        Raw(values.size(), 4);
        for (const std::string& value : values) Put(value);
    }
    template <class Record>
    void Put(const std::vector<Record>& records) {
        Raw(records.size(), 4);
        // Fields is not const because the same list also serves the reader. The cast is needed to
        // call it, and Field here takes its values by const reference.
        for (const Record& record : records) const_cast<Record&>(record).Fields(*this);
    }

    std::string& _out;
};

// Reads what BinaryWriter wrote. Every length is checked against the bytes left, so a damaged
// count fails at once instead of asking for gigabytes.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view in) : _in(in) {}

    template <class T>
    void Field(const char* name, T& value) {
        // Kept so that the checks deeper down can name the field in their errors.
        _field = name;
        Get(value);
    }

    bool AtEnd() const { return _in.empty(); }

private:
    std::uint64_t Raw(int bytes) {
        // Must come before the loop, which indexes the view without a check of its own.
        Need(static_cast<std::size_t>(bytes));
        std::uint64_t bits = 0;
        for (int i = 0; i < bytes; ++i) bits |= std::uint64_t{static_cast<unsigned char>(_in[i])} << (8 * i);
        _in.remove_prefix(static_cast<std::size_t>(bytes));
        return bits;
    }
    void Need(std::size_t bytes) const {
        if (bytes > _in.size()) throw SerializationError(std::string("truncated at field ") + _field);
    }
    // Each element takes at least minBytes, so a count larger than the rest allows is damage.
    std::size_t Count(std::size_t minBytes) {
        const std::size_t count = Raw(4);
        // Dividing avoids a product that could overflow. With 10 bytes left and minBytes 4, a
        // count of 2 passes and 3 throws.
        if (count > _in.size() / minBytes)
            throw SerializationError(std::string("bad length of field ") + _field);
        return count;
    }
    void Get(bool& value) {
        const std::uint64_t bits = Raw(1);
        if (bits > 1) throw SerializationError(std::string("bad flag in field ") + _field);
        value = bits == 1;
    }
    void Get(std::int32_t& value) { value = static_cast<std::int32_t>(static_cast<std::uint32_t>(Raw(4))); }
    void Get(std::int64_t& value) { value = static_cast<std::int64_t>(Raw(8)); }
    void Get(float& value) { value = std::bit_cast<float>(static_cast<std::uint32_t>(Raw(4))); }
    void Get(Vector3Value& value) {
        Get(value.x);
        Get(value.y);
        Get(value.z);
    }
    void Get(std::string& value) {
        const std::size_t size = Count(1);
        value.assign(_in.substr(0, size));
        _in.remove_prefix(size);
    }
    void Get(std::optional<std::int64_t>& value) {
        bool present = false;
        Get(present);
        // Clears a default the model may have set, so an unset value reads back as unset.
        value.reset();
        if (present) Get(value.emplace());
    }
    void Get(std::set<std::string>& values) {
        values.clear();
        // Even an empty string takes 4 bytes for its length, which gives the lower bound for each
        // element.
        for (std::size_t i = Count(4); i > 0; --i) {
            std::string value;
            Get(value);
            values.insert(std::move(value));
        }
    }
    template <class Record>
    void Get(std::vector<Record>& records) {
        records.clear();
        // A record's Fields overwrites _field with its own names, so the list's name is put back
        // after each record.
        const char* field = _field;
        // The size of a record is not known here, so the check assumes at least one byte for each.
        for (std::size_t i = Count(1); i > 0; --i) {
            records.emplace_back().Fields(*this);
            _field = field;
        }
    }

    std::string_view _in;
    const char* _field = "";
};

}  // namespace game
