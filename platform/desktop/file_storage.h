#pragma once

#include <filesystem>

#include "engine/services/platform.h"

namespace platform {

/// Keeps the saved keys in a file that a kill or a power cut at any moment leaves either old or new.
class FileStorage final : public engine::Storage {
public:
    /// The folder is made when it is first written to.
    explicit FileStorage(const std::filesystem::path& folder) : file_(folder / "saved.json") {}

    const std::filesystem::path& file() const { return file_; }

    /// A file that is there but cannot be read reads as empty, so that it is set aside and not replaced.
    std::optional<std::string> read() override;
    /// A failure is logged, with the file and why, once until a write succeeds again.
    bool write(const std::string& text) override;
    /// Under a name that no earlier damaged file has.
    void setAside() override;

private:
    /// Logs why the file could not be written, unless that was done since it last was. False.
    bool failed(const char* reason);

    std::filesystem::path file_;
    /// A damaged file could not be moved, and must not be written over.
    bool blocked_ = false;
    bool reported_ = false;
};

/// The game's folder among the user's data.
std::filesystem::path userDataFolder();

}  // namespace platform
