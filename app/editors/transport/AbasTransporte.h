// The tab table of the transport editor: every page and sheet of the window
// and the page objects made for them.
#pragma once

#include "AbasModelo.h"

#include <vector>

const std::vector<AbaModelo>& AbasTransporte();
