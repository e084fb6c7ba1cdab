/*
 * Reads and writes a text of [section] headings and key = value lines, keeping the type of each
 * value. Text goes through parse(), which splits lines and hands the right-hand sides to
 * parse_value(); to_text() goes the other way through format_value(). Sections and their entries
 * sit in vectors that keep the order of insertion, and each vector has an index from name to
 * position. Code that adds or removes an element must update vector and index together, or lookups
 * reach the wrong element.
 */
#include "engine/core/config_file.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/user_files.hpp"

namespace engine {
namespace {

std::string_view trim(std::string_view s) {
    // Dropping '\r' makes files with Windows line ends read the same as others.
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Serves section names as well as keys, and refuses the characters that the line syntax itself
// uses.
bool valid_key(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key) {
        if (c == ' ' || c == '\t' || c == '=' || c == '"' || c == '[' || c == ']') return false;
    }
    return true;
}

std::string quote(std::string_view text) {
    std::string out = "\"";
    // The unsigned type matters: as signed chars, UTF-8 bytes from 0x80 up would be negative and
    // fall into the control character branch below.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

// Three bytes are enough, as the caller reads four hex digits and so at most 0xFFFF. For example
// 0xE9 becomes C3 A9.
void append_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<std::string> unquote(std::string_view s) {
    // The length test comes first because a single quote mark would pass as both the opening and
    // the closing one.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
    std::string_view inner = s.substr(1, s.size() - 2);
    std::string out;
    for (size_t i = 0; i < inner.size(); ++i) {
        char c = inner[i];
        if (c == '"') return std::nullopt;  // a bare quote inside the text
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= inner.size()) return std::nullopt;  // a lone backslash before the closing quote
        switch (inner[i]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                if (i + 4 >= inner.size()) return std::nullopt;  // four hex digits must follow
                uint32_t cp = 0;
                const char* first = inner.data() + i + 1;
                auto [p, ec] = std::from_chars(first, first + 4, cp, 16);
                // from_chars stops at the first bad digit without an error, so the end pointer
                // must be checked too: "12g4" would otherwise pass as 0x12. Surrogates are refused
                // because half a pair is no character.
                if (ec != std::errc() || p != first + 4 || (cp >= 0xD800 && cp <= 0xDFFF))
                    return std::nullopt;
                append_utf8(out, cp);
                i += 4;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

// The sign is taken off by hand, since from_chars does not accept a plus.
std::optional<double> parse_real(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s == "inf") return negative ? -HUGE_VAL : HUGE_VAL;
    if (s == "nan") return std::nan("");
    // This keeps out a second sign, as in "--5", and the other spellings of infinity and nan that
    // from_chars would accept.
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.'))
        return std::nullopt;
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // Trailing characters and values beyond the range of a double, such as 1e999, are both
    // refused.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return negative ? -v : v;
}

}  // namespace

std::string ConfigFile::format_value(const ConfigValue& value) {
    if (auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* t = std::get_if<std::string>(&value)) return quote(*t);
    double d = std::get<double>(value);
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d < 0 ? "-inf" : "inf";
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back to the same double, so
    // 0.1 stays "0.1".
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d);
    std::string out(buf, ec == std::errc() ? p : buf);
    // A whole real keeps a decimal point so that it reads back as a real.
    if (out.find_first_of(".e") == std::string::npos) out += ".0";
    return out;
}

// The form of the text alone decides the type, tested in the order text, bool, integer, real: "12"
// in quotes is text, 12 is an integer and 12.0 a real.
std::optional<ConfigValue> ConfigFile::parse_value(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '"') {
        auto s = unquote(text);
        if (!s) return std::nullopt;
        return std::optional<ConfigValue>(std::in_place, std::in_place_type<std::string>, std::move(*s));
    }
    if (text == "true" || text == "false") {
        return std::optional<ConfigValue>(std::in_place, std::in_place_type<bool>, text == "true");
    }
    std::string_view digits = text;
    if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
        int64_t v = 0;
        // from_chars refuses a plus but needs the minus, so that the lowest int64_t can be read
        // without overflowing first.
        std::string_view num = text.front() == '+' ? text.substr(1) : text;
        auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
        // Digits that don't fit are an error and do not fall through to a real, which would
        // silently lose precision.
        if (ec != std::errc() || p != num.data() + num.size()) return std::nullopt;  // out of range
        return std::optional<ConfigValue>(std::in_place, std::in_place_type<int64_t>, v);
    }
    if (auto r = parse_real(text))
        return std::optional<ConfigValue>(std::in_place, std::in_place_type<double>, *r);
    return std::nullopt;
}

