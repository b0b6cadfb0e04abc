#include "workspaces/current_sv.h"

std::string gCurrentSVName;
