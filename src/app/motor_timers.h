// The timers that turn the motors, one for each motor slot.
#pragma once

#include <QTimer>
#include <array>

#include "app/view.h"

namespace ferrowen {

// The timer of a motor that stands is stopped, so a still experiment takes no processor time.
class MotorTimers : public QObject, public View {
 public:
  MotorTimers(const Link& link, QObject* parent);

  void ShowEditor() override;

 private:
  std::array<QTimer*, max_motors> timers_{};
};

}  // namespace ferrowen
