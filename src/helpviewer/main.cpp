// MorvaneShellProject: shows one help topic beside a modal window of Morvane.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}
