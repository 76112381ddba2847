/*
 * Copies the source's text into its object's label; both must exist.
 */
#include "platform/ui/MirrorText.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace gf {

void MirrorText::OnFrame() { object().GetComponent<TextLabel>()->SetText(source->text); }

}  // namespace gf
