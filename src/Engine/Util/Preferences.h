#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The player's settings: typed values by key in one JSON file. Changes stay
// in memory until Flush, which writes the file atomically (the world flushes
// on pause and quit). A key holds one type; reading it as another type gives
// the default. A file that cannot be read is set aside as "<file>.corrupt".
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    // The game's store, in the config directory; opened on first use.
    static Preferences& Default();
    // Flushes the current default store and opens file in its place.
    static Preferences& OpenDefault(std::filesystem::path file);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, std::int32_t value);
    // Throws ArgumentOutOfRangeException for NaN or infinity.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file if anything changed since the last write. Returns false
    // (and logs) when it could not; the changes stay pending for the next try.
    bool Flush();

    const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    template <typename T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Load();

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
    // Set when an unreadable file could not be moved away: writing would destroy it.
    bool _writeBlocked = false;
};

}  // namespace engine
