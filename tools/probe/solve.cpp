// The command `solve`: what the lab shows when the experiment is opened.
#include "commands.h"
#include "solver/solver.h"

namespace ferrowen::probe {

Json Solve(Experiment& experiment, const PicturePath& /*picture*/) {
  const auto start = std::chrono::steady_clock::now();
  const Solution solution = SolveCircuit(experiment, LampDamageMode::BurnsOut);
  const std::chrono::nanoseconds time = std::chrono::steady_clock::now() - start;

  JsonMembers lamps;
  for (const auto& [name, glow] : solution.lamps) {
    lamps.emplace_back(ToText(name), static_cast<int>(glow));
  }
  JsonMembers motors;
  for (const auto& [name, motion] : solution.motors) {
    motors.emplace_back(
        ToText(name), Object({{"period", motion.period}, {"direction", motion.forwards ? 1 : 0}}));
  }
  return Object({{"hint", solution.status_hint},
                 {"lamps", Object(lamps)},
                 {"motors", Object(motors)},
                 {"micros", time}});
}

}  // namespace ferrowen::probe
