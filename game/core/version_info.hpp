#pragma once
// The service's answer to the version check: the newest version and how it
// can be had here (a patch pack over this installation, or a new installer).
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace lomavia {

struct PatchInfo {
    int code = 0;        // the pack's version code
    std::string url;     // absolute address of the pack file
    std::string sha256;  // lowercase hex digest of the pack
    std::string sig;     // hex RSA signature of that digest
};

struct VersionInfo {
    int code = 0;  // the newest version code
    std::string name;
    std::optional<PatchInfo> patch;  // only when the answer's "patch" is an object
    std::string apk_url;

    // Missing or mistyped members keep their defaults.
    static VersionInfo from_json(const nlohmann::json& answer);
};

}  // namespace lomavia
