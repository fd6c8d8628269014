/*
 * Registers the layers before the application runs with the arguments after the program name.
 */
#include <string>
#include <vector>

#include "game/register_layers.h"
#include "platform/app/application.h"

int main(int argc, char** argv) {
    rumbler::RegisterLayers();
    std::vector<std::string> args(argv + 1, argv + argc);
    return rumbler::RunApplication(args);
}
