/*
 * Loads the open boundary nodes of a transport model from the project database and keeps, per
 * substance, the node values for the current model time. The constructor reads the nodes and their
 * constant values, then prepares the stored series of the substances in variable mode. During a
 * run, Recupera moves a substance's series window to the model time, with lePasso supplying the
 * rows of one step, and writes the results into _CONCP, which shares its node index with _nbv1,
 * _anx1 and _PERID. Verifica does not look at _CONCP: it queries the constants and the series
 * again and reports through the model.
 */
#include "TFronteiraAbertaMT.h"

#include "ControlesTransporte.h"

#include "ControlesSubstancia.h"
#include "DatabaseError.h"
#include "TADOQueryZv.h"
#include "TModTransporte.h"
#include "TdmKqz.h"

#include <algorithm>
#include <cmath>

TFronteiraAbertaMT::TFronteiraAbertaMT(TModTransporte& mt, const std::vector<int>& MNFBV1,
                                       const std::vector<double>& intTempo, int numSubstancias)
    : NumSubst(numSubstancias)
{
    _MNFBV1.assign(NumSubst, EstavelMQA);
    _IntervaloTempo.assign(NumSubst, 0.0);
    _NumMaxInf.assign(NumSubst, 0);
    _CONCP.resize(NumSubst);
    fSeries.resize(NumSubst);
    // The two input vectors may be shorter than NumSubst: a substance without an entry gets mode 0
    // and interval 0.0. With 3 substances and intTempo {600}, the intervals become 600, 0 and 0,
    // and Recupera does nothing for an interval of 0.
    for (int s = 0; s < NumSubst; ++s) {
        _MNFBV1[s] = static_cast<TTipoFronteiraMQA>(s < static_cast<int>(MNFBV1.size()) ? MNFBV1[s] : 0);
        _IntervaloTempo[s] = s < static_cast<int>(intTempo.size()) ? intTempo[s] : 0.0;
    }
    // leNos has to come first: preparaSerie looks its series nodes up in _nbv1, and with that list
    // still empty they would get position -1 and their values would never reach _CONCP.
    leNos(mt);
    for (int s = 0; s < NumSubst; ++s)
        if (_MNFBV1[s] == VariavelMQA)
            preparaSerie(mt, s);
}

TFronteiraAbertaMT::~TFronteiraAbertaMT() = default;

// Row i of the query fills index i of the node arrays, so the ORDER BY sets the node order.
// Sorting by CONID first keeps the nodes of one contour together, which lets contornos and
// numNosContorno describe the arrays as consecutive blocks.
void TFronteiraAbertaMT::leNos(TModTransporte& mt)
{
    QString valores;
    // The value columns follow the four fixed fields in substance order, which is why substance s
    // is read from field 4 + s below. Another fixed column in the SELECT has to shift that offset.
    for (int s = 0; s < NumSubst; ++s)
        valores += QStringLiteral(",E.") + ColunaValorAberta(s);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT E.NONUMERO,E.CONID,E.CFAPERIODO,C.CFRANGNORMALXCALCABERTA%1 FROM "
                                 "CONDFRONTABERTAEULERIANO E, CONDICOESFRONTEIRA C WHERE E.MT2ID=:MT2ID AND "
                                 "C.MDHID=:MDHID AND C.NONUMERO=E.NONUMERO AND C.MALID=E.MALID ORDER BY E.CONID,"
                                 "E.CFAPOSICAOCONABERTO")
                      .arg(valores));
    q.SetParam(QStringLiteral("MT2ID"), mt.MT2ID(), ftInteger);
    q.SetParam(QStringLiteral("MDHID"), mt.kelvra()->MDHID(), ftInteger);
    q.Open();
    // The arrays take their size from the record count before the loop, which then writes by index
    // without a bounds check, so the count must cover the whole result.
    _nn1 = q.RecordCount();
    _nbv1.assign(_nn1, 0);
    _anx1.assign(_nn1, 0.0);
    _PERID.assign(_nn1, 0.0);
    for (auto& c : _CONCP)
        c.assign(_nn1, 0.0);
    for (int i = 0; !q.Eof(); q.Next(), ++i) {
        // An angle is computed by every run of the hydrodynamic model on this base.
        mt.TestaCondicao(q.Fields(3).IsNull() && !mt.acoplado(), 0, 105,
                         QStringLiteral("Este modelo de transporte esta vinculado a um modelo hidrodinâmico que não "
                                        "foi iniciado nesta base, provavelmente os resultados foram copiados de "
                                        "outro local. Para corrigir entre em contato, ou rode hidrodinâmico "
                                        "novamente sem utilizar a reinicialização."),
                         ModelMessage::Erro, mbYes);
        _nbv1[i] = q.Fields(0).AsInteger();
        _PERID[i] = q.Fields(2).AsFloat();
        // A stored transition time of 0 is replaced by the model's execution time step.
        if (_PERID[i] == 0)
            _PERID[i] = mt.passoTempoExecucaoModelo();
        _anx1[i] = q.Fields(3).AsFloat();
        // A null value column leaves the 0.0 assigned above.
        for (int s = 0; s < NumSubst; ++s)
            if (!q.Fields(4 + s).IsNull())
                _CONCP[s][i] = q.Fields(4 + s).AsFloat();
        const QString conid = q.Fields(1).AsString();
        // Contours are listed in order of first appearance, with the node count at the same index.
        // Rows with CONID 3, 3, 5 give contornos "3", "5" and numNosContorno 2, 1.
        const int k = static_cast<int>(contornos.indexOf(conid));
        if (k < 0) {
            contornos << conid;
            numNosContorno.push_back(1);
        } else {
            ++numNosContorno[k];
        }
    }
}

