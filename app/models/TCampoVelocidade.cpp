/*
 * Holds a hydrodynamic velocity field over one or more vertical bands: the level at each node, U
 * and V per band and, with full waves, the wave quantities. The constructors turn facts read from
 * the database into bands, which fix the array sizes. Values then arrive by two routes: RecuperaCV
 * takes an instant through the base class, and AbsorveDados copies from a hydrodynamic model in
 * memory. Both work on fValor, where band b of node i sits at i + fNumNos * b, and both can zero
 * the velocity at nodes with too little water over the roughness.
 */
#include "TCampoVelocidade.h"
#include "CampoArmazenado.h"

#include "ResultLayouts.h"
#include "Resultados3D.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <cmath>

namespace {

const QString kModeloHidro = QStringLiteral("Modelo Hidrodinâmico");

const QString kSqlModelo = QStringLiteral(
    "SELECT MDHESTADOEXECUCAO,MDHTEMPOINICIALSIMULACAO,MDHTEMPOFINALSIMULACAO,MDHINTTEMPORESULTESP, "
    "ESTDiretorioBase, MDHDIRETORIO, MDHPASSOTEMPOSIMULACAO,MDHINCLUIEFEITOONDAS, COUNT(N.NONUMERO)FROM "
    "MODELOHIDRODINAMICO MH,ESTUDO E, MALHA M, [NO] N WHERE MH.MDHID=%1 AND MH.ESTID=E.ESTID AND "
    "MH.MALID=M.MALID AND M.MALID=N.MALID GROUP BY MDHESTADOEXECUCAO,MDHTEMPOINICIALSIMULACAO,"
    "MDHTEMPOFINALSIMULACAO,MDHINTTEMPORESULTESP, ESTDiretorioBase, MDHDIRETORIO,MDHPASSOTEMPOSIMULACAO,"
    "MDHINCLUIEFEITOONDAS");

int nearest(double x)
{
    return static_cast<int>(std::lround(x));
}

} // namespace

// The vertical point count is read before the levels because it bounds their query. Without a
// model row linha stays unset, and the constructor then defines no bands. The roughness is a
// borrowed pointer into Malha, so the mesh must outlive a field that uses it.
TFonteCampoVelocidade TCampoVelocidade::leFonte(int mdhid, const TMalha* Malha, TTipoFaixa tipoFaixa,
                                                const QVariant& nivel, const QVariant& profundidade)
{
    TFonteCampoVelocidade f;
    f.rugosidade = Malha ? &Malha->nos.Rugosidade : nullptr;
    if (mdhid == 0)
        return f;
    TLinhaFonte linha;
    if (LeLinhaFonte(kSqlModelo.arg(mdhid), true, linha))
        f.linha = linha;
    {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT MDHNUMPONTOSVERTICAL FROM MODELOHIDRODINAMICO WHERE MDHID=:MDHID"));
        q.SetParam(QStringLiteral("MDHID"), mdhid);
        q.Open();
        f.numPontosVertical = q.Eof() ? 0 : q.Fields(0).AsInteger();
    }
    f.planos = TPlano3D(mdhid, f.numPontosVertical).Valor;
    f.profundidades = TProf3D(mdhid).Valor;
    // nivel is the level itself, but profundidade is a PROID, the key of the row holding the
    // depth. A null variant or a missing row leaves posicao empty, which Verifica tests for.
    if (tipoFaixa == FaixaNivel && !nivel.isNull())
        f.posicao = nivel.toDouble();
    if (tipoFaixa == FaixaProfundidade && !profundidade.isNull()) {
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT PROPROFUNDIDADE FROM PROFUNDIDADERESULTADO3D "
                                                           "WHERE  MDHID=:MDHID AND PROID=:PROID"));
        q.SetParam(QStringLiteral("MDHID"), mdhid);
        q.SetParam(QStringLiteral("PROID"), profundidade.toInt());
        q.Open();
        if (!q.Eof())
            f.posicao = q.Fields(0).AsFloat();
    }
    return f;
}

