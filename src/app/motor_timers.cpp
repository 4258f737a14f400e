// Keeping each timer at the period of its motor.
#include "app/motor_timers.h"

#include "canvas/commands.h"

namespace ferrowen {

MotorTimers::MotorTimers(const Link& link, QObject* parent) : QObject(parent), View(link) {
  for (std::size_t slot = 0; slot < max_motors; ++slot) {
    timers_[slot] = new QTimer(this);
    timers_[slot]->setObjectName(QString("时钟%1").arg(slot + 1));
    timers_[slot]->callOnTimeout([this, slot] {
      OnMotorTimerTick(editor_, slot);
      Changed();
    });
  }
}

void MotorTimers::ShowEditor() {
  for (std::size_t slot = 0; slot < max_motors; ++slot) {
    QTimer& timer = *timers_[slot];
    const int period = MotionInSlot(editor_, slot).period;
    if (period == 0) {
      timer.stop();
    } else if (!timer.isActive() || timer.interval() != period) {
      // Restarting it at every move of the mouse would hold the motor still.
      timer.start(period);
    }
  }
}

}  // namespace ferrowen
