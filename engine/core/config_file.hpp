#pragma once
// Sectioned configuration files with typed values:
//
//   [settings]
//   last_slot = 1
//   master = 0.9
//   fullscreen = true
//   token = "ab\"c"
//
// Integers, reals, bools and texts are kept apart: 3 and 3.0 read back as an
// integer and a real. Sections and keys keep the order in which they were
// first set (the file's order), and are found by name through an index, so
// parsing is linear in the file's size. Loading never throws: a missing or
// malformed file, or one beyond the limits below, returns false and leaves
// the object empty. Saving goes through the atomic writer.
//
//   engine::ConfigFile cfg;
//   if (cfg.load(engine::user_files(), "settings.cfg")) {
//       int64_t slot = cfg.get_int("settings", "last_slot", 1);  // 1 when absent or not an integer
//   }
//   cfg.set_real("settings", "master", 0.9);
//   cfg.save(engine::user_files(), "settings.cfg");
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class UserFiles;

using ConfigValue = std::variant<int64_t, double, bool, std::string>;

enum class ConfigType { Int, Real, Bool, Text };

class ConfigFile {
  public:
    // What a file may hold. The game's own files have a few dozen keys; a file
    // past these was not written by the game.
    static constexpr size_t MAX_TEXT_BYTES = 1 << 20;
    static constexpr size_t MAX_SECTIONS = 256;
    static constexpr size_t MAX_ENTRIES = 4096;

    // Replaces the content with the parsed text; false (and empty) when malformed.
    bool parse(std::string_view text);
    std::string to_text() const;
    bool load(UserFiles& files, std::string_view rel);
    bool save(UserFiles& files, std::string_view rel) const;
    // The line of the first fault of the last failed parse (0: none or missing file).
    int error_line() const { return error_line_; }

    void clear() {
        sections_.clear();
        section_index_.clear();
    }
    bool has_section(std::string_view section) const;
    bool has(std::string_view section, std::string_view key) const;
    std::optional<ConfigType> type(std::string_view section, std::string_view key) const;
    const ConfigValue* get(std::string_view section, std::string_view key) const;
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    // Each returns `fallback` when the key is absent or holds another type.
    int64_t get_int(std::string_view section, std::string_view key, int64_t fallback) const;
    double get_real(std::string_view section, std::string_view key, double fallback) const;
    bool get_bool(std::string_view section, std::string_view key, bool fallback) const;
    std::string get_text(std::string_view section, std::string_view key, std::string_view fallback) const;
    // An integer or a real, as a real.
    double get_number(std::string_view section, std::string_view key, double fallback) const;

    // A new key goes to the end of its section; an existing one keeps its place.
    void set(std::string_view section, std::string_view key, ConfigValue value);
    void set_int(std::string_view section, std::string_view key, int64_t v) { set(section, key, v); }
    void set_real(std::string_view section, std::string_view key, double v) { set(section, key, v); }
    void set_bool(std::string_view section, std::string_view key, bool v) { set(section, key, v); }
    void set_text(std::string_view section, std::string_view key, std::string_view v) {
        set(section, key, std::string(v));
    }
    bool erase_key(std::string_view section, std::string_view key);
    bool erase_section(std::string_view section);

    // The written form of one value ("3", "3.0", "true", "\"a\\n\"").
    static std::string format_value(const ConfigValue& value);
    static std::optional<ConfigValue> parse_value(std::string_view text);

  private:
    // Finds std::string keys by std::string_view without a copy.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using NameIndex = std::unordered_map<std::string, size_t, NameHash, std::equal_to<>>;

    struct Section {
        std::string name;
        std::vector<std::pair<std::string, ConfigValue>> entries;
        NameIndex index;  // key -> position in entries

        ConfigValue* find(std::string_view key);
        // Sets a key, appending it when new.
        void set(std::string_view key, ConfigValue value);
        void erase(size_t position);
    };
    Section* find_section(std::string_view name);
    const Section* find_section(std::string_view name) const;
    Section& section(std::string_view name);  // created at the end when missing

    std::vector<Section> sections_;
    NameIndex section_index_;  // name -> position in sections_
    int error_line_ = 0;
};

}  // namespace engine
