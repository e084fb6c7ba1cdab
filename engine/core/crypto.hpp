#pragma once
// Hashes, keyed signatures and signature checks on OpenSSL.
//
//   std::string digest = engine::Crypto::sha256_hex("abc");             // 64 lowercase hex digits
//   auto file_digest = engine::Crypto::sha256_file_hex(path);           // nullopt when unreadable
//   std::string mac = engine::Crypto::hmac_sha256_hex(key, text);       // lowercase hex
//   bool genuine = engine::Crypto::rsa_verify_sha256(pem, data, sig);   // RSA PKCS#1 v1.5, SHA-256
//   std::vector<uint8_t> nonce = engine::Crypto::random_bytes(16);      // empty on failure
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Crypto {
    Crypto() = delete;

    static std::array<uint8_t, 32> sha256(std::span<const uint8_t> bytes);
    static std::string sha256_hex(std::span<const uint8_t> bytes);
    static std::string sha256_hex(std::string_view text);
    // The digest of a whole file, read in pieces.
    static std::optional<std::string> sha256_file_hex(const std::filesystem::path& path);

    // HMAC-SHA256 of the bytes of `data` under the bytes of `key`.
    static std::string hmac_sha256_hex(std::string_view key, std::string_view data);

    // Whether `signature` is an RSA signature (PKCS#1 v1.5 padding, SHA-256)
    // of `data` under the public key in `pem_public_key` ("PUBLIC KEY" or
    // "RSA PUBLIC KEY" PEM). False for any malformed input.
    static bool rsa_verify_sha256(std::string_view pem_public_key, std::span<const uint8_t> data,
                                  std::span<const uint8_t> signature);

    // Bytes from the system's secure generator; empty when it fails.
    static std::vector<uint8_t> random_bytes(size_t count);

    static std::string to_hex(std::span<const uint8_t> bytes);
    // Either letter case; nullopt for an odd length or a non-hex character.
    static std::optional<std::vector<uint8_t>> from_hex(std::string_view hex);
};

}  // namespace engine
