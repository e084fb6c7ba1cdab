#pragma once
// Writes a file so that a reader only ever sees the old content or the whole
// new content, never a half-written file: the bytes go to a temporary file in
// the target's own folder, which is flushed to disk and then renamed over the
// target. A write that fails (or an AtomicFile dropped before commit) removes
// the temporary file and leaves the target untouched.
//
//   AtomicFile f(path);
//   if (f.open() && f.write(chunk) && f.write(more) && f.commit()) { ... }
//
//   AtomicFile::write_whole(path, bytes);   // the one-shot form
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace engine {

class AtomicFile {
  public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&& other) noexcept;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Before open(): the file is readable and writable by its owner only
    // (secrets such as a session token).
    void set_owner_only() { owner_only_ = true; }
    // Creates the temporary file. False when the folder can't take it.
    bool open();
    // Appends bytes; false (and the file is then failed) on any short write.
    bool write(std::span<const uint8_t> bytes);
    bool write(std::string_view text);
    // Flushes to disk and renames over the target. False when any earlier
    // step failed; the target then keeps its old content.
    bool commit();
    // Drops the temporary file; the target is not touched.
    void abort();

    bool is_open() const { return fd_ >= 0; }
    bool failed() const { return failed_; }
    const std::filesystem::path& target() const { return target_; }
    const std::filesystem::path& temp_path() const { return temp_; }

    static bool write_whole(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                            bool owner_only = false);
    static bool write_whole(const std::filesystem::path& target, std::string_view text,
                            bool owner_only = false);

  private:
    void close_fd();

    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    bool failed_ = false;
    bool owner_only_ = false;
};

}  // namespace engine
