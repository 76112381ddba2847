#pragma once

#include "platform/scene/Component.h"

/// Kept for scenes that attach it; it has no behaviour.
class BigAsteroid : public gf::Component {};
