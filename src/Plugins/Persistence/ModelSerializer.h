#pragma once

#include "Plugins/Persistence/Serialization/ModelCodec.h"
#include "Plugins/Persistence/Serialization/SerializationError.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// Keeps one model in one file of the data directory, in the form its subclass picks. Every
// write replaces the file atomically, so a kill at any moment leaves the old or the new save.
// A file that cannot be read is moved aside and reported, never written over.
class ModelSerializer : public engine::Behaviour {
public:
    using DeserializationErrorEvent = engine::Event<ModelSerializer&, const std::string&>;

    // Checks the file name, claims the file and makes the codec. On failure it logs why and
    // stays not set up, and the container serves a model in memory.
    void SetUp(const char* modelTypeName);
    bool IsSetUp() const { return _codec.has_value(); }

    std::filesystem::path FullPath() const;
    DeserializationErrorEvent& DeserializationError() { return _deserializationError; }

    // Throws std::filesystem::filesystem_error or SerializationError; the old file stays whole.
    template <class T>
    void Serialize(const T& model) {
        WriteBytes(RequireCodec().Encode(model));
    }

    // The stored model; nullopt when there is none yet or it could not be read (then the file
    // has been set aside and DeserializationError raised).
    template <class T>
    std::optional<T> TryDeserialize() {
        const ModelCodec& codec = RequireCodec();
        if (!Exists()) return std::nullopt;
        const std::optional<std::string> bytes = ReadBytes();
        if (!bytes) {
            OnUnreadable("it cannot be read");
            return std::nullopt;
        }
        try {
            return codec.Decode<T>(*bytes);
        } catch (const SerializationError& error) {
            OnUnreadable(error.what());
        }
        return std::nullopt;
    }

protected:
    ModelSerializer(std::string fileName, ModelForm form) : _fileName(std::move(fileName)), _form(form) {}
    // The key of an encrypting form, or nullopt (and a logged reason) when it cannot be made.
    virtual std::optional<std::string> MakeKey() { return std::string(); }

    void OnDestroy() override;

private:
    const ModelCodec& RequireCodec() const;
    bool Exists() const;
    std::optional<std::string> ReadBytes() const;
    void WriteBytes(const std::string& bytes) const;
    void OnUnreadable(const std::string& reason);

    std::string _fileName;
    ModelForm _form;
    std::optional<ModelCodec> _codec;
    std::filesystem::path _claimedPath;  // empty until this serializer owns its file
    DeserializationErrorEvent _deserializationError;
};

class BinaryModelSerializer : public ModelSerializer {
public:
    explicit BinaryModelSerializer(std::string fileName = "file.save")
        : ModelSerializer(std::move(fileName), ModelForm::Binary) {}
};

class XmlModelSerializer : public ModelSerializer {
public:
    explicit XmlModelSerializer(std::string fileName = "file.save")
        : ModelSerializer(std::move(fileName), ModelForm::Xml) {}
};

}  // namespace game
