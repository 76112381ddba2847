#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <vector>

#include "platform/files/Files.h"

namespace gf {

namespace {

// A write-only SDL stream into memory: the picture is encoded whole, then written by a call
// that checks every step.
size_t SDLCALL Append(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    const auto* from = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), from, from + size * count);
    return count;
}

Sint64 SDLCALL Size(SDL_RWops* stream) {
    return Sint64(static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1)->size());
}

Sint64 SDLCALL Seek(SDL_RWops* stream, Sint64 offset, int whence) {
    // Only "where am I" is answered: the encoder writes straight through.
    return offset == 0 && whence != RW_SEEK_SET ? Size(stream) : -1;
}

int SDLCALL Close(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

bool SavePngFile(SDL_Surface* surface, const std::string& path, std::string& error) {
    std::vector<std::uint8_t> bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        error = SDL_GetError();
        return false;
    }
    stream->size = Size;
    stream->seek = Seek;
    stream->read = nullptr;
    stream->write = Append;
    stream->close = Close;
    stream->hidden.unknown.data1 = &bytes;
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
        error = IMG_GetError();
        return false;
    }
    return Files::WriteAtomic(path, bytes, &error);
}

}  // namespace gf
