// The station and section series of the result page: the station table,
// the graphs and the section export. Not drawn yet: each does nothing.
#include "TfrmModTransporte1D.h"

#include <QStringList>

void TfrmModTransporte1D::btnVePerfilClick()
{
}

void TfrmModTransporte1D::btnGrapherPerfilClick()
{
}

void TfrmModTransporte1D::btnVeGraficoSerieSecaoClick()
{
}

int TfrmModTransporte1D::ExportaSerieSecoes(const QString&, const QStringList&, bool, int)
{
    return 0;
}
