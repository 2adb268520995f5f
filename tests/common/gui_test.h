#pragma once

// Kept while the main window's test moves to the two headers it is split into.
#include "tests/common/guihelpers.h"
#include "tests/common/mainwindowfixture.h"
