#pragma once

#include "platform/scene/Component.h"

/// Kept for scenes that attach it; it has no behaviour.
class BigAsteroidSpawner : public gf::Component {};
