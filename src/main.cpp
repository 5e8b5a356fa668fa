/*
 * Describes the application, names the function that starts the game, and returns Run's result as
 * exit code.
 */
#include "authored/game.h"
#include "engine/platform/application.h"

int main(int argc, char** argv) {
    const engine::Application game{
        .Title = "PLONX",
        .Name = "plonx",
        .Summary = "A 2D physics sandbox.",
        .Icon = "brand/app_icon",
        .Start = plonx::StartGame,
    };
    return game.Run(argc, argv);
}
