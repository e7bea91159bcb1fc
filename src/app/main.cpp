/*
 * Runs the program from options to exit code, setting the log level before the window starts and
 * turning exceptions into one printed line.
 */
#include "app/MainLoop.h"
#include "engine/core/Log.h"

#include <iostream>

int main(int argc, char** argv) {
    try {
        const auto options = app::parseOptions(argc, argv);
        if (!options) return 0;
        engine::log::setVerbose(options->verbose);
        app::runInWindow(*options);
    } catch (const std::exception& error) {
        std::cerr << "sunny-hospital: " << error.what() << '\n';
        return 1;
    }
}