// The series nodes of a variable substance and the sample query of the run.
void TFronteiraAbertaMT::preparaSerie(TModTransporte& mt, int subst)
{
    Serie& s = fSeries[subst];
    const QString letra = mt.LetraSerie(subst);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO,COUNT(FVAFLUXO) FROM FLUXOVARIAVELFRONTABERTAMT WHERE MT2ID=:MT2ID "
                                 "AND FVATIPOSUBST=:COD GROUP BY NONUMERO ORDER BY NONUMERO"));
    q.SetParam(QStringLiteral("MT2ID"), mt.MT2ID(), ftInteger);
    q.SetParam(QStringLiteral("COD"), letra, ftString);
    q.Open();
    // nos, contagem and posicao grow together, one entry per node that has a series. The query
    // sorts by node number, and lePasso depends on that order for its binary search.
    for (; !q.Eof(); q.Next()) {
        const int32_t no = q.Fields(0).AsInteger();
        const auto it = std::find(_nbv1.begin(), _nbv1.end(), no);
        s.nos.push_back(no);
        // The count is capped at 1000000000 while still a double, so the cast to int32_t cannot
        // overflow.
        s.contagem.push_back(static_cast<int32_t>(std::min<double>(q.Fields(1).AsFloat(), 1000000000)));
        // A series may belong to a node that is not on this boundary. It gets position -1, so
        // Recupera skips it, but its count still enters _NumMaxInf.
        s.posicao.push_back(it == _nbv1.end() ? -1 : static_cast<int32_t>(it - _nbv1.begin()));
        _NumMaxInf[subst] = std::max(_NumMaxInf[subst], s.contagem.back());
    }
    s.qry = std::make_unique<TConsultaAmostra>(
        ProjectConnection().fileName(),
        QStringLiteral("SELECT NONUMERO,FVAFLUXO FROM FLUXOVARIAVELFRONTABERTAMT WHERE MT2ID=%1 AND FVATIPOSUBST='%2' "
                       "AND FVAPASSOTEMPO=:PASSOTEMPO ORDER BY NONUMERO")
            .arg(mt.MT2ID())
            .arg(letra));
    // The window can be defined only after the loop, when the number of series nodes and the
    // longest series are known.
    s.janela.define(static_cast<int32_t>(s.nos.size()), _NumMaxInf[subst], mt.TempoInicialModelo(),
                    _IntervaloTempo[subst]);
}

// Fills valores for one stored time step, indexed like s.nos. A node without a row in this step
// leaves its slot as the caller passed it, and a row whose node is not in s.nos is dropped.
void TFronteiraAbertaMT::lePasso(int subst, int32_t passo, std::vector<double>& valores)
{
    Serie& s = fSeries[subst];
    s.qry->abre(passo);
    while (s.qry->proxima()) {
        const auto it = std::lower_bound(s.nos.begin(), s.nos.end(), static_cast<int32_t>(s.qry->valor(0)));
        if (it != s.nos.end() && *it == static_cast<int32_t>(s.qry->valor(0)))
            valores[static_cast<std::size_t>(it - s.nos.begin())] = s.qry->valor(1);
    }
    s.qry->fecha();
}

