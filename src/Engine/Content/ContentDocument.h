#pragma once

#include "Engine/Content/ContentReader.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// One parsed JSON file of designer data. Its display name ("content/weapons/
// pistol.json") is what error messages call it.
class ContentDocument {
public:
    // Throws ContentError when the text is not a JSON object.
    static ContentDocument Parse(std::string_view text, std::string displayName);
    // Throws ContentError when the file cannot be read or parsed.
    static ContentDocument Load(const std::filesystem::path& file, std::string displayName);

    ContentDocument(ContentDocument&&) noexcept;
    ContentDocument& operator=(ContentDocument&&) noexcept;
    ~ContentDocument();

    // Reads the top-level object with read(ContentReader&), then rejects the
    // fields it did not ask for. registry resolves references to other assets.
    template <typename F>
    auto Read(F&& read, const AssetRegistry* registry = nullptr) const {
        ContentReader root = Root(registry);
        return root.ReadAll(read);
    }

    const std::string& DisplayName() const;

private:
    struct Data;
    explicit ContentDocument(std::unique_ptr<Data> data);
    ContentReader Root(const AssetRegistry* registry) const;

    std::unique_ptr<Data> _data;
};

}  // namespace engine
