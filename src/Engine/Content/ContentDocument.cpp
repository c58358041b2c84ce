/*
 * Parses JSON text into a heap-held document and hands out readers over its top-level object. Load
 * reads the file and passes the text to Parse, which turns a parse failure or a non-object root
 * into a ContentError carrying the display name. Readers point into the stored data, so the
 * document must outlive them.
 */
#include "Engine/Content/ContentDocument.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Util/Files.h"

#include <nlohmann/json.hpp>

namespace engine {

// Held by pointer, so the full JSON header stays out of the class header and moving the document
// leaves these addresses unchanged for readers.
struct ContentDocument::Data {
    std::string displayName;
    nlohmann::json root;
};

ContentDocument::ContentDocument(std::unique_ptr<Data> data) : _data(std::move(data)) {}
ContentDocument::ContentDocument(ContentDocument&&) noexcept = default;
ContentDocument& ContentDocument::operator=(ContentDocument&&) noexcept = default;
ContentDocument::~ContentDocument() = default;

ContentDocument ContentDocument::Parse(std::string_view text, std::string displayName) {
    auto data = std::make_unique<Data>();
    data->displayName = std::move(displayName);
    try {
        data->root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {  // also numbers beyond double range
        // The parameter was moved from above, so the name is taken from data.
        throw ContentError(data->displayName, "", std::string("invalid JSON: ") + error.what());
    }
    if (!data->root.is_object()) throw ContentError(data->displayName, "", "expected a JSON object");
    return ContentDocument(std::move(data));
}

ContentDocument ContentDocument::Load(const std::filesystem::path& file, std::string displayName) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw ContentError(displayName, "", "cannot be read");
    return Parse(*text, std::move(displayName));
}

const std::string& ContentDocument::DisplayName() const {
    return _data->displayName;
}

ContentReader ContentDocument::Root(const AssetRegistry* registry) const {
    return ContentReader(_data->root, _data->displayName, "", registry);
}

}  // namespace engine
