/*
 * Saves the progress by replacing the file as a whole. `write` fills a draft, forces it to disk,
 * renames it over the saved file and then syncs the folder. The order matters: a rename before the
 * draft is on disk could leave the saved name on an incomplete file. If `setAside` cannot move a
 * damaged file, `blocked_` makes each `write` try again first, and refuse while the file is still
 * there.
 */
#include "platform/desktop/file_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/services/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// 0, or the error that kept the text from being written whole.
int writeToDisk(const fs::path& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return errno;
    // `fflush` hands the text from the C library to the system, and `fsync` has the system put it
    // on the disk.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // Taken before `fclose`, which may change `errno`.
    const int error = written ? 0 : errno;
    return std::fclose(file) != 0 && error == 0 ? errno : error;
}

/// Makes a rename within `folder` outlast a power cut.
void syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

// Only a definite absence counts. A file whose status cannot be read, say for lack of permission,
// is taken to be there.
bool isMissing(const fs::path& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type() == fs::file_type::not_found;
}

fs::path environmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr ? "" : value;
}

}  // namespace

std::optional<std::string> FileStorage::read() {
    if (isMissing(file_)) return std::nullopt;
    std::ostringstream text;
    // If the file cannot be opened, nothing is inserted and the text stays empty.
    text << std::ifstream(file_, std::ios::binary).rdbuf();
    return text.str();
}

bool FileStorage::write(const std::string& text) {
    if (blocked_) setAside();
    if (blocked_) return failed("a damaged copy is in the way and cannot be moved");

    std::error_code ignored;
    // An error here needs no check, as opening the draft then fails and gives the reason.
    fs::create_directories(file_.parent_path(), ignored);
    // Named for the process, so that two running games never write into one draft.
    const fs::path draft = file_.string() + ".new-" + std::to_string(getpid());
    int error = writeToDisk(draft, text);
    if (error == 0 && std::rename(draft.c_str(), file_.c_str()) != 0) error = errno;
    if (error != 0) {
        fs::remove(draft, ignored);
        return failed(std::strerror(error));
    }
    syncFolder(file_.parent_path());
    reported_ = false;
    return true;
}

bool FileStorage::failed(const char* reason) {
    if (!std::exchange(reported_, true)) {
        engine::logWarning("cannot save the progress in %s: %s", file_.c_str(), reason);
    }
    return false;
}

void FileStorage::setAside() {
    std::error_code error;
    const auto nameFor = [this](int number) { return file_.string() + ".damaged-" + std::to_string(number); };
    // A rename silently replaces a file of the same name, hence the search for a free number: if
    // `saved.json.damaged-1` exists, 2 is tried next.
    int number = 1;
    while (fs::exists(nameFor(number), error)) ++number;
    fs::rename(file_, nameFor(number), error);
    // Judged by whether the file is still there, not by what the rename reported.
    blocked_ = !isMissing(file_);
}

fs::path userDataFolder() {
    // A relative `XDG_DATA_HOME` is passed over like an unset one; a `HOME` of /home/user then
    // gives /home/user/.local/share/sudsworth.
    const fs::path chosen = environmentPath("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : environmentPath("HOME") / ".local/share") / "sudsworth";
}

}  // namespace platform
