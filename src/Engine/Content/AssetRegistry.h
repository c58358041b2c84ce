#pragma once

#include "Engine/Content/ContentReader.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// The loaded designer data: typed assets by stable string id, each one
// object shared by everyone who asks for that id. Every registered type has
// a folder below content/ whose JSON files (searched recursively) are its
// assets; an asset's id is its "id" field, or else the file name without
// ".json". Types load in the order they were registered, so an asset can
// refer to assets of earlier types. Not thread-safe: load, then share.
class AssetRegistry {
public:
    // parse turns one file into a T: T(ContentReader&).
    template <typename T, typename Parse>
    void RegisterType(std::string typeName, std::filesystem::path folder, Parse parse) {
        RegisterErased(typeid(T), std::move(typeName), std::move(folder),
                       [parse = std::move(parse)](ContentReader& reader) -> std::shared_ptr<const void> {
                           return std::make_shared<const T>(parse(reader));
                       });
    }

    // Loads every registered type's folder below contentDir. Throws the first
    // ContentError; the game does not start with bad content.
    void LoadAll(const std::filesystem::path& contentDir);

    // Loads one file as an asset of a registered type (shown as displayName in errors).
    template <typename T>
    std::shared_ptr<const T> LoadFile(const std::filesystem::path& file, std::string displayName) {
        return std::static_pointer_cast<const T>(LoadFileErased(typeid(T), file, std::move(displayName)));
    }

    // Adds an asset made by code; a taken id is an ArgumentException.
    template <typename T>
    std::shared_ptr<const T> Add(std::string id, T asset) {
        auto shared = std::make_shared<const T>(std::move(asset));
        AddErased(typeid(T), std::move(id), shared, "code");
        return shared;
    }

    // Null when there is no such asset.
    template <typename T>
    std::shared_ptr<const T> Find(std::string_view id) const {
        return std::static_pointer_cast<const T>(FindErased(typeid(T), id));
    }
    // Throws ArgumentException naming the type and id when there is no such asset.
    template <typename T>
    std::shared_ptr<const T> Get(std::string_view id) const {
        return std::static_pointer_cast<const T>(GetErased(typeid(T), id));
    }

    // The ids of a type's assets, sorted.
    template <typename T>
    std::vector<std::string> Ids() const {
        return IdsErased(typeid(T));
    }

private:
    friend class ContentReader;
    using ErasedParse = std::function<std::shared_ptr<const void>(ContentReader&)>;

    struct Entry {
        std::shared_ptr<const void> asset;
        std::string source;
    };
    struct Type {
        std::string name;
        std::filesystem::path folder;
        ErasedParse parse;
        std::map<std::string, Entry, std::less<>> assets;
    };

    void RegisterErased(std::type_index type, std::string name, std::filesystem::path folder,
                        ErasedParse parse);
    std::shared_ptr<const void> LoadFileErased(std::type_index type, const std::filesystem::path& file,
                                               std::string displayName);
    void AddErased(std::type_index type, std::string id, std::shared_ptr<const void> asset,
                   std::string source);
    std::shared_ptr<const void> FindErased(std::type_index type, std::string_view id) const;
    std::shared_ptr<const void> GetErased(std::type_index type, std::string_view id) const;
    std::vector<std::string> IdsErased(std::type_index type) const;
    const std::string& TypeName(std::type_index type) const;
    Type& Registered(std::type_index type);
    const Type& Registered(std::type_index type) const;

    std::map<std::type_index, Type> _types;
    std::vector<std::type_index> _loadOrder;
};

}  // namespace engine