bool ConfigFile::parse(std::string_view text) {
    // Everything is collected in a separate object, so a text that fails halfway never mixes with
    // the old content.
    ConfigFile parsed;
    error_line_ = 0;
    // Points into parsed.sections_, which may move when a section is added; that happens only on a
    // heading line, where the pointer is set anew.
    Section* current = nullptr;
    size_t entries = 0;
    int line_no = 0;
    size_t pos = 0;
    const bool too_big = text.size() > MAX_TEXT_BYTES;
    // The <= lets an empty last line through as one more round; after that, pos is past the end
    // and the loop stops.
    while (!too_big && pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++line_no;
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        // Stays false unless a branch accepts the line, so a key before the first heading, a line
        // without '=' and a bad value all end the parse.
        bool ok = false;
        if (line.front() == '[') {
            std::string_view name =
                line.back() == ']' ? trim(line.substr(1, line.size() - 2)) : std::string_view();
            if (valid_key(name)) {
                // A section named again takes the keys that follow it.
                current = &parsed.section(name);
                // The limit counts distinct sections, since a repeated name adds none.
                ok = parsed.sections_.size() <= MAX_SECTIONS;
            }
        } else if (size_t eq = line.find('='); eq != std::string_view::npos && current) {
            // The first '=' is the separator, so a quoted value may contain more of them.
            std::string_view key = trim(line.substr(0, eq));
            auto value = parse_value(line.substr(eq + 1));
            if (valid_key(key) && value) {
                // A repeated key takes the later value, yet each such line counts towards
                // MAX_ENTRIES.
                current->set(key, std::move(*value));
                ok = ++entries <= MAX_ENTRIES;
            }
        }
        if (!ok) {
            clear();
            error_line_ = line_no;
            return false;
        }
    }
    if (too_big) {
        clear();
        // The text is turned away unread, so there is no true line to report and the first one
        // stands for it.
        error_line_ = 1;
        return false;
    }
    sections_ = std::move(parsed.sections_);
    section_index_ = std::move(parsed.section_index_);
    return true;
}

// Blank lines and comments of a parsed text are not stored, so they do not come back here.
std::string ConfigFile::to_text() const {
    std::string out;
    for (const auto& s : sections_) {
        if (!out.empty()) out += '\n';
        out += "[" + s.name + "]\n";
        for (const auto& [k, v] : s.entries) out += k + " = " + format_value(v) + "\n";
    }
    return out;
}

bool ConfigFile::load(UserFiles& files, std::string_view rel) {
    auto text = files.read_text(rel, MAX_TEXT_BYTES);
    if (!text) {
        clear();
        error_line_ = 0;
        return false;
    }
    return parse(*text);
}

bool ConfigFile::save(UserFiles& files, std::string_view rel) const {
    return files.write_text(rel, to_text());
}

// The pointer holds only until an entry is added to or erased from this section.
ConfigValue* ConfigFile::Section::find(std::string_view key) {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &entries[it->second].second;
}

void ConfigFile::Section::set(std::string_view key, ConfigValue value) {
    // An existing key is overwritten in place and keeps its position in the written text.
    if (ConfigValue* v = find(key)) {
        *v = std::move(value);
        return;
    }
    // The size before the append is the position the new entry will get, so this line has to come
    // first.
    index.emplace(std::string(key), entries.size());
    entries.emplace_back(std::string(key), std::move(value));
}

void ConfigFile::Section::erase(size_t position) {
    // The name is read from the entry itself, so the index must let go of it before the entry is
    // gone.
    index.erase(entries[position].first);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
    // Later entries have moved down by one: erasing position 1 of 4 renumbers those now at 1 and
    // 2.
    for (size_t i = position; i < entries.size(); ++i) index[entries[i].first] = i;
}

