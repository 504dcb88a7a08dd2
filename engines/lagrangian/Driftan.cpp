// libDriftan.so: exports declared in Driftan.h.
#include "Driftan.h"
