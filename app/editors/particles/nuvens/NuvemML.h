// The stored results of one output time of a particle run read back: the
// cloud of moving particles, the settled cells, the particles absorbed at
// the land boundary; the points of the last file read, the text files the
// map program reads (NUVEM.TXT, FORA.TXT, ACUMULA.TXT, in UTF-8 with
// point decimals) and the smoothed accumulation grid behind the cloud
// isolines; the extent of the model's mesh.
#pragma once

#include <QString>
#include <QStringList>

#include <limits>
#include <utility>
#include <vector>

namespace corvane {
class ClientDataSet;
}

// The index of a column of a result file; raises when the file lacks it.
int ColunaArquivo(const corvane::ClientDataSet& ds, const char* nome);

// The model's sources then regions: the number the user sees, with its id.
using TListaFontes = std::vector<std::pair<QString, int>>;

// Fills an empty list from the model's sources (by FONID) and regions (by
// REGID); a list that holds items is kept.
void MontaListaFontes(TListaFontes& lista, int mtlid);

// The label of a particle's origin: the number of its id in the list; for
// an id without one, an outfall's id (between 100000 and 100000000,
// exclusive) gives its outfall number (the id div 100000), any other id
// itself.
QString RotuloFonte(const TListaFontes& lista, int fonte);

struct TExtensaoNuvem {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0, vmin = 0, vmax = 0;
};

enum class TValorNuvem { Massa = 0, TempoVida = 1 };

class TNuvemML {
public:
    // The results folder, the scratch folder and the model.
    QString resultados, rascunho;
    int mtlid = 0, malid = 0;
    // The source chosen for the cloud maps ("Todas" or a source's number).
    QString fonteEscolhida;

    TListaFontes FonteID;
    // The points of the last file read (position, value).
    std::vector<double> xp, yp, valor;
    double minXMalha = 0, maxXmalha = 0, minYmalha = 0, maxYMalha = 0;

    // The cloud of time `tempo` (s): mass or life time in hours as the
    // value; with `porFonte` only the chosen source. With a file name
    // writes NUVEM.TXT there and returns its particle lines, and writes
    // FORA.TXT in the scratch folder when absorbed particles are asked for
    // and found (removing an older one in any case).
    int LeNuvem(TValorNuvem tipo, bool porFonte, double tempo, const QString& arquivo, int& contagem,
                QStringList& legenda, TExtensaoNuvem& extensao, bool comAbsorvidas);

    // The settled cells of time `tempo` at the centres of the grid of the
    // given limits and divisions; with a file name writes "x\ty\tsed".
    int LeSedimentacao(double tempo, const QString& pastaResultados, const QString& arquivo, double xmin, double xmax,
                       double ymin, double ymax, int nx, int ny, int& contagem, TExtensaoNuvem& extensao);

    // The extent of the nodes of the model's mesh.
    void LeLimitesMalha();

    // Bins the points into an nx x ny grid over [x0, x1] x [y0, y1], smooths
    // it once and writes ACUMULA.TXT. `tipoGrafico` 1 turns settled mass
    // into height by `massaEspecifica`; `tempoVida` averages life times.
    // vmin and vmax widen over the positive values written (with
    // `tempoVida` from the values brought in).
    void EscreveGradeAcumulacao(const QString& arquivo, int& contagem, int tipoGrafico, double massaEspecifica,
                                double x0, double x1, double y0, double y1, double& vmin, double& vmax, int nx, int ny,
                                bool tempoVida);

    // The id of the chosen source, when one other than "Todas" is chosen.
    bool IdFonteEscolhida(int& id) const;
};

// The grid values, before the file: sums per cell, then the smoothing.
// Returned row-major by i (nx rows of ny values).
std::vector<double> GradeAcumulacao(const std::vector<double>& xp, const std::vector<double>& yp,
                                    const std::vector<double>& valor, double x0, double x1, double y0, double y1,
                                    int nx, int ny, bool tempoVida);
