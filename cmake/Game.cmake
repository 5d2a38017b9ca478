# The whole game: the objects of every layer, and the two sources in which the app names its screens.
# Each layer of levels adds itself to SUDSWORTH_LEVEL_LAYERS before this file is read.

get_property(level_layers GLOBAL PROPERTY SUDSWORTH_LEVEL_LAYERS)

add_library(game STATIC app/first_scene.cpp app/level_table.cpp)
target_link_libraries(game PUBLIC app menus ${level_layers})
