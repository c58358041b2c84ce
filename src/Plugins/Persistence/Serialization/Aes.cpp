/*
 * Encrypts and decrypts byte strings through OpenSSL's EVP interface. Both directions check the
 * key's length, then run init, update and final on a context that is freed on every way out,
 * exceptions included. Encryption puts the IV in front of the ciphertext, and decryption takes it
 * from there, so the two must agree on that layout.
 */
#include "Plugins/Persistence/Serialization/Aes.h"

#include "Plugins/Persistence/Serialization/SerializationError.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace game {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}
unsigned char* Bytes(std::string& s) {
    return reinterpret_cast<unsigned char*>(s.data());
}

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw SerializationError("cannot make a cipher context");
    return context;
}

// OpenSSL gets a bare pointer and reads 32 bytes from it, so a shorter key would be read past its
// end.
void RequireKey(std::string_view key) {
    if (key.size() != kAesKeyBytes) throw SerializationError("the key is not 32 bytes long");
}

}  // namespace

std::string EncryptAes(std::string_view key, std::string_view plain) {
    RequireKey(key);
    // Room for the IV, the text and at most one block of padding. For 5 bytes of text this is 16 +
    // 5 + 16 = 37 bytes, of which the resize below keeps 32.
    std::string out(kAesBlockBytes + plain.size() + kAesBlockBytes, '\0');
    if (RAND_bytes(Bytes(out), static_cast<int>(kAesBlockBytes)) != 1) {
        throw SerializationError("no random bytes for the IV");
    }
    CipherContext context = NewContext();
    int written = 0;
    int last = 0;
    // The IV must already stand at the front of out here. Update holds back an incomplete block,
    // which Final pads and writes right behind the bytes counted in written.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(out)) != 1 ||
        EVP_EncryptUpdate(context.get(), Bytes(out) + kAesBlockBytes, &written, Bytes(plain),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), Bytes(out) + kAesBlockBytes + written, &last) != 1) {
        throw SerializationError("encryption failed");
    }
    out.resize(kAesBlockBytes + static_cast<std::size_t>(written + last));
    return out;
}

std::string DecryptAes(std::string_view key, std::string_view cipher) {
    RequireKey(key);
    // Padding adds at least one byte, so even empty text fills a block: the shortest valid input
    // is the IV and one block, 32 bytes.
    if (cipher.size() < 2 * kAesBlockBytes || cipher.size() % kAesBlockBytes != 0) {
        throw SerializationError("encrypted data of a length not a whole number of blocks after the IV");
    }
    const std::string_view body = cipher.substr(kAesBlockBytes);
    std::string out(body.size() + kAesBlockBytes, '\0');
    CipherContext context = NewContext();
    int written = 0;
    int last = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(cipher)) != 1 ||
        EVP_DecryptUpdate(context.get(), Bytes(out), &written, Bytes(body), static_cast<int>(body.size())) !=
            1) {
        throw SerializationError("decryption failed");
    }
    // Update keeps the last block back until its padding can be checked and removed here, so last
    // counts only the text bytes in it.
    if (EVP_DecryptFinal_ex(context.get(), Bytes(out) + written, &last) != 1) {
        throw SerializationError("bad padding: damaged, or encrypted with another key");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace game
