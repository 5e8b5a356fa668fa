/*
 * Turns the command line into player options and hands standard input and output to the script
 * runner, whose result becomes the exit code.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "engine/platform/screen_size.h"
#include "support/player.h"
#include "support/script_runner.h"

namespace {

// The error thrown for a malformed size is a kind of ParseError, so main reports it like any other
// bad argument.
void SetSize(plonx::PlayerOptions& options, const std::string& text) {
    const auto size = engine::ParseScreenSize(text);
    if (!size) {
        throw CLI::ValidationError("--size", engine::ScreenSizeRule);
    }
    options.Width = size->x;
    options.Height = size->y;
}

}  // namespace

int main(int argc, char** argv) {
    plonx::PlayerOptions options;
    CLI::App parser("Plays PLONX without a display: one command a line in, one line of JSON out.", "plonx-drive");
    parser.add_option("--data-dir", options.DataFolder, "The data folder (default: a temporary one)")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { SetSize(options, text); },
            "The size of the screen (default 1920x1080)")
        ->type_name("WxH");
    parser.add_option("--seed", options.Seed, "Seeds the game and the monkey")->type_name("N");
    parser.add_flag("--debug", options.Debug, "Turns the game's debug switch on");
    try {
        parser.parse(argc, argv);
        return plonx::PlayScript(std::cin, std::cout, std::move(options));
    } catch (const CLI::ParseError& error) {
        // Must precede the handler for std::exception, from which ParseError derives. A request
        // for help arrives here too, and exit prints the text and returns 0 for it.
        return parser.exit(error);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
        return EXIT_FAILURE;
    }
}
