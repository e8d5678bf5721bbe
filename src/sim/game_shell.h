#pragma once
// What the simulation needs from the game shell: a plane that is shot down
// ends the game, which the shell turns into captions, clocks and a reset
// plane.

namespace sim {

class GameShell {
 public:
  virtual ~GameShell() = default;
  // Ends the game: playing off, delete message, plane back at the centre,
  // level, full health, start controls shown.
  virtual void endgame() = 0;
};

}  // namespace sim
