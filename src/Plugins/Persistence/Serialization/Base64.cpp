/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, and adds the checks and
 * length corrections they leave to the caller. Decoding strips white space, checks the length and
 * the characters, decodes, and then cuts off the bytes that stand for padding.
 */
#include "Plugins/Persistence/Serialization/Base64.h"

#include "Plugins/Persistence/Serialization/SerializationError.h"

#include <openssl/evp.h>

#include <cctype>

namespace game {
namespace {

bool InAlphabet(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '/';
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    // EVP_EncodeBlock writes one line, unlike EVP_EncodeUpdate, which breaks every 64 characters.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    // EVP_EncodeBlock also writes a closing NUL that its result does not count, hence the extra
    // byte above. For 4 input bytes the buffer is 9 long and 8 characters are kept.
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string DecodeBase64(std::string_view text) {
    // EVP_DecodeBlock skips neither inner white space nor counts padding off its length: both here.
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0) compact.push_back(c);
    }
    if (compact.size() % 4 != 0) throw SerializationError("Base64 text of a length not a multiple of 4");
    std::size_t padding = 0;
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
    // At most two '=' were counted as padding, so one further forward fails here: "A===" is
    // refused at index 1.
    for (std::size_t i = 0; i + padding < compact.size(); ++i) {
        if (!InAlphabet(compact[i])) throw SerializationError("not Base64 text");
    }
    std::string bytes(compact.size() / 4 * 3, '\0');
    const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                        reinterpret_cast<const unsigned char*>(compact.data()),
                                        static_cast<int>(compact.size()));
    if (decoded < 0) throw SerializationError("not Base64 text");
    // The decoder gives 3 bytes for every 4 characters, padding included. "QQ==" decodes to 3
    // bytes, and taking off 2 leaves the single byte 'A'.
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

}  // namespace game
