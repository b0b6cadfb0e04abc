// morvane-bench: speed of the program's hot paths on generated data. Not a test: run it by hand.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "platform/core/fonts.h"
#include "workspaces/subsystem_install.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  pinFonts();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  installSubsystems();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
