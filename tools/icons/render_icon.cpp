// Renders the game's SVG icon as a square PNG of one size, for the desktop's icon theme:
//   render_icon ICON.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    // The program name counts too, so 4 means three arguments. Exit code 2 marks a wrong call, 1 a
    // file that cannot be read, rendered or written.
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon ICON.svg SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    // Text that is not a number becomes 0 in atoi and is refused here as well.
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "render_icon: size %s is not 16 to 1024 pixels\n", argv[2]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "render_icon: cannot read %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
    // Loading leaves the stream open, so it is closed before the result is checked, which covers
    // both outcomes.
    SDL_RWclose(in);
    if (!picture) {
        std::fprintf(stderr, "render_icon: %s is not a usable SVG: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int saved = IMG_SavePNG(picture, argv[3]);
    // Freed before the save result is examined, so the failure path does not leak it.
    SDL_FreeSurface(picture);
    if (saved != 0) {
        std::fprintf(stderr, "render_icon: cannot write %s: %s\n", argv[3], IMG_GetError());
        return 1;
    }
    return 0;
}
