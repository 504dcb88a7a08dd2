/*
 * Turns the model arrays of one result time into dataset files, and the element Courant numbers
 * into a text file. The M, N and P writers build a new layout and fill its rows from every node,
 * while the station writers open a file and append to it. A station must first be placed by
 * LocalizaEstacao, whose PosicaoEstacao then tells the station writers whether to copy one node or
 * blend the nodes of an element. Dry columns keep their level, but the M and E2D writers store
 * zero currents for them. The arrays are only read, and must match the node count and ordering in
 * the context.
 */
#include "ResultadosHidro.h"

#include "ClientDataSet.h"
#include "Estacoes.h"
#include "ModelEngines.h"
#include "SharedRoutines.h"
#include "ValoresResultado.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <stdexcept>

namespace {

// Widening before multiplying keeps products such as plane times node count in size_t instead of
// 32-bit arithmetic. A negative value would become a huge index, so callers must pass values that
// are already in range.
size_t at(int32_t i)
{
    return static_cast<size_t>(i);
}

// Node j (1-based column) of element e (1-based) of the connectivity.
int32_t noElemento(const ContextoResultados& ctx, int32_t e, int32_t j)
{
    // With 100 elements, column 3 of element 2 is at 1 + 2 * 100 = 201.
    return (*ctx.Elementos)[at(e - 1) + at(j - 1) * at(ctx.NumElementos)];
}

// A column that the writer's own layout holds.
int coluna(const corvane::ClientDataSet& tbl, const char* nome)
{
    const int c = tbl.fieldIndex(QString::fromLatin1(nome));
    // Stopping here keeps a negative index from reaching the cell setters.
    if (c < 0)
        throw std::runtime_error(std::string("result file without column ") + nome);
    return c;
}

// Point p of the layered profile at a station: its node's value, or the
// weighted value over its element's nodes.
double valorPerfil(const PosicaoEstacao& pos, const std::vector<double>& A, int32_t p, int32_t numNos)
{
    // Layers are stored one after another, numNos values each: with 50 nodes, point 2 of node
    // index 7 is at 107.
    const size_t base = at(p) * at(numNos);
    if (pos.no >= 0)
        return A[base + at(pos.no)];
    // The sum is not divided by the total weight, so the weights are expected to add up to 1.
    double s = 0;
    for (size_t j = 0; j < pos.nos.size(); ++j)
        s += pos.pesos[j] * A[base + at(pos.nos[j])];
    return s;
}

// The station's values of one time: level, currents and, with waves, the
// wave fields (directions averaged as unit vectors, in radians).
ValoresEstacao valoresEstacao(const ContextoResultados& ctx, const PosicaoEstacao& pos, const CamposResultado& r,
                              bool comOndas)
{
    ValoresEstacao e;
    if (pos.no >= 0) {
        const size_t n = at(pos.no);
        // The values go in by position: level, depth, u, v. EUV interleaves three values per node,
        // so node index 4 starts at 12.
        e = {r.EUV[3 * n], (*ctx.profundidade)[n], r.EUV[3 * n + 1], r.EUV[3 * n + 2]};
        if (comOndas) {
            e.dpo = r.DPO[n];
            e.ato = r.HS[n];
            e.ubm = r.UBM[n];
            e.tp = r.TP[n];
        }
        return e;
    }
    e = MediaEstacao(pos.nos, pos.pesos, r.EUV, *ctx.profundidade);
    if (!comOndas)
        return e;
    // Averaging angles directly fails across the 0/360 degree wrap: 350 and 10 degrees with equal
    // weights would give 180. Their sines cancel and their cosines add up, so atan2 gives 0. The
    // result lies between -pi and pi, whatever range the node directions use.
    double s = 0, c = 0;
    for (size_t j = 0; j < pos.nos.size(); ++j) {
        const size_t n = at(pos.nos[j]);
        const double w = pos.pesos[j];
        s += w * std::sin(r.DPO[n]);
        c += w * std::cos(r.DPO[n]);
        e.ato += w * r.HS[n];
        e.ubm += w * r.UBM[n];
        e.tp += w * r.TP[n];
    }
    e.dpo = std::atan2(s, c);
    return e;
}

} // namespace

void GravaArquivoHidro(corvane::ClientDataSet& tbl, const QString& arquivo, const TCamposArquivo& campos,
                       const ContextoResultados& ctx, const CamposResultado& r)
{
    tbl.setFileName(arquivo);
    CriaArquivoResultado(tbl, campos);
    tbl.setLogChanges(false);
    tbl.appendRows(at(ctx.numNos));
    // Both conditions matter: a layout with just the level and the two currents has no columns 3
    // to 7 to write, even when the run has waves.
    const bool ondas = ctx.comOndas && tbl.fieldCount() > 3;
    for (int32_t i = 0; i < ctx.numNos; ++i) {
        const size_t k = at(i);
        const bool seco = VelocidadeNula(ctx.velNulasMeioPorosoRugoso, r.EUV[3 * k], (*ctx.profundidade)[k]);
        // Columns are addressed by position here, so the order of `campos` must stay level, u, v,
        // UBM, DPO, TP, IAR, HS.
        tbl.setFloatAt(k, 0, r.EUV[3 * k]);
        tbl.setFloatAt(k, 1, seco ? 0.0 : r.EUV[3 * k + 1]);
        tbl.setFloatAt(k, 2, seco ? 0.0 : r.EUV[3 * k + 2]);
        if (!ondas)
            continue;
        tbl.setFloatAt(k, 3, r.UBM[k]);
        tbl.setFloatAt(k, 4, r.DPO[k]);
        tbl.setFloatAt(k, 5, r.TP[k]);
        tbl.setIntegerAt(k, 6, r.IAR[k]);
        tbl.setFloatAt(k, 7, r.HS[k]);
    }
    tbl.close();
}

