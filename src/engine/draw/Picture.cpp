/*
 * Looks a picture up by name in the world's catalog.
 */
#include "engine/draw/Picture.h"

#include "engine/World.h"

namespace engine {

Picture::Picture(std::string_view name) : info_(world().host.catalog.pictures.get(name)) {}

} // namespace engine