TCampoVelocidade::TCampoVelocidade(int mdhid, const TMalha* Malha, bool UsaCiclo, double tempoInicioCiclo,
                                   double tempoFinalCiclo, TTipoFaixa tipoFaixa, const QVariant& nivel,
                                   const QVariant& profundidade, bool comOndas)
    : TCampoVelocidade(leFonte(mdhid, Malha, tipoFaixa, nivel, profundidade), UsaCiclo, tempoInicioCiclo,
                       tempoFinalCiclo, tipoFaixa, comOndas)
{
}

TCampoVelocidade::TCampoVelocidade(const TFonteCampoVelocidade& fonte, bool UsaCiclo, double tempoInicioCiclo,
                                   double tempoFinalCiclo, TTipoFaixa tipoFaixa, bool comOndas)
    : TResultModelo(UsaCiclo, tempoInicioCiclo, tempoFinalCiclo, fonte.linha ? &*fonte.linha : nullptr, 3, 1, comOndas),
      fTipoFaixa(tipoFaixa),
      fNumPontosVertical(fonte.numPontosVertical),
      fRugosidade(fonte.rugosidade)
{
    if (fonte.linha)
        defineFaixas(fonte);
}

// Fills fFaixa with level numbers or depths according to the band type, then sizes the arrays.
// fNumFaixas and fNumValores must be final before DimensionaValores runs.
void TCampoVelocidade::defineFaixas(const TFonteCampoVelocidade& fonte)
{
    fNumPRf = 0;
    fNumPlanos = static_cast<int32_t>(fonte.planos.size());
    fNumProfundidades = static_cast<int32_t>(fonte.profundidades.size());
    switch (fTipoFaixa) {
    case FaixaNivel:
    case FaixaProfundidade:
        fPosicao = fonte.posicao;
        fFaixa.assign(1, 1.0);
        if (fPosicao)
            fFaixa[0] = *fPosicao;
        if (fTipoFaixa == FaixaProfundidade)
            fNumPRf = 1;
        break;
    case FaixaNiveis:
        fFaixa.assign(fonte.planos.begin(), fonte.planos.end());
        break;
    case FaixaProfundidadesNiveis:
        // Depths come first and fNumPRf marks where the levels begin: depths {0.5, 2} and levels
        // {0, 3} give {0.5, 2, 0, 3} with fNumPRf 2, so FiltroFaixa reads bands 0 and 1 as depths.
        fNumPRf = static_cast<int32_t>(fonte.profundidades.size());
        fFaixa.assign(fonte.profundidades.begin(), fonte.profundidades.end());
        fFaixa.insert(fFaixa.end(), fonte.planos.begin(), fonte.planos.end());
        break;
    default:
        fFaixa.assign(1, 1.0);
        break;
    }
    fNumFaixas = static_cast<int32_t>(fFaixa.size());
    // The wave direction is carried as its cosine (value 2) and, in one more
    // value per node, its sine.
    if (comOndasCompletas())
        ++fNumValores;
    DimensionaValores();
    farrebentou.assign(fNumNos, 0);
    fDPO.assign(comOndasCompletas() ? fNumNos : 0, 0.0);
}

// The sine has one number per node whatever the number of bands.
int TCampoVelocidade::TamanhoValor(int v) const
{
    if (comOndasCompletas() && v == indiceSeno())
        return fNumNos;
    return TResultModelo::TamanhoValor(v);
}

// leFaixa picks the file by the first letter of this text, P for depths and anything else for
// levels, so the field names cannot change on their own. An empty filter selects the Hidro file.
QString TCampoVelocidade::FiltroFaixa(int b) const
{
    if (fTipoFaixa == FaixaProfundidade || (fTipoFaixa == FaixaProfundidadesNiveis && b < fNumPRf))
        return QStringLiteral("PLANO = %1").arg(PLANO(static_cast<float>(fFaixa[b])));
    if (fTipoFaixa == FaixaMedia)
        return QString();
    return QStringLiteral("NIVEL = %1").arg(nearest(fFaixa[b]));
}

