// libfiltro.so: exports declared in filtro.h.
#include "filtro.h"
