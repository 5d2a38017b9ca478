#include "tools/bench/machine.h"

namespace sudsworth::bench {

Machine::Machine() {
    window_.open("Sudsworth", ApplicationFrame().contextAttributes());
}

std::string Machine::rendererName() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&window_.sdlRenderer(), &info);
    return info.name;
}

void Machine::draw(const DrawList& frame) {
    window_.renderer().draw(frame);
    // Reading a pixel back waits for whatever the driver has queued.
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(&window_.sdlRenderer(), &corner, SDL_PIXELFORMAT_RGB888, &pixel, sizeof pixel);
}

}  // namespace sudsworth::bench
