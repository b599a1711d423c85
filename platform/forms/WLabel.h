#pragma once

#include "WStatic.h"

// A label: a static text that the program usually sizes to its text (SetAutoSize).
class WLabel : public WStatic {};
