/*
 * Turns the live game into one JSON object with a section per component, for reading the game's
 * state from outside it. DumpGameState starts from the GameManager instance, follows its pointers
 * where it has them and searches the scene for the other components. Each section is made by its
 * own Dump function out of small helpers that turn a widget, sound or line into JSON. A missing
 * section has no key at all, while a missing reference inside a section is null. The functions
 * take const references and pointers, and just read.
 */
#include "scene/GameStateDump.h"

#include "ads/RewardedAdsManager.h"
#include "game/FirstRunLesson.h"
#include "game/GameManager.h"
#include "game/PlayerSettings.h"
#include "game/ScorePopups.h"
#include "menus/PauseView.h"
#include "menus/QuitNotice.h"
#include "menus/RunResults.h"
#include "menus/UpgradesView.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "ship/AimBand.h"
#include "ship/Controls.h"
#include "ship/HitFeedback.h"
#include "ship/LaserBtnScript.h"
#include "ship/Player.h"

namespace {

// References show what a player would see of them; a missing one is null.

nlohmann::json Object(const gf::SceneObject* o) {
    // The null pointer becomes a JSON null. Otherwise the position is the object's world position
    // with z left out, and "active" also takes its parents into account.
    if (!o) return nullptr;
    const gf::Vec3 p = o->Position();
    return {{"active", o->ActiveInHierarchy()}, {"position", {p.x, p.y}}};
}

// Gives the text even when the label is hidden, and "" for an empty label, so null means that no
// label is linked. ShownText is the variant that respects visibility.
nlohmann::json Text(const gf::TextLabel* label) { return label ? nlohmann::json(label->text) : nlohmann::json(); }

// Asks about the object in its hierarchy, not whether the component itself is enabled.
nlohmann::json Shown(const gf::Component* c) {
    return c ? nlohmann::json(c->object().ActiveInHierarchy()) : nlohmann::json();
}

// The two flags are separate because a hidden button can still be interactable, and a visible one
// can be switched off.
nlohmann::json Button(const gf::Button* b) {
    if (!b) return nullptr;
    return {{"active", b->object().ActiveInHierarchy()}, {"interactable", b->interactable}};
}

// The play count lets a reader notice a short sound that started and ended between two dumps, when
// "playing" is false in both.
nlohmann::json Sound(const gf::SoundSource* s) {
    if (!s) return nullptr;
    return {{"name", s->object().Name()},
            {"active", s->object().ActiveInHierarchy()},
            {"playing", s->IsPlaying()},
            {"playCount", s->PlayCount()}};
}

nlohmann::json Sounds(const std::vector<gf::SoundSource*>& sources) {
    // Starting from an explicit array makes an empty list come out as [] rather than null. A null
    // source keeps its place as a null entry, so indexes match the vector's.
    nlohmann::json out = nlohmann::json::array();
    for (const gf::SoundSource* s : sources) out.push_back(Sound(s));
    return out;
}

// Reads the component's own switch, which is a different question from whether its object is
// active.
nlohmann::json Enabled(const gf::Component* c) { return c ? nlohmann::json({{"enabled", c->Enabled()}}) : nlohmann::json(); }

/// A fill image: whether it shows (its object, or the container it lives in) and how full.
nlohmann::json Fill(const gf::UiImage* image, const gf::SceneObject* shownBy) {
    // When there is an image, shownBy must not be null: it is used unchecked. Callers pass the
    // image's own object, or its parent when a container is what gets hidden.
    if (!image) return nullptr;
    return {{"shown", shownBy->ActiveInHierarchy()}, {"fillAmount", image->fillAmount}};
}

// A list of plain numbers becomes a JSON array, so this gives [x, y].
nlohmann::json Vec(gf::Vec3 v) { return {v.x, v.y}; }

nlohmann::json Line(const gf::LineRenderer* l) {
    // The end points are written even while the line is inactive, so check "active" before reading
    // them as something on the screen.
    if (!l) return nullptr;
    return {{"active", l->object().ActiveInHierarchy()}, {"start", Vec(l->start)}, {"end", Vec(l->end)}};
}

nlohmann::json Ray(const gf::RayHit& hit) {
    // The object is held through a handle that can come back empty, and its name is then null.
    // Point and distance are copied whatever "hit" says, so they mean something just when it is
    // true.
    const gf::SceneObject* o = hit.object.Get();
    return {{"hit", hit.hit},
            {"point", {hit.point.x, hit.point.y}},
            {"distance", hit.distance},
            {"object", o ? nlohmann::json(o->Name()) : nlohmann::json()}};
}

nlohmann::json SpriteName(const gf::SpritePtr& sprite) { return sprite ? nlohmann::json(sprite->name) : nlohmann::json(); }

// Null for a missing toggle, which keeps it apart from one that is off.
nlohmann::json Toggle(const gf::Toggle* t) { return t ? nlohmann::json(t->IsOn()) : nlohmann::json(); }

nlohmann::json Slider(const gf::Slider* s) {
    if (!s) return nullptr;
    // The range goes along with the value so that a reader can work out the handle's place: 5 on a
    // slider from 0 to 20 is a quarter of the way.
    return {{"value", s->Value()}, {"minValue", s->minValue}, {"maxValue", s->maxValue}};
}

/// Life icons or level pips as a player reads them: "full" or "empty".
nlohmann::json FullOrEmpty(const std::vector<gf::UiImage*>& images, const gf::SpritePtr& full) {
    nlohmann::json out = nlohmann::json::array();
    // An icon counts as full when it holds the very sprite passed in, and as empty with any other.
    // Three life icons with two lit give ["full", "full", "empty"]; a missing image stays as null
    // so the positions hold.
    for (const gf::UiImage* image : images)
        out.push_back(!image ? nlohmann::json() : nlohmann::json(image->sprite == full ? "full" : "empty"));
    return out;
}

// Keys repeat the field names letter for letter, odd spellings included. Nothing ties the two
// together at compile time, so renaming a field means changing its key by hand. Pointers to the
// player, controls, pause view and upgrades view are written as mere presence flags, because their
// contents have sections of their own.
nlohmann::json DumpGameManager(const GameManager& m) {
    // Stays null unless the bar is linked.
    nlohmann::json expBar;
    if (m.expBar) expBar = {{"shown", m.expBar->object().ActiveInHierarchy()}, {"fillAmount", m.expBar->fillAmount}};

    // The JSON library makes an object of this list because every entry is a pair that starts with
    // a string. A single entry of another shape would silently turn the whole result into an
    // array.
    return {
        // Run and menu flow
        {"clickForCloseGame", m.clickForCloseGame},
        {"player", m.player != nullptr},
        {"playerControls", m.playerControls != nullptr},
        {"generator", m.generator != nullptr},
        {"adsTemplate", m.adsTemplate ? nlohmann::json(m.adsTemplate.Name()) : nlohmann::json()},
        {"adsManager", bool(m.adsManager)},
        {"adsNotReadyMsg", Object(m.adsNotReadyMsg)},
        {"defaultPlayerPosition", Object(m.defaultPlayerPosition)},
        {"rewTipe", m.rewTipe},
        {"pointsAtSec", m.pointsAtSec},
        {"difficultMolt", m.difficultMolt},
        {"inGame", m.inGame},
        {"inPause", m.inPause},
        {"gamePoints", m.gamePoints},
        {"enemyIngame", m.enemyIngame},
        {"enemySpawned", m.enemySpawned},
        {"minsLbl", Text(m.minsLbl)},
        {"secLbl", Text(m.secLbl)},
        {"timeOfGame", m.timeOfGame},
        {"pointsIndicator", Text(m.pointsIndicator)},
        {"emeraldsInGameTxt", Text(m.emeraldsInGameTxt)},
        {"pauseBtn", Button(m.pauseBtn)},
        {"gameOverView", Object(m.gameOverView)},
        {"restartGameBtn", Button(m.restartGameBtn)},
        {"rewardAdButtonGameOver", Button(m.rewardAdButtonGameOver)},
        {"startGame", Button(m.startGame)},
        {"rewardAdButton", Button(m.rewardAdButton)},
        {"upgradesButton", Button(m.upgradesButton)},
        {"helpButton", Button(m.helpButton)},
        {"closeHelpButton", Button(m.closeHelpButton)},
        {"changeMusic", Button(m.changeMusic)},
        {"changeSound", Button(m.changeSound)},
        {"pullToggle", Toggle(m.pullToggle)},
        {"pauseView", m.pauseView != nullptr},
        {"mainView", Object(m.mainView)},
        {"upgradesView", m.upgradesView != nullptr},
        // Progression
        {"level", m.level},
        {"experience", m.experience},
        {"experienceForLevelUp", m.experienceForLevelUp},
        {"emeralds", m.emeralds},
        {"pointRecord", m.pointRecord},
        {"timeRecord", m.timeRecord},
        {"experienceMolti", m.experienceMolti},
        {"emeraldsForAd", m.emeraldsForAd},
        // The rest of the profile
        {"boostAmmount", m.boostAmmount},
        {"shieldsAmmount", m.shieldsAmmount},
        {"startLife", m.startLife},
        {"slowTimeLvl", m.slowTimeLvl},
        {"shieldLvl", m.shieldLvl},
        {"boostLvl", m.boostLvl},
        {"movementLvl", m.movementLvl},
        {"laser", m.laser},
        {"missili", m.missili},
        {"wtf", m.wtf},
        {"musicOn", m.musicOn},
        {"soundOn", m.soundOn},
        {"pullMovement", m.pullMovement},
        // Main menu, HUD and sounds
        {"emptyLife", SpriteName(m.emptyLife)},
        {"fullLife", SpriteName(m.fullLife)},
        {"lifesUI", FullOrEmpty(m.lifesUI, m.fullLife)},
        {"expBar", expBar},
        {"explbl", Text(m.explbl)},
        {"levelLbl", Text(m.levelLbl)},
        {"pointsRecordTxt", Text(m.pointsRecordTxt)},
        {"minRecordTxt", Text(m.minRecordTxt)},
        {"secRecordTxt", Text(m.secRecordTxt)},
        {"emeraldsOwnedTxt", Text(m.emeraldsOwnedTxt)},
        {"emeraldsRewardTxt", Text(m.emeraldsRewardTxt)},
        {"emeraldsRewardGOTxt", Text(m.emeraldsRewardGOTxt)},
        {"mutedMusicImg", Shown(m.mutedMusicImg)},
        {"mutedMusicImgPause", Shown(m.mutedMusicImgPause)},
        {"mutedSoundImg", Shown(m.mutedSoundImg)},
        {"mutedSoundImgPause", Shown(m.mutedSoundImgPause)},
        {"musicBG", Sound(m.musicBG)},
        {"allSFX", Sounds(m.allSFX)},
        {"laserSound", Sound(m.laserSound)},
        {"soundLaserOn", m.soundLaserOn},
        {"asteroidExpSound", Sounds(m.asteroidExpSound)},
        {"dropSound", Sound(m.dropSound)},
        {"helpViewObj", Object(m.helpViewObj)},
    };
}

nlohmann::json DumpPlayer(const Player& p) {
    const gf::Vec3 at = p.object().Position();
    // The shield bar is judged by its parent, the container that is shown or hidden, so a linked
    // bar needs a parent. The two cool-down images are judged by their own objects. The sequences
    // are reduced to whether they run, as their progress is not readable here.
    return {{"lifes", p.lifes},
            {"gameOver", p.gameOver},
            {"shield", p.shield},
            {"position", {at.x, at.y}},
            {"maxLifes", p.maxLifes},
            {"shieldDurate", p.shieldDurate},
            {"boostDurate", p.boostDurate},
            {"shieldObj", Object(p.shieldObj)},
            {"coll", Enabled(p.coll)},
            {"controller", Enabled(p.controller)},
            // Whether each sequence runs: the shield, the hit invulnerability and the two cool-downs.
            {"shieldRoutine", p.shieldRoutine.IsRunning()},
            {"invulnerRoutine", p.invulnerRoutine.IsRunning()},
            {"blockShieldforTime", p.blockShieldforTime.IsRunning()},
            {"blockBoostforTime", p.blockBoostforTime.IsRunning()},
            {"shieldBar", p.shieldBar ? Fill(p.shieldBar, p.shieldBar->object().Parent()) : nlohmann::json()},
            {"cantUseShield", p.cantUseShield ? Fill(p.cantUseShield, &p.cantUseShield->object()) : nlohmann::json()},
            {"cantUseBoost", p.cantUseBoost ? Fill(p.cantUseBoost, &p.cantUseBoost->object()) : nlohmann::json()},
            {"effectiveShieldDurate", p.effectiveShieldDurate}};
}

nlohmann::json DumpAdsManager(const RewardedAdsManager& a) {
    // Null means there is no ad object at all, while {"loaded": false} means that one exists but
    // is not ready.
    nlohmann::json ad;
    if (a.rewardedAd) ad = {{"loaded", a.rewardedAd->IsLoaded()}};
    return {{"APP_ID", a.APP_ID}, {"ID_VIDEO", a.ID_VIDEO}, {"rewardedAd", ad}};
}

nlohmann::json DumpControls(const Controls& c) {
    // This pullMovement is the steering's own field. The GameManager section has one of the same
    // name, so a dump shows whether the two agree.
    return {{"pullMovement", c.pullMovement},
            {"movementSpeed", c.movementSpeed},
            {"inputofMove", c.inputofMove},
            {"openFireBtn", Button(c.openFireBtn)},
            {"useShieldBtn", Button(c.useShieldBtn)},
            {"useBoostBtn", Button(c.useBoostBtn)},
            {"txtBoostQuantity", Text(c.txtBoostQuantity)},
            {"txtShieldQuantity", Text(c.txtShieldQuantity)}};
}

nlohmann::json DumpLaser(const LaserBtnScript& l) {
    // The default colour just keeps this line valid without an indicator; it is not written in
    // that case.
    const gf::Color tint = l.chargeIndicatorTop ? l.chargeIndicatorTop->color : gf::Color{};
    nlohmann::json top = l.chargeIndicatorTop ? Fill(l.chargeIndicatorTop, &l.chargeIndicatorTop->object()) : nlohmann::json();
    // The check matters: indexing a null JSON value with a key turns it into an object, so a
    // missing indicator would come out as one holding nothing but a colour.
    if (l.chargeIndicatorTop) top["color"] = {tint.r, tint.g, tint.b, tint.a};
    // "shown" is about the laser button's own object, whereas the beams report their activity
    // separately, since they can differ from it.
    return {{"shown", l.object().ActiveInHierarchy()},
            {"layer_masks", l.layer_masks},
            {"topLaserObj", Object(l.topLaserObj)},
            {"topLaser", Line(l.topLaser)},
            {"topLaserCheckActive", l.topLaserCheckActive},
            {"topLaserHit", Object(l.topLaserHit)},
            {"hitTop", Ray(l.hitTop)},
            {"downLaserObj", Object(l.downLaserObj)},
            {"downLaser", Line(l.downLaser)},
            {"downLaserCheckActive", l.downLaserCheckActive},
            {"downLaserHit", Object(l.downLaserHit)},
            {"hitDown", Ray(l.hitDown)},
            {"pressed", l.pressed},
            {"timeForDestroyLaser", l.timeForDestroyLaser},
            {"maxTimeLaser", l.maxTimeLaser},
            {"timeRecharge", l.timeRecharge},
            {"chargeIndicator", l.chargeIndicator ? Fill(l.chargeIndicator, &l.chargeIndicator->object()) : nlohmann::json()},
            {"chargeIndicatorTop", top},
            {"canUse", l.canUse}};
}

template <class T>
const T* FindComponent(const gf::Scene& scene) {
    // Walks the objects in scene order and stops at the first match, so a second component of the
    // same type would be ignored. It does not ask whether the object is active, and returns null
    // when nothing matches. The pointer belongs to the scene and should not be kept beyond the
    // dump.
    for (const auto& o : scene.Objects())
        if (const auto* c = o->GetComponent<T>()) return c;
    return nullptr;
}

nlohmann::json DumpPlayerSettings(const PlayerSettings& s) {
    const GameSettings& v = s.values;
    // The stored values stand beside the widgets of both menus, so a reader can see whether a
    // slider or toggle has fallen out of step with the setting behind it.
    return {{"musicVolume", v.musicVolume},
            {"effectsVolume", v.effectsVolume},
            {"shake", v.shake},
            {"vibration", v.vibration},
            {"steeringHintDone", v.steeringHintDone},
            {"fireHintDone", v.fireHintDone},
            {"writable", s.Writable()},
            {"musicSlider", Slider(s.musicSlider)},
            {"effectsSlider", Slider(s.effectsSlider)},
            {"shakeToggle", Toggle(s.shakeToggle)},
            {"vibrationToggle", Toggle(s.vibrationToggle)},
            {"musicSliderPause", Slider(s.musicSliderPause)},
            {"effectsSliderPause", Slider(s.effectsSliderPause)},
            {"shakeTogglePause", Toggle(s.shakeTogglePause)},
            {"vibrationTogglePause", Toggle(s.vibrationTogglePause)}};
}

/// A hint as the player sees it: whether it is on the screen and how far faded in.
nlohmann::json Hint(const gf::GroupAlpha* hint) {
    if (!hint) return nullptr;
    // Activity alone is not enough, as the hints are built active with an alpha of 0. An active
    // hint at 0 is not shown; at 0.25 it is shown and still fading.
    return {{"shown", hint->object().ActiveInHierarchy() && hint->alpha > 0}, {"alpha", hint->alpha}};
}

nlohmann::json DumpLesson(const FirstRunLesson& l) {
    // Whether a hint has been completed is not here but in the PlayerSettings section, under
    // steeringHintDone and fireHintDone.
    return {{"steeringHint", Hint(l.steeringHint)}, {"fireHint", Hint(l.fireHint)}};
}

/// A label the player sees (null text while hidden).
nlohmann::json ShownText(const gf::TextLabel* label) {
    // The condition covers both checks, so a missing label and a hidden one give the same null.
    // That keeps text left in a hidden label out of the dump.
    return label && label->object().ActiveInHierarchy() ? nlohmann::json(label->text) : nlohmann::json();
}

nlohmann::json DumpRunResults(const RunResults& r) {
    // The record marks are plain objects without text of interest, so they are written as flags:
    // true when visible, false when hidden, null when not linked.
    return {{"pointsTxt", ShownText(r.pointsTxt)},
            {"timeTxt", ShownText(r.timeTxt)},
            {"experienceTxt", ShownText(r.experienceTxt)},
            {"levelUpTxt", ShownText(r.levelUpTxt)},
            {"pointsRecordMark", r.pointsRecordMark ? nlohmann::json(r.pointsRecordMark->ActiveInHierarchy()) : nlohmann::json()},
            {"timeRecordMark", r.timeRecordMark ? nlohmann::json(r.timeRecordMark->ActiveInHierarchy()) : nlohmann::json()}};
}

nlohmann::json DumpHitFeedback(const HitFeedback& h) {
    // The shift is read from the main camera rather than from the component, so it is the
    // displacement in force at this moment. A main camera has to exist.
    const gf::Vec2 shift = gf::Camera::Main().WorldShift();
    return {{"edgeFlash", Shown(h.edgeFlash)}, {"blastFlash", Shown(h.blastFlash)}, {"worldShift", {shift.x, shift.y}}};
}

/// The "+N" floating over the field, in the order they appeared.
nlohmann::json DumpPopups(const ScorePopups& p) {
    nlohmann::json out = nlohmann::json::array();
    // Looks at direct children alone and skips those that are inactive or have no label. Active
    // children "+50" and "+250" with a hidden third give ["+50", "+250"], and no popups give [].
    for (const gf::SceneObject* o : p.object().Children())
        if (const auto* label = o->GetComponent<gf::TextLabel>(); label && o->ActiveInHierarchy()) out.push_back(label->text);
    return out;
}

nlohmann::json DumpUpgradesView(const UpgradesView& v) {
    // These two lists are filled before the big initializer, since they need a loop. Null entries
    // stay in place, so an index here is the same as in the view's vector.
    nlohmann::json items = nlohmann::json::array();
    for (const gf::Button* b : v.upgradesButtons) items.push_back(Button(b));
    nlohmann::json laserObjs = nlohmann::json::array();
    for (const gf::SceneObject* o : v.laserObjs) laserObjs.push_back(Object(o));
    // Costs appear both as the view's numbers and as the label texts, which lets a reader compare
    // what is charged with what is displayed. The level images are compared with this view's own
    // full sprite, not the manager's life icon.
    return {
        {"active", v.object().ActiveInHierarchy()},
        {"backBtn", Button(v.backBtn)},
        {"buyBtn", Button(v.buyBtn)},
        {"upgradesButtons", items},
        {"selectionBg", v.selectionBg ? Object(&v.selectionBg->object()) : nlohmann::json()},
        {"selectedUpgrade", v.selectedUpgrade},
        {"boostCost", v.boostCost},
        {"shieldCost", v.shieldCost},
        {"lifeCost", v.lifeCost},
        {"lvlImgsLifes", FullOrEmpty(v.lvlImgsLifes, v.fullLvl)},
        {"txtCostLifes", Text(v.txtCostLifes)},
        {"slowMotionCost", v.slowMotionCost},
        {"lvlImgsSlowMotion", FullOrEmpty(v.lvlImgsSlowMotion, v.fullLvl)},
        {"txtCostSlowMotion", Text(v.txtCostSlowMotion)},
        {"shieldDurationCost", v.shieldDurationCost},
        {"lvlImgShieldDuration", FullOrEmpty(v.lvlImgShieldDuration, v.fullLvl)},
        {"txtCostShieldDuration", Text(v.txtCostShieldDuration)},
        {"boostDurationCost", v.boostDurationCost},
        {"lvlImgBoostDuration", FullOrEmpty(v.lvlImgBoostDuration, v.fullLvl)},
        {"txtCostBoostDuration", Text(v.txtCostBoostDuration)},
        {"movementCost", v.movementCost},
        {"lvlImgMovement", FullOrEmpty(v.lvlImgMovement, v.fullLvl)},
        {"txtCostMovement", Text(v.txtCostMovement)},
        {"txtBoostQuantity", Text(v.txtBoostQuantity)},
        {"txtShieldQuantity", Text(v.txtShieldQuantity)},
        {"txtLaserCost", Text(v.txtLaserCost)},
        {"emptyLvl", SpriteName(v.emptyLvl)},
        {"fullLvl", SpriteName(v.fullLvl)},
        {"laserObjs", laserObjs},
    };
}

nlohmann::json DumpPauseView(const PauseView& v) {
    // changeMusic, changeSound and pullToggle are this view's own widgets, although the
    // GameManager section uses the same names. The view is dumped even while closed, with "active"
    // false.
    return {
        {"active", v.object().ActiveInHierarchy()},
        {"resumeBtn", Button(v.resumeBtn)},
        {"backToMainMenuBtn", Button(v.backToMainMenuBtn)},
        {"immortalTestTog", Toggle(v.immortalTestTog)},
        {"movementSlider", Slider(v.movementSlider)},
        {"changeMusic", Button(v.changeMusic)},
        {"changeSound", Button(v.changeSound)},
        {"pullToggle", Toggle(v.pullToggle)},
    };
}

}  // namespace

