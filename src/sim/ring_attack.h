#pragma once
// The ring attack: ten bullets on a circle round every other plane in the
// roster, closing in on where it was last reported.
#include "net/channel.h"
#include "world/world.h"

namespace sim {

void ringattack(const world::World& w, net::Sender& out);

}  // namespace sim
