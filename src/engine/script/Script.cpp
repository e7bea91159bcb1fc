/*
 * Starts a script once, when it is first needed and live, and finds the world's scheduler.
 */
#include "engine/script/Script.h"

#include "engine/World.h"

namespace engine {

void Script::ensureStarted() {
    if (started_ || !isLive()) return;
    // Set first, so that an event raised within `onStart` cannot start it again.
    started_ = true;
    guarded([this] { onStart(); });
}

Scheduler& Script::scheduler() { return world().scheduler; }

} // namespace engine
