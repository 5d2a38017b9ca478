// sudsworth-shapes OUTPUT PNG...: derives where each picture of the plain rendering is drawn and gathers the
// shapes into one file of the assets folder. A picture that cannot be read fails the build, naming its file.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tools/marks/shapes.h"

namespace {

/// The picture's alpha, row by row from the top; empty if it cannot be read.
std::vector<std::uint8_t> alphaOf(const std::filesystem::path& path, int& width, int& height) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()),
                                                                          SDL_FreeSurface);
    if (!loaded) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!pixels || pixels->w <= 0 || pixels->h <= 0) return {};
    width = pixels->w;
    height = pixels->h;
    std::vector<std::uint8_t> alpha;
    alpha.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto* bytes = static_cast<const std::uint8_t*>(pixels->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) alpha.push_back(bytes[(y * pixels->pitch) + (x * 4) + 3]);
    }
    return alpha;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: sudsworth-shapes OUTPUT PNG...\n", stderr);
        return 2;
    }
    std::vector<std::pair<std::string, engine::Shape>> found;
    int faults = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        int width = 0;
        int height = 0;
        const std::vector<std::uint8_t> alpha = alphaOf(path, width, height);
        if (alpha.empty()) {
            std::fprintf(stderr, "%s: cannot be read as a picture: %s\n", path.c_str(), IMG_GetError());
            ++faults;
            continue;
        }
        found.emplace_back(path.filename().string(), marks::deriveShape(alpha, width, height));
    }
    if (faults > 0) return 1;
    std::ofstream(argv[1], std::ios::binary) << marks::toJson(found);
    return 0;
}
