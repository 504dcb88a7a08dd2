// libBrisol.so: exports declared in Brisol.h.
#include "Brisol.h"
