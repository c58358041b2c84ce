/*
 * Keeps typed settings in a sorted map backed by a JSON file. The constructor loads the file once;
 * after that, getters and setters touch only the map, and a change marks it dirty until Flush
 * writes the whole map out. Loading is all or nothing: one bad entry makes the entire file count
 * as unreadable, so it is set aside and the store starts empty. If it could not be moved, Flush
 * refuses to write changes for the rest of the object's life. The class takes no locks, so threads
 * sharing a store must coordinate themselves.
 */
#include "Engine/Util/Preferences.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Util/Files.h"
#include "Engine/Util/Paths.h"

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::string_view kLogContext = "Preferences";
constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";

std::unique_ptr<Preferences>& DefaultStore() {
    static std::unique_ptr<Preferences> store;
    return store;
}

// Each entry is {"int": 3}, {"float": 0.5} or {"string": "x"}, so a value
// keeps its type through the file.
nlohmann::json ToJson(const std::variant<std::int32_t, float, std::string>& value) {
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            const char* tag = std::is_same_v<T, std::int32_t> ? kIntTag
                              : std::is_same_v<T, float>      ? kFloatTag
                                                              : kStringTag;
            // The inner pair starts with a string, so nlohmann::json builds an object from it
            // rather than an array.
            return nlohmann::json{{tag, v}};
        },
        value);
}

// Throws on a wrong shape, an unknown tag or a mismatched value; Load catches that and sets the
// file aside.
std::variant<std::int32_t, float, std::string> FromJson(const std::string& key, const nlohmann::json& entry) {
    if (!entry.is_object() || entry.size() != 1)
        throw std::runtime_error("entry '" + key + "' is not a typed value");
    const std::string& tag = entry.begin().key();
    const nlohmann::json& value = entry.begin().value();
    if (tag == kIntTag && value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        // The number is read as 64 bits first, so 3000000000 fails this check and reaches the
        // throw below instead of wrapping.
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(number);
    } else if (tag == kFloatTag && value.is_number()) {
        // Whole numbers are accepted too, so a hand-edited {"float": 1} still loads.
        return value.get<float>();
    } else if (tag == kStringTag && value.is_string()) {
        return value.get<std::string>();
    }
    throw std::runtime_error("entry '" + key + "' has a bad value");
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

Preferences& Preferences::Default() {
    std::unique_ptr<Preferences>& store = DefaultStore();
    // Asking for ConfigDir also creates the folder, and may throw if that fails; the store then
    // stays unset and the next call tries again.
    if (!store) store = std::make_unique<Preferences>(Paths::ConfigDir() / "preferences.json");
    return *store;
}

Preferences& Preferences::OpenDefault(std::filesystem::path file) {
    std::unique_ptr<Preferences>& store = DefaultStore();
    // Flushing comes first so that, if file names the same path, the new store reads the changes
    // just written.
    if (store) store->Flush();
    // This destroys the previous store, so references obtained from it earlier must not be used
    // any more.
    store = std::make_unique<Preferences>(std::move(file));
    return *store;
}

void Preferences::Load() {
    const std::optional<std::string> text = ReadFile(_file);
    if (!text) return;  // first run
    try {
        const nlohmann::json root = nlohmann::json::parse(*text);
        if (!root.is_object()) throw std::runtime_error("not a JSON object");
        // Entries are gathered aside and moved in only once each has been converted, so a failure
        // halfway leaves no partial settings.
        std::map<std::string, Value, std::less<>> values;
        for (const auto& [key, entry] : root.items()) values.emplace(key, FromJson(key, entry));
        _values = std::move(values);
    } catch (const std::exception& error) {
        _writeBlocked = !SetAsideCorruptFile(_file, kLogContext, error.what());
    }
}

template <typename T>
const T* Preferences::Find(std::string_view key) const {
    const auto it = _values.find(key);
    // get_if gives null for another type, so a mismatched entry looks like a missing key to the
    // getters.
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

// Only a real change sets the dirty flag: storing 5 over 5 returns early. Variants of different
// types are unequal, so a float 1 replaces an int 1 and changes the key's type.
void Preferences::Set(std::string_view key, Value value) {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    _dirty = true;
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity: the file would not read back.
    if (!std::isfinite(value))
        throw ArgumentOutOfRangeException("value", "A stored preference must be a finite number.",
                                          std::to_string(value));
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    const auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void Preferences::DeleteAll() {
    // Clearing an empty store is no change, so it causes no rewrite.
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

bool Preferences::Flush() {
    // Checked before the block, so a store without changes reports success even when its file may
    // not be written.
    if (!_dirty) return true;
    if (_writeBlocked) {
        log::Error(kLogContext, "not writing {}: the unreadable file there could not be set aside",
                   _file.string());
        return false;
    }
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : _values) root[key] = ToJson(value);
    try {
        // A bare file name has no parent, and CreatePrivateDirectories throws for an empty path.
        if (_file.has_parent_path()) CreatePrivateDirectories(_file.parent_path());
        WriteFileAtomically(_file, root.dump(2) + "\n");
    } catch (const std::filesystem::filesystem_error& error) {
        log::Error(kLogContext, "cannot write {}: {}", _file.string(), error.what());
        return false;
    }
    _dirty = false;
    return true;
}

}  // namespace engine
