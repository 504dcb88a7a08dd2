// libTarvex.so: exports declared in Tarvex.h.
#include "Tarvex.h"
