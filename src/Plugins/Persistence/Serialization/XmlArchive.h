/*
 * Maps a model's fields to child elements of one XML node and back. The model's Fields calls Field
 * for its members, and the member's type selects how the element is filled or read; records in a
 * list get an archive of their own on their Item element. Fields are found by name, so their order
 * may change, but a renamed field no longer finds its old element. The archives hold only node
 * handles, so the pugi::xml_document behind them must outlive them.
 */
#pragma once

#include "Plugins/Persistence/Serialization/SerializationError.h"
#include "Plugins/Persistence/Serialization/Vector3Value.h"

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

// One element per field under its stored name; list items are <Item> elements.
class XmlWriter {
public:
    explicit XmlWriter(pugi::xml_node node) : _node(node) {}

    template <class T>
    void Field(const char* name, const T& value) {
        Put(_node.append_child(name), value);
    }

private:
    static void Text(pugi::xml_node node, const std::string& text) {
        // The text is stored raw; pugixml escapes characters such as & when the document is saved.
        node.append_child(pugi::node_pcdata).set_value(text.c_str());
    }
    static void Put(pugi::xml_node node, bool value) { Text(node, value ? "true" : "false"); }
    static void Put(pugi::xml_node node, std::int32_t value) { Text(node, std::to_string(value)); }
    static void Put(pugi::xml_node node, std::int64_t value) { Text(node, std::to_string(value)); }
    static void Put(pugi::xml_node node, float value);
    static void Put(pugi::xml_node node, const std::string& value) { Text(node, value); }
    static void Put(pugi::xml_node node, const Vector3Value& value) {
        Put(node.append_child("x"), value.x);
        Put(node.append_child("y"), value.y);
        Put(node.append_child("z"), value.z);
    }
    static void Put(pugi::xml_node node, const std::optional<std::int64_t>& value) {
        // An unset value leaves its element empty, which the reader takes as unset. A value of 0
        // is written as "0" and so stays distinct.
        if (value) Put(node, *value);
    }
    static void Put(pugi::xml_node node, const std::set<std::string>& values) {
        for (const std::string& value : values) Put(node.append_child("Item"), value);
    }
    template <class Record>
    static void Put(pugi::xml_node node, const std::vector<Record>& records) {
        for (const Record& record : records) {
            XmlWriter item(node.append_child("Item"));
            // Fields is not const because the reader uses the same list, hence the cast; writing
            // takes the values by const reference.
            const_cast<Record&>(record).Fields(item);
        }
    }

    pugi::xml_node _node;
};

// Reads what XmlWriter wrote. A missing field keeps the model's default, so older files still
// load; a field whose text is not a value of its type is damage.
class XmlReader {
public:
    explicit XmlReader(pugi::xml_node node) : _node(node) {}

    template <class T>
    void Field(const char* name, T& value) {
        // Gives the first child of that name, or a null node that tests false, in which case value
        // is not touched.
        const pugi::xml_node child = _node.child(name);
        if (child) Get(child, value);
    }

private:
    static std::string Text(pugi::xml_node node) { return node.text().get(); }
    static void Get(pugi::xml_node node, bool& value);
    static void Get(pugi::xml_node node, std::int32_t& value);
    static void Get(pugi::xml_node node, std::int64_t& value);
    static void Get(pugi::xml_node node, float& value);
    static void Get(pugi::xml_node node, std::string& value) { value = Text(node); }
    // Goes through Field, so a missing coordinate keeps what value held: an element with only y =
    // 2 turns (0, 0, 0) into (0, 2, 0).
    static void Get(pugi::xml_node node, Vector3Value& value) {
        XmlReader reader(node);
        reader.Field("x", value.x);
        reader.Field("y", value.y);
        reader.Field("z", value.z);
    }
    static void Get(pugi::xml_node node, std::optional<std::int64_t>& value) {
        // Reached only when the element exists. An empty element therefore clears a default that a
        // missing element would have kept.
        value.reset();
        if (!Text(node).empty()) Get(node, value.emplace());
    }
    static void Get(pugi::xml_node node, std::set<std::string>& values) {
        // The stored list replaces the default rather than adding to it, so an element without
        // items gives an empty set. Repeated items collapse into one.
        values.clear();
        for (pugi::xml_node item : node.children("Item")) values.insert(Text(item));
    }
    template <class Record>
    static void Get(pugi::xml_node node, std::vector<Record>& records) {
        records.clear();
        for (pugi::xml_node item : node.children("Item")) {
            XmlReader reader(item);
            // Each record starts from its own defaults, and fields absent from its Item keep them.
            records.emplace_back().Fields(reader);
        }
    }

    pugi::xml_node _node;
};

// The document around the fields: the root element is the model's type name.
std::string WriteXmlDocument(const pugi::xml_document& document);
// Parses text and returns its root, which must be named typeName; throws SerializationError.
pugi::xml_node ParseXmlDocument(pugi::xml_document& document, std::string_view text, const char* typeName);

}  // namespace game
