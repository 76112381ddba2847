/*
 * Renders a screenshot on demand: a canvas made for this one call takes the draw list and is saved
 * as PNG.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/sdl/SoftwareCanvas.h"

namespace gf {

bool HeadlessBackend::SaveScreenshot(const DrawList& list, const std::string& path, std::string& error) {
    SoftwareCanvas canvas(screen_);
    if (!canvas.Ok()) {
        error = canvas.Error();
        return false;
    }
    canvas.Draw(list);
    return canvas.SavePng(path, error);
}

}  // namespace gf
