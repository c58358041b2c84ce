#pragma once

#include "Engine/Math/AnimationCurve.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

class AssetRegistry;

// Bounds a number must keep; an unset end stops at a magnitude of a million, past which no
// designer number makes sense (64-bit whole numbers excepted: seeds use their whole range).
struct Limits {
    std::optional<double> min;
    std::optional<double> max;

    static Limits AtLeast(double min) { return {min, std::nullopt}; }
    static Limits AtMost(double max) { return {std::nullopt, max}; }
    static Limits Between(double min, double max) { return {min, max}; }
};

// Bounds on the number of elements of an array. A missing array counts as
// empty, so a minimum above 0 makes it required.
struct CountLimits {
    std::size_t min = 0;
    std::optional<std::size_t> max;

    static CountLimits AtLeast(std::size_t min) { return {min, std::nullopt}; }
    static CountLimits Exactly(std::size_t count) { return {count, count}; }
};

// Reads one JSON object of designer data into typed values. Game code names
// each field with its default (optional) or asks for it (Required...); every
// bad value throws a ContentError naming the file and the field's path. Once
// an object has been read, a field nobody asked for is an error too, so a
// misspelt name never silently falls back to its default.
class ContentReader {
public:
    ContentReader(const nlohmann::json& node, const std::string& file, std::string path,
                  const AssetRegistry* registry = nullptr);

    bool Has(std::string_view key) const;

    float Float(std::string_view key, float defaultValue, Limits limits = {});
    float RequiredFloat(std::string_view key, Limits limits = {});
    std::int32_t Int(std::string_view key, std::int32_t defaultValue, Limits limits = {});
    std::int32_t RequiredInt(std::string_view key, Limits limits = {});
    std::int64_t Int64(std::string_view key, std::int64_t defaultValue, Limits limits = {});
    std::int64_t RequiredInt64(std::string_view key, Limits limits = {});
    bool Bool(std::string_view key, bool defaultValue);
    bool RequiredBool(std::string_view key);
    std::string String(std::string_view key, std::string_view defaultValue);
    std::string RequiredString(std::string_view key);

    // [x, y] and [x, y, z]; the limits hold for every component.
    glm::vec2 Vec2(std::string_view key, glm::vec2 defaultValue, Limits limits = {});
    glm::vec2 RequiredVec2(std::string_view key, Limits limits = {});
    glm::vec3 Vec3(std::string_view key, glm::vec3 defaultValue, Limits limits = {});
    glm::vec3 RequiredVec3(std::string_view key, Limits limits = {});
    // Euler angles in degrees, [pitch, yaw, roll].
    glm::quat Rotation(std::string_view key, glm::quat defaultValue);

    // Key times are never negative. Either [[time, value], ...] for straight segments, or
    // [{"time": t, "value": v, "inTangent": a, "outTangent": b}, ...].
    AnimationCurve Curve(std::string_view key, AnimationCurve defaultValue);

    std::vector<float> FloatArray(std::string_view key, CountLimits count = {}, Limits limits = {});
    std::vector<std::int32_t> IntArray(std::string_view key, CountLimits count = {}, Limits limits = {});
    std::vector<std::string> StringArray(std::string_view key, CountLimits count = {});

    // One of the given names, mapped to its value.
    template <typename E>
    E Enum(std::string_view key, E defaultValue,
           std::initializer_list<std::pair<std::string_view, E>> names) {
        return EnumValue(key, std::optional<E>(defaultValue), names);
    }
    template <typename E>
    E RequiredEnum(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> names) {
        return EnumValue(key, std::optional<E>(), names);
    }

    // A nested object, read by read(ContentReader&).
    template <typename F>
    auto Object(std::string_view key, F&& read) {
        return Child(key).ReadAll(read);
    }
    // As Object, or nullopt when the field is absent.
    template <typename F>
    auto OptionalObject(std::string_view key, F&& read) {
        using Result = std::invoke_result_t<F&, ContentReader&>;
        if (!Has(key)) {
            MarkRead(key);
            return std::optional<Result>();
        }
        return std::optional<Result>(Object(key, read));
    }
    // An array of objects, each read by read(ContentReader&).
    template <typename F>
    auto Array(std::string_view key, F&& read, CountLimits count = {}) {
        using Result = std::invoke_result_t<F&, ContentReader&>;
        const std::size_t size = ArraySize(key, count);
        std::vector<Result> results;
        results.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            results.push_back(Element(key, i).ReadAll(read));
        }
        return results;
    }

    // An object used as a table keyed by name ({"Shot": {...}, "Step": {...}}):
    // each member read by read(ContentReader&), in name order. Absent: empty.
    template <typename F>
    auto Map(std::string_view key, F&& read) {
        using Result = std::invoke_result_t<F&, ContentReader&>;
        std::vector<std::pair<std::string, Result>> results;
        for (std::string& name : MemberNames(key)) {
            Result value = Member(key, name).ReadAll(read);
            results.emplace_back(std::move(name), std::move(value));
        }
        return results;
    }

    // Another asset, by id; it must be registered and already loaded.
    template <typename T>
    std::shared_ptr<const T> Asset(std::string_view key) {
        return std::static_pointer_cast<const T>(FindAsset(key, typeid(T), true));
    }
    // As Asset, or null when the field is absent.
    template <typename T>
    std::shared_ptr<const T> OptionalAsset(std::string_view key) {
        return std::static_pointer_cast<const T>(FindAsset(key, typeid(T), false));
    }

    // Reports a rule game code checks itself, against the field key.
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

    // "levels[2].damage" for key "damage" inside element 2 of "levels".
    std::string FieldPath(std::string_view key) const;
    const std::string& File() const { return *_file; }

    // Runs read(*this), then rejects any field it did not ask for.
    template <typename F>
    auto ReadAll(F&& read) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, ContentReader&>>) {
            read(*this);
            CheckNoUnknownFields();
        } else {
            auto result = read(*this);
            CheckNoUnknownFields();
            return result;
        }
    }

    // Throws for the first field of this object that was never read.
    void CheckNoUnknownFields() const;

private:
    template <typename E>
    E EnumValue(std::string_view key, std::optional<E> defaultValue,
                std::initializer_list<std::pair<std::string_view, E>> names) {
        std::vector<std::string_view> labels;
        labels.reserve(names.size());
        for (const auto& name : names) labels.push_back(name.first);
        const std::optional<std::size_t> index = ChooseName(key, labels, !defaultValue.has_value());
        return index ? (names.begin() + *index)->second : *defaultValue;
    }

    // The value of key, or null when absent (and not required).
    const nlohmann::json* Field(std::string_view key, bool required);
    void MarkRead(std::string_view key);
    ContentReader Child(std::string_view key);
    std::size_t ArraySize(std::string_view key, CountLimits count);
    // The array at key, checked against count; null when absent and allowed to be.
    const nlohmann::json* ArrayField(std::string_view key, CountLimits count);
    ContentReader Element(std::string_view key, std::size_t index);
    std::vector<std::string> MemberNames(std::string_view key);
    ContentReader Member(std::string_view key, const std::string& name);
    std::optional<std::size_t> ChooseName(std::string_view key, const std::vector<std::string_view>& names,
                                          bool required);
    std::shared_ptr<const void> FindAsset(std::string_view key, std::type_index type, bool required);

    const nlohmann::json* _node;
    const std::string* _file;
    std::string _path;
    const AssetRegistry* _registry;
    std::vector<std::string> _readKeys;
};

}  // namespace engine
