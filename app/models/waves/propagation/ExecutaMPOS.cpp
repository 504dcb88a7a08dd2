#include "TSwelkin.h"

bool TSwelkin::ExecutaMPOS(TArgsExecucaoMPO&)
{
    return false;
}
