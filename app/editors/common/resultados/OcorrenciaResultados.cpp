/*
 * For each mesh node, turns the chosen output times into the percentage of them at which a
 * compiled list of clauses holds. Every time goes through the same steps: reset and refill the bed
 * change, read the stored fields, optionally replace U and V by velocities at a level or depth,
 * then test the clauses node by node. The steps share one Trabalho and one ResultadoOcorrencia,
 * both prepared before the loop. Their order matters, because the water column worked out while
 * reading needs the bed change and decides which nodes are dry in the two later steps.
 */
#include "OcorrenciaResultados.h"

#include "AvaliaClausulas.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "ResultLayouts.h"
#include "ResultadosCalculo.h"
#include "StudyFolders.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Working arrays of the pass, sized once.
struct Trabalho {
    std::vector<double> H, variacao, profundidade, U3, V3;
    CamposOnda ondas, geracao; // wave values used, and those of the wave-generation results
    std::vector<int> nos;
    // Set while reading the first time and kept for the whole pass.
    bool ondasDaGeracao = false;
};

// Gives -1 for an absent column, so that callers can tell optional columns from required ones.
int coluna(corvane::ClientDataSet& ds, const char* nome)
{
    const corvane::CdsField* f = ds.findField(QString::fromLatin1(nome));
    return f ? f->index() : -1;
}

// Makes tiny residues exact zeros; CalculaTensaoFundo compares U and V with 0.0 exactly when waves
// count.
double valorSemResiduo(double x)
{
    return std::abs(x) < 1e-20 ? 0.0 : x;
}

// Reads the spatial result of t: U, V, E and the column; wave values of wet nodes.
void leTempo(const ContextoOcorrencia& ctx, const std::vector<double>& h, double t, bool primeiro,
             ResultadoOcorrencia& r, Trabalho& w)
{
    corvane::ClientDataSet ds(QDir(ctx.pastaResultados).filePath(NomeArquivoResultado(PrefixoResultado::Hidro, t)));
    ds.open();
    ds.setLogChanges(false);
    const int cu = coluna(ds, "U"), cv = coluna(ds, "V"), ce = coluna(ds, "ELEVACAO");
    if (cu < 0 || cv < 0 || ce < 0)
        throw std::runtime_error(ds.fileName().toStdString() + ": U, V or ELEVACAO missing");
    const int cDpo = coluna(ds, "DPO"), cUbm = coluna(ds, "UBM"), cTp = coluna(ds, "TP"), cHs = coluna(ds, "HS");
    // The source of the wave values is chosen once, from the first file's columns, and holds for
    // all later times.
    if (primeiro)
        w.ondasDaGeracao = ctx.comOndas && cDpo < 0 && ctx.ondasGeracao;
    CamposOnda& o = w.ondas;
    if (w.ondasDaGeracao)
        ctx.ondasGeracao(t, w.geracao);
    const CamposOnda& g = w.geracao;
    // Rows beyond the mesh are ignored; nodes beyond the last row keep what the arrays held
    // before.
    const std::size_t n = std::min(h.size(), ds.rowCount());
    for (std::size_t k = 0; k < n; ++k) {
        r.U[k] = valorSemResiduo(ds.floatAt(k, cu));
        r.V[k] = valorSemResiduo(ds.floatAt(k, cv));
        r.E[k] = ds.floatAt(k, ce);
        // Depth 2.0, elevation 0.3 and bed change -0.5 give a column of 1.8; depth 1.0 with
        // elevation -1.2 gives -0.2, which is stored as 0 and marks the node dry.
        w.H[k] = h[k] + r.E[k] + w.variacao[k];
        if (w.H[k] <= 0) {
            w.H[k] = 0;
            r.U[k] = r.V[k] = 0;
        } else if (w.ondasDaGeracao) {
            // at() throws when the wave-generation arrays are shorter than the mesh.
            o.UBM[k] = g.UBM.at(k);
            o.DPO[k] = g.DPO.at(k);
            o.TP[k] = g.TP.at(k);
            o.HS[k] = g.HS.at(k);
        } else if (ctx.comOndas) {
            o.UBM[k] = cUbm >= 0 ? ds.floatAt(k, cUbm) : 0;
            o.DPO[k] = cDpo >= 0 ? ds.floatAt(k, cDpo) : 0;
            o.TP[k] = cTp >= 0 ? ds.floatAt(k, cTp) : 0;
            o.HS[k] = cHs >= 0 ? ds.floatAt(k, cHs) : 0;
        }
    }
}

// Goes through U3 and V3 so that dry nodes can be masked afterwards. dimensiona does not size
// these two, so the interpolation has to leave one value per node in them.
void velocidades3D(const ContextoOcorrencia& ctx, const std::vector<double>& h, double t, ResultadoOcorrencia& r,
                   Trabalho& w)
{
    // The elevation is left out of this depth because it is passed separately as r.E.
    for (std::size_t k = 0; k < h.size(); ++k)
        w.profundidade[k] = h[k] + w.variacao[k];
    InterpolaVelocidade3D(w.nos, *ctx.vertical, t, w.profundidade, r.E, w.U3, w.V3);
    for (std::size_t k = 0; k < h.size(); ++k) {
        r.U[k] = w.H[k] > 0 ? w.U3[k] : 0;
        r.V[k] = w.H[k] > 0 ? w.V3[k] : 0;
    }
}

