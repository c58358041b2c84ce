/*
 * Converts between element text and typed values where parsing can fail, and between a whole
 * document and its text. A value must use its text up to the last character, otherwise
 * SerializationError names the field and quotes the text. ParseXmlDocument fills a document the
 * caller owns and hands back the root for an XmlReader to walk.
 */
#include "Plugins/Persistence/Serialization/XmlArchive.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace game {
namespace {

template <class Int>
Int ParseInteger(pugi::xml_node node) {
    const std::string text = node.text().get();
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports overflow through error, so 2147483648 fails as a 32-bit value. It stops
    // quietly at the first foreign character, so without the test of end "12a" would pass as 12.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw SerializationError(
            fmt::format("field {} holds '{}', not a whole number in range", node.name(), text));
    }
    return value;
}

}  // namespace

// The shortest text that reads back to the same float, -0 and the non-finite values included.
void XmlWriter::Put(pugi::xml_node node, float value) {
    Text(node, fmt::format("{}", value));
}

void XmlReader::Get(pugi::xml_node node, bool& value) {
    const std::string text = Text(node);
    if (text != "true" && text != "false") {
        throw SerializationError(fmt::format("field {} holds '{}', not true or false", node.name(), text));
    }
    value = text == "true";
}
void XmlReader::Get(pugi::xml_node node, std::int32_t& value) {
    value = ParseInteger<std::int32_t>(node);
}
void XmlReader::Get(pugi::xml_node node, std::int64_t& value) {
    value = ParseInteger<std::int64_t>(node);
}
void XmlReader::Get(pugi::xml_node node, float& value) {
    const std::string text = Text(node);
    char* end = nullptr;
    const float parsed = std::strtof(text.c_str(), &end);
    // strtof returns 0 when it finds no number, so only the end pointer tells "abc" from a real
    // zero. It also reads the "inf" and "nan" that the writer produces.
    if (text.empty() || end != text.c_str() + text.size()) {
        throw SerializationError(fmt::format("field {} holds '{}', not a number", node.name(), text));
    }
    // Assigned after the check, so a field that throws leaves value untouched.
    value = parsed;
}

std::string WriteXmlDocument(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

pugi::xml_node ParseXmlDocument(pugi::xml_document& document, std::string_view text, const char* typeName) {
    // load_buffer works on its own copy, so text may go away afterwards, but the returned node is
    // valid only while document lives.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw SerializationError(fmt::format("not XML: {} at byte {}", result.description(), result.offset));
    const pugi::xml_node root = document.document_element();
    // A null node has an empty string as its name, never a null pointer, so the comparison holds
    // without a root as well.
    if (std::strcmp(root.name(), typeName) != 0) {
        throw SerializationError(fmt::format("holds a {}, not a {}", root.name(), typeName));
    }
    return root;
}

}  // namespace game
