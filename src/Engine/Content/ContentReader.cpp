/*
 * Turns the fields of one JSON object into checked C++ values. Getters record the key they ask
 * for, present or not, then converters check type and limits and throw a ContentError naming the
 * field's path. Nested objects get a reader of their own with a longer path and the same file name
 * and registry. CheckNoUnknownFields must run after the reads, since it compares the object's
 * fields with the keys recorded so far.
 */
#include "Engine/Content/ContentReader.h"

#include "Engine/Content/AssetRegistry.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Math/Rotation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Where a value sits, for error messages.
struct Location {
    // Only a reference: the file name must outlive the Location, while the path is its own copy.
    const std::string& file;
    std::string path;

    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(file, path, std::string(problem));
    }
};

// No designer number is larger: beyond it the physics loses precision and sizes ask for memory
// without end. A field's own limits narrow it; an open end falls back to it.
constexpr double kLargestMagnitude = 1e6;

// Fills only the open ends: AtLeast(0) becomes 0 to 1000000, while an end the caller set is kept
// even if it is wider.
Limits WithinLargest(Limits limits) {
    if (!limits.min) limits.min = -kLargestMagnitude;
    if (!limits.max) limits.max = kLargestMagnitude;
    return limits;
}

// Both ends are inclusive, and an unset end is not checked at all.
void CheckLimits(double value, const Limits& limits, const Location& at) {
    if (limits.min && value < *limits.min)
        at.Fail(fmt::format("must be at least {}, got {}", *limits.min, value));
    if (limits.max && value > *limits.max)
        at.Fail(fmt::format("must be at most {}, got {}", *limits.max, value));
}

float ToFloat(const json& value, const Location& at, const Limits& limits = {}) {
    if (!value.is_number()) at.Fail("expected a number");
    // Limits are checked on the double, before narrowing to float can round the value across a
    // bound.
    const double number = value.get<double>();
    CheckLimits(number, WithinLargest(limits), at);
    return static_cast<float>(number);
}

// Applies the limits as given, without the million fallback, so an open end reaches the full
// 64-bit range. A value written 1.0 is refused, because the parser stores it as floating point.
std::int64_t ToInt64(const json& value, const Location& at, const Limits& limits) {
    if (!value.is_number_integer()) at.Fail("expected a whole number");
    // The parser keeps non-negative whole numbers as unsigned. Without this test
    // 9223372036854775808 would turn negative in the conversion below.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
        at.Fail("is too large");
    const auto number = value.get<std::int64_t>();
    CheckLimits(static_cast<double>(number), limits, at);
    return number;
}

// Open ends fall back to a million either way, which fits 32 bits. Limits set by a caller must fit
// as well, since the cast does not check.
std::int32_t ToInt32(const json& value, const Location& at, const Limits& limits) {
    return static_cast<std::int32_t>(ToInt64(value, at, WithinLargest(limits)));
}

template <int N>
glm::vec<N, float> ToVector(const json& value, const Location& at, const Limits& limits = {}) {
    // A wrong length or a non-number is reported against the whole array, so after this ToFloat
    // can fail only on limits. The array test comes first because the rest assumes elements.
    if (!value.is_array() || value.size() != N ||
        !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); }))
        at.Fail(fmt::format("expected an array of {} numbers", N));
    glm::vec<N, float> result;
    for (int i = 0; i < N; ++i) result[i] = ToFloat(value[i], at, limits);
    return result;
}

// Converts every element of array (null: none), each at "path[i]".
template <typename T, typename Convert>
std::vector<T> ConvertEach(const json* array, const std::string& file, const std::string& path,
                           Convert convert) {
    std::vector<T> values;
    if (array == nullptr) return values;
    values.reserve(array->size());
    for (std::size_t i = 0; i < array->size(); ++i)
        values.push_back(convert((*array)[i], Location{file, path + "[" + std::to_string(i) + "]"}));
    return values;
}

}  // namespace

