#pragma once

#include "Plugins/Persistence/Serialization/Aes.h"
#include "Plugins/Persistence/Serialization/Base64.h"
#include "Plugins/Persistence/Serialization/BinaryArchive.h"
#include "Plugins/Persistence/Serialization/BinaryFrame.h"
#include "Plugins/Persistence/Serialization/XmlArchive.h"

#include <string>
#include <string_view>

namespace game {

// How a model is written: its binary fields, XML, the binary fields as Base64 text, or the
// binary fields encrypted.
enum class ModelForm : int { Binary = 0, Xml = 1, Base64 = 2, RijndaelManaged = 3 };

// Turns a model into the bytes of its file and back. A model names itself with kTypeName and
// lists its fields in Fields; decoding anything that is not exactly such a model throws
// SerializationError.
class ModelCodec {
public:
    explicit ModelCodec(ModelForm form, std::string key = {}) : _form(form), _key(std::move(key)) {}

    ModelForm Form() const { return _form; }

    template <class T>
    std::string Encode(const T& model) const {
        switch (_form) {
            case ModelForm::Xml: {
                pugi::xml_document document;
                XmlWriter writer(document.append_child(T::kTypeName));
                const_cast<T&>(model).Fields(writer);
                return WriteXmlDocument(document);
            }
            case ModelForm::Base64:
                return EncodeBase64(EncodeBinary(model));
            case ModelForm::RijndaelManaged:
                return EncryptAes(_key, EncodeBinary(model));
            case ModelForm::Binary:
                break;
        }
        return EncodeBinary(model);
    }

    template <class T>
    T Decode(std::string_view bytes) const {
        switch (_form) {
            case ModelForm::Xml: {
                if (bytes.empty()) throw SerializationError("the file is empty");
                pugi::xml_document document;
                XmlReader reader(ParseXmlDocument(document, bytes, T::kTypeName));
                T model;
                model.Fields(reader);
                return model;
            }
            case ModelForm::Base64:
                if (bytes.empty()) throw SerializationError("the file is empty");
                return DecodeBinary<T>(DecodeBase64(bytes));
            case ModelForm::RijndaelManaged:
                if (bytes.empty()) throw SerializationError("the file is empty");
                return DecodeBinary<T>(DecryptAes(_key, bytes));
            case ModelForm::Binary:
                break;
        }
        return DecodeBinary<T>(bytes);
    }

private:
    template <class T>
    static std::string EncodeBinary(const T& model) {
        std::string payload;
        BinaryWriter writer(payload);
        const_cast<T&>(model).Fields(writer);
        return FrameBinary(T::kTypeName, payload);
    }
    template <class T>
    static T DecodeBinary(std::string_view bytes) {
        BinaryReader reader(UnframeBinary(T::kTypeName, bytes));
        T model;
        model.Fields(reader);
        if (!reader.AtEnd()) throw SerializationError("bytes left after the last field");
        return model;
    }

    ModelForm _form;
    std::string _key;
};

}  // namespace game