// Row e is taken as node e, so qry must be open without a filter and its row count already
// checked. A missing column leaves its array as it was.
void TCampoVelocidade::leNivelEOndas(const corvane::ClientDataSet& qry, TValores& Valor, bool nivel) const
{
    const int n = fNumNos;
    if (nivel) {
        const int c = qry.fieldIndex(QStringLiteral("ELEVACAO"));
        for (int e = 0; e < n && c >= 0; ++e)
            Valor[0][e] = qry.floatAt(e, c);
    }
    if (!comOndasCompletas())
        return;
    static const char* const nomes[] = {"UBM", "DPO", "TP", "IAR", "HS"};
    for (int w = 0; w < 5; ++w) {
        const int c = qry.fieldIndex(QString::fromLatin1(nomes[w]));
        if (c < 0)
            continue;
        for (int e = 0; e < n; ++e) {
            const double x = qry.floatAt(e, c);
            if (w == 1) {
                // Components can be averaged where angles cannot: 350 and 10 degrees average to
                // 180, but their cosines and sines point to 0.
                Valor[2][e] = std::cos(x);
                Valor[indiceSeno()][e] = std::sin(x);
            } else {
                Valor[1 + w][e] = x;
            }
        }
    }
}

bool TCampoVelocidade::leFaixa(corvane::ClientDataSet& qry, double tempo, int b, TValores& Valor, QString& msgErro)
{
    const QString filtro = FiltroFaixa(b);
    const bool porPlano = filtro.startsWith(QLatin1Char('P'));
    const QString prefixo = filtro.isEmpty() ? PrefixoResultado::Hidro
                            : porPlano       ? PrefixoResultado::Profundidades3D
                                             : PrefixoResultado::Niveis3D;
    if (!AbreArquivo(qry, prefixo, tempo, kModeloHidro, msgErro, filtro))
        return false;
    const int n = fNumNos;
    // Records are matched to nodes by order alone, so any other count would leave nodes without a
    // record or records without a node.
    if (qry.recordCount() != n) {
        msgErro = QStringLiteral("O arquivo %1 não tem um registro por nó com o filtro \"%2\".")
                      .arg(CaminhoArquivo(prefixo, tempo), filtro);
        return false;
    }
    const int cu = qry.fieldIndex(QStringLiteral("U"));
    const int cv = qry.fieldIndex(QStringLiteral("V"));
    std::vector<double>& U = Valor[fInicComFaixas];
    std::vector<double>& V = Valor[fInicComFaixas + 1];
    const std::size_t base = static_cast<std::size_t>(n) * b;
    for (int e = 0; e < n; ++e) {
        // Under a filter, record e need not be row e of the file.
        const std::size_t row = qry.rowOfRecord(e);
        U[base + e] = cu >= 0 ? qry.floatAt(row, cu) : 0.0;
        V[base + e] = cv >= 0 ? qry.floatAt(row, cv) : 0.0;
    }
    if (fTipoFaixa == FaixaMedia)
        leNivelEOndas(qry, Valor, b == 0);
    return true;
}

bool TCampoVelocidade::LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro)
{
    for (int b = 0; b < fNumFaixas; ++b) {
        if (!leFaixa(qry, tempo, b, Valor, msgErro))
            return false;
        // Level and waves do not depend on the band, so one read is enough. It reuses qry, which
        // is possible because band 0 is already copied and the next band opens its own file.
        if (b == 0 && fTipoFaixa != FaixaMedia) {
            // The level (and the wave quantities) stand only in the "M" file.
            if (!AbreArquivo(qry, PrefixoResultado::Hidro, tempo, kModeloHidro, msgErro))
                return false;
            msgErro = ProblemaLinhasCampo(CaminhoArquivo(PrefixoResultado::Hidro, tempo), qry.rowCount(),
                                          static_cast<std::size_t>(fNumNos), ItensCampo::NosMalha);
            if (!msgErro.isEmpty())
                return false;
            leNivelEOndas(qry, Valor, true);
        }
    }
    return true;
}