// Keeps pointers to node and file rather than copies, so both must outlive this reader and the
// readers made from it.
ContentReader::ContentReader(const nlohmann::json& node, const std::string& file, std::string path,
                             const AssetRegistry* registry)
    : _node(&node), _file(&file), _path(std::move(path)), _registry(registry) {}

// Does not record the key; a caller that stops here on false must call MarkRead itself.
bool ContentReader::Has(std::string_view key) const {
    const auto it = _node->find(std::string(key));
    return it != _node->end() && !it->is_null();
}

std::string ContentReader::FieldPath(std::string_view key) const {
    return _path.empty() ? std::string(key) : _path + "." + std::string(key);
}

void ContentReader::Fail(std::string_view key, std::string_view problem) const {
    throw ContentError(*_file, FieldPath(key), std::string(problem));
}

void ContentReader::MarkRead(std::string_view key) {
    if (std::find(_readKeys.begin(), _readKeys.end(), key) == _readKeys.end()) _readKeys.emplace_back(key);
}

// Records the key before looking it up, so a field set to null, which is still a member of the
// object, is not later rejected as unknown. With required set the result is never null, which lets
// callers dereference it directly.
const nlohmann::json* ContentReader::Field(std::string_view key, bool required) {
    MarkRead(key);
    // An explicit null means "not set", like a missing field.
    if (!Has(key)) {
        if (required) Fail(key, "required but missing");
        return nullptr;
    }
    // Indexing a const JSON object needs an existing key; Has established that above.
    return &(*_node)[std::string(key)];
}

// Compares names at this level only; nested objects are checked by their own readers.
void ContentReader::CheckNoUnknownFields() const {
    for (const auto& [key, value] : _node->items())
        if (std::find(_readKeys.begin(), _readKeys.end(), key) == _readKeys.end()) Fail(key, "unknown field");
}

// The default is returned as it is: limits apply only to a value present in the file.
float ContentReader::Float(std::string_view key, float defaultValue, Limits limits) {
    const json* value = Field(key, false);
    return value ? ToFloat(*value, {*_file, FieldPath(key)}, limits) : defaultValue;
}

float ContentReader::RequiredFloat(std::string_view key, Limits limits) {
    return ToFloat(*Field(key, true), {*_file, FieldPath(key)}, limits);
}

std::int32_t ContentReader::Int(std::string_view key, std::int32_t defaultValue, Limits limits) {
    const json* value = Field(key, false);
    return value ? ToInt32(*value, {*_file, FieldPath(key)}, limits) : defaultValue;
}

std::int32_t ContentReader::RequiredInt(std::string_view key, Limits limits) {
    return ToInt32(*Field(key, true), {*_file, FieldPath(key)}, limits);
}

std::int64_t ContentReader::Int64(std::string_view key, std::int64_t defaultValue, Limits limits) {
    const json* value = Field(key, false);
    return value ? ToInt64(*value, {*_file, FieldPath(key)}, limits) : defaultValue;
}

std::int64_t ContentReader::RequiredInt64(std::string_view key, Limits limits) {
    return ToInt64(*Field(key, true), {*_file, FieldPath(key)}, limits);
}

// The required variant records the key itself; the absent branch has to do it by hand before
// giving the default. String, Vec2, Vec3 and Rotation follow the same pattern.
bool ContentReader::Bool(std::string_view key, bool defaultValue) {
    return Has(key) ? RequiredBool(key) : (MarkRead(key), defaultValue);
}

bool ContentReader::RequiredBool(std::string_view key) {
    const json* value = Field(key, true);
    if (!value->is_boolean()) Fail(key, "expected true or false");
    return value->get<bool>();
}

std::string ContentReader::String(std::string_view key, std::string_view defaultValue) {
    return Has(key) ? RequiredString(key) : (MarkRead(key), std::string(defaultValue));
}

std::string ContentReader::RequiredString(std::string_view key) {
    const json* value = Field(key, true);
    if (!value->is_string()) Fail(key, "expected a string");
    return value->get<std::string>();
}

