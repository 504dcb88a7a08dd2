// Depth or roughness of a mesh's nodes from scattered survey points: the
// point-cloud file (columns, ranges, the grid it suggests, its shift onto the
// mesh), the node file the map program samples the grid at, and the sampled
// values written back to the nodes.
#pragma once

#include "GeraGrade.h"
#include "SharedRoutines.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

class QWidget;
namespace corvane {
class WksDocument;
}

// A point-cloud file as read: its lines, the fields of the first line (one
// column each) and per column the range of the lines after the first.
struct TNuvemPontos {
    QStringList linhas;
    QStringList primLinha;
    std::vector<double> maximo, minimo;
};

// A field of the cloud that is not a number: the message names its line and
// column (both from 1).
class ENuvemInvalida : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the lines and the first line's fields (up to the first empty one);
// false when the file cannot be read.
bool LeNuvemPontos(const QString& arquivo, TNuvemPontos& nuvem);
// True when every field of the first line reads as a number (user's locale).
bool PrimeiraLinhaNumerica(const QStringList& primLinha);
// The column items "Coluna A", ... or, with titles, "Coluna A: X", ...
QStringList ItensColunasNuvem(const QStringList& primLinha, bool comTitulos);
// The range of every column over the lines after the first; raises
// ENuvemInvalida at the first field that is not a number.
void FaixasColunasNuvem(TNuvemPontos& nuvem);

// The grid the cloud suggests: the ranges of the X and Y columns (0-based;
// the first line counts when it holds no titles) and line counts from nx,
// ny, a count below 1 replaced as DimensionaGrade does (minimum 40, 100 on
// the longer side). A chosen column without any value raises ENuvemInvalida
// naming the first data line.
struct TGeometriaNuvem {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    int nx = 0, ny = 0;
    double dx = 0, dy = 0;
};
TGeometriaNuvem AjustaGeometriaNuvem(const TNuvemPontos& nuvem, int colX, int colY, bool comTitulos, int nx, int ny);

// Writes the cloud shifted by (deslocX, deslocY) as "x,y,property" lines
// (0-based columns; the title line left out); coordinates with four decimals,
// nine for a geographic mesh.
void TransladaNuvem(const TNuvemPontos& nuvem, bool comTitulos, int colX, int colY, int colProp, double deslocX,
                    double deslocY, bool geografica, const QString& arquivo);

// The node file sampled by the map program: "X\tY\tZ\tRESIDUO", then one
// line per node with the value 0 (four decimals, nine for geographic).
void EscreveArquivoNos(const QString& arquivo, const TRealArray& x, const TRealArray& y, bool geografica);

// Writes minus the residual of worksheet row k to node k + 1 of the mesh
// (depth or roughness), in one transaction. A node without a residual (off
// the grid) keeps its value and is returned. `passo` is called once per node.
TIntArray GravaValoresInterpolados(int malid, const corvane::WksDocument& residuos, bool batimetria,
                                   const std::function<void()>& passo = {});

// The information about nodes left without a value ("" for none).
QString MensagemNosSemValor(const TIntArray& nos, bool batimetria);

// What one interpolation needs after the dialog.
struct TParamInterpolacao {
    bool geraGrade = true;  // grid the cloud, else sample `grade.arquivoGrade`
    int32_t metodo = 0;     // may become 2 when the fast method is accepted
    TParamGrade grade;      // the gridding of the cloud (its file, limits and columns)
    bool batimetria = true; // depth, else roughness
    QString arquivoNos;     // the temporary node file
};
// Grids (when asked), samples the grid at the nodes and writes the values;
// returns the nodes left without a value. The node file is removed.
TIntArray InterpolaNos(QWidget* janela, int malid, TParamInterpolacao& p, const TRealArray& x, const TRealArray& y,
                       bool geografica, const std::function<void()>& passo = {});
