// libKelvra.so: exports declared in Kelvra.h.
#include "Kelvra.h"
