// The unit tests run with every layer registered, as the game does.
#include <gtest/gtest.h>

#include "game/register_layers.h"

int main(int argc, char** argv) {
    rumbler::RegisterLayers();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
