/*
 * Hashes, signs, verifies and hex-codes byte ranges through OpenSSL, keeping nothing between
 * calls. Text inputs are viewed as bytes and passed on to the span versions, and digests become
 * strings through to_hex. OpenSSL objects sit in unique_ptrs with the deleters below, so an early
 * return still releases them.
 */
#include "engine/core/crypto.hpp"

#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <fstream>
#include <memory>

namespace engine {
namespace {

// OpenSSL contexts and keys are opaque and must go back through their own free function, so plain
// delete would not do.
struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct DecoderFree {
    void operator()(OSSL_DECODER_CTX* d) const { OSSL_DECODER_CTX_free(d); }
};

// The span borrows the characters, so the text must outlive it; no terminator is counted.
std::span<const uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// "RSA" limits the key type, while the null structure argument leaves the PEM form open, which
// lets both public key headers through. The decoder writes its result into `raw`, so ownership is
// taken only after decoding succeeds.
std::unique_ptr<EVP_PKEY, PkeyFree> decode_public_key(std::string_view pem) {
    EVP_PKEY* raw = nullptr;
    std::unique_ptr<OSSL_DECODER_CTX, DecoderFree> decoder(OSSL_DECODER_CTX_new_for_pkey(
        &raw, "PEM", nullptr, "RSA", OSSL_KEYMGMT_SELECT_PUBLIC_KEY, nullptr, nullptr));
    if (!decoder) return nullptr;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(pem.data());
    size_t left = pem.size();
    if (OSSL_DECODER_from_data(decoder.get(), &data, &left) != 1) return nullptr;
    return std::unique_ptr<EVP_PKEY, PkeyFree>(raw);
}

}  // namespace

std::array<uint8_t, 32> Crypto::sha256(std::span<const uint8_t> bytes) {
    std::array<uint8_t, 32> out{};
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, EVP_sha256(), nullptr);
    return out;
}

std::string Crypto::sha256_hex(std::span<const uint8_t> bytes) {
    return to_hex(sha256(bytes));
}

std::string Crypto::sha256_hex(std::string_view text) {
    return sha256_hex(bytes_of(text));
}

std::optional<std::string> Crypto::sha256_file_hex(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
    std::vector<char> buffer(1 << 16);
    // The last read usually comes up short and puts the stream in a failed state, yet its bytes
    // still count, so gcount() is used before the stream is tested again. A file of 70000 bytes
    // gives pieces of 65536 and 4464; an empty one gives the digest of no bytes.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        std::streamsize got = in.gcount();
        if (got > 0 && EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<size_t>(got)) != 1) {
            return std::nullopt;
        }
    }
    // Reaching the end also sets the fail bit, so only bad() tells a read error from a normal
    // finish.
    if (in.bad()) return std::nullopt;
    std::array<uint8_t, 32> out{};
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx.get(), out.data(), &len) != 1) return std::nullopt;
    return to_hex(out);
}

std::string Crypto::hmac_sha256_hex(std::string_view key, std::string_view data) {
    std::array<uint8_t, EVP_MAX_MD_SIZE> out{};
    unsigned int len = 0;
    // HMAC() takes a null key pointer as "no key": give it a real address.
    static const unsigned char empty = 0;
    const void* key_ptr = key.empty() ? static_cast<const void*>(&empty) : key.data();
    if (!HMAC(EVP_sha256(), key_ptr, static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), out.data(), &len)) {
        return {};
    }
    // The buffer has room for the largest digest; `len` cuts it to the 32 bytes written, giving 64
    // digits.
    return to_hex(std::span<const uint8_t>(out.data(), len));
}

bool Crypto::rsa_verify_sha256(std::string_view pem_public_key, std::span<const uint8_t> data,
                               std::span<const uint8_t> signature) {
    // Every outcome runs through the single return at the end, so the error queue is cleared on
    // success and failure alike.
    bool ok = false;
    if (!signature.empty()) {
        auto key = decode_public_key(pem_public_key);
        std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
        if (key && ctx && EVP_PKEY_is_a(key.get(), "RSA") &&
            EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1) {
            // The result is 1 for a match, 0 for a mismatch and may be negative on error, so it is
            // compared with 1 rather than used as a truth value.
            ok = EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), data.data(), data.size()) ==
                 1;
        }
    }
    // A failed check leaves reasons on OpenSSL's error queue; they are not ours to report.
    ERR_clear_error();
    return ok;
}

std::vector<uint8_t> Crypto::random_bytes(size_t count) {
    std::vector<uint8_t> out(count);
    // A count of 0 also returns an empty vector, so empty means failure only when bytes were asked
    // for.
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        ERR_clear_error();
        return {};
    }
    return out;
}

std::string Crypto::to_hex(std::span<const uint8_t> bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// An empty string is valid and gives an empty vector, which differs from nullopt.
std::optional<std::vector<uint8_t>> Crypto::from_hex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<uint8_t> out(hex.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        int hi = nibble(hex[2 * i]);
        int lo = nibble(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // High digit first: "2F" gives 2 * 16 + 15 = 47.
        out[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return out;
}

}  // namespace engine
