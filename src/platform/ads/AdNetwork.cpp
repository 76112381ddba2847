/*
 * Reaches the network through the running engine, so Engine::Current() aborts without one.
 */
#include "platform/ads/AdNetwork.h"

#include "platform/app/Engine.h"

namespace gf {

AdNetwork& AdNetwork::Current() { return Engine::Current().ads(); }

}  // namespace gf
