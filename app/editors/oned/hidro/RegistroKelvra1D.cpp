/*
 * Creates the 1D window, recording it under JanelaAcoplada::Hidro1D, and binds the entry point
 * name to its Edita action.
 */
#include "RegistroKelvra1D.h"

#include "EntryPoints.h"
#include "JanelasAcopladas.h"
#include "TfrmKelvra1D.h"

QWidget* CriaJanelaKelvra1D()
{
    auto* w = new TfrmKelvra1D();
    JanelasAcopladas::instancia().define(JanelaAcoplada::Hidro1D, w);
    return w;
}

void RegistraEntradasKelvra1D()
{
    corvane::registerEntryPoint(QStringLiteral("TfrmKelvra1D::Edita"), [](int) { TfrmKelvra1D::Edita(); });
}
