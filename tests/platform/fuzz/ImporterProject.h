// The project the importers write into, for their fuzzing and their tests:
// the input pages' project (EntradasFixture.h) plus a row under every import
// (wind row 50 with node point 70, a condition at node 5, the tide analysis,
// the sediment, transport, particle and 1D models with what their imports
// name, ImporterFuzzing.h), and the windows whose pages import, open.
#pragma once

#include "EntradasFixture.h"

class ImporterProject : public hydrotest::EntradasProject {
protected:
    void SetUp() override;
    void TearDown() override;
};
