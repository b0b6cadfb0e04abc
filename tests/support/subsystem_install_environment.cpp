// Tests that build, convert or open cubes run with the subsystems installed, as the program
// does at start-up: a new cube's defaults and an opened cube's working copies come from them.
#include <gtest/gtest.h>

#include "workspaces/subsystem_install.h"

namespace {

class SubsystemInstallEnvironment : public testing::Environment {
public:
  void SetUp() override { installSubsystems(); }
};

const testing::Environment* const gSubsystemInstallEnvironment =
    testing::AddGlobalTestEnvironment(new SubsystemInstallEnvironment);

}  // namespace
