#include "platform/sdl/brush.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace {

using engine::Affine;
using engine::Rect;
using engine::Vec2;

constexpr double kRoundingError = 1e-6;
/// A rectangle cut by the two sides of a wedge, and then to a square, has no more corners than this.
constexpr std::size_t kMostCorners = 10;
/// The software renderer misreads a texture, and can read past its end and crash, on a triangle whose
/// doubled area in pixels times the texture's longer side reaches about 2^30 (measured from 1.0e9 on).
/// Triangles are kept to a quarter of the least of that.
constexpr double kMostTexelReach = 1 << 28;

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Halves always go the same way, so that pictures which abut stay abutted.
int nearestPixel(double coordinate) {
    return static_cast<int>(std::floor(coordinate + 0.5 + kRoundingError));
}

/// Whether right angles are bent by more than the eye lets pass.
bool isSheared(const Affine& map) {
    return std::abs(dot(map.xAxis, map.yAxis)) > 0.02 * map.xAxis.length() * map.yAxis.length();
}

bool isPixelForPixel(const Affine& toTarget, const Layout& layout) {
    const Affine map = toTarget * layout.fromPixels();
    const auto isOne = [](double step) { return std::abs(std::abs(step) - 1) < kRoundingError; };
    return isUpright(map) && isOne(map.xAxis.x) && isOne(map.yAxis.y);
}

std::array<Vec2, 4> cornersOf(const Rect& box) {
    return {{{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}}};
}

/// What lies of a convex polygon where `side`, an affine function of the point, is not negative.
std::vector<Vec2> keptWhere(std::span<const Vec2> polygon, const auto& side) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const double fromSide = side(from);
        const double toSide = side(to);
        if (fromSide >= 0) kept.push_back(from);
        if (fromSide * toSide < 0) kept.push_back(from + (to - from) * (fromSide / (fromSide - toSide)));
    }
    return kept;
}

/// What lies of a convex polygon to the right of the line through `point` along `direction`.
std::vector<Vec2> rightOf(std::span<const Vec2> polygon, Vec2 point, Vec2 direction) {
    return keptWhere(polygon, [&](Vec2 corner) { return cross(corner - point, direction); });
}

/// What lies of a convex polygon where `toTarget` puts it between `low` and `high` on one axis of the
/// target.
std::vector<Vec2> between(std::span<const Vec2> polygon, const Affine& toTarget, double Vec2::*axis,
                          double low, double high) {
    const std::vector<Vec2> above =
        keptWhere(polygon, [&](Vec2 corner) { return toTarget(corner).*axis - low; });
    return keptWhere(above, [&](Vec2 corner) { return high - toTarget(corner).*axis; });
}

/// The side of the squares of the target into which triangles of the image are cut for the software
/// renderer.
int squareFor(const Image& image) {
    return static_cast<int>(std::sqrt(kMostTexelReach / std::max({image.width, image.height, 1})));
}

Vec2 clockHand(double turns) {
    const double angle = engine::toRadians(360 * turns);
    return {std::sin(angle), std::cos(angle)};
}

