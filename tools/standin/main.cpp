#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/core/assets.h"
#include "game_server_stand_in.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Fields not named here keep their defaults, so an option left out of the command line leaves
    // its default standing, such as port 0.
    plonx::GameServerStandIn::Options options{.PackagedFolder = engine::AssetPath("packaged")};
    CLI::App parser("Plays the game server on 127.0.0.1 until it is stopped, and prints its address first.",
                    "plonx-standin");
    parser.add_option("--port", options.Port, "The port; any free one if not given");
    parser.add_option("--sample-mods", options.SampleMods, "How many numbered sample mods to publish");
    parser.add_option("--client-id", options.ClientId, "The game's client id at the chat service's login");
    parser.add_option("--client-secret", options.ClientSecret, "The game's client secret at the chat service's login");
    try {
        parser.parse(argc, argv);
        const plonx::GameServerStandIn standIn(options);
        // The flush in endl lets a program reading through a pipe get the address while this one
        // keeps running.
        std::cout << standIn.Address() << std::endl;
        std::signal(SIGINT, RequestStop);
        std::signal(SIGTERM, RequestStop);
        while (stopRequested == 0) {
            pause();
        }
        // Returning, unlike dying by the signal, runs the destructor that stops the server.
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // Must precede the std::exception handler, its base class. --help also arrives here, and
        // exit then prints the help and returns 0.
        return parser.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
