#pragma once

#include <string>
#include <vector>

#include "game/Strings.h"
#include "platform/scene/Component.h"

namespace gf {
class Scene;
}  // namespace gf

/// Beside a label the scene built from the strings table: which text it shows, with the numbers
/// put into it, so the label reads again in a newly chosen language.
class TranslatedText : public gf::Component {
public:
    TranslatedText(TextId id, std::vector<std::string> args) : id(id), args(std::move(args)) {}

    TextId id;
    std::vector<std::string> args;

    /// The text in the current language.
    std::string Words() const { return Strings::Format(id, args); }
    /// Writes it into the label of the same object.
    void Rewrite() const;

    /// Rewrites every such label of the scene, those switched off included.
    static void RewriteAll(const gf::Scene& scene);
};
