/*
 * Copies the source label's text to its own object's label each frame, so `source` must be set
 * beforehand.
 */
#include "scene/MirrorText.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

void MirrorText::OnFrame() { object().GetComponent<gf::TextLabel>()->SetText(source->text); }