// Counts the nodes at which the clauses hold; false when the user cancelled.
bool contaTempo(const std::vector<ClausulaAvaliada>& clausulas, const ContextoOcorrencia& ctx,
                const std::vector<double>& rugosidade, const ResultadoOcorrencia& r, const Trabalho& w,
                std::vector<double>& contagem)
{
    const CamposOnda& o = w.ondas;
    for (std::size_t k = 0; k < contagem.size(); ++k) {
        const bool seco = w.H[k] <= 0;
        const double U = r.U[k], V = r.V[k];
        // The values go in by position, so their order must follow the members of
        // ValoresOcorrencia.
        const ValoresOcorrencia v{
            U,
            V,
            seco ? 0 : std::sqrt(U * U + V * V),
            seco ? 0 : CalculaTensaoFundo(ctx.comOndas, ctx.rhoG, U, V, w.H[k], rugosidade[k], o.DPO[k], o.UBM[k]),
            r.E[k],
            o.HS[k],
            o.DPO[k],
            o.TP[k],
            o.UBM[k]};
        if (AvaliaClausulas(clausulas, v))
            contagem[k] += 1;
        // Asked after the node has been counted, so a cancel can leave the current time counted
        // for the first nodes only.
        if (ctx.cancelado && ctx.cancelado())
            return false;
    }
    return true;
}

// Clears the result as well as the working arrays, so an early return of the pass leaves zeros
// rather than old percentages.
void dimensiona(std::size_t n, ResultadoOcorrencia& r, Trabalho& w)
{
    for (auto* a : {&r.U, &r.V, &r.E, &r.P, &w.H, &w.variacao, &w.profundidade, &w.ondas.UBM, &w.ondas.DPO, &w.ondas.TP,
                    &w.ondas.HS})
        a->assign(n, 0.0);
    w.nos.resize(n);
    // Node numbers start at 1: index k is node k + 1.
    for (std::size_t k = 0; k < n; ++k)
        w.nos[k] = static_cast<int>(k + 1);
}

} // namespace

// Duplicates and rows out of range are dropped before counting. With 5 rows, {3, 1, 3} gives {1,
// 3}, while {2, 2} and {4, 9} each shrink to one row and so give all of 0 to 4.
std::vector<int> LinhasEscolhidas(int numLinhas, std::vector<int> selecionadas)
{
    std::sort(selecionadas.begin(), selecionadas.end());
    selecionadas.erase(std::unique(selecionadas.begin(), selecionadas.end()), selecionadas.end());
    std::erase_if(selecionadas, [numLinhas](int r) { return r < 0 || r >= numLinhas; });
    if (selecionadas.size() >= 2)
        return selecionadas;
    std::vector<int> todas(static_cast<std::size_t>(std::max(numLinhas, 0)));
    for (int r = 0; r < numLinhas; ++r)
        todas[static_cast<std::size_t>(r)] = r;
    return todas;
}

void CalculaProbabilidadeOcorrencia(const std::vector<ClausulaOcorrencia>& filtros, const std::vector<double>& h,
                                    const std::vector<double>& rugosidade, const ContextoOcorrencia& contexto,
                                    ResultadoOcorrencia& resultado)
{
    // Compiled before anything is sized, so an exception here leaves `resultado` untouched.
    const std::vector<ClausulaAvaliada> clausulas = CompilaClausulas(filtros, false);
    Trabalho w;
    dimensiona(h.size(), resultado, w);
    // Also keeps the division by the number of times below from meeting zero.
    if (clausulas.empty() || contexto.tempos.empty())
        return;
    std::vector<double> contagem(h.size(), 0.0);
    for (std::size_t j = 0; j < contexto.tempos.size(); ++j) {
        const double t = contexto.tempos[j];
        if (contexto.avancaTempo)
            contexto.avancaTempo(t);
        // The callback adds to the array, so without this reset the bed changes of successive
        // times would pile up.
        std::fill(w.variacao.begin(), w.variacao.end(), 0.0);
        if (contexto.variacaoFundo)
            contexto.variacaoFundo(t, w.variacao);
        leTempo(contexto, h, t, j == 0, resultado, w);
        if (contexto.vertical)
            velocidades3D(contexto, h, t, resultado, w);
        if (!contaTempo(clausulas, contexto, rugosidade, resultado, w, contagem))
            break;
    }
    // A node counted at 3 of 12 times gets 25. After a cancel the counts so far are still divided
    // by all chosen times.
    const double N = static_cast<double>(contexto.tempos.size());
    for (std::size_t k = 0; k < h.size(); ++k)
        resultado.P[k] = contagem[k] / N * 100.0;
}