// The window advances until it covers the time, however long the model step.
void TFronteiraAbertaMT::Recupera(TModTransporte& mt, double tempoModelo, int subst)
{
    // Constant substances keep the values read by leNos. For a variable one, the mode must already
    // have been set at construction, because that is when preparaSerie creates the query lePasso
    // uses; the interval test also protects the division below.
    if (_MNFBV1[subst] != VariavelMQA || _IntervaloTempo[subst] <= 0)
        return;
    Serie& s = fSeries[subst];
    // The series lengths are tested on the first call for a substance. The flag is set before the
    // tests, so they are not repeated on later steps even if one of them throws.
    if (!s.conferida) {
        s.conferida = true;
        // Whole intervals between the start and end of the model: from 0 to 3650 with an interval
        // of 600 the quotient is 6.08, truncated to 6, so a node with 5 values is reported and one
        // with 6 passes.
        const int precisa =
            static_cast<int>(std::trunc((mt.TempoFinalModelo() - mt.TempoInicialModelo()) / _IntervaloTempo[subst]));
        for (std::size_t k = 0; k < s.nos.size(); ++k)
            mt.TestaCondicao(
                s.posicao[k] >= 0 && s.contagem[k] < precisa, 0, 101,
                QStringLiteral("O nó %1 da fronteira de aberta não possui valores de fluxo suficientes.").arg(s.nos[k]),
                ModelMessage::Erro, mbYes);
    }
    s.janela.cobre(tempoModelo, [this, subst](int32_t passo, std::vector<double>& v) { lePasso(subst, passo, v); });
    // k numbers the series nodes, while posicao[k] gives the index in the boundary arrays.
    // Boundary nodes without a series are not touched and keep their constant value.
    for (std::size_t k = 0; k < s.nos.size(); ++k)
        if (s.posicao[k] >= 0)
            _CONCP[subst][s.posicao[k]] = s.janela.valor(static_cast<int32_t>(k), tempoModelo);
}

bool TFronteiraAbertaMT::PossuiValoresSuficientes(const TModTransporte& mt, int subst, int32_t& no) const
{
    // A substance that is not variable needs no series, so the answer is true and `no` stays as
    // the caller set it.
    if (_MNFBV1[subst] != VariavelMQA)
        return true;
    // The counts passed here include series of nodes outside _nbv1, which the test in Recupera
    // leaves out.
    return SeriesSuficientes(_NumMaxInf[subst], _IntervaloTempo[subst], mt.TempoTotalModelo(), fSeries[subst].nos,
                             fSeries[subst].contagem, no);
}

