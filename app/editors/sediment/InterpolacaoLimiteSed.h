// The erosion limit of every node from a point cloud: the cloud file's
// columns and ranges, the grid it suggests, its shift onto the mesh, the
// gridding and sampling through the map program, and the sampled values
// stored by node number.
#pragma once

#include "GeraGrade.h"
#include "SharedRoutines.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

class QWidget;
class TADOConnectionZV;
namespace corvane {
class WksDocument;
}

// A cloud file as analysed: its lines, whether line 1 holds titles, the
// titles (or line 1's fields) one per column, and per column the range of
// the data lines (0 and 0 for a column without any value). The data stop at
// the first line whose X or Y field is empty.
struct TNuvemLimiteSed {
    QStringList linhas;
    bool cabecalho = false;
    QStringList titulos;
    std::vector<double> maximo, minimo;
    int pontos = 0; // data lines read
};

// A field of the cloud that is not a number; the text names its line (from
// 1, the title line included) and the field.
class ENuvemLimiteSed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Header detection, columns and ranges; raises ENuvemLimiteSed. Fields read
// as in every text import (TLinhaImportacao: a decimal comma is refused
// with its line); numbers in the user's format or with a point.
TNuvemLimiteSed AnalisaNuvemLimiteSed(const QStringList& linhas);
// "Coluna A: X", ... ("Coluna A: " without titles).
QStringList ItensColunasNuvemSed(const TNuvemLimiteSed& nuvem);

// The grid of the edits: extents and line counts.
struct TGeometriaLimiteSed {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    int nx = 0, ny = 0;
    double dx = 0, dy = 0;
};
// The extents of columns colX, colY (0-based) and the counts nx, ny kept
// where set; a count below 1 gets 200 lines on the longer side and at least
// 40 on the shorter. The spacings follow from the counts.
TGeometriaLimiteSed GeometriaNuvemSed(const TNuvemLimiteSed& nuvem, int colX, int colY, int nx, int ny);

// Where the grid of the cloud lies against the mesh once its corner
// (xMin, yMin) is moved to `origem`.
enum class TPosicaoNuvemSed { dentro, parcial, fora };
TPosicaoNuvemSed PosicaoNuvemSed(const TGeometriaLimiteSed& g, double origemX, double origemY, double mxMin,
                                 double mxMax, double myMin, double myMax);

// Writes the data lines of the cloud moved by (origem - minimum) as
// "x,y,property" lines with decimal points; returns the points written.
int TransladaNuvemSed(const TNuvemLimiteSed& nuvem, int colX, int colY, int colProp, double deslocX, double deslocY,
                      const QString& arquivo);

// Stores minus the residual of the worksheet's row k as the limit of node
// nos[k], in one transaction of bound statements; a row without a residual
// stores NULL and its node is returned. `passo` is called once per node.
std::vector<int> GravaLimitesInterpoladosSed(TADOConnectionZV& c, int msdid, int malid, const std::vector<int>& nos,
                                             const corvane::WksDocument& residuos,
                                             const std::function<void()>& passo = {});

// The information about nodes left without a value ("" for none).
QString MensagemLimitesSemValorSed(const std::vector<int>& nos);

// One interpolation after the dialog: grids the data file when `geraGrade`
// (then removes the grid), samples the grid at the nodes through a nodes file
// in the scratch folder (removed at the end) and stores the values.
struct TInterpolacaoLimiteSed {
    bool geraGrade = true;
    int32_t metodo = mgTriangulacaoLinear;
    TParamGrade grade;
    QString arquivoNos;
    bool geografica = false;
};
std::vector<int> InterpolaLimiteErosaoSed(QWidget* janela, TADOConnectionZV& c, int msdid, int malid,
                                          TInterpolacaoLimiteSed& p, const TRealArray& x, const TRealArray& y,
                                          const std::function<void()>& passo = {});
