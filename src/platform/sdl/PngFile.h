#pragma once

#include <string>

struct SDL_Surface;

namespace gf {

/// Saves `surface` as a PNG file that holds either the whole picture or, on failure, nothing new:
/// SDL_image alone reports success for a file a full storage cut short.
bool SavePngFile(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace gf