// Zeroes U and V in every band where level + H <= RH. With H 2 and RH 0.5 the limit is -1.5: a
// node at level -1.6 is zeroed, one at -1.4 keeps its velocity.
void TCampoVelocidade::anulaNaRugosidade(const std::vector<double>& H, const std::vector<double>& RH)
{
    const std::vector<double>& nivel = fValor[0];
    std::vector<double>& U = fValor[fInicComFaixas];
    std::vector<double>& V = fValor[fInicComFaixas + 1];
    const int n = fNumNos;
    auto anula = [&](int i) {
        if (nivel[i] > RH[i] - H[i])
            return;
        for (int b = 0; b < fNumFaixas; ++b) {
            U[i + static_cast<std::size_t>(n) * b] = 0;
            V[i + static_cast<std::size_t>(n) * b] = 0;
        }
    };
    // An empty list stands for the whole mesh; otherwise unlisted nodes keep their velocity.
    if (NosUsados().empty()) {
        for (int i = 0; i < n; ++i)
            anula(i);
        return;
    }
    for (const int32_t i : NosUsados())
        if (i >= 0 && i < n)
            anula(i);
}

// Rebuilds the direction, in radians from -pi to pi, from its components; atan2 ignores their
// common scale, so a shortened pair gives the same angle. fValor[4] holds IAR, cut toward zero:
// 0.9 becomes 0.
void TCampoVelocidade::atualizaDerivados()
{
    if (!comOndasCompletas())
        return;
    const std::vector<double>& c = fValor[2];
    const std::vector<double>& s = fValor[indiceSeno()];
    for (int i = 0; i < fNumNos; ++i) {
        fDPO[i] = std::atan2(s[i], c[i]);
        farrebentou[i] = static_cast<int16_t>(std::trunc(fValor[4][i]));
    }
}

// A failed Recupera does not stop the later steps: they run on what fValor holds, and its result
// is returned at the end.
bool TCampoVelocidade::RecuperaCV(const TModelo& modelo, double tempo, double dt, bool ConsideraAdvMeioPoroso,
                                  bool com3d, const std::vector<double>& H, const std::vector<double>& RH,
                                  QString& msgErro, int pontosVerticais)
{
    const bool ok = Recupera(modelo, tempo, dt, msgErro);
    if (fNumValores == 0)
        return ok;
    if (!ConsideraAdvMeioPoroso)
        anulaNaRugosidade(H, RH);
    // This only makes room; the values are copied in by AbsorveDados. A negative pontosVerticais
    // counts as 0.
    if (com3d) {
        const std::size_t n = static_cast<std::size_t>(fNumNos) * std::max(pontosVerticais, 0);
        fU3D.resize(n);
        fV3D.resize(n);
    }
    atualizaDerivados();
    return ok;
}

