/*
 * Reads the command line, runs the client until it ends and turns the outcome into the process's
 * exit code.
 */
#include "app/Client.hpp"
#include "engine/base/Log.hpp"

#include <cstdlib>

int main(int argc, char** argv) {
    using namespace solvarin;

    Client::Settings settings;
    // A code of 0 ends the program here too, as the optional is tested and not its value.
    if (const auto exitCode =
            ParseOptions(argc, argv, "Solvarin, an online action role-playing game", settings.options)) {
        return *exitCode;
    }
    try {
        Client(settings).Run();
    } catch (const std::exception& error) {
        Log::Error("Solvarin can't run: {}", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
