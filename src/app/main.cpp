// Morvane: the main program.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label("  M O R V A N E          Build 3.3.66");
  label.setWindowTitle("  M O R V A N E          Build 3.3.66");
  label.resize(800, 600);
  label.show();
  return app.exec();
}