ConfigFile::Section* ConfigFile::find_section(std::string_view name) {
    auto it = section_index_.find(name);
    return it == section_index_.end() ? nullptr : &sections_[it->second];
}

const ConfigFile::Section* ConfigFile::find_section(std::string_view name) const {
    return const_cast<ConfigFile*>(this)->find_section(name);
}

// Adding a section can move the others in memory, so don't keep the returned reference across
// another call that may add one.
ConfigFile::Section& ConfigFile::section(std::string_view name) {
    if (Section* s = find_section(name)) return *s;
    section_index_.emplace(std::string(name), sections_.size());
    sections_.push_back({.name = std::string(name), .entries = {}, .index = {}});
    return sections_.back();
}

bool ConfigFile::has_section(std::string_view section) const {
    return find_section(section) != nullptr;
}

const ConfigValue* ConfigFile::get(std::string_view section, std::string_view key) const {
    Section* s = const_cast<ConfigFile*>(this)->find_section(section);
    return s ? s->find(key) : nullptr;
}

bool ConfigFile::has(std::string_view section, std::string_view key) const {
    return get(section, key) != nullptr;
}

std::optional<ConfigType> ConfigFile::type(std::string_view section, std::string_view key) const {
    const ConfigValue* v = get(section, key);
    if (!v) return std::nullopt;
    // The cast relies on ConfigType listing its values in the same order as the alternatives of
    // ConfigValue.
    return static_cast<ConfigType>(v->index());
}

std::vector<std::string> ConfigFile::sections() const {
    std::vector<std::string> out;
    for (const auto& s : sections_) out.push_back(s.name);
    return out;
}

std::vector<std::string> ConfigFile::keys(std::string_view section) const {
    std::vector<std::string> out;
    if (const Section* s = find_section(section)) {
        for (const auto& e : s->entries) out.push_back(e.first);
    }
    return out;
}

int64_t ConfigFile::get_int(std::string_view section, std::string_view key, int64_t fallback) const {
    const ConfigValue* v = get(section, key);
    // The typed getters don't convert: a value of another type gives the fallback, just as a
    // missing key does.
    const int64_t* i = v ? std::get_if<int64_t>(v) : nullptr;
    return i ? *i : fallback;
}

double ConfigFile::get_real(std::string_view section, std::string_view key, double fallback) const {
    const ConfigValue* v = get(section, key);
    const double* d = v ? std::get_if<double>(v) : nullptr;
    return d ? *d : fallback;
}

bool ConfigFile::get_bool(std::string_view section, std::string_view key, bool fallback) const {
    const ConfigValue* v = get(section, key);
    const bool* b = v ? std::get_if<bool>(v) : nullptr;
    return b ? *b : fallback;
}

std::string ConfigFile::get_text(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
    const ConfigValue* v = get(section, key);
    const std::string* t = v ? std::get_if<std::string>(v) : nullptr;
    return t ? *t : std::string(fallback);
}

// Accepts integers and reals alike, so a setting written as 3 works where get_real() would return
// the fallback. Integers beyond 2^53 may be rounded.
double ConfigFile::get_number(std::string_view section, std::string_view key, double fallback) const {
    const ConfigValue* v = get(section, key);
    if (!v) return fallback;
    if (auto* i = std::get_if<int64_t>(v)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(v)) return *d;
    return fallback;
}

void ConfigFile::set(std::string_view section_name, std::string_view key, ConfigValue value) {
    section(section_name).set(key, std::move(value));
}

bool ConfigFile::erase_key(std::string_view section, std::string_view key) {
    Section* s = find_section(section);
    if (!s) return false;
    auto it = s->index.find(key);
    if (it == s->index.end()) return false;
    // The section stays even when its last key goes; erase_section() removes it.
    s->erase(it->second);
    return true;
}

bool ConfigFile::erase_section(std::string_view section) {
    auto it = section_index_.find(section);
    if (it == section_index_.end()) return false;
    // Copied out because erasing from the index invalidates the iterator.
    const size_t position = it->second;
    section_index_.erase(it);
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(position));
    for (size_t i = position; i < sections_.size(); ++i) section_index_[sections_[i].name] = i;
    return true;
}

}  // namespace engine
