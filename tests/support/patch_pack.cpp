/*
 * Makes RSA-signed zip packs and a temporary installation folder whose public key can check them.
 * make_pack adds a version file to the entries, has build_pack turn them into archive bytes,
 * hashes those bytes and signs the hash with a PatchKeys pair. TempInstall writes the public half
 * of the run's shared pair into a new folder and points engine::Resources at it until destruction.
 * Packs meant for that folder therefore have to be signed with PatchKeys::run_keys().
 */
#include "tests/support/patch_pack.hpp"

#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/crypto.hpp"
#include "engine/core/resources.hpp"

namespace lomavia::test {
namespace fs = std::filesystem;

PatchKeys::PatchKeys() : key_(EVP_RSA_gen(2048)) {}

PatchKeys::~PatchKeys() {
    EVP_PKEY_free(key_);
}

// The function-local static is built once, on the first call, and every later call returns the
// same pair. A separately constructed PatchKeys holds another key, so its signatures do not match
// the key file TempInstall writes.
const PatchKeys& PatchKeys::run_keys() {
    static const PatchKeys keys;
    return keys;
}

// Returns an empty string when the encoder cannot be created or fails. The encoder allocates data
// itself, hence OPENSSL_free; both frees accept null, so no early return is needed.
std::string PatchKeys::public_pem() const {
    OSSL_ENCODER_CTX* enc = OSSL_ENCODER_CTX_new_for_pkey(key_, OSSL_KEYMGMT_SELECT_PUBLIC_KEY, "PEM",
                                                          "SubjectPublicKeyInfo", nullptr);
    unsigned char* data = nullptr;
    size_t len = 0;
    std::string pem;
    if (enc && OSSL_ENCODER_to_data(enc, &data, &len) == 1) pem.assign(reinterpret_cast<char*>(data), len);
    OPENSSL_free(data);
    OSSL_ENCODER_CTX_free(enc);
    return pem;
}

// The decoded digest is the message here, and EVP_DigestSign hashes it once more with SHA-256.
// With a 2048-bit key the signature has 256 bytes, so the result is 512 hex digits; a signing
// failure gives an empty string.
std::string PatchKeys::sign_digest(std::string_view sha256_hex) const {
    const auto digest = engine::Crypto::from_hex(sha256_hex).value_or(std::vector<uint8_t>{});
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    std::vector<uint8_t> sig;
    size_t len = 0;
    // The first EVP_DigestSign call has no output buffer and only reports the largest size; the
    // second one signs and sets len to the size really used.
    if (EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key_) == 1 &&
        EVP_DigestSign(ctx, nullptr, &len, digest.data(), digest.size()) == 1) {
        sig.resize(len);
        if (EVP_DigestSign(ctx, sig.data(), &len, digest.data(), digest.size()) == 1)
            sig.resize(len);
        else
            sig.clear();
    }
    EVP_MD_CTX_free(ctx);
    return engine::Crypto::to_hex(sig);
}

std::string build_pack(const std::vector<PackEntry>& entries) {
    static std::atomic<int> counter{0};
    // Process id and counter together keep archives apart, both between test processes running
    // side by side and between calls in one process.
    const fs::path path = fs::temp_directory_path() / ("lomavia-pack-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(counter++) + ".zip");
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) return {};
    for (const PackEntry& e : entries) {
        // The last argument, 0, leaves ownership of the buffer with the entry, so libzip reads it
        // without freeing it.
        zip_source_t* source = zip_source_buffer(zip, e.bytes.data(), e.bytes.size(), 0);
        // A successful add hands the source over to the archive; only after a failed one must it
        // be freed here.
        if (source && zip_file_add(zip, e.path.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0)
            zip_source_free(source);
    }
    // The buffers above must live until the archive is written here.
    const bool written = zip_close(zip) == 0;
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    if (!written) zip_discard(zip);
    std::string bytes = written ? read_bytes(path) : std::string();
    std::error_code ec;
    fs::remove(path, ec);
    return bytes;
}

SignedPack make_pack(const PatchKeys& keys, int code, std::vector<PackEntry> entries) {
    // Added last, so with ZIP_FL_OVERWRITE it replaces a caller's entry of the same path. Code 4
    // gives the name "1.4" and the file v4.pck.
    entries.push_back({"core/version.cfg", "[version]\ncode = " + std::to_string(code) + "\nname = \"1." +
                                               std::to_string(code) + "\"\n"});
    SignedPack pack;
    pack.code = code;
    pack.file = "v" + std::to_string(code) + ".pck";
    pack.bytes = build_pack(entries);
    pack.sha256 = engine::Crypto::sha256_hex(pack.bytes);
    pack.sig = keys.sign_digest(pack.sha256);
    return pack;
}

// Values go into the JSON without escaping, so url must not contain quotes or backslashes.
std::string version_answer(const SignedPack& pack, const std::string& url) {
    std::ostringstream out;
    out << R"({"code":)" << pack.code << R"(,"name":"1.)" << pack.code << R"(","patch":{"code":)" << pack.code
        << R"(,"url":")" << url << R"(","sha256":")" << pack.sha256 << R"(","sig":")" << pack.sig << R"("}})";
    return out.str();
}

bool write_bytes(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The previous base is read in the initializer list, before use() replaces it. The save settings
// are optional, as a failed copy is ignored, while failing to create the config folder throws.
TempInstall::TempInstall(const fs::path& source, const fs::path& parent)
    : source_(source), previous_base_(engine::Resources::base_dir()) {
    static std::atomic<int> counter{0};
    const fs::path root = parent.empty() ? fs::temp_directory_path() : parent;
    path_ = root / ("lomavia-install-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    fs::remove_all(path_, ec);
    fs::create_directories(path_ / "config");
    fs::copy_file(source / "config/save.cfg", path_ / "config/save.cfg", ec);
    add_file("core/patch_public_key", PatchKeys::run_keys().public_pem());
    use();
}

TempInstall::~TempInstall() {
    // The old base comes back before the folder it replaces is deleted. Nested installs need to
    // end in reverse order for the right base to return.
    if (!previous_base_.empty()) engine::Resources::init(previous_base_);
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TempInstall::use() {
    engine::Resources::init(path_.string());
}

void TempInstall::add_file(const std::string& rel, std::string_view bytes) {
    write_bytes(path_ / rel, bytes);
}

fs::path TempInstall::add_game(const fs::path& binary) {
    std::error_code ec;
    // Hard links share their data with the source, so writing into a linked file in place would
    // change the source tree too.
    fs::copy(source_ / "assets", path_ / "assets",
             fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
    if (ec) fs::copy(source_ / "assets", path_ / "assets", fs::copy_options::recursive, ec);
    const fs::path game = path_ / binary.filename();
    fs::create_hard_link(binary, game, ec);
    if (ec) fs::copy_file(binary, game, ec);
    return game;
}

}  // namespace lomavia::test
