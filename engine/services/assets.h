#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/picture.h"

namespace engine {

/// The flat folder of pictures, sounds, fonts, particle and skeleton files.
class Assets {
public:
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    std::string pathOf(const std::string& name) const { return folder_ + '/' + name; }

    /// Each of these three reports a file that it cannot find or read.
    bool has(const std::string& name);
    std::optional<std::string> readText(const std::string& name);
    /// The file of the marks that pictures carry (see `Picture::mark`). A folder without one has none.
    static constexpr const char* kMarks = "marks.json";
    /// The file of where pictures are drawn (see `Picture::shape`). A folder without one has none.
    static constexpr const char* kShapes = "shapes.json";
    /// The file of the parts of pictures marked as targets (see `Picture::parts`). A folder without one has
    /// none.
    static constexpr const char* kTargets = "targets.json";

    /// Shared for as long as anything holds it. Never null: a faulty picture is an empty one.
    PictureRef picture(const std::string& name);

    /// Every picture that something holds now, shown or not, so that a renderer can load ahead.
    std::vector<PictureRef> livePictures() const;
    /// Rises whenever `livePictures` gains one, to a value that no other `Assets` of the process has had:
    /// a renderer that outlives one engine and serves the next takes none of the next one's pictures for
    /// those it has already loaded.
    int picturesOpened() const { return picturesOpened_; }

    /// Logs a missing or damaged file, once a name.
    void reportFault(const std::string& name, const char* what);
    /// The names reported so far, in order.
    const std::vector<std::string>& faults() const { return faults_; }
    /// Hears of each name as it is logged.
    void setFaultListener(std::function<void(const std::string&)> listener) {
        onFault_ = std::move(listener);
    }

private:
    Size measure(const std::string& name);
    std::optional<Mark> markOf(const std::string& name);
    std::shared_ptr<const Shape> shapeOf(const std::string& name);
    void cutParts(Picture& picture);

    std::string folder_;
    std::map<std::string, std::weak_ptr<const Picture>> pictures_;
    int picturesOpened_ = 0;
    /// Read at the first picture.
    std::optional<std::map<std::string, Mark>> marks_;
    /// Read at the first picture.
    std::optional<std::map<std::string, std::shared_ptr<const Shape>>> shapes_;
    /// Read at the first picture: by picture, the marks of each part, by the part's name.
    std::optional<std::map<std::string, std::map<std::string, std::vector<Mark>>>> targets_;
    std::vector<std::string> faults_;
    std::function<void(const std::string&)> onFault_;
};

}  // namespace engine
