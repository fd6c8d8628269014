#pragma once

// Each layer of the program (an engine folder, a game area) has one registration function that
// adds its component types, scenes made in code and services, by calling the Register function
// that sits next to each of them. Nothing registers itself at static initialisation, so the
// order is the one written down, lowest layer first (src/game/register_layers.cpp).
//
// Declares and calls a registration function defined in another file of the layer, so that
// adding a component to its layer is one line:
//   RUMBLER_REGISTER(RegisterFuelDevice);
#define RUMBLER_REGISTER(function) \
    do {                           \
        void function();           \
        function();                \
    } while (false)