void GravaArquivoNiveis3D(corvane::ClientDataSet& tbl, const QString& arquivo, const ContextoResultados& ctx,
                          const CamposResultado& r)
{
    tbl.setFileName(arquivo);
    CriaArquivoNiveis(tbl, CamposNiveis3D(), ctx.numNos, ctx.planos);
    const int cu = coluna(tbl, "U"), cv = coluna(tbl, "V");
    const int porNo = static_cast<int>(ctx.planos.size());
    for (int32_t i = 0; i < ctx.numNos; ++i) {
        for (int L = 0; L < porNo; ++L) {
            // Planes count down from the surface while the arrays count up from the bed. With NP =
            // 11, plane 0 reads point 10 and plane 10 reads point 0; a plane outside 0 to NP - 1
            // would index outside the layers.
            const size_t p = at(ctx.NP - ctx.planos[at(L)] - 1) * at(ctx.numNos) + at(i);
            const size_t row = LinhaVertical(i, L, porNo);
            tbl.setFloatAt(row, cu, r.U3D[p]);
            tbl.setFloatAt(row, cv, r.V3D[p]);
        }
    }
    tbl.close();
}

void GravaArquivoProfundidades3D(corvane::ClientDataSet& tbl, const QString& arquivo, const ContextoResultados& ctx,
                                 const CamposResultado& r, const std::vector<double>& GRHS)
{
    tbl.setFileName(arquivo);
    CriaArquivoProfundidades(tbl, CamposProfundidades3D(), ctx.numNos, ctx.profundidades);
    const int cu = coluna(tbl, "U"), cv = coluna(tbl, "V");
    const int porNo = static_cast<int>(ctx.profundidades.size());
    for (int32_t i = 0; i < ctx.numNos; ++i) {
        const size_t k = at(i);
        // The total water column uses the level in GRHS, whereas the mean current passed below
        // comes from EUV.
        const double H = (*ctx.profundidade)[k] + GRHS[3 * k];
        const Velocidade media{r.EUV[3 * k + 1], r.EUV[3 * k + 2]};
        for (int j = 0; j < porNo; ++j) {
            const double d = static_cast<double>(ctx.profundidades[at(j)]);
            const Velocidade vel = VelocidadeNaProfundidade(d, H, ctx.NP, ctx.numNos, i, r.U3D, r.V3D, media);
            const size_t row = LinhaVertical(i, j, porNo);
            tbl.setFloatAt(row, cu, vel.u);
            tbl.setFloatAt(row, cv, vel.v);
        }
    }
    tbl.close();
}

bool LocalizaEstacao(const ContextoResultados& ctx, int32_t elemento, int32_t no, double x, double y,
                     PosicaoEstacao& pos)
{
    // Clearing first lets a caller reuse the same object, since the node and weight lists are
    // appended to below. After a false return the content may be partial and must not be used.
    pos = {};
    if (elemento == 0) {
        pos.no = no - 1;
        return no >= 1 && no <= ctx.numNos;
    }
    if (elemento < 1 || elemento > ctx.NumElementos)
        return false;
    int32_t m = 0, erro = 0;
    double w[9] = {};
    modelEngines().marquel.CALCEST(elemento, ctx.NumElementos, ctx.numNos, &m, &erro, x, y, ctx.X->data(),
                                   ctx.Y->data(), w, ctx.Elementos->data());
    // `w` has room for nine weights, so a node count outside 1 to 9 is rejected before the loop
    // reads them.
    if (erro > 0 || m < 1 || m > 9)
        return false;
    for (int32_t j = 1; j <= m; ++j) {
        const int32_t n = noElemento(ctx, elemento, j);
        // An empty connectivity entry (0) or a node beyond the mesh fails the placement, so the
        // indices stored are valid for every node array.
        if (n < 1 || n > ctx.numNos)
            return false;
        pos.nos.push_back(n - 1);
        pos.pesos.push_back(w[j - 1]);
    }
    return true;
}

