// The diagram window, on a screen that exists only in memory.
#include "schematic/window/diagram_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "schematic/derive/derive.h"
#include "support/circuits.h"

namespace ferrowen {
namespace {

Experiment LampsInSeries(int count) {
  Netlist netlist;
  netlist.Add(ComponentKind::Source, 0, count);
  for (int node = 0; node < count; ++node) netlist.Add(ComponentKind::Lamp, node, node + 1);
  return netlist.Build();
}

class DiagramWindowTest : public testing::Test {
 protected:
  // Members are built in the order they are declared, so the platform is chosen before
  // QApplication reads it, and QApplication exists before the first widget. Destruction runs the
  // other way. Reordering these fields breaks both.
  bool offscreen_ = qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps a reference to this count, so it must outlive the application.
  int argument_count_ = 0;
  QApplication application_{argument_count_, nullptr};
  QWidget main_window_;
  DiagramWindow window_{&main_window_};
};

TEST_F(DiagramWindowTest, TakesTheSizeOfEachDiagramAndScrollsBeyondTheScreen) {
  window_.ShowDiagramOf(LampsInSeries(40));
  QApplication::processEvents();
  EXPECT_TRUE(window_.isVisible());
  EXPECT_FALSE(window_.isModal());
  EXPECT_TRUE(window_.screen()->availableGeometry().contains(window_.frameGeometry()));
  // A scroll bar's maximum plus the visible width is the width of the content. The window is at
  // least as wide as its viewport, so 40 lamps must give a sum above 30 + 3840 = 3870.
  EXPECT_GT(window_.horizontalScrollBar()->maximum() + window_.width(), 30 + 40 * 96);
  EXPECT_EQ(window_.verticalScrollBar()->maximum(), 0);

  window_.ShowDiagramOf(LampsInSeries(2));
  QApplication::processEvents();
  EXPECT_EQ(window_.viewport()->size(), QSize(252, 156));
}

TEST_F(DiagramWindowTest, PaintsCrispBlackWiresOnWhiteUnderADarkTheme) {
  QApplication::setPalette(QPalette(Qt::black, Qt::black));
  window_.ShowDiagramOf(LampsInSeries(1));
  const QImage picture = window_.grab().toImage();
  // The wire is one pixel wide at x = 30. White on both sides shows that no smoothing has spread
  // it over its neighbours.
  EXPECT_EQ(picture.pixelColor(29, 78), Qt::white);
  EXPECT_EQ(picture.pixelColor(30, 78), Qt::black);
  EXPECT_EQ(picture.pixelColor(31, 78), Qt::white);
}

TEST_F(DiagramWindowTest, ARefusalIsExplainedAndTakesTheOldDiagramAway) {
  window_.ShowDiagramOf(LampsInSeries(1));
  std::string message;
  // The message box holds up ShowDiagramOf until it is closed, so the timer must be set
  // beforehand: it fires in the box's own event loop, reads the text and accepts.
  QTimer::singleShot(0, [&] {
    auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(window_.isVisible());
    message = box->text().toStdString();
    box->accept();
  });
  window_.ShowDiagramOf(Wired("电灯1∧ 电阻1∧"));
  EXPECT_EQ(message, ToText(Refusal::NoSource));

  window_.ShowDiagramOf(LampsInSeries(1));
  EXPECT_TRUE(window_.isVisible());
}

TEST_F(DiagramWindowTest, DoesNotKeepTheProgramRunning) {
  main_window_.show();
  window_.ShowDiagramOf(LampsInSeries(1));
  QTimer::singleShot(0, &main_window_, &QWidget::close);
  // Only a fallback: if closing the main window does not end the loop while the diagram is still
  // open, this ends it with 1 instead of letting the test hang.
  QTimer::singleShot(10'000, &main_window_, [] { QApplication::exit(1); });
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace ferrowen
