// Edge cases of the copy steps on the fixture study.
#include "CopyRunSupport.h"
