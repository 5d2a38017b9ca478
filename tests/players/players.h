#pragma once

// One player a level screen. Each call looks at the level and makes one gesture of the hand.

#include "tests/players/hand.h"

namespace sudsworth::test {

void playBathroom(Hand& hand);
void playBedroom(Hand& hand);
void playBike(Hand& hand);
void playDishes(Hand& hand);
void playKitchen(Hand& hand);
void playKitchenTable(Hand& hand);
void playLaundry(Hand& hand);
void playLivingRoom(Hand& hand);
void playPetHouse(Hand& hand);
void playPool(Hand& hand);
void playRoom(Hand& hand);
void playStudyRoom(Hand& hand);
void playToyRoom(Hand& hand);

}  // namespace sudsworth::test
