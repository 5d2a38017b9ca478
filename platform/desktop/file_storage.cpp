#include "platform/desktop/file_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

bool writeToDisk(const fs::path& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

/// Makes a rename within `folder` outlast a power cut.
void syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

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
    text << std::ifstream(file_, std::ios::binary).rdbuf();
    return text.str();
}

bool FileStorage::write(const std::string& text) {
    if (blocked_) setAside();
    if (blocked_) return false;

    std::error_code ignored;
    fs::create_directories(file_.parent_path(), ignored);
    // Named for the process, so that two running games never write into one draft.
    const fs::path draft = file_.string() + ".new-" + std::to_string(getpid());
    if (!writeToDisk(draft, text) || std::rename(draft.c_str(), file_.c_str()) != 0) {
        fs::remove(draft, ignored);
        return false;
    }
    syncFolder(file_.parent_path());
    return true;
}

void FileStorage::setAside() {
    std::error_code error;
    const auto nameFor = [this](int number) { return file_.string() + ".damaged-" + std::to_string(number); };
    int number = 1;
    while (fs::exists(nameFor(number), error)) ++number;
    fs::rename(file_, nameFor(number), error);
    blocked_ = !isMissing(file_);
}

fs::path userDataFolder() {
    const fs::path chosen = environmentPath("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : environmentPath("HOME") / ".local/share") / "sudsworth";
}

}  // namespace platform
