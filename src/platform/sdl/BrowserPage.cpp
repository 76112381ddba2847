// The page covering the game (the "turn your phone" notice of a phone held upright) is the player
// leaving, as a hidden page is: the page's glue calls this when the notice comes and goes. The
// web build only.

#include <SDL.h>
#include <emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE void glidefire_page_covered(int covered) {
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (!window) return;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = covered ? SDL_WINDOWEVENT_HIDDEN : SDL_WINDOWEVENT_SHOWN;
    e.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&e);
}
