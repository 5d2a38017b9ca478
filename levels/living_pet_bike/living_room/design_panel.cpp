#include "levels/living_pet_bike/living_room/design_panel.h"

#include "levels/common/sight.h"
#include "levels/living_pet_bike/living_room/pulse.h"

namespace sudsworth {
namespace {

constexpr Vec2 kLeftPlace{76.436, 339.561};
constexpr Vec2 kRightPlace{950, 339.561};
/// From a thumb, lock or arrow on the left to its place on the right.
constexpr Vec2 kAcross{874, 0};
/// From the frame's place on the right to out of view.
constexpr Vec2 kOutward{500, 0};

}  // namespace

DesignPanel::DesignPanel()
    : frame_(addSprite("QE_penal.png", kLeftPlace - kOutward, {.scale = 1.1})),
      Panel_Lower_Btn(addSprite("QE_panel_back.png", {77.396, 109.876}, {.visible = false})),
      Panel_Upper_Btn(addSprite("QE_panel_next.png", {77.396, 571.464}, {.visible = false})),
      Curtain_Thumbs(addColumn("QE_curtain_thume_%d.png", 81)),
      Lamp_Thumbs(addColumn("QE_lamp_thume_%d.png", 81 + kAcross.x)),
      Design_Locks(addColumn("QE_lock.png", 85)),
      Done_Particle(addParticles("FV_doneParticles.plist", kFarAway, {.visible = false})),
      Design_Preview(addSprite("", kFarAway, {.visible = false})),
      Done_Btn(addSprite("QE_done_button.png", {166.144, 532.186}, {.visible = false})) {
    // Done beckons too, once a design has been chosen and it shows.
    for (Sprite* button : {Panel_Lower_Btn, Panel_Upper_Btn, Done_Btn}) button->run(beckoning());
    setLocked(false);
}

DesignPanel::Column DesignPanel::addColumn(const std::string& picture, double x) {
    Column column{};
    for (std::size_t i = 0; i < column.size(); ++i) {
        const Vec2 slot{x, 506 - 83 * (i % kPageSize)};
        column[i] = addSprite(numbered(picture, static_cast<int>(i) + 1), slot, {.scale = 0});
    }
    return column;
}

void DesignPanel::open(Kind kind) {
    Design_Panel_No = kind;
    if (kind == Kind::Lamps) moveToTheRight();
    frame_->run(
        sequence(sound("panel_come.mp3"), moveTo(0.5s, kind == Kind::Lamps ? kRightPlace : kLeftPlace)));
    popIn(0, 0.5s);
    Panel_Lower_Btn->run(sequence(delay(1.2s), show()));
}

void DesignPanel::moveToTheRight() {
    frame_->setPosition(kRightPlace + kOutward);
    Done_Btn->setPosition({863, 541});
    for (Sprite* arrow : {Panel_Lower_Btn, Panel_Upper_Btn}) arrow->setPosition(arrow->position() + kAcross);
    for (Sprite* lock : Design_Locks) lock->setPosition(lock->position() + kAcross);
}

void DesignPanel::close(std::function<void()> next) {
    Next_Move();
    Done_Btn->setVisible(false);
    for (Sprite* arrow : {Panel_Lower_Btn, Panel_Upper_Btn}) {
        arrow->stopAllActions();  // the first may still be waiting to show
        arrow->setVisible(false);
        arrow->run(beckoning());
    }
    const Vec2 away = Design_Panel_No == Kind::Lamps ? kOutward : -kOutward;
    frame_->run(sequence(delay(0.2s), moveBy(0.5s, away), after(0.2s, std::move(next))));
}

void DesignPanel::setLocked(bool locked) {
    for (std::size_t i = 0; i < Design_Locks.size(); ++i) {
        Design_Locks[i]->setVisible(locked && i >= kFreeDesigns);
    }
}

void DesignPanel::choose(std::size_t design, Vec2 target, std::function<void()> onArrival) {
    const Sprite& thumb = *thumbs()[design];
    Done_Btn->setVisible(true);
    // A design chosen while another is still on its way takes its place.
    Done_Particle->stopAllActions();
    Design_Preview->stopAllActions();
    Done_Particle->setPosition(thumb.position());
    Done_Particle->reset();  // or the stars it has shed while hidden would show where it was
    Done_Particle->run(sequence(show(), moveTo(0.6s, target), hide(), moveTo(0.01s, kFarAway)));
    Design_Preview->setPicture(thumb.pictureName());
    Design_Preview->setPosition(thumb.position());
    Design_Preview->run(sequence(show(), together(moveTo(0.6s, target), scaleTo(0.4s, 2)), hide(),
                                 call(std::move(onArrival))));
}

bool DesignPanel::turnPageAt(Vec2 finger) {
    if (fingerOn(finger, *Panel_Lower_Btn)) {
        NextBtnMethod();
    } else if (fingerOn(finger, *Panel_Upper_Btn)) {
        BackBtnMethod();
    } else {
        return false;
    }
    return true;
}

std::optional<std::size_t> DesignPanel::designAt(Vec2 finger) const {
    for (std::size_t i = 0; i < thumbs().size(); ++i) {
        if (thumbs()[i]->scale() == 1 && fingerOn(finger, *thumbs()[i])) return i;
    }
    return std::nullopt;
}

bool DesignPanel::isDoneAt(Vec2 finger) const {
    return fingerOn(finger, *Done_Btn);
}

void DesignPanel::turnPage(Sprite& touchedArrow, Sprite& otherArrow, std::size_t firstDesign) {
    audio().play("arrow_tap.mp3");
    touchedArrow.run(sequence(fadeTo(0.2s, 150), fadeIn(0.2s), hide()));
    // It may still be fading from the turn before, which would hide it.
    otherArrow.stopAllActions();
    otherArrow.setOpacity(kOpaque);
    otherArrow.run(beckoning());
    otherArrow.setVisible(true);
    Next_Move();
    popIn(firstDesign, 0.2s);
}

void DesignPanel::popIn(std::size_t firstDesign, Seconds wait) {
    const Action grow = scaleTo(0.3s, 1, Ease::BackOut);
    for (std::size_t row = 0; row < kPageSize; ++row) {
        const Action turn = delay(wait + row * 0.2s);
        Design_Locks[firstDesign + row]->run(sequence(turn, grow));
        thumbs()[firstDesign + row]->run(sequence(turn, sound("Entry_SFX.mp3"), grow));
    }
}

void DesignPanel::Next_Move() {
    for (const Column& column : {thumbs(), Design_Locks}) {
        for (Sprite* sprite : column) {
            sprite->stopAllActions();  // or one that is still popping in would grow back under the next page
            sprite->setScale(0);
        }
    }
}

}  // namespace sudsworth
