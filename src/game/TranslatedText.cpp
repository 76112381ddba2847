/*
 * Writes translated texts into labels again, so words already on screen follow a change of
 * language.
 */
#include "game/TranslatedText.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

void TranslatedText::Rewrite() const {
    // An object without a TextLabel is passed over.
    if (auto* label = object().GetComponent<gf::TextLabel>()) label->SetText(Words());
}

void TranslatedText::RewriteAll(const gf::Scene& scene) {
    for (const auto& o : scene.Objects())
        if (const auto* text = o->GetComponent<TranslatedText>()) text->Rewrite();
}
