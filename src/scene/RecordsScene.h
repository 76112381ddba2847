#pragma once

namespace gf {
class Button;
class Scene;
class SceneObject;
}  // namespace gf
struct SceneRefs;

/// The main menu's button that opens the records, under the shop's. Made with the menu, so the
/// views built over the menu cover it.
gf::Button& BuildRecordsButton(gf::Scene& scene, gf::SceneObject& mainView);
/// The records view (the best runs and the milestones) over the main menu, switched off until its
/// button opens it, and a milestone's notice over every view; handed to the player's records.
/// Built after the shop and the run's views.
void BuildRecordsScene(gf::Scene& scene, SceneRefs& refs);