nlohmann::json DumpGameState() {
    // An explicit object, so that the result is {} rather than null when there is no manager yet.
    nlohmann::json state = nlohmann::json::object();
    if (const GameManager* manager = GameManager::Instance) state["GameManager"] = DumpGameManager(*manager);
    // The pointer is tested before the dump function dereferences it; without a player the key is
    // simply left out. The sections below follow the same pattern.
    if (const GameManager* manager = GameManager::Instance; manager && manager->player)
        state["Player"] = DumpPlayer(*manager->player);
    if (const GameManager* manager = GameManager::Instance; manager && manager->playerControls)
        state["Controls"] = DumpControls(*manager->playerControls);
    if (const GameManager* manager = GameManager::Instance; manager && manager->upgradesView)
        state["UpgradesView"] = DumpUpgradesView(*manager->upgradesView);
    if (const GameManager* manager = GameManager::Instance; manager && manager->pauseView)
        state["PauseView"] = DumpPauseView(*manager->pauseView);
    // The laser is looked up in the scene that holds the manager's own object, and is reported
    // even when its button is hidden.
    if (const GameManager* manager = GameManager::Instance)
        if (const LaserBtnScript* laser = FindComponent<LaserBtnScript>(manager->object().scene()))
            state["LaserBtnScript"] = DumpLaser(*laser);
    // The latest ad manager, the one the reward buttons reach.
    if (const GameManager* manager = GameManager::Instance)
        if (const RewardedAdsManager* ads = manager->adsManager.Get())
            state["RewardedAdsManager"] = DumpAdsManager(*ads);
    // The rest mixes both routes: run results and popups hang on the manager, while settings,
    // lesson, hit feedback, quit notice and aim band are found by a search that costs a walk
    // through the scene each.
    if (const GameManager* manager = GameManager::Instance) {
        const gf::Scene& scene = manager->object().scene();
        if (const auto* settings = FindComponent<PlayerSettings>(scene)) state["PlayerSettings"] = DumpPlayerSettings(*settings);
        if (const auto* lesson = FindComponent<FirstRunLesson>(scene)) state["FirstRunLesson"] = DumpLesson(*lesson);
        if (manager->runResults) state["RunResults"] = DumpRunResults(*manager->runResults);
        if (const auto* feedback = FindComponent<HitFeedback>(scene)) state["HitFeedback"] = DumpHitFeedback(*feedback);
        if (manager->scorePopups) state["ScorePopups"] = DumpPopups(*manager->scorePopups);
        // A bare flag instead of an object. The notice must be linked, as it is used unchecked.
        if (const auto* quit = FindComponent<QuitNotice>(scene)) state["QuitNotice"] = quit->notice->ActiveInHierarchy();
        // The band must be linked too. It counts as shown when its object is active and the line
        // itself is enabled, so switching off either one hides it. The end points are written in
        // both cases.
        if (const auto* aim = FindComponent<AimBand>(scene))
            state["AimBand"] = {{"shown", aim->band->IsActiveAndEnabled()}, {"start", Vec(aim->band->start)},
                                {"end", Vec(aim->band->end)}};
    }
    return state;
}
