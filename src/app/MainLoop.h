#pragma once

#include "app/Options.h"

namespace app {

/// Opens the window and runs the game in it until the player quits. Throws if it can't.
void runInWindow(const Options& options);

} // namespace app
