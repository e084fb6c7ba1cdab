/*
 * Compares SHA-256 and HMAC-SHA-256 with known answers, then checks hex conversion, random bytes
 * and RSA signature verification. For RSA the fixture makes key pairs with OpenSSL, exports their
 * public halves as PEM and signs the test data, so Crypto only has to verify. Both RSA tests share
 * the same two key pairs and only read them.
 */
#include "engine/core/crypto.hpp"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <fstream>
#include <memory>

#include "tests/engine/core/temp_dir.hpp"

namespace {
using engine::Crypto;

// A view of the text's own bytes, without a copy: the characters have to outlive the span.
std::span<const uint8_t> bytes(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(Crypto, Sha256PublishedVectors) {
    EXPECT_EQ(Crypto::sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // These 56 bytes leave no room in a 64-byte block for the padding byte and the 8-byte length,
    // so the hash runs over a second block.
    EXPECT_EQ(Crypto::sha256_hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Crypto, Sha256OfAFileAcrossManyReads) {
    engine::test::TempDir dir{"sha"};
    auto path = dir.path() / "million.bin";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is hashed.
    std::ofstream(path, std::ios::binary) << std::string(1000000, 'a');
    EXPECT_EQ(Crypto::sha256_file_hex(path),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // A file that cannot be opened gives no value, which differs from the hash of an empty file.
    EXPECT_FALSE(Crypto::sha256_file_hex(dir.path() / "missing.bin").has_value());
}

TEST(Crypto, HmacSha256Rfc4231) {
    struct Case {
        std::string key;
        std::string data;
        const char* mac;
    };
    std::string key25;
    for (int i = 1; i <= 25; ++i) key25 += static_cast<char>(i);
    // The 131-byte keys are longer than the 64-byte hash block, so HMAC hashes them first; the
    // shorter ones are only padded. The table covers both ways.
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {key25, std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {std::string(20, '\x0c'), "Test With Truncation",
         "a3b6167473100ee06e0c796c2955552b"},  // truncated to 128 bits
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {std::string(131, '\xaa'),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs "
         "to be "
         "hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mac);
        std::string mac = Crypto::hmac_sha256_hex(c.key, c.data);
        ASSERT_EQ(mac.size(), 64u);
        // Compares as many digits as the expected value has: all 64 in most rows, the first 32 in
        // the truncated one.
        EXPECT_EQ(mac.substr(0, std::string_view(c.mac).size()), c.mac);
    }
    EXPECT_EQ(Crypto::hmac_sha256_hex("", "").size(), 64u);
}

TEST(Crypto, HexRoundTripAndRejects) {
    EXPECT_EQ(Crypto::to_hex(std::vector<uint8_t>{0x00, 0xab, 0xff}), "00abff");
    // Reading accepts both letter cases, while to_hex() above writes lower case.
    EXPECT_EQ(Crypto::from_hex("00ABff"), (std::vector<uint8_t>{0x00, 0xab, 0xff}));
    // Three digits do not make whole bytes; "zz" has an even length but no hex digits.
    EXPECT_FALSE(Crypto::from_hex("abc").has_value());
    EXPECT_FALSE(Crypto::from_hex("zz").has_value());
}

TEST(Crypto, RandomBytesDiffer) {
    auto a = Crypto::random_bytes(32);
    auto b = Crypto::random_bytes(32);
    ASSERT_EQ(a.size(), 32u);
    // Two honest draws of 32 bytes match with a chance of 1 in 2^256, so equal results mean a
    // source that repeats itself.
    EXPECT_NE(a, b);
    EXPECT_TRUE(Crypto::random_bytes(0).empty());
}

// A key pair made here: the test signs, the code under test verifies.
class RsaVerify : public ::testing::Test {
  protected:
    // Runs once for the whole suite, because generating 2048-bit RSA keys is slow.
    static void SetUpTestSuite() {
        key_ = EVP_RSA_gen(2048);
        other_ = EVP_RSA_gen(2048);
    }
    static void TearDownTestSuite() {
        EVP_PKEY_free(key_);
        EVP_PKEY_free(other_);
    }
    // `structure` picks the PEM form: "SubjectPublicKeyInfo" gives the general "BEGIN PUBLIC KEY"
    // block, "type-specific" the one particular to RSA.
    static std::string public_pem(EVP_PKEY* key, const char* structure) {
        OSSL_ENCODER_CTX* enc =
            OSSL_ENCODER_CTX_new_for_pkey(key, OSSL_KEYMGMT_SELECT_PUBLIC_KEY, "PEM", structure, nullptr);
        unsigned char* data = nullptr;
        size_t len = 0;
        EXPECT_EQ(OSSL_ENCODER_to_data(enc, &data, &len), 1);
        // Copied by length into the string, because the encoder allocated `data` and it is freed
        // on the next line.
        std::string pem(reinterpret_cast<char*>(data), len);
        OPENSSL_free(data);
        OSSL_ENCODER_CTX_free(enc);
        return pem;
    }
    static std::vector<uint8_t> sign(EVP_PKEY* key, std::string_view data) {
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        EXPECT_EQ(EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key), 1);
        size_t len = 0;
        // With a null buffer this call only reports the largest possible signature size. The
        // second call signs and sets `len` to the real size, which the resize below applies.
        EVP_DigestSign(ctx, nullptr, &len, bytes(data).data(), data.size());
        std::vector<uint8_t> sig(len);
        EXPECT_EQ(EVP_DigestSign(ctx, sig.data(), &len, bytes(data).data(), data.size()), 1);
        sig.resize(len);
        EVP_MD_CTX_free(ctx);
        return sig;
    }
    static inline EVP_PKEY* key_ = nullptr;
    static inline EVP_PKEY* other_ = nullptr;
};

TEST_F(RsaVerify, GenuineSignaturePassesInBothPemForms) {
    // The pack check signs the 32 raw digest bytes.
    auto digest = Crypto::sha256(bytes("pack contents"));
    // The digest is signed as ordinary data, so signing hashes it once more. Verification gets the
    // same 32 bytes and has to do the same.
    std::string_view data(reinterpret_cast<const char*>(digest.data()), digest.size());
    auto sig = sign(key_, data);
    EXPECT_NE(public_pem(key_, "SubjectPublicKeyInfo").find("BEGIN PUBLIC KEY"), std::string::npos);
    EXPECT_TRUE(Crypto::rsa_verify_sha256(public_pem(key_, "SubjectPublicKeyInfo"), digest, sig));
    EXPECT_TRUE(Crypto::rsa_verify_sha256(public_pem(key_, "type-specific"), digest, sig));
}

TEST_F(RsaVerify, TamperedDataSignatureOrKeyFails) {
    std::string pem = public_pem(key_, "SubjectPublicKeyInfo");
    auto sig = sign(key_, "version 4");
    ASSERT_TRUE(Crypto::rsa_verify_sha256(pem, bytes("version 4"), sig));
    EXPECT_FALSE(Crypto::rsa_verify_sha256(pem, bytes("version 5"), sig));
    auto flipped = sig;
    // Flips a single bit, leaving the length as it was.
    flipped[10] ^= 1;
    EXPECT_FALSE(Crypto::rsa_verify_sha256(pem, bytes("version 4"), flipped));
    // The signature itself is valid, but it was made with `key_` and is checked against the other
    // public key.
    EXPECT_FALSE(
        Crypto::rsa_verify_sha256(public_pem(other_, "SubjectPublicKeyInfo"), bytes("version 4"), sig));
    // An empty signature, a text that is no PEM and a PEM cut in half must all give false, the
    // same answer as a wrong signature.
    EXPECT_FALSE(Crypto::rsa_verify_sha256(pem, bytes("version 4"), {}));
    EXPECT_FALSE(Crypto::rsa_verify_sha256("not a key", bytes("version 4"), sig));
    EXPECT_FALSE(Crypto::rsa_verify_sha256(pem.substr(0, pem.size() / 2), bytes("version 4"), sig));
}

}  // namespace
