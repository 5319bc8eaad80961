/*
 * Takes the program from command line to exit status: options, window, application, then the loop.
 * An exception on the way becomes one warning and status 1.
 */
#include "app/application.hpp"
#include "app/framing.hpp"
#include "app/options.hpp"
#include "platform/host/window_host.hpp"
#include "platform/log.hpp"

using namespace gelatrix;

// The handler covers the whole body, so window and application are already destroyed when it
// warns.
int main(int argc, char** argv) try {
    openStandardStreams();  // before anything opens a file or a connection
    Settings settings;
    if (const auto status = parseGameOptions(settings, argc, argv)) return *status;
    if (settings.saveFolder.empty()) settings.saveFolder = WindowHost::dataFolder("gelatrix");

    WindowHost window(frameStage);  // before the application starts its threads
    Application application(settings, window);
    window.open("Gelatrix 3", WIDE_STAGE, *application.platform.art.make("AppIcon"));
    window.run(application.platform);
} catch (const std::exception& error) {
    warn(error.what());
    return 1;
}
