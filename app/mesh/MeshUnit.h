// Free routines of the mesh unit that windows of several subsystems call: the
// boundary nodes of a mesh, the removal of the result folders of its models,
// a tide curve drawn by the graph program, the dissolved-oxygen deficit, the
// first and last selected values of a grid, and the choice of a study file.
#pragma once

#include "SharedRoutines.h"

#include <QString>

class TGrapher;
namespace corvane {
class GraphDocument;
}
#include <QStringList>

class QAbstractItemModel;
class QItemSelectionModel;
class QWidget;
class TFileDialogZv;

// The boundary nodes of mesh `malid` in node-number order: with `terra` the
// land and junction nodes ("TE", "TA"), with `aberta` the open and junction
// nodes ("AG", "TA"), with both every boundary node; each node once. Without
// either flag returns 0 and leaves `nos` as it was. Returns the count.
int ListaNosFronteira(int malid, TIntArray& nos, bool terra, bool aberta);

// Deletes the plain files of the result folder of every model of mesh `malid`
// (hydrodynamic, particle, 2DH transport, sediment, wave generation) under
// `diretorioBase` + "Resultados", then the folder itself when it is empty.
// A folder name the program's folder-name rule refuses (SubDiretorioValido:
// empty, ".", "..", a path, a device name, a reserved character) or one that
// leads out of "Resultados" is skipped: nothing outside a model's own folder
// is touched.
void RemoveDiretoriosModelos(int malid, const QString& diretorioBase);
// The two halves of RemoveDiretoriosModelos, for callers that delete the
// models first and their folders only once that is committed: the folder
// names of the models of the mesh, and their removal under the study folder.
QStringList PastasModelosDaMalha(int malid);
void RemovePastasResultados(const QStringList& pastas, const QString& diretorioBase);

// Plots columns 1 and 2 of `arquivo` as a tide curve in the graph program.
// unidadeTempo: 0 seconds, 1 hours, 3 days (dates on the axis), other: dates.
// Throws "O Programa Grapher não esta instalado." when the program cannot be
// reached, "Não foi possível conectar com o Grapher. Verifique se esta
// instalado." when the page cannot be set up.
void PlotaSerieGrapher(QWidget* janela, const QString& arquivo, int unidadeTempo);

// A new plot document of the graph program held by `app`, shown, on a
// landscape page with 25 mm margins; the wait cursor of `janela` on. Raises
// the two messages above (the cursor off again).
corvane::GraphDocument& NovoDocumentoGrapher(TGrapher& app, QWidget* janela);

// od minus the oxygen saturation at the temperature (°C, plus 273), salinity
// and altitude (m): negative below saturation.
double ODSaturacao(double od, double temperatura, double salinidade, double altitude);

// The values of column 0 at the smallest and the largest selected row of a
// grid (both left as they were when no row is selected).
void LimitesSelecao(const QItemSelectionModel& selecao, const QAbstractItemModel& modelo, double& primeiro,
                    double& ultimo);

// Lets the user choose a file for the study's sub-folder `subDiretorio`
// ("Mapas"); a file from elsewhere is copied there. False when cancelled;
// afterwards the dialog's file name is the file inside the study.
bool EscolheArquivoProjeto(TFileDialogZv& dialogo, const QString& subDiretorio, QWidget* janela = nullptr);
