// GeraGraficoGrapher: every result graph of a model window, from the
// 2DH and 3D station buttons and the nodal series buttons. Prepares the graph
// dialog, lets the user choose, has the series writer write the worksheet and
// draws the graph in the graph program.
#pragma once

#include "DialogoGrapherPerfil.h"
#include "MessageDlg.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class TGrapher;

// What the worksheet writer gets: the 2DH station writer, the 3D station
// writer or the nodal-series writer, each writing its worksheet form.
struct TPedidoPlanilha {
    QString arquivo;
    bool nos = false;            // the nodal-series writer
    bool is2DH = true;           // the 2DH sub-page is active
    QStringList estacoes;        // station names in list order (station mode)
    std::vector<int> listaNos;   // node numbers in list order (node mode)
    bool meioPoroso = false;     // chkIncluiMeioPoroso
    bool usaRN = false;          // chkUsaRNProjeto_Grapher
    bool ondas = false;          // MDHINCLUIEFEITOONDAS = 1
    bool tensaoComOndas = false; // wave effect in the bottom stress: the wave flag and chkTensaoFundo
    double angulo = 500.0;       // section direction (rad), 500 without a section
};
// What it wrote: data lines, wave columns per block (W), and each station's
// water column for the profile curve names (3D stations).
struct TPlanilhaEscrita {
    int linhas = 0;
    int W = 0;
    std::vector<double> colunaAgua;
};
using TEscritorPlanilha = std::function<TPlanilhaEscrita(const TPedidoPlanilha&)>;

// What the window passes of its state.
struct TContextoGrafico {
    bool Is2DH = true;
    bool Nodes = false;
    bool rgrTempo = false; // the 3D sub-page's time (profile) choice
    bool comOndas = false; // MDHINCLUIEFEITOONDAS = 1
    double escala = 1.0;   // the window's scale factor
    QString noDaPagina;    // cmbNoNodal / cmbNoNodal3d
    // The rows of the active sub-page's station view: name, selected.
    std::vector<std::pair<QString, bool>> linhasEstacoes;
    QString arquivoEstacoes; // scratch "ESTACOES.TXT"
    QString arquivoNos;      // scratch "NONODAL.TXT"
    double tempoInicial = 0; // MDHTEMPOINICIALSIMULACAO
    double dataInicial = 0;  // MDHDATAINICIALMODELO
    double tempoPerfil = 0;  // the profile's time (s) read from cmbTempo
    // Metric coordinates of a node and of a station (section direction).
    std::function<std::pair<double, double>(int no)> metricoNo;
    std::function<std::pair<double, double>(const QString& estacao)> metricoEstacao;
    TEscritorPlanilha escreve;
    // Shows the dialog modally (TDialogZv::Execute by default).
    std::function<TModalResult(TDialogoGrapherPerfil&)> executa;
};

// Steps 1-3: the dialog's access levels, lists and layout for this call.
void PreparaDialogoGrapher(TDialogoGrapherPerfil& d, const TContextoGrafico& c);

// The whole course; false when the dialog was cancelled (nothing written, no
// graph program started). Raises "O Programa Grapher não esta instalado.",
// the writer's failures, and the refusal of wave variables when the station
// writer wrote no wave columns.
bool GeraGraficoGrapher(TDialogoGrapherPerfil& d, TGrapher& app, const TContextoGrafico& c);
