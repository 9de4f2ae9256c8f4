/*
 * Ties a song to the WAVE resource of its number.
 */
#include "scene/kelSong.h"

#include "resources/ResourceTypes.h"

kelSong::kelSong(int number, ResourceManager* manager) : Resource(RES_WAVE, number, manager, 0) {}
