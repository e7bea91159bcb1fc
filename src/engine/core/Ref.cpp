/*
 * Turns the use of an empty handle into a SceneError naming the target's type or the reference
 * itself.
 */
#include "engine/core/Ref.h"

#include "engine/core/SceneError.h"
#include "engine/core/TypeName.h"

namespace engine {

void throwEmptyRef(const std::type_info& type) { throw SceneError("an empty " + typeName(type) + " was used"); }

void throwEmptyRef(const char* name) { throw SceneError(std::string("the reference '") + name + "' is empty"); }

} // namespace engine
