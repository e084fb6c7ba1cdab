/*
 * Builds the temporary file through a few wrappers that exist once for Windows and once for POSIX,
 * so the class itself has no platform branches. The calls run open(), write() as often as needed,
 * then commit(). A failed write sets failed_, which turns away later writes and the commit until
 * the file is aborted and opened again. Two fields say what still needs tidying: fd_ is -1 when
 * nothing is open, and temp_ is empty when there is no file to delete.
 */
#include "engine/core/atomic_file.hpp"

#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace engine {
namespace {

// Shared by the whole process and atomic, so two threads opening files at once never draw the same
// number.
std::atomic<uint64_t> temp_counter{0};

#ifdef _WIN32
int open_exclusive(const std::filesystem::path& p, bool) {
    // _O_EXCL makes an existing name fail with EEXIST, which open() tests for, and _O_BINARY keeps
    // newline bytes as they are.
    return _wopen(p.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long write_some(int fd, const uint8_t* data, size_t size) {
    // _write returns an int, so one round is capped at 1 GiB; 3 GiB take at least three rounds of
    // the loop in write().
    unsigned chunk = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    return _write(fd, data, chunk);
}
bool sync_fd(int fd) {
    return _commit(fd) == 0;
}
void close_fd_raw(int fd) {
    _close(fd);
}
int process_id() {
    return _getpid();
}
bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Write-through waits for the move to reach the disk, and sync_folder has nothing to add here.
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
void sync_folder(const std::filesystem::path&) {}
#else
int open_exclusive(const std::filesystem::path& p, bool owner_only) {
    return ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, owner_only ? 0600 : 0644);
}
long write_some(int fd, const uint8_t* data, size_t size) {
    return static_cast<long>(::write(fd, data, size));
}
bool sync_fd(int fd) {
    return ::fsync(fd) == 0;
}
void close_fd_raw(int fd) {
    ::close(fd);
}
int process_id() {
    return static_cast<int>(::getpid());
}
bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}
// The rename itself lives in the folder's entry table: sync it too, so the
// new name survives a power cut.
void sync_folder(const std::filesystem::path& folder) {
    // A bare name such as "save.txt" has an empty parent path, which means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename is already done by now, so a folder that can't be opened does not turn the commit
    // into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#endif

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
    abort();
}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : target_(std::move(other.target_)),
      temp_(std::move(other.temp_)),
      fd_(other.fd_),
      failed_(other.failed_),
      owner_only_(other.owner_only_) {
    // The source must forget the descriptor and the name, or its destructor would close and delete
    // the file that now belongs here.
    other.fd_ = -1;
    other.temp_.clear();
}

AtomicFile& AtomicFile::operator=(AtomicFile&& other) noexcept {
    if (this != &other) {
        // An unfinished file of this object is dropped first; otherwise its descriptor would leak
        // and its temporary file would stay behind.
        abort();
        target_ = std::move(other.target_);
        temp_ = std::move(other.temp_);
        fd_ = other.fd_;
        failed_ = other.failed_;
        owner_only_ = other.owner_only_;
        other.fd_ = -1;
        other.temp_.clear();
    }
    return *this;
}

bool AtomicFile::open() {
    if (is_open()) return true;
    failed_ = false;
    if (target_.empty() || !target_.has_filename()) {
        failed_ = true;
        return false;
    }
    // A hidden name next to the target, unique per process and attempt.
    // (Appended piece by piece: GCC 12 at -O3 warns falsely about "." + string.)
    std::string stem = ".";
    stem += target_.filename().string();
    stem += ".tmp-" + std::to_string(process_id()) + "-";
    for (int attempt = 0; attempt < 64; ++attempt) {
        std::filesystem::path candidate = target_.parent_path() / (stem + std::to_string(temp_counter++));
        int fd = open_exclusive(candidate, owner_only_);
        if (fd >= 0) {
            fd_ = fd;
            temp_ = candidate;
            return true;
        }
        // Only a taken name is worth another number; a missing folder or a refused permission
        // would fail the same way 64 times.
        if (errno != EEXIST) break;
    }
    failed_ = true;
    return false;
}

bool AtomicFile::write(std::span<const uint8_t> bytes) {
    if (!is_open() || failed_) return false;
    const uint8_t* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        long n = write_some(fd_, data, left);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, since a write that makes no progress would keep this loop
        // running forever.
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool AtomicFile::write(std::string_view text) {
    return write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool AtomicFile::commit() {
    if (!is_open() || failed_) {
        abort();
        return false;
    }
    // The bytes must be on disk before the rename, or a power cut could leave the target's name on
    // incomplete content. The close also comes first because Windows does not rename a file held
    // open this way.
    bool synced = sync_fd(fd_);
    close_fd();
    if (!synced || !replace_file(temp_, target_)) {
        failed_ = true;
        abort();
        return false;
    }
    // The temporary name is gone after the rename; clearing it leaves the destructor nothing to
    // remove.
    temp_.clear();
    sync_folder(target_.parent_path());
    return true;
}

void AtomicFile::abort() {
    close_fd();
    if (!temp_.empty()) {
        std::error_code ec;
        std::filesystem::remove(temp_, ec);
        temp_.clear();
    }
}

void AtomicFile::close_fd() {
    if (fd_ >= 0) {
        close_fd_raw(fd_);
        fd_ = -1;
    }
}

bool AtomicFile::write_whole(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                             bool owner_only) {
    AtomicFile file(target);
    if (owner_only) file.set_owner_only();
    return file.open() && file.write(bytes) && file.commit();
}

bool AtomicFile::write_whole(const std::filesystem::path& target, std::string_view text, bool owner_only) {
    return write_whole(target,
                       std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                       owner_only);
}

}  // namespace engine
