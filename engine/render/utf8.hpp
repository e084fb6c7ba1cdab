#pragma once
// UTF-8 to code points and back; malformed bytes decode to U+FFFD.
#include <string>
#include <string_view>

namespace engine {

struct Utf8 {
    Utf8() = delete;
    static std::u32string decode(std::string_view text);
    static std::string encode(std::u32string_view text);
};

}  // namespace engine
