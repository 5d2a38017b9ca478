/*
 * Maps the level numbers 1 to 12 to the functions that build their scenes, and swaps the chosen
 * scene in. The table holds function pointers, so a scene is built only when its level is opened.
 */
#include "app/level_table.h"

#include <map>

#include "levels/bath_dishes_pool/bathroom/bathroom_cleaning.h"
#include "levels/bath_dishes_pool/dishes/utensils_view.h"
#include "levels/bath_dishes_pool/pool/pool_cleaning_view.h"
#include "levels/kitchen_bedroom_room/bedroom/bedroom_cleaning.h"
#include "levels/kitchen_bedroom_room/kitchen/kitchen_cleaning.h"
#include "levels/kitchen_bedroom_room/room/room_cleaning.h"
#include "levels/living_pet_bike/bike/bike_cleaning_view.h"
#include "levels/living_pet_bike/living_room/leaving_room_cleaning.h"
#include "levels/living_pet_bike/pet_house/pet_house_cleaning.h"
#include "levels/study_laundry_toys/laundry/laundry_view.h"
#include "levels/study_laundry_toys/study_room/study_room_view.h"
#include "levels/study_laundry_toys/toy_room/toy_clean_room_view.h"

namespace sudsworth {

bool openLevel(int number) {
    // Filled on the first call and kept from then on. A level added beyond 12 also needs a higher
    // `MaxLevel`, or `loadPlayCounts` will pass over its saved count.
    static const std::map<int, ScenePtr (*)()> levels{
        {1, LeavingRoomCleaning::createScene}, {2, StudyRoomView::createScene},
        {3, Bathroom_Cleaning::createScene},   {4, LaundryView::createScene},
        {5, ToyCleanRoomView::createScene},    {6, Utensils_View::createScene},
        {7, KitchenCleaning::createScene},     {8, BedroomCleaning::createScene},
        {9, RoomCleaning::createScene},        {10, PoolCleaning_View::createScene},
        {11, PetHouseCleaning::createScene},   {12, BikeCleaningView::createScene},
    };

    const auto row = levels.find(number);
    // The lookup comes before the director is touched, so 0 or 13 leaves the current scene in
    // place.
    if (row == levels.end()) return false;
    director().replaceAll(row->second());
    return true;
}

}  // namespace sudsworth
