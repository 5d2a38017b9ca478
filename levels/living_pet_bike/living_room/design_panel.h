#pragma once

#include <array>
#include <functional>
#include <optional>

#include "app/prelude.h"

namespace sudsworth {

/// A column of ten designs on two pages, with a Done button. The curtains come in from the left; later the
/// same panel brings the lamps from the right. Points are in its parent's space, a finger is on the screen,
/// and designs count from 0.
class DesignPanel final : public Node {
public:
    /// The numbers are part of the saved keys.
    enum class Kind { Curtains = 1, Lamps = 2 };

    DesignPanel();

    /// The one that is open, or was last.
    Kind kind() const { return Design_Panel_No; }
    void open(Kind kind);
    /// `next` runs after 0.9 s.
    void close(std::function<void()> next);

    /// The first two designs are always free.
    void setLocked(bool locked);
    bool isLocked(std::size_t design) const { return Design_Locks[design]->isVisible(); }
    /// Shows Done, and flies a copy of the design's thumb to `target`, where it arrives after 0.6 s.
    void choose(std::size_t design, Vec2 target, std::function<void()> onArrival);

    /// False if the finger is on no paging arrow.
    bool turnPageAt(Vec2 finger);
    /// The design whose thumb the finger is on, as it is drawn. A thumb that is still popping in does not
    /// count.
    std::optional<std::size_t> designAt(Vec2 finger) const;
    bool isDoneAt(Vec2 finger) const;

private:
    static constexpr std::size_t kPageSize = 5;
    static constexpr std::size_t kFreeDesigns = 2;
    using Column = std::array<Sprite*, 2 * kPageSize>;

    Column addColumn(const std::string& picture, double x);
    const Column& thumbs() const { return Design_Panel_No == Kind::Curtains ? Curtain_Thumbs : Lamp_Thumbs; }
    void moveToTheRight();
    void NextBtnMethod() { turnPage(*Panel_Lower_Btn, *Panel_Upper_Btn, kPageSize); }
    void BackBtnMethod() { turnPage(*Panel_Upper_Btn, *Panel_Lower_Btn, 0); }
    void turnPage(Sprite& touchedArrow, Sprite& otherArrow, std::size_t firstDesign);
    void popIn(std::size_t firstDesign, Seconds wait);
    /// Clears the page.
    void Next_Move();

    Kind Design_Panel_No = Kind::Curtains;
    Sprite* frame_;
    Sprite* Panel_Lower_Btn;
    Sprite* Panel_Upper_Btn;
    Column Curtain_Thumbs;
    Column Lamp_Thumbs;
    Column Design_Locks;
    ParticleSystem* Done_Particle;
    Sprite* Design_Preview;
    Sprite* Done_Btn;
};

}  // namespace sudsworth
