// What holds for every window: the language and the look.
#pragma once

#include <QIcon>
#include <QString>

class QApplication;

namespace ferrowen {

// Call this before the first window is made.
void PrepareApplication(QApplication& application);

// `name` is that of a file in assets/icons, without its suffix.
QIcon Icon(const QString& name);

}  // namespace ferrowen
