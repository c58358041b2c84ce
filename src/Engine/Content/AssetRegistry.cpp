/*
 * Stores assets of many types behind type-erased pointers, grouped by type and then by id. Types
 * must be registered before anything is loaded, added or looked up, since each of those goes
 * through Registered, which throws for an unknown type. Files and assets made by code end up in
 * the same per-type map, so an id must be unique across both. Each entry also remembers its
 * source, which duplicate errors quote.
 */
#include "Engine/Content/AssetRegistry.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Core/Errors.h"

#include <algorithm>

namespace engine {
namespace {

// "content/weapons/pistol.json" for <dir>/content and weapons/pistol.json.
std::string DisplayName(const std::filesystem::path& contentDir, const std::filesystem::path& file) {
    std::filesystem::path root = contentDir.lexically_normal();
    // A path such as "data/content/" has an empty file name after normalising, so the trailing
    // separator is dropped to get "content" as the first part.
    if (root.filename().empty()) root = root.parent_path();
    return (root.filename() / file.lexically_relative(root)).generic_string();
}

std::vector<std::filesystem::path> JsonFilesBelow(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // A missing folder counts as empty, so a registered type may have no files.
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order differs between machines; load order must not.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void AssetRegistry::RegisterErased(std::type_index type, std::string name, std::filesystem::path folder,
                                   ErasedParse parse) {
    if (_types.count(type) != 0)
        throw InvalidOperationException("Asset type " + name + " is already registered.");
    _types.emplace(type, Type{std::move(name), std::move(folder), std::move(parse), {}});
    // The type map is sorted by type_index, not by registration, so the order is kept separately.
    _loadOrder.push_back(type);
}

// Stops at the first exception; assets loaded before it stay registered.
void AssetRegistry::LoadAll(const std::filesystem::path& contentDir) {
    for (std::type_index type : _loadOrder)
        for (const std::filesystem::path& file : JsonFilesBelow(contentDir / Registered(type).folder))
            LoadFileErased(type, file, DisplayName(contentDir, file));
}

std::shared_ptr<const void> AssetRegistry::LoadFileErased(std::type_index type,
                                                          const std::filesystem::path& file,
                                                          std::string displayName) {
    // This reference stays valid while parsing runs, because inserting into a std::map does not
    // move its elements.
    Type& entry = Registered(type);
    const ContentDocument document = ContentDocument::Load(file, displayName);
    std::string id;
    std::shared_ptr<const void> asset = document.Read(
        [&](ContentReader& reader) {
            // Without an "id" field, pistol.json gets the id "pistol". Subfolders are not part of
            // it, so two files of that name in different subfolders collide.
            id = reader.String("id", file.stem().string());
            if (id.empty()) reader.Fail("id", "must not be empty");
            if (const auto it = entry.assets.find(id); it != entry.assets.end()) {
                const std::string problem =
                    "duplicate " + entry.name + " id '" + id + "', already defined by " + it->second.source;
                // The error points at the "id" field when the file has one; an id taken from the
                // file name has no field to blame, so the whole file is named.
                if (reader.Has("id")) reader.Fail("id", problem);
                throw ContentError(displayName, "", problem);
            }
            try {
                return entry.parse(reader);
            } catch (const ContentError&) {
                // Passed on unchanged, so the error keeps the details it was thrown with instead
                // of being wrapped by the handler below.
                throw;
            } catch (const std::exception& error) {
                // Whatever the game's parse code rejects is still bad content in this file.
                throw ContentError(displayName, "", error.what());
            }
        },
        this);
    // Reached only when reading succeeded, so a file that fails leaves no entry.
    entry.assets.emplace(id, Entry{asset, displayName});
    return asset;
}

void AssetRegistry::AddErased(std::type_index type, std::string id, std::shared_ptr<const void> asset,
                              std::string source) {
    Type& entry = Registered(type);
    // Checked first because emplace on a taken id would silently keep the old asset.
    if (const auto it = entry.assets.find(id); it != entry.assets.end())
        throw ArgumentException(
            "Duplicate " + entry.name + " id '" + id + "', already defined by " + it->second.source + ".",
            "id");
    entry.assets.emplace(std::move(id), Entry{std::move(asset), std::move(source)});
}

std::shared_ptr<const void> AssetRegistry::FindErased(std::type_index type, std::string_view id) const {
    const Type& entry = Registered(type);
    // The map's std::less<> comparator lets a string_view be looked up without building a string.
    const auto it = entry.assets.find(id);
    return it == entry.assets.end() ? nullptr : it->second.asset;
}

std::shared_ptr<const void> AssetRegistry::GetErased(std::type_index type, std::string_view id) const {
    std::shared_ptr<const void> asset = FindErased(type, id);
    if (!asset) throw ArgumentException("No " + TypeName(type) + " with id '" + std::string(id) + "'.", "id");
    return asset;
}

std::vector<std::string> AssetRegistry::IdsErased(std::type_index type) const {
    std::vector<std::string> ids;
    // Map iteration gives the ids in sorted order.
    for (const auto& [id, entry] : Registered(type).assets) ids.push_back(id);
    return ids;
}

const std::string& AssetRegistry::TypeName(std::type_index type) const {
    return Registered(type).name;
}

AssetRegistry::Type& AssetRegistry::Registered(std::type_index type) {
    // Casting const away is valid here because this overload is only called on a non-const
    // registry.
    return const_cast<Type&>(static_cast<const AssetRegistry&>(*this).Registered(type));
}

const AssetRegistry::Type& AssetRegistry::Registered(std::type_index type) const {
    const auto it = _types.find(type);
    if (it == _types.end())
        throw InvalidOperationException(std::string("Asset type ") + type.name() + " is not registered.");
    return it->second;
}

}  // namespace engine
