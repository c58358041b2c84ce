/*
 * Keeps live parameter values in a flat list, in the order of the definitions given to Reset.
 * Reads and writes by hashed id go through a linear search and a type check, while the header's
 * index accessors skip both and need a valid index. Until Reset has filled the list every id is
 * unknown, and a later Reset discards the current values.
 */
#include "Engine/Animation/AnimatorParameters.h"

namespace engine {

void AnimatorParameters::Reset(const std::vector<AnimatorParameterDefinition>& definitions) {
    _entries.clear();
    _entries.reserve(definitions.size());
    for (const auto& definition : definitions) {
        float value = 0.0f;
        if (definition.type == AnimatorParameterType::Float) value = definition.defaultFloat;
        // A trigger matches neither test and starts at 0, whatever defaults its definition
        // carries.
        if (definition.type == AnimatorParameterType::Bool) value = definition.defaultBool ? 1.0f : 0.0f;
        _entries.push_back({AnimatorStringToHash(definition.name), definition.type, value});
    }
}

int AnimatorParameters::IndexOf(int id) const {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].id == id) return static_cast<int>(i);
    return -1;
}

float AnimatorParameters::GetFloat(int id) const {
    const int index = IndexOf(id);
    return index >= 0 && _entries[index].type == AnimatorParameterType::Float ? _entries[index].value : 0.0f;
}

bool AnimatorParameters::GetBool(int id) const {
    const int index = IndexOf(id);
    // Triggers are readable here too; a float or unknown id gives false.
    return index >= 0 && _entries[index].type != AnimatorParameterType::Float &&
           _entries[index].value != 0.0f;
}

bool AnimatorParameters::Write(int id, AnimatorParameterType type, float value) {
    const int index = IndexOf(id);
    // The type must match exactly, so SetBool on a trigger changes nothing and returns false.
    if (index < 0 || _entries[index].type != type) return false;
    _entries[index].value = value;
    return true;
}

bool AnimatorParameters::SetFloat(int id, float value) {
    return Write(id, AnimatorParameterType::Float, value);
}
bool AnimatorParameters::SetBool(int id, bool value) {
    return Write(id, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
bool AnimatorParameters::SetTrigger(int id) {
    return Write(id, AnimatorParameterType::Trigger, 1.0f);
}
bool AnimatorParameters::ResetTrigger(int id) {
    return Write(id, AnimatorParameterType::Trigger, 0.0f);
}

void AnimatorParameters::ClearTriggers() {
    for (auto& entry : _entries)
        if (entry.type == AnimatorParameterType::Trigger) entry.value = 0.0f;
}

}  // namespace engine