glm::vec2 ContentReader::Vec2(std::string_view key, glm::vec2 defaultValue, Limits limits) {
    return Has(key) ? RequiredVec2(key, limits) : (MarkRead(key), defaultValue);
}

glm::vec2 ContentReader::RequiredVec2(std::string_view key, Limits limits) {
    return ToVector<2>(*Field(key, true), {*_file, FieldPath(key)}, limits);
}

glm::vec3 ContentReader::Vec3(std::string_view key, glm::vec3 defaultValue, Limits limits) {
    return Has(key) ? RequiredVec3(key, limits) : (MarkRead(key), defaultValue);
}

glm::vec3 ContentReader::RequiredVec3(std::string_view key, Limits limits) {
    return ToVector<3>(*Field(key, true), {*_file, FieldPath(key)}, limits);
}

glm::quat ContentReader::Rotation(std::string_view key, glm::quat defaultValue) {
    return Has(key) ? Euler(RequiredVec3(key)) : (MarkRead(key), defaultValue);
}

// The first key's shape picks the form for the whole array: [[0, 1], [2, 5]] gives a linear curve
// with two points, while an object in first place sends every key through Array. An absent field
// gives the default, but an empty array is an error.
AnimationCurve ContentReader::Curve(std::string_view key, AnimationCurve defaultValue) {
    if (!Has(key)) {
        MarkRead(key);
        return defaultValue;
    }
    // The minimum of 1 makes the pointer non-null and keys[0] valid.
    const json& keys = *ArrayField(key, CountLimits::AtLeast(1));
    if (keys[0].is_array()) {
        return AnimationCurve::Linear(ConvertEach<AnimationCurve::Point>(
            &keys, *_file, FieldPath(key), [](const json& value, const Location& at) {
                // Checked apart from ToVector to give a clearer message when an object follows a
                // first key written as a pair.
                if (!value.is_array()) at.Fail("expected [time, value] like the first key");
                const glm::vec2 point = ToVector<2>(value, at);
                if (point.x < 0.0f) at.Fail(fmt::format("key time must be at least 0, got {}", point.x));
                return AnimationCurve::Point{point.x, point.y};
            }));
    }
    // Array reads each key with its own reader, so a misspelt tangent name is rejected too.
    return AnimationCurve(Array(key, [](ContentReader& k) {
        return AnimationCurve::Key{k.RequiredFloat("time", Limits::AtLeast(0)), k.RequiredFloat("value"),
                                   k.Float("inTangent", 0.0f), k.Float("outTangent", 0.0f)};
    }));
}

// An absent array gives an empty vector unless count asks for at least one element. Limits apply
// to each element, and a bad one is reported with its index, such as "key[2]".
std::vector<float> ContentReader::FloatArray(std::string_view key, CountLimits count, Limits limits) {
    return ConvertEach<float>(
        ArrayField(key, count), *_file, FieldPath(key),
        [&](const json& value, const Location& at) { return ToFloat(value, at, limits); });
}

std::vector<std::int32_t> ContentReader::IntArray(std::string_view key, CountLimits count, Limits limits) {
    return ConvertEach<std::int32_t>(
        ArrayField(key, count), *_file, FieldPath(key),
        [&](const json& value, const Location& at) { return ToInt32(value, at, limits); });
}

std::vector<std::string> ContentReader::StringArray(std::string_view key, CountLimits count) {
    return ConvertEach<std::string>(ArrayField(key, count), *_file, FieldPath(key),
                                    [](const json& value, const Location& at) {
                                        if (!value.is_string()) at.Fail("expected a string");
                                        return value.get<std::string>();
                                    });
}

// Throws when the field is absent, so OptionalObject has to test Has before coming here.
ContentReader ContentReader::Child(std::string_view key) {
    const json* value = Field(key, true);
    if (!value->is_object()) Fail(key, "expected an object");
    return ContentReader(*value, *_file, FieldPath(key), _registry);
}

