// A project for the hydrodynamic window tests: the editors' project with one
// study and its mesh of two 9-node quadrilaterals, and two hydrodynamic
// models on it (11 "um", run "OK"; 12 "dois", not run).
#pragma once

#include "EditorFixture.h"
#include "EsperaModelo.h"
#include "VistaMalhaHidro.h"

namespace hydrotest {

class HydroProject : public editortest::ProjetoComMalha {
protected:
    // The program's services, as its start-up installs them.
    void SetUp() override
    {
        ProjetoComMalha::SetUp();
        DefineVistaMalhaHidro(CriaVistaMalhaPrograma());
        DefineEsperaModelo(CriaEsperaPrograma());
    }
    void TearDown() override
    {
        DefineVistaMalhaHidro(nullptr);
        DefineEsperaModelo(nullptr);
        ProjetoComMalha::TearDown();
    }
    void preenche() override
    {
        exec(QStringLiteral(
            "INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, MDHDIRETORIO, "
            "MDHESTADOEXECUCAO) VALUES (11, 1, 1, 'um', 'MH11', 'OK'), (12, 1, 1, 'dois', 'MH12', 'NT')"));
    }
};

} // namespace hydrotest
