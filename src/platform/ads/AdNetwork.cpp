/*
 * Looks up the ad network in the current engine's parts.
 */
#include "platform/ads/AdNetwork.h"

#include "platform/app/EngineParts.h"

namespace gf {

// Don't keep the reference: Engine::SetAdNetwork destroys the network it replaces.
AdNetwork& AdNetwork::Current() { return *EngineParts::Current().ads; }

}  // namespace gf
