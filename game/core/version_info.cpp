/*
 * Reads the service's JSON answer into a VersionInfo, putting a default in place of whatever is
 * missing or of the wrong type.
 */
#include "game/core/version_info.hpp"

#include <climits>

#include "engine/core/json.hpp"

namespace lomavia {
namespace {

int get_code(const nlohmann::json& object) {
    const int64_t code = engine::Json::get_int(object, "code", 0);
    // The range is checked while the value is still 64 bits wide: a code of 3000000000 becomes 0
    // instead of wrapping in the cast.
    return code < INT_MIN || code > INT_MAX ? 0 : static_cast<int>(code);
}

}  // namespace

VersionInfo VersionInfo::from_json(const nlohmann::json& answer) {
    using engine::Json;
    VersionInfo info;
    info.code = get_code(answer);
    info.name = Json::get_text(answer, "name", "");
    info.apk_url = Json::get_text(answer, "apk_url", "");
    // An empty object still sets patch, with code 0 and empty strings.
    if (const nlohmann::json* patch = Json::member(answer, "patch"); patch && patch->is_object()) {
        info.patch = PatchInfo{.code = get_code(*patch),
                               .url = Json::get_text(*patch, "url", ""),
                               .sha256 = Json::get_text(*patch, "sha256", ""),
                               .sig = Json::get_text(*patch, "sig", "")};
    }
    return info;
}

}  // namespace lomavia
