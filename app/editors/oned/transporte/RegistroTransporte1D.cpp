#include "RegistroTransporte1D.h"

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
}
