// sudsworth-marks OUTPUT SVG...: gathers the marks of the parts of pictures that work into one file of the
// assets folder. A picture without a mark is left out; a broken mark fails the build, naming its file.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/marks/marks.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: sudsworth-marks OUTPUT SVG...\n", stderr);
        return 2;
    }
    std::vector<std::pair<std::string, engine::Mark>> found;
    int faults = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        try {
            if (const auto mark = marks::readMark(text.str())) {
                found.emplace_back(path.stem().string() + ".png", *mark);
            }
        } catch (const marks::BadMark& fault) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), fault.what());
            ++faults;
        }
    }
    if (faults > 0) return 1;
    std::ofstream(argv[1], std::ios::binary) << marks::toJson(found);
    return 0;
}
