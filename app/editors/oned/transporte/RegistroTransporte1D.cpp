#include "RegistroTransporte1D.h"

#include "CondInicialResultadoTransp1D.h"
#include "CondicaoInicialTransporte.h"
#include "EntryPoints.h"
#include "TfrmModTransporte1D.h"

QWidget* CriaJanelaTransporte1D()
{
    return new TfrmModTransporte1D();
}

void RegistraEntradasTransporte1D()
{
    corvane::registerEntryPoint(QStringLiteral("TfrmModTransporte1D::Edita"),
                                [](int tipo) { TfrmModTransporte1D::Edita(tipo); });
    // The 2DH transport window's initial condition from a result copies the
    // coupled 1D models' own results of that time.
    DefineImportaCondInicial1DDoResultado(ImportaCondInicial1DAcoplado);
}