// fGRHS packs level, U and V in threes per node, while U0 and V0 store all nodes of one vertical
// point after another, from the bed (k = 0) to the surface (k = P - 1).
void TCampoVelocidade::AbsorveDados(const THidroVista& kelvra, const std::vector<double>& H, bool consAdvMeioPoroso,
                                    bool com3d)
{
    if (fNumValores == 0)
        return;
    const int n = fNumNos;
    const int P = kelvra.fNumPontosVertical();
    const std::vector<double>& g = kelvra.fGRHS();
    const std::vector<double>& U0 = kelvra.fU0();
    const std::vector<double>& V0 = kelvra.fV0();
    std::vector<double>& U = fValor[fInicComFaixas];
    std::vector<double>& V = fValor[fInicComFaixas + 1];
    auto at = [n](int i, int k) { return static_cast<std::size_t>(i) + static_cast<std::size_t>(k) * n; };
    // The level goes first because the depth case and anulaNaRugosidade read it from fValor[0].
    for (int i = 0; i < n; ++i)
        fValor[0][i] = g[3 * static_cast<std::size_t>(i)];
    switch (fTipoFaixa) {
    case FaixaMedia:
        for (int i = 0; i < n; ++i) {
            U[i] = g[3 * static_cast<std::size_t>(i) + 1];
            V[i] = g[3 * static_cast<std::size_t>(i) + 2];
        }
        break;
    case FaixaNivel:
    case FaixaNiveis:
        // Band b is level m, vertical point P - m - 1.
        for (int b = 0; b < fNumFaixas; ++b) {
            // With P = 5, level 0 is point 4 and level 4 is point 0. A level outside the column
            // leaves its band unchanged.
            const int k = P - nearest(fFaixa[b]) - 1;
            if (k < 0 || k >= P)
                continue;
            for (int i = 0; i < n; ++i) {
                U[at(i, b)] = U0[at(i, k)];
                V[at(i, b)] = V0[at(i, k)];
            }
        }
        break;
    case FaixaProfundidade: {
        const double d = fFaixa[0];
        const std::vector<double>& profundidade = kelvra.fH();
        for (int i = 0; i < n; ++i) {
            const double D = profundidade[i] + fValor[0][i];
            const double e = P > 1 ? D / (P - 1) : 0.0;
            if (!(e > 0))
                continue; // a dry node keeps its previous values
            // c is the wanted height above the bed, and q the number of point spacings e from the
            // surface down to it.
            const double c = d > 0 ? D - d : -d;
            const double q = d > 0 ? d / e : (d + D) / e;
            // The negated test also rejects NaN, and it must precede the cast to int, which is
            // undefined for values out of range.
            if (!(std::fabs(q) < P + 1.0))
                continue;
            const int k = P - 1 - static_cast<int>(q);
            // Point 0 has none beneath it to interpolate with, so a depth reaching past the bed
            // leaves the node unchanged.
            if (k <= 0 || k >= P)
                continue;
            // Linear between point k and the one below. With D 10, P 5 and d 3: e is 2.5, c 7, q
            // 1.2 and k 3, so point 3 (height 7.5) weighs 0.8 and point 2 (height 5) 0.2. With d
            // -1, c and k are 1, and the bed point weighs 0.6.
            U[i] = U0[at(i, k)] + (U0[at(i, k - 1)] - U0[at(i, k)]) / e * (k * e - c);
            V[i] = V0[at(i, k)] + (V0[at(i, k - 1)] - V0[at(i, k)]) / e * (k * e - c);
        }
        break;
    }
    default:
        break;
    }
    if (com3d) {
        fU3D.assign(U0.begin(), U0.begin() + std::min<std::size_t>(U0.size(), at(0, P)));
        fV3D.assign(V0.begin(), V0.begin() + std::min<std::size_t>(V0.size(), at(0, P)));
    }
    if (!consAdvMeioPoroso && fRugosidade)
        anulaNaRugosidade(H, *fRugosidade);
}

void TCampoVelocidade::Verifica(TModelo& modelo, int codCtrl, int CodErro1, bool modeloParticulas) const
{
    const bool comPosicao = fPosicao.has_value();

    // cond describes the faulty state, not the accepted one.
    auto testa = [&](bool cond, const char* texto) {
        modelo.TestaCondicao(cond, codCtrl, CodErro1, QString::fromUtf8(texto), ModelMessage::Erro, mbYes);
    };
    testa((fTipoFaixa == FaixaNivel || fTipoFaixa == FaixaProfundidade) && !comPosicao,
          "Em escoamento 3D tem que especificar um Nível Z ou uma Profundidade representando a faixa hidrodinâmica.");
    if (!modeloParticulas)
        testa(fTipoFaixa == FaixaNivel && !comPosicao,
              "Selecione um nível para obter os valores do modelo hidrodinâmico.");
    testa((fTipoFaixa == FaixaNivel || fTipoFaixa == FaixaNiveis) && fNumPlanos == 0,
          "O modelo hidrodinâmico não guardou resultados para nenhum nível.");
    testa((fTipoFaixa == FaixaProfundidade || fTipoFaixa == FaixaProfundidadesNiveis) && fNumProfundidades == 0,
          "O modelo hidrodinâmico não guardou resultados para nenhuma profundidade.");
    // Four vertical points or fewer count as a 2DH run, which only FaixaMedia can use: FaixaNivel
    // fails this test with 4 points and passes it with 5.
    testa(fNumPontosVertical <= 4 && fTipoFaixa != FaixaMedia,
          "O modelo hidrodinâmico selecionado possui apenas resultados 2DH.");
}
