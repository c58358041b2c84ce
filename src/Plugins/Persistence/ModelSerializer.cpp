/*
 * Guards one save file per serializer: SetUp checks the name, claims the path and builds the
 * codec, and the other methods read, write or set aside that file. Holding a codec is what counts
 * as being set up. The claimed paths are shared by all serializers without a lock, so SetUp and
 * OnDestroy must run on one thread.
 */
#include "Plugins/Persistence/ModelSerializer.h"

#include "Engine/Core/Log.h"
#include "Engine/Util/Files.h"
#include "Engine/Util/Paths.h"

#include <set>
#include <stdexcept>

namespace game {
namespace {

// Two serializers on one file would overwrite each other's saves.
std::set<std::filesystem::path>& ClaimedFiles() {
    static std::set<std::filesystem::path> files;
    return files;
}

// "slot1.save" passes; "", "a/b" and "a..b" do not. A leading '/' would make the path join drop
// the data directory.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

std::filesystem::path ModelSerializer::FullPath() const {
    return engine::Paths::DataDir() / _fileName;
}

void ModelSerializer::SetUp(const char* modelTypeName) {
    if (IsSetUp()) return;
    if (!IsPlainFileName(_fileName)) {
        engine::log::Error(Name(),
                           "refuses the save file name '{}': it must be a plain name without '/' or '..'",
                           _fileName);
        return;
    }
    std::filesystem::path path;
    try {
        path = FullPath();
    } catch (const std::filesystem::filesystem_error& error) {
        engine::log::Error(Name(), "has no data directory for its {}: {}", modelTypeName, error.what());
        return;
    }
    // A claim outlives a failed MakeKey, so a second SetUp must skip this step or it would be
    // refused by its own entry.
    if (_claimedPath.empty()) {
        if (!ClaimedFiles().insert(path).second) {
            engine::log::Error(Name(), "refuses {}: another container already keeps its model there",
                               path.string());
            return;
        }
        _claimedPath = path;
    }
    std::optional<std::string> key = MakeKey();
    if (!key) return;
    _codec.emplace(_form, std::move(*key));
}

void ModelSerializer::OnDestroy() {
    // A serializer that was refused has an empty path here and so leaves the owner's claim alone.
    if (!_claimedPath.empty()) ClaimedFiles().erase(_claimedPath);
    _claimedPath.clear();
}

const ModelCodec& ModelSerializer::RequireCodec() const {
    if (!_codec) throw std::logic_error("Not set up.");
    return *_codec;
}

bool ModelSerializer::Exists() const {
    // For a file that is simply missing, exists leaves no error set, so the result is false.
    std::error_code error;
    // A file that cannot even be looked at counts as there, so it is reported, not replaced.
    return std::filesystem::exists(FullPath(), error) || error;
}

std::optional<std::string> ModelSerializer::ReadBytes() const {
    return engine::ReadFile(FullPath());
}

void ModelSerializer::WriteBytes(const std::string& bytes) const {
    engine::WriteFileAtomically(FullPath(), bytes);
}

void ModelSerializer::OnUnreadable(const std::string& reason) {
    // A file that cannot be moved aside must not be written over: keep the model in memory.
    if (!engine::SetAsideCorruptFile(FullPath(), Name(), reason)) _codec.reset();
    // Raised last, so a listener that asks IsSetUp already sees whether the codec was dropped.
    _deserializationError.Raise(*this, reason);
}

}  // namespace game