void GravaLinhaEstacao(corvane::ClientDataSet& tbl, const QString& arquivo, const ContextoResultados& ctx,
                       const PosicaoEstacao& pos, const CamposResultado& r, double tempo)
{
    tbl.setFileName(arquivo);
    tbl.open();
    tbl.setLogChanges(false);
    // The limit is 4 here, against 3 in the M file, because a station row also carries its time.
    const bool ondas = ctx.comOndas && tbl.fieldCount() > 4;
    const ValoresEstacao e = valoresEstacao(ctx, pos, r, ondas);
    // Dryness is judged on the station's own level and depth, which inside an element are the
    // blended values rather than those of any single node.
    const bool seco = VelocidadeNula(ctx.velNulasMeioPorosoRugoso, e.eta, e.h);
    tbl.appendRows(1);
    const size_t row = tbl.rowCount() - 1;
    tbl.setFloatAt(row, coluna(tbl, "TEMPO"), TempoMilissegundos(tempo));
    tbl.setFloatAt(row, coluna(tbl, "ELEVACAO"), e.eta);
    tbl.setFloatAt(row, coluna(tbl, "U"), seco ? 0.0 : e.u);
    tbl.setFloatAt(row, coluna(tbl, "V"), seco ? 0.0 : e.v);
    if (ondas) {
        tbl.setFloatAt(row, coluna(tbl, "DPO"), e.dpo);
        tbl.setFloatAt(row, coluna(tbl, "ATO"), e.ato);
        tbl.setFloatAt(row, coluna(tbl, "UBM"), e.ubm);
        tbl.setFloatAt(row, coluna(tbl, "TP"), e.tp);
    }
    tbl.close();
}

void GravaLinhasPerfilEstacao(corvane::ClientDataSet& tbl, const QString& arquivo, const ContextoResultados& ctx,
                              const PosicaoEstacao& pos, const CamposResultado& r, double tempo)
{
    tbl.setFileName(arquivo);
    // The first call creates an empty file and closes it, so that first and later calls both
    // continue through the same open and append.
    if (!QFileInfo::exists(arquivo)) {
        DefineCampos(tbl, {{QStringLiteral("NIVEL"), corvane::FieldType::SmallInt, 0},
                           {QStringLiteral("TEMPO"), corvane::FieldType::Double, 0},
                           {QStringLiteral("U"), corvane::FieldType::Double, 0},
                           {QStringLiteral("V"), corvane::FieldType::Double, 0}});
        tbl.createDataSet();
        tbl.close();
    }
    tbl.open();
    tbl.setLogChanges(false);
    const int cn = coluna(tbl, "NIVEL"), ct = coluna(tbl, "TEMPO"), cu = coluna(tbl, "U"), cv = coluna(tbl, "V");
    // Taken before appending, this is the index of the first new row; earlier times stay
    // untouched.
    const size_t first = tbl.rowCount();
    tbl.appendRows(at(ctx.NP));
    for (int32_t i = 0; i < ctx.NP; ++i) {
        const size_t row = first + at(i);
        // NIVEL 0 is the surface: with NP = 5, rows 0 to 4 read points 4 to 0.
        const int32_t p = ctx.NP - i - 1;
        tbl.setFloatAt(row, ct, TempoMilissegundos(tempo));
        tbl.setIntegerAt(row, cn, i);
        tbl.setFloatAt(row, cu, valorPerfil(pos, r.U3D, p, ctx.numNos));
        tbl.setFloatAt(row, cv, valorPerfil(pos, r.V3D, p, ctx.numNos));
    }
    tbl.close();
}

QString TextoErroPosicaoEstacao(const QString& nome)
{
    return QStringLiteral("- Erro no posicionamento da estação '%1' - Tente removê-la e inserí-la novamente.")
        .arg(nome.trimmed());
}

QStringList LinhasCourant(const ContextoResultados& ctx, const std::vector<double>& courantElem)
{
    QStringList linhas{QStringLiteral("Elemento X Y #Courant")};
    const std::vector<double>& X = *ctx.X;
    const std::vector<double>& Y = *ctx.Y;
    for (int32_t e = 1; e <= ctx.NumElementos; ++e) {
        double x = 0, y = 0;
        // A zero in column 7 marks a triangle, whose centre is averaged from its first three
        // nodes: corners (0,0), (3,0) and (0,3) give (1,1). Otherwise column 9 must hold a valid
        // node.
        if (noElemento(ctx, e, 7) != 0) {
            const size_t c = at(noElemento(ctx, e, 9) - 1);
            x = X[c];
            y = Y[c];
        } else {
            const size_t a = at(noElemento(ctx, e, 1) - 1), b = at(noElemento(ctx, e, 2) - 1),
                         c = at(noElemento(ctx, e, 3) - 1);
            x = (X[a] + X[b] + X[c]) / 3.0;
            y = (Y[a] + Y[b] + Y[c]) / 3.0;
        }
        linhas << FormataPonto(QStringLiteral("%d %g %g %g"), {e, x, y, courantElem[at(e - 1)]});
    }
    return linhas;
}

void GravaArquivoCourant(const QString& arquivo, const ContextoResultados& ctx, const std::vector<double>& courantElem)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so an earlier
    // file survives a failed write. Write errors inside the loop are not tested there because they
    // make commit return false.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("cannot write " + arquivo).toStdString());
    for (const QString& linha : LinhasCourant(ctx, courantElem)) {
        f.write(linha.toUtf8());
        f.write("\n");
    }
    if (!f.commit())
        throw std::runtime_error(("cannot write " + arquivo).toStdString());
}
