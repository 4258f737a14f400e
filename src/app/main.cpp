// Ferrowen: a desktop lab for school circuits. Usage: ferrowen [EXPERIMENT.aie]
#include <QApplication>

#include "app/application.h"
#include "app/main_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ferrowen::PrepareApplication(application);

  ferrowen::MainWindow window;
  window.showMaximized();
  const QString file = QApplication::arguments().value(1);
  if (!file.isEmpty()) window.OpenFile(file);
  return QApplication::exec();
}
