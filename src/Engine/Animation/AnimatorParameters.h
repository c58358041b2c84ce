#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType : std::int32_t { Float = 0, Bool = 1, Trigger = 2 };

// The animator's hashing of names: parameters and states are addressed by it. FNV-1a, so ids
// are the same in every run and can be compile-time constants.
constexpr int AnimatorStringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

struct AnimatorParameterDefinition {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    bool defaultBool = false;
};

// Current values of a controller's parameters, addressed by hashed name. A bool or trigger is
// kept as 0 or 1 so a condition reads every kind the same way.
class AnimatorParameters {
public:
    void Reset(const std::vector<AnimatorParameterDefinition>& definitions);

    // Index of the parameter, or -1.
    int IndexOf(int id) const;
    bool Has(int id) const { return IndexOf(id) >= 0; }
    AnimatorParameterType TypeAt(int index) const { return _entries[index].type; }

    float GetFloat(int id) const;
    bool GetBool(int id) const;
    float ValueAt(int index) const { return _entries[index].value; }
    void SetValueAt(int index, float value) { _entries[index].value = value; }

    // Each returns false when the controller has no such parameter of that kind.
    bool SetFloat(int id, float value);
    bool SetBool(int id, bool value);
    bool SetTrigger(int id);
    bool ResetTrigger(int id);
    void ClearTriggers();

private:
    struct Entry {
        int id;
        AnimatorParameterType type;
        float value;
    };
    bool Write(int id, AnimatorParameterType type, float value);

    std::vector<Entry> _entries;
};

}  // namespace engine
