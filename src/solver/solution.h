// What a solved circuit shows: the status hint, and the state of every lamp, motor and needle.
#pragma once

#include <map>
#include <string>

#include "model/names.h"

namespace ferrowen {

enum class LampGlow { Off, Dim, Bright, BurntOut };

struct MotorMotion {
  int period = 0;         // milliseconds from one frame to the next; 0 when the motor stands
  bool forwards = false;  // the current enters at ∧

  friend bool operator==(MotorMotion, MotorMotion) = default;
};

// Needle indices, from the left stop to the right stop:
//
//                             stop   zero   full scale   stop
//   single ammeter, voltmeter   -1      0            3      4    (1 up to half scale, 2 above)
//   single galvanometer         -4      0           ±3      4
//   dual ammeter, voltmeter     -1      0           60     61
//   dual galvanometer          -31      0          ±30     31
struct Solution {
  std::string status_hint;
  std::map<ElementName, LampGlow> lamps;
  std::map<ElementName, MotorMotion> motors;
  std::map<ElementName, int> needles;

  // A component that the solution does not know, such as one placed since, is at rest.
  LampGlow Glow(ElementName lamp) const { return OrRest(lamps, lamp); }
  MotorMotion Motion(ElementName motor) const { return OrRest(motors, motor); }
  int Needle(ElementName meter) const { return OrRest(needles, meter); }

  friend bool operator==(const Solution&, const Solution&) = default;

 private:
  template <typename State>
  static State OrRest(const std::map<ElementName, State>& states, ElementName name) {
    const auto found = states.find(name);
    return found == states.end() ? State{} : found->second;
  }
};

}  // namespace ferrowen
