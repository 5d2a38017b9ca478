#pragma once

#include <cmath>
#include <numbers>
#include <optional>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// A point or an offset in design units; y points up.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto across, Number auto up)
        : x(static_cast<double>(across)), y(static_cast<double>(up)) {}

    double length() const { return std::hypot(x, y); }
    /// For comparing lengths, where the square root is not needed.
    constexpr double squaredLength() const { return x * x + y * y; }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// A scale on both axes. A single number converts to a uniform one.
struct Scale {
    double x = 1;
    double y = 1;

    constexpr Scale() = default;
    constexpr Scale(Number auto uniform) : Scale(uniform, uniform) {}
    constexpr Scale(Number auto across, Number auto up)
        : x(static_cast<double>(across)), y(static_cast<double>(up)) {}

    friend constexpr bool operator==(Scale, Scale) = default;
};

/// An axis-aligned box. Its edges belong to it.
struct Rect {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return top - bottom; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool isEmpty() const { return right <= left || top <= bottom; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
    }
    constexpr bool intersects(const Rect& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
    /// What both boxes cover; empty if they are apart.
    Rect overlap(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps a point p to origin + xAxis * p.x + yAxis * p.y.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    /// Scales and turns (clockwise, in degrees) about `pivot`, which lands on `position`.
    static Affine placing(Vec2 position, Scale scale = 1, double rotation = 0, Vec2 pivot = {});

    constexpr Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The smallest box around the mapped `box`.
    Rect hull(const Rect& box) const;
    /// True at scale 0, where a whole plane maps to a line or a point.
    constexpr bool isFlat() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }
    /// Nothing if flat.
    std::optional<Affine> inverse() const;

    /// `inner` applies first.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
                outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer(inner.origin)};
    }
    friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace engine