std::size_t ContentReader::ArraySize(std::string_view key, CountLimits count) {
    const json* value = ArrayField(key, count);
    return value ? value->size() : 0;
}

// A minimum above 0 turns absence into "required but missing"; an array that is present but empty
// gets the "has 0 elements" message instead. Null comes back only for an absent field with a
// minimum of 0.
const nlohmann::json* ContentReader::ArrayField(std::string_view key, CountLimits count) {
    const json* value = Field(key, count.min > 0);
    if (value == nullptr) return nullptr;
    if (!value->is_array()) Fail(key, "expected an array");
    const std::size_t size = value->size();
    if (size < count.min) Fail(key, fmt::format("has {} elements, expected at least {}", size, count.min));
    if (count.max && size > *count.max)
        Fail(key, fmt::format("has {} elements, expected at most {}", size, *count.max));
    return value;
}

// Expects ArraySize to have been called for this key first: that records the key, proves it is an
// array and bounds index. Nothing here repeats those checks.
ContentReader ContentReader::Element(std::string_view key, std::size_t index) {
    const json& value = (*_node)[std::string(key)][index];
    std::string path = FieldPath(key) + "[" + std::to_string(index) + "]";
    if (!value.is_object()) Location{*_file, path}.Fail("expected an object");
    return ContentReader(value, *_file, std::move(path), _registry);
}

// Records only the table's own key. The member names are data, not field names, so none of them
// counts as unknown.
std::vector<std::string> ContentReader::MemberNames(std::string_view key) {
    std::vector<std::string> names;
    const json* value = Field(key, false);
    if (value == nullptr) return names;
    if (!value->is_object()) Fail(key, "expected an object");
    for (const auto& [name, member] : value->items()) names.push_back(name);
    return names;
}

// The name must come from MemberNames for the same key, because indexing a const object with a
// missing name is not allowed.
ContentReader ContentReader::Member(std::string_view key, const std::string& name) {
    const json& value = (*_node)[std::string(key)][name];
    std::string path = FieldPath(key) + "." + name;
    if (!value.is_object()) Location{*_file, path}.Fail("expected an object");
    return ContentReader(value, *_file, std::move(path), _registry);
}

// Returns a position in names, which EnumValue maps back to the enum value, so this code needs no
// template. Matching is exact and case-sensitive. With names "Add" and "Max", the text "Max" gives
// 1, while "max" or the number 1 falls through to the error listing both names.
std::optional<std::size_t> ContentReader::ChooseName(std::string_view key,
                                                     const std::vector<std::string_view>& names,
                                                     bool required) {
    const json* value = Field(key, required);
    if (value == nullptr) return std::nullopt;
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        const auto it = std::find(names.begin(), names.end(), text);
        if (it != names.end()) return static_cast<std::size_t>(it - names.begin());
    }
    std::string allowed;
    for (std::string_view name : names)
        allowed += (allowed.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    // dump writes the value as JSON, so a string is shown in quotes and differs visibly from a
    // number.
    Fail(key, fmt::format("expected one of {}, got {}", allowed, value->dump()));
}

// Looks up by type and id and returns an untyped pointer; the header's templates cast it back to
// the type whose typeid they passed in.
std::shared_ptr<const void> ContentReader::FindAsset(std::string_view key, std::type_index type,
                                                     bool required) {
    // Optional covers only an absent field. An id that is present but finds nothing still fails
    // below.
    if (!required && !Has(key)) {
        MarkRead(key);
        return nullptr;
    }
    const std::string id = RequiredString(key);
    // A reader may have no registry as long as no asset field is set.
    if (_registry == nullptr) Fail(key, "refers to an asset, but nothing is loaded to refer to");
    std::shared_ptr<const void> asset = _registry->FindErased(type, id);
    if (!asset) Fail(key, fmt::format("no {} with id '{}'", _registry->TypeName(type), id));
    return asset;
}

}  // namespace engine
