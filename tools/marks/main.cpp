// sudsworth-marks MARKS TARGETS SVG...: gathers the marks of the parts of pictures that work into one file of
// the assets folder, and the marks of the targets that are parts of bigger pictures into another. A picture
// without a mark is left out; a broken mark fails the build, naming its file.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/marks/marks.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: sudsworth-marks MARKS TARGETS SVG...\n", stderr);
        return 2;
    }
    std::vector<std::pair<std::string, engine::Mark>> found;
    std::vector<std::pair<std::string, marks::Targets>> targets;
    int faults = 0;
    for (int i = 3; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        const std::string picture = path.stem().string() + ".png";
        try {
            if (const auto mark = marks::readMark(text.str())) found.emplace_back(picture, *mark);
            if (marks::Targets parts = marks::readTargets(text.str()); !parts.empty())
                targets.emplace_back(picture, std::move(parts));
        } catch (const marks::BadMark& fault) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), fault.what());
            ++faults;
        }
    }
    if (faults > 0) return 1;
    std::ofstream(argv[1], std::ios::binary) << marks::toJson(found);
    std::ofstream(argv[2], std::ios::binary) << marks::toJson(targets);
    return 0;
}
