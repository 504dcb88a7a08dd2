/*
 * Folds the stored wetting-drying settings into an effective permeability and thickness, and from
 * these computes the depth and roughness that keep some water column at a node the level has left.
 * Both constructors end in preenche, which turns the method into those two numbers, so
 * ProfundidadeTotal chooses its formula from the permeability alone. verifica and
 * CorrigeColunaDagua therefore work on the adjusted fields, not on the raw columns.
 */
#include "TParamAlagaSeca.h"

#include "ControlesHidro.h"

#include "ModelEngines.h"
#include "ModelMessages.h"
#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <algorithm>

void ProfundidadeTotal(double permeabilidade, double espessuraMeioPoroso, double espessuraZonaTrans, double assimetria,
                       double fatorRugosidade, double H, double RH, double elevacao, double& profundidade,
                       double& RHcorrigido)
{
    const double p = permeabilidade;
    const double E = espessuraMeioPoroso;
    // The exact comparison holds for method 2 because preenche assigns the literal 1.0; depth and
    // roughness then pass through unchanged.
    if (p == 1.0) {
        profundidade = H;
        RHcorrigido = RH;
        return;
    }
    if (p >= 0.95) {
        // Linear layer: below the layer's top the column is held at E, and the
        // roughness goes linearly from the layer's f·E at the bed to R at E.
        if (H + elevacao > E) {
            profundidade = H;
            RHcorrigido = RH;
        } else if (elevacao < -H) {
            // The caller adds elevacao back, so subtracting it here makes the resulting column
            // exactly E however far the level has sunk.
            profundidade = E - elevacao;
            RHcorrigido = fatorRugosidade * E;
        } else {
            profundidade = E - elevacao;
            const double fE = fatorRugosidade * E;
            // With H = 1, E = 0.5, elevacao = -0.8, f = 0.1 and RH = 0.03, the real column is 0.2
            // and fE is 0.05, so the roughness is 0.05 - 0.02 * 0.2 / 0.5 = 0.042, while the depth
            // 1.3 gives a column of 0.5.
            RHcorrigido = fE + (RH - fE) * (elevacao + H) / E;
        }
        return;
    }
    double total = 0;
    modelEngines().kelvra.TOTALDEPTH(H, elevacao, p, E, espessuraZonaTrans, assimetria, RH, &total);
    profundidade = total - elevacao;
    // Scales the roughness by the ratio of the engine's column to the real one. The real column is
    // zero or negative at a dry node, so RH is its lower bound in the divisor.
    RHcorrigido = RH * total / std::max(elevacao + H, RH);
}

TParamAlagaSeca::TParamAlagaSeca(const Colunas& c)
{
    preenche(c);
}

TParamAlagaSeca::TParamAlagaSeca(int32_t mdhid)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MDHPERMEABILIDMEIOPOROSO, MDHTIPOALAGASECA,MDHFATORRUGOSIDADE,"
                                 "MDHESPESSURAMEIOPOROSO,MDHESPESSURAZONATRANSICAO,MDHASSIMETRIATRANSICAO,"
                                 "MDHVELNULAMEIOPOROSORUG,MDHESPESSURAMEIOPOROSORUGOSO FROM MODELOHIDRODINAMICO "
                                 "WHERE MDHID=%1")
                      .arg(mdhid));
    q.Open();
    Colunas c;
    if (!q.Eof()) {
        // The indexes follow the order of the SELECT list, so both must change together. Without a
        // row every column keeps its zero default.
        c.permeabilidade = q.Fields(0).AsFloat();
        c.metodo = q.Fields(1).AsInteger();
        c.fatorRugosidade = q.Fields(2).AsFloat();
        c.espessura = q.Fields(3).AsFloat();
        c.espessuraZonaTrans = q.Fields(4).AsFloat();
        c.assimetria = q.Fields(5).AsFloat();
        c.velNulas = q.Fields(6).AsInteger();
        c.espessuraRugoso = q.Fields(7).AsFloat();
    }
    preenche(c);
}

void TParamAlagaSeca::preenche(const Colunas& c)
{
    fPermeabilidadeMeioPoroso = c.permeabilidade;
    fMetodoAlagaSeca = c.metodo;
    fEspessuraMeioPoroso = c.espessura;
    if (fMetodoAlagaSeca == 2)
        fPermeabilidadeMeioPoroso = 1.0;
    else if (fMetodoAlagaSeca == 3) {
        // Any value from 0.95 up to, but not including, 1.0 selects the linear layer in
        // ProfundidadeTotal; this method also takes its thickness from its own column.
        fPermeabilidadeMeioPoroso = 0.99;
        fEspessuraMeioPoroso = c.espessuraRugoso;
    }
    fFatorRugosidade = c.fatorRugosidade;
    fEspessuraZonaTrans = c.espessuraZonaTrans;
    fAssimetriaTransicao = c.assimetria;
    fVelNulasMeioPorosoRugoso = c.velNulas;
}

void TParamAlagaSeca::verifica(TModelo& kelvra) const
{
    using ModelMessage::Erro;
    // Methods 2 and 3 have had their permeability replaced by now, so only a stored value used by
    // another method can fail here.
    kelvra.TestaCondicao(fPermeabilidadeMeioPoroso > 1.0, kControlesHidro(32), 47,
                         QStringLiteral("A permeabilidade do meio poroso deve ser um valor entre 0.0 e 1.0."), Erro,
                         mbYes);
    if (fMetodoAlagaSeca != 3)
        return;
    kelvra.TestaCondicao(fFatorRugosidade > 3.165, kControlesHidro(50), 44,
                         QStringLiteral("Fator de rugosidade do meio poroso rugoso deve ser menor que 3.165."), Erro,
                         mbYes);
    kelvra.TestaCondicao(fFatorRugosidade < 0.001, kControlesHidro(50), 44,
                         QStringLiteral("Fator de rugosidade do meio poroso rugoso deve ser maior que 0.001."), Erro,
                         mbYes);
    kelvra.TestaCondicao(
        fEspessuraMeioPoroso > 1.0, kControlesHidro(33), 1051,
        QStringLiteral("Valores usuais de EPR são entre 0.05 e 1.0m. Recomenda-se um valor de 3 e 10 vezes a "
                       "amplitude da rugosidade equivalente do fundo, ou um valor de 5% a 20% da variação esperada "
                       "para o nível de água. Por exemplo, para uma variação de NA de 3 m a EPR sugerida seria entre "
                       "0.15 e 0.60 m. Continua?"),
        Erro, mbYes);
}

void TParamAlagaSeca::CorrigeColunaDagua(const std::vector<double>& H, const std::vector<double>& RH,
                                         const std::vector<double>& ele, std::vector<double>& hp) const
{
    hp.resize(H.size());
    // Receives the corrected roughness, which is dropped: only the depth is wanted. RH must still
    // be right, since the engine's formula takes it as input.
    double rugosidade = 0;
    for (size_t i = 0; i < H.size(); ++i)
        ProfundidadeTotal(fPermeabilidadeMeioPoroso, fEspessuraMeioPoroso, fEspessuraZonaTrans, fAssimetriaTransicao,
                          fFatorRugosidade, H[i], RH[i], ele[i], hp[i], rugosidade);
}
