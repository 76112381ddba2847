// The page's own signs that the player has left the game without closing it (the page hidden
// behind another tab or app, the screen off, the page unloading, or covered by the "turn your
// phone" notice of a phone held upright) as the events a phone's system sends an app going to the
// background and coming back; the page's glue calls this when they come and go. The web build only.

#include <SDL.h>
#include <emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE void glidefire_page_away(int away) {
    SDL_Event e{};
    e.type = away ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
}
