#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/StampSheet.h"

/// Every picture of the game, drawn by code (there are no image files), each when it is first asked
/// for: a headless run draws only what it touches (the outlines of what collides), and the window
/// draws them all ahead on a few threads (DrawAll). Sizes are in pixels, which equal world units on
/// the 1950 x 1080 field and on the interface's reference canvas.
struct GameArt {
    using ImagePtr = std::shared_ptr<const gf::Image>;

    /// The pictures, kept for the program's life.
    static const GameArt& Get();

    /// Every picture at its size, none drawn yet but the star sheets; Get() keeps one such set.
    GameArt();
    /// Draws every picture not drawn yet, several at once on a few threads: one fewer than there
    /// are cores, at least one.
    void DrawAll() const;

    // Player ship
    ImagePtr playerShip;       ///< 170 x 90, nose right, engine glow at the left
    ImagePtr shieldBubble;     ///< 230 x 230, translucent cyan, centred on the ship
    ImagePtr targetIndicator;  ///< 70 x 70 crosshair ring under the steering finger
    ImagePtr muzzleFlash;      ///< 40 x 24, pointing right
    ImagePtr playerBullet;     ///< 34 x 10 cyan bolt, flying right
    ImagePtr playerBulletHalo; ///< 96 x 36 cyan halo under the bolt, so it reads on a phone
    ImagePtr laserBeam;        ///< 64 x 16 strip along x for a two-point line, white core in cyan
    ImagePtr laserHit;         ///< 48 x 48 flare where a beam strikes

    // Enemy
    ImagePtr enemyShip;    ///< 160 x 90, nose left, red and orange
    ImagePtr enemyBullet;  ///< 28 x 10 orange plasma, flying left
    ImagePtr enemyBulletHalo;  ///< 96 x 36 orange halo under it

    // Hazards and pickups
    std::array<ImagePtr, 10> asteroids;  ///< 128 x 128 per kind; 4-7 gray, others brown, 8-9 with emeralds
    ImagePtr emerald;                    ///< 46 x 46 gem pickup
    std::array<ImagePtr, 3> powerUps;    ///< 60 x 60 by power-up code: 0 life, 1 shield, 2 boost

    // Particles: white or light gray, for the effect's colour to tint
    ImagePtr spark;  ///< 16 x 16 soft round spark
    ImagePtr smoke;  ///< 32 x 32 smoke or dust puff

    // Interface backgrounds and controls
    ImagePtr buttonWide;       ///< 420 x 120 button face
    ImagePtr buttonSquare;     ///< 150 x 150 button face
    ImagePtr buttonRound;      ///< 150 x 150 round face for the in-run action buttons
    ImagePtr cooldownOverlay;  ///< 150 x 150 dark disc over a round button in its cool-down
    ImagePtr selectionFrame;   ///< 170 x 170 gold frame around the selected 150 x 150 shop item
    ImagePtr panel;            ///< 900 x 700 window background
    ImagePtr screenDim;        ///< 195 x 108 vignette veil behind a window, stretched over the screen
    ImagePtr edgeFlash;        ///< 390 x 216 red screen edges of a hit, stretched over the screen
    ImagePtr progressFrame;    ///< 600 x 36 bar frame
    ImagePtr progressFill;     ///< 600 x 36 gold fill, sits inside the frame
    ImagePtr meterFill;        ///< 600 x 36 light gray fill for meters coloured by a tint
    ImagePtr toggleOff;        ///< 120 x 60 switch, knob left
    ImagePtr toggleOn;         ///< 120 x 60 switch, knob right, lit
    ImagePtr sliderTrack;      ///< 500 x 24
    ImagePtr sliderFill;       ///< 500 x 24 lit part of the track
    ImagePtr sliderHandle;     ///< 56 x 56
    ImagePtr levelPipFull;     ///< 28 x 28 bought level
    ImagePtr levelPipEmpty;    ///< 28 x 28 level not yet bought
    ImagePtr lifeFull;         ///< 56 x 56 heart of a held life
    ImagePtr lifeEmpty;        ///< 56 x 56 outline of a lost life
    ImagePtr emeraldIcon;      ///< 56 x 56 gem beside emerald counts

    // Icons, 96 x 96 white glyphs with a soft shadow
    ImagePtr iconPause;
    ImagePtr iconPlay;
    ImagePtr iconHelp;
    ImagePtr iconClose;
    ImagePtr iconUpgrades;
    ImagePtr iconReward;     ///< a video screen: watch an ad for a reward
    ImagePtr iconMusic;
    ImagePtr iconSound;
    ImagePtr iconMuteSlash;  ///< red slash laid over the music or sound icon
    ImagePtr iconFire;
    ImagePtr iconShield;
    ImagePtr iconBoost;
    ImagePtr iconLaser;
    ImagePtr iconLife;
    ImagePtr iconSlowMotion;
    ImagePtr iconGlide;
    ImagePtr iconStopwatch;  ///< gold on a dark disc, a badge over the shield or boost icon
    ImagePtr iconSettings;   ///< a gear
    ImagePtr iconCheck;      ///< a ticked ring: within reach
    ImagePtr iconLock;       ///< a padlock: out of reach

    // Star field, each layer covering the 1950 x 1080 field, seamless when repeated
    ImagePtr backgroundFar;      ///< 975 x 540 (soft, so at half resolution), opaque: gradient, nebula, faint stars
    gf::StampSheetPtr starsMid;  ///< small stars, placed from the field's lower left
    gf::StampSheetPtr starsNear;  ///< bright stars, placed from the field's lower left

    struct Named {
        std::string_view name;
        const gf::Image* image;
    };
    /// Every picture with its member name (asteroids as "asteroids[k]", a stamp sheet by its own
    /// name), for tools and checks.
    std::vector<Named> List() const;
};
