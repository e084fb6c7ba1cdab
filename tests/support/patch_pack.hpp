#pragma once
// Patch packs for tests: an RSA key pair made once per test run, a pack
// builder that writes a resource pack the game can mount (a zip archive),
// and a temporary installation folder whose public key pairs with the run's
// key, so that nothing real is ever committed or needed.
//
//   const PatchKeys& keys = PatchKeys::run_keys();
//   TempInstall install;                      // the resources now read from it
//   SignedPack pack = make_pack(keys, 4, {{"assets/a.txt", "new"}});
//   write_bytes(Boot::pack_path(pack.file), pack.bytes);
//   Boot::install(pack.file, pack.code, pack.sha256, pack.sig);
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

typedef struct evp_pkey_st EVP_PKEY;

namespace lomavia::test {

class PatchKeys {
  public:
    PatchKeys();
    ~PatchKeys();
    PatchKeys(const PatchKeys&) = delete;
    PatchKeys& operator=(const PatchKeys&) = delete;

    // The key pair of this test run (made on first use).
    static const PatchKeys& run_keys();

    std::string public_pem() const;
    // The hex RSA PKCS#1 v1.5 SHA-256 signature of a digest's 32 bytes, as
    // the service signs packs.
    std::string sign_digest(std::string_view sha256_hex) const;

  private:
    EVP_PKEY* key_ = nullptr;
};

struct PackEntry {
    std::string path;
    std::string bytes;
};

// A zip archive holding the entries, as bytes.
std::string build_pack(const std::vector<PackEntry>& entries);

struct SignedPack {
    int code = 0;
    std::string file;  // "v<code>.pck"
    std::string bytes;
    std::string sha256;
    std::string sig;
};

// A pack of the entries plus its version file (code, name "1.<code>"),
// with its digest and signature.
SignedPack make_pack(const PatchKeys& keys, int code, std::vector<PackEntry> entries = {});

// The "version" answer of the service offering that pack at `url`.
std::string version_answer(const SignedPack& pack, const std::string& url);

bool write_bytes(const std::filesystem::path& path, std::string_view bytes);
std::string read_bytes(const std::filesystem::path& path);

// A fresh installation folder that the resources read while it exists: the
// run's public key, the save-signing settings of `source` (the build's own
// folder) and the files given. The previous base comes back afterwards.
class TempInstall {
  public:
    explicit TempInstall(const std::filesystem::path& source, const std::filesystem::path& parent = {});
    ~TempInstall();
    TempInstall(const TempInstall&) = delete;
    TempInstall& operator=(const TempInstall&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void add_file(const std::string& rel, std::string_view bytes);
    // The game binary and its generated resources, as hard links (copies
    // across file systems): the binary then takes this folder as its own.
    std::filesystem::path add_game(const std::filesystem::path& binary);
    // Points the resources at this folder (done at construction).
    void use();

  private:
    std::filesystem::path path_;
    std::filesystem::path source_;
    std::string previous_base_;
};

}  // namespace lomavia::test
