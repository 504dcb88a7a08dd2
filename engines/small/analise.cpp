// libanalise.so: exports declared in analise.h.
#include "analise.h"