void TFronteiraAbertaMT::Verifica(TModTransporte& mt, int subst)
{
    const QString letra = mt.LetraSerie(subst);
    const QString col = ColunaValorAberta(subst);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT E.NONUMERO,E.%1,(SELECT COUNT(F.FVAFLUXO) FROM FLUXOVARIAVELFRONTABERTAMT F "
                                 "WHERE F.MT2ID=E.MT2ID AND F.NONUMERO=E.NONUMERO AND F.FVATIPOSUBST=:COD),(SELECT "
                                 "MAX(F.FVAFLUXO) FROM FLUXOVARIAVELFRONTABERTAMT F WHERE F.MT2ID=E.MT2ID AND "
                                 "F.NONUMERO=E.NONUMERO AND F.FVATIPOSUBST=:COD) FROM CONDFRONTABERTAEULERIANO E "
                                 "WHERE E.MT2ID=:MT2ID ORDER BY E.NONUMERO")
                      .arg(col));
    q.SetParam(QStringLiteral("COD"), letra, ftString);
    q.SetParam(QStringLiteral("MT2ID"), mt.MT2ID(), ftInteger);
    q.Open();
    // One pass over the rows sorts the nodes into these lists, so a message can name the nodes
    // concerned together. A node can be in several: value 0 without a series puts it in both
    // zeroSemSerie and zero.
    std::vector<int32_t> comPermanente, zeroSemSerie, zero, acimaMaximo;
    bool algumNaoZero = false;
    const double maximo = mt.fAMAXC[subst];
    const bool variavel = _MNFBV1[subst] == VariavelMQA;
    for (; !q.Eof(); q.Next()) {
        const int32_t no = q.Fields(0).AsInteger();
        const double valor = q.Fields(1).AsFloat();
        const int series = q.Fields(2).AsInteger();
        algumNaoZero = algumNaoZero || valor != 0;
        if (valor != 0 && series > 0)
            comPermanente.push_back(no);
        if (valor == 0 && series == 0)
            zeroSemSerie.push_back(no);
        if (valor == 0)
            zero.push_back(no);
        // In variable mode the largest series value is compared, and only if a series exists,
        // since MAX over no rows is null. With a limit of 100, a constant 5 and a series peak of
        // 120, the node is listed in variable mode but not in constant mode.
        if (variavel ? (series > 0 && q.Fields(3).AsFloat() > maximo) : valor > maximo)
            acimaMaximo.push_back(no);
    }
    const QString s1 = SufixoS1(mt, subst);
    const QString s2 = SufixoS2(NumSubst, subst);
    // zeroAceito may be empty or shorter than the substance list; a missing entry counts as not
    // accepted, so the questions about zero values are asked.
    const bool aceito = subst < static_cast<int>(zeroAceito.size()) && zeroAceito[subst];
    if (variavel) {
        PerguntaComLista(mt, !comPermanente.empty(), 250, 1020,
                         QStringLiteral("Há nós na fronteira aberta com valor permanente diferente de zero que será "
                                        "somado aos valores variáveis. Continua?"),
                         comPermanente, 2);
        PerguntaComLista(mt, !zeroSemSerie.empty() && !aceito, 250, 1020,
                         QStringLiteral("Há nós na fronteira aberta com valor permanente igual a zero e sem valores "
                                        "variáveis definidos (%1). Continua?")
                             .arg(JuntaNos(zeroSemSerie)),
                         comPermanente, 2);
        mt.TestaCondicao(_IntervaloTempo[subst] <= 0, ControleFronteiraAberta(subst), 63,
                         QStringLiteral("O intervalo de tempo entre os valores%1 da %2 deve ver preenchido com um "
                                        "valor maior que 0.")
                             .arg(QString(), QStringLiteral("fronteira aberta")),
                         ModelMessage::Erro, static_cast<TMsgDlgBtn>(0));
        // Stays 0 unless PossuiValoresSuficientes names a node that falls short.
        int32_t no = 0;
        const bool suficiente = PossuiValoresSuficientes(mt, subst, no);
        mt.TestaCondicao(!suficiente, kControlesTransporte(14), 20,
                         QStringLiteral("Com o intervalo de tempo dado na %1%2,  a série temporal de valores não é "
                                        "suficiente para cobrir o tempo total da simulação. Verifique o nó número "
                                        "%3.")
                             .arg(QStringLiteral("fronteira aberta"), QString())
                             .arg(no),
                         ModelMessage::Erro, static_cast<TMsgDlgBtn>(0));
    } else {
        PerguntaComLista(mt, !zero.empty() && !aceito, 39, 1020,
                         QStringLiteral("Os nós de Fronteira Aberta%1 (%2) estão com valor prescrito 0.0, mas podem "
                                        "ter afluxo. É recomendável verificar se os valores prescritos e os tempos de "
                                        "transição estão corretos! Continua a execução?")
                             .arg(s1, JuntaNos(zero)),
                         zero, 2);
        // algumNaoZero is also false when the query returned no rows, so the _nn1 test keeps a
        // model without open nodes from being asked about them.
        mt.TestaCondicao(_nn1 > 0 && !algumNaoZero && !aceito, 0, 2000,
                         QStringLiteral("Todos os nós da fronteira aberta%1 estão com o valor limite igual a 0. "
                                        "Deseja Continuar?")
                             .arg(s1),
                         ModelMessage::Erro, static_cast<TMsgDlgBtn>(0));
    }
    // Runs in both modes, because acimaMaximo was already filled by the rule that fits the mode.
    mt.TestaCondicao(!acimaMaximo.empty(), ControleFronteiraTerra(subst), 39,
                     QStringLiteral("O valor dado como Concentração Limite Máxima na Interface Dissipativa está "
                                    "inferior a algum valor prescrito em condição de fronteira Aberta no nós (%1)%2. O "
                                    "valor de Concentração Limite Máxima deve ser maior ou igual ao máximo valor "
                                    "prescrito.")
                         .arg(JuntaNos(acimaMaximo), s2),
                     ModelMessage::Erro, static_cast<TMsgDlgBtn>(0));
}
