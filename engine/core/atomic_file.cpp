#include "engine/core/atomic_file.hpp"

#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

std::atomic<uint64_t> temp_counter{0};

#ifdef _WIN32
int open_exclusive(const std::filesystem::path& p, bool) {
    return _wopen(p.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long write_some(int fd, const uint8_t* data, size_t size) {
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
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
void sync_folder(const std::filesystem::path&) {}
void ignore_file_size_signal() {}
// Without a cheap check here, another process's file counts only by its age.
bool process_alive(int) {
    return true;
}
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
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
// Past the file-size limit write() then fails with EFBIG, and the write is
// dropped like one on a full disk, instead of the signal ending the game.
// Set at every open, so that nothing in between can have put the default back.
void ignore_file_size_signal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
bool process_alive(int pid) {
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}
#endif

constexpr std::string_view TEMP_MARK = ".tmp-";
// No write of ours keeps its temporary file open anywhere near this long.
constexpr auto STALE_AGE = std::chrono::hours(1);
constexpr int STALE_SEARCH_DEPTH = 3;

std::optional<uint64_t> digits_value(std::string_view text) {
    uint64_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
}

struct TempName {
    uint64_t pid = 0;
    uint64_t attempt = 0;
};

// ".<name>.tmp-<pid>-<n>" with a non-empty name and both numbers in digits.
std::optional<TempName> parse_temp_name(std::string_view name) {
    const size_t mark = name.rfind(TEMP_MARK);
    if (name.size() < 2 || name.front() != '.' || mark == std::string_view::npos || mark < 2)
        return std::nullopt;
    std::string_view numbers = name.substr(mark + TEMP_MARK.size());
    const size_t dash = numbers.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    auto pid = digits_value(numbers.substr(0, dash));
    auto attempt = digits_value(numbers.substr(dash + 1));
    if (!pid || !attempt) return std::nullopt;
    return TempName{.pid = *pid, .attempt = *attempt};
}

bool is_stale(const std::filesystem::directory_entry& entry, const TempName& temp) {
    std::error_code ec;
    const auto written = entry.last_write_time(ec);
    if (!ec && std::filesystem::file_time_type::clock::now() - written > STALE_AGE) return true;
    const auto own = static_cast<uint64_t>(process_id());
    // This process numbers its files from 0: a higher number with our id is
    // from an earlier run that had the same id.
    if (temp.pid == own) return temp.attempt >= temp_counter.load();
    return temp.pid > static_cast<uint64_t>(INT32_MAX) || !process_alive(static_cast<int>(temp.pid));
}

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
    other.fd_ = -1;
    other.temp_.clear();
}

AtomicFile& AtomicFile::operator=(AtomicFile&& other) noexcept {
    if (this != &other) {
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
    ignore_file_size_signal();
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
    bool synced = sync_fd(fd_);
    close_fd();
    if (!synced || !replace_file(temp_, target_)) {
        failed_ = true;
        abort();
        return false;
    }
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

bool AtomicFile::is_temp_name(std::string_view name) {
    return parse_temp_name(name).has_value();
}

int AtomicFile::remove_stale_temps(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (it.depth() >= STALE_SEARCH_DEPTH) it.disable_recursion_pending();
        std::error_code type_ec;
        if (!it->is_regular_file(type_ec) || it->is_symlink(type_ec)) continue;
        auto temp = parse_temp_name(it->path().filename().string());
        if (!temp || !is_stale(*it, *temp)) continue;
        std::error_code remove_ec;
        if (fs::remove(it->path(), remove_ec)) ++removed;
    }
    return removed;
}

}  // namespace engine
