// libMarquel.so: exports declared in Marquel.h.
#include "Marquel.h"