SDL_FPoint toPoint(Vec2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

void setBlending(SDL_Renderer& renderer, const Image& image, const Placement& placement) {
    const SDL_BlendMode mode = placement.solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    image.texture ? SDL_SetTextureBlendMode(image.texture.get(), mode)
                  : SDL_SetRenderDrawBlendMode(&renderer, mode);
}

engine::Color shaded(engine::Color colour, std::uint8_t shade) {
    return {times(colour.red, shade), times(colour.green, shade), times(colour.blue, shade)};
}

/// What multiplies the image's texture, or stands in its place.
SDL_Color colourOf(const Image& image, const Placement& placement) {
    const auto [red, green, blue, alpha] = image.plainColour.value_or(SDL_Color{255, 255, 255, 255});
    const engine::Color tint = shaded(placement.tint, placement.shade);
    return {times(red, tint.red), times(green, tint.green), times(blue, tint.blue),
            times(alpha, placement.opacity)};
}

void copyUpright(SDL_Renderer& renderer, const Image& image, const SDL_Rect& source, const Affine& map) {
    const Rect box = map.hull(Rect::of({static_cast<double>(source.w), static_cast<double>(source.h)}));
    const int left = nearestPixel(box.left);
    const int top = nearestPixel(box.bottom);
    const SDL_Rect target{left, top, nearestPixel(box.right) - left, nearestPixel(box.top) - top};
    if (SDL_RectEmpty(&target) == SDL_TRUE) return;
    const int flip = (map.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (map.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(&renderer, image.texture.get(), &source, &target, 0, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
}

void copyTurned(SDL_Renderer& renderer, const Image& image, const SDL_Rect& source, const Affine& map) {
    const int width = nearestPixel(source.w * map.xAxis.length());
    const int height = nearestPixel(source.h * map.yAxis.length());
    if (width == 0 || height == 0) return;
    const Vec2 centre = map({source.w / 2.0, source.h / 2.0});
    const SDL_Rect target{nearestPixel(centre.x - width / 2.0), nearestPixel(centre.y - height / 2.0), width,
                          height};
    const double degrees = std::atan2(map.xAxis.y, map.xAxis.x) / engine::toRadians(1);
    SDL_RenderCopyEx(&renderer, image.texture.get(), &source, &target, degrees, nullptr,
                     cross(map.xAxis, map.yAxis) < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

bool drawsInSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

bool isUpright(const Affine& map) {
    return std::abs(map.xAxis.y) < kRoundingError && std::abs(map.yAxis.x) < kRoundingError;
}

Affine sharpened(Affine toTarget, const Layout& layout) {
    if (isPixelForPixel(toTarget, layout)) {
        const Vec2 corner = (toTarget * layout.fromPixels()).origin;
        toTarget.origin += Vec2{nearestPixel(corner.x), nearestPixel(corner.y)} - corner;
    }
    return toTarget;
}

Brush::Brush(SDL_Renderer& renderer) : renderer_(renderer), software_(drawsInSoftware(renderer)) {}

bool Brush::joinsParts(const Image& image, const Affine& toTarget) const {
    return !software_ || isPixelForPixel(toTarget, image.layout);
}

bool Brush::clipsExactly(const Image& image, const Affine& toTarget) const {
    return !copies(image, toTarget) || !isUpright(toTarget) || isPixelForPixel(toTarget, image.layout);
}

bool Brush::copies(const Image& image, const Affine& toTarget) const {
    return software_ && image.texture && !isSheared(toTarget);
}

void Brush::draw(const Image& image, const Rect& part, const Placement& placement) const {
    const Rect area = part.overlap(image.layout.extent);
    if (!image.shows() || area.isEmpty() || placement.toTarget.isFlat()) return;
    if (copies(image, placement.toTarget)) {
        copy(image, area, placement);
    } else {
        fill(image, cornersOf(area), placement);
    }
}

void Brush::drawSweep(const Image& image, const Rect& part, Vec2 centre, double sweep,
                      const Placement& placement) const {
    const Rect area = part.overlap(image.layout.extent);
    if (!image.shows() || area.isEmpty()) return;
    // Two wedges, since each must be convex.
    for (const double start : {0.0, sweep / 2}) {
        const auto pastStart = rightOf(cornersOf(area), centre, clockHand(start));
        fill(image, rightOf(pastStart, centre, -clockHand(start + sweep / 2)), placement);
    }
}

// The doubled area of a triangle within a square is at most the square's area, so in software a textured
// polygon is cut to squares small enough for its texture. The squares lie on a grid of the target, so that
// a picture is cut alike however the frame is clipped; a cut lies on whole pixels on one axis and is
// rounded alike by the pieces on both sides of it on the other, so that no seam opens.
void Brush::fill(const Image& image, std::span<const Vec2> polygon, const Placement& placement) const {
    if (polygon.size() < 3) return;
    const Affine toTarget = sharpened(placement.toTarget, image.layout);
    setBlending(renderer_, image, placement);
    if (!software_ || !image.texture) return fillPiece(image, polygon, toTarget, placement);

    SDL_Rect viewport{};
    SDL_RenderGetViewport(&renderer_, &viewport);
    Rect reach{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
               std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const Vec2 corner : polygon) {
        const Vec2 onTarget = toTarget(corner);
        reach = {std::min(reach.left, onTarget.x), std::min(reach.bottom, onTarget.y),
                 std::max(reach.right, onTarget.x), std::max(reach.top, onTarget.y)};
    }
    reach = reach.overlap({0, 0, static_cast<double>(viewport.w), static_cast<double>(viewport.h)});
    if (reach.isEmpty()) return;
    const int side = squareFor(image);
    const auto square = [side](double at) { return static_cast<int>(std::floor(at / side)); };
    for (int row = square(reach.bottom); row * side < reach.top; ++row) {
        const std::vector<Vec2> band = between(polygon, toTarget, &Vec2::y, row * side, (row + 1) * side);
        if (band.size() < 3) continue;
        for (int column = square(reach.left); column * side < reach.right; ++column) {
            fillPiece(image, between(band, toTarget, &Vec2::x, column * side, (column + 1) * side), toTarget,
                      placement);
        }
    }
}

void Brush::fillPiece(const Image& image, std::span<const Vec2> polygon, const Affine& toTarget,
                      const Placement& placement) const {
    static constexpr auto kFan = [] {
        std::array<int, 3 * (kMostCorners - 2)> fan{};
        for (std::size_t i = 0; i < kMostCorners - 2; ++i) {
            fan[3 * i] = 0;
            fan[(3 * i) + 1] = static_cast<int>(i + 1);
            fan[(3 * i) + 2] = static_cast<int>(i + 2);
        }
        return fan;
    }();
    assert(polygon.size() <= kMostCorners);
    const int corners = static_cast<int>(polygon.size());
    if (corners < 3) return;

    const Rect& extent = image.layout.extent;
    const SDL_Color colour = colourOf(image, placement);
    std::array<SDL_Vertex, kMostCorners> vertices{};
    for (int i = 0; i < corners; ++i) {
        const Vec2 share{std::clamp((polygon[i].x - extent.left) / extent.width(), 0.0, 1.0),
                         std::clamp((extent.top - polygon[i].y) / extent.height(), 0.0, 1.0)};
        Vec2 corner = toTarget(polygon[i]);
        if (software_) corner = {nearestPixel(corner.x), nearestPixel(corner.y)};  // SDL would truncate
        vertices[i] = {toPoint(corner), colour, toPoint(share)};
    }
    SDL_RenderGeometry(&renderer_, image.texture.get(), vertices.data(), corners, kFan.data(),
                       3 * (corners - 2));
}

void Brush::copy(const Image& image, const Rect& area, const Placement& placement) const {
    // SDL scales all that it is given before it clips, so it is given only what can be seen.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(&renderer_, &viewport);
    const Rect seen = placement.toTarget.inverse()->hull({-1, -1, viewport.w + 1.0, viewport.h + 1.0});
    const Rect needed = area.overlap(seen);
    if (needed.isEmpty()) return;
    const SDL_Rect source = pixelsUnder(image.layout.toPixels().hull(needed), image.width, image.height);

    Affine map = placement.toTarget * image.layout.fromPixels();
    map.origin = map({source.x, source.y});
    setBlending(renderer_, image, placement);
    const engine::Color tint = shaded(placement.tint, placement.shade);
    SDL_SetTextureColorMod(image.texture.get(), tint.red, tint.green, tint.blue);
    SDL_SetTextureAlphaMod(image.texture.get(), placement.opacity);
    if (isUpright(map)) {
        copyUpright(renderer_, image, source, map);
    } else {
        copyTurned(renderer_, image, source, map);
    }
}

}  // namespace platform
