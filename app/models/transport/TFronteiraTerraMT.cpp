/*
 * Builds the land boundary of a transport model contour by contour and keeps its prescribed values
 * at the current model time. The constructor has leContorno append the nodes, types and angles of
 * one contour after another, packs nodes and types into _NBV2, and only then prepares the series.
 * It needs the open boundary already built, because nodes shared with it are marked in their type.
 * Node lists follow the boundary order, whereas _CV2 and _TempoTrans are indexed by mesh node
 * number minus one. Recupera overwrites _CV2 from the series during a run, and Verifica checks the
 * stored data and reports through the model.
 */
#include "TFronteiraTerraMT.h"

#include "ControlesTransporte.h"

#include "ControlesSubstancia.h"
#include "TADOQueryZv.h"
#include "TFronteiraAbertaMT.h"
#include "TMalha.h"
#include "TModTransporte.h"
#include "TdmKqz.h"
#include "ValorCampo.h"

#include <algorithm>
#include <cmath>

TFronteiraTerraMT::TFronteiraTerraMT(TModTransporte& mt, const TFronteiraAbertaMT& fa, int MVBV2, double PesoPond,
                                     const std::vector<int>& MNFBV2, const std::vector<double>& intTempo,
                                     int numSubstancias)
    : NumSubst(numSubstancias), _MVBV2(MVBV2), _PesoPond(PesoPond)
{
    _NumMaxInf.assign(NumSubst, 0);
    _IntervaloTempo.assign(NumSubst, 0.0);
    _MNFBV2.assign(NumSubst, EstavelMQA);
    fSeries.resize(NumSubst);
    // A substance missing from the shorter input vectors gets mode 0 and interval 0.0.
    for (int s = 0; s < NumSubst; ++s) {
        _MNFBV2[s] = static_cast<TTipoFronteiraMQA>(s < static_cast<int>(MNFBV2.size()) ? MNFBV2[s] : 0);
        _IntervaloTempo[s] = s < static_cast<int>(intTempo.size()) ? intTempo[s] : 0.0;
    }
    const int numNos = mt.Malha().numNos;
    // _CV2 and _TempoTrans cover the whole mesh, not just the boundary, and must have their size
    // before leContorno, which writes to them by node number and uses the size of _TempoTrans as
    // its range check.
    _CV2.assign(NumSubst, std::vector<double>(numNos, 0.0));
    _TempoTrans.assign(numNos, 0.0);
    // The null test is needed because in SQL a comparison with null is not true, so contours
    // without a type would otherwise be left out. The sort order decides the order of the contours
    // in _NBV2, _anx2 and _NN2C.
    TADOQueryZv c(&ProjectConnection(), QStringLiteral("SELECT CONID FROM CONTORNO WHERE MALID=:MALID AND "
                                                       "(CONTIPOCONTORNO IS NULL OR CONTIPOCONTORNO<>'IU') ORDER BY "
                                                       "CONTIPOCONTORNO,CONTITULO"));
    c.SetParam(QStringLiteral("MALID"), mt.Malha().malid, ftInteger);
    c.Open();
    std::vector<int32_t> nos;
    // One type list per substance, each parallel to nos. They stay separate until the total number
    // of nodes is known, since the columns of _NBV2 have that length.
    std::vector<std::vector<int32_t>> tipos(NumSubst);
    for (; !c.Eof(); c.Next())
        leContorno(mt, fa, c.Fields(0).AsInteger(), nos, tipos);
    _NN2 = static_cast<int32_t>(nos.size());
    // _NBV2 is stored by columns of _NN2 entries: node numbers first, then the types of each
    // substance. With 3 nodes and 2 substances it has 9 entries: nodes at 0 to 2, types of
    // substance 0 at 3 to 5 and of substance 1 at 6 to 8.
    _NBV2.assign(static_cast<std::size_t>(NumSubst + 1) * _NN2, 0);
    std::copy(nos.begin(), nos.end(), _NBV2.begin());
    for (int s = 0; s < NumSubst; ++s)
        std::copy(tipos[s].begin(), tipos[s].end(), _NBV2.begin() + static_cast<std::size_t>(s + 1) * _NN2);
    // Series come last because preparaSerie uses BuscaPosicaoNo, which searches the finished node
    // column of _NBV2.
    for (int s = 0; s < NumSubst; ++s)
        if (_MNFBV2[s] == VariavelMQA)
            preparaSerie(mt, s);
}

TFronteiraTerraMT::~TFronteiraTerraMT() = default;

// One contour: its transport rows walked from the node after the first
// land-open transition ("TA") round to it again, or first to last without one.
void TFronteiraTerraMT::leContorno(TModTransporte& mt, const TFronteiraAbertaMT& fa, int32_t conid,
                                   std::vector<int32_t>& nos, std::vector<std::vector<int32_t>>& tipos)
{
    // Type and value alternate per substance after the two fixed fields, so substance s is read
    // from fields 2 + 2s and 3 + 2s; substance 1 uses fields 4 and 5.
    QString colunas;
    for (int s = 0; s < NumSubst; ++s)
        colunas += QStringLiteral(",%1,%2").arg(ColunaTipoTerra(s), ColunaValorTerra(s));
    TADOQueryZv t(&ProjectConnection(), QStringLiteral("SELECT NONUMERO,CFETEMPOTRANSICAO%1 FROM "
                                                       "CONDFRONTTERRAEULERIANO WHERE MT2ID=:MT2ID AND CONID=:CONID "
                                                       "ORDER BY CFEPOSICAO")
                                            .arg(colunas));
    t.SetParam(QStringLiteral("MT2ID"), mt.MT2ID(), ftInteger);
    t.SetParam(QStringLiteral("CONID"), conid, ftInteger);
    t.Open();
    TADOQueryZv h(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO,CFRTIPOFRONTEIRA,CFRANGNORMALXCALCTERRA FROM CONDICOESFRONTEIRA "
                                 "WHERE MDHID=:MDHID AND CONID=:CONID AND CFRTIPOFRONTEIRA<>'AG' ORDER BY CFRPOSICAO"));
    h.SetParam(QStringLiteral("MDHID"), mt.kelvra()->MDHID(), ftInteger);
    h.SetParam(QStringLiteral("CONID"), conid, ftInteger);
    h.Open();
    // Parallel lists of the hydrodynamic rows. Rows of type 'AG' are excluded by the query, so
    // neighbours in these lists need not be neighbours on the contour.
    std::vector<int32_t> nosH;
    std::vector<QString> tiposH;
    std::vector<double> angulosH;
    for (; !h.Eof(); h.Next()) {
        nosH.push_back(h.Fields(0).AsInteger());
        tiposH.push_back(h.Fields(1).AsString().trimmed());
        angulosH.push_back(h.Fields(2).AsFloat());
    }
    struct Linha {
        int32_t no;
        double transicao;
        std::vector<int32_t> tipo;
        std::vector<double> valor;
    };
    std::vector<Linha> linhas;
    for (; !t.Eof(); t.Next()) {
        Linha l{t.Fields(0).AsInteger(), t.Fields(1).AsFloat(), {}, {}};
        for (int s = 0; s < NumSubst; ++s) {
            l.tipo.push_back(inteiroTexto(t.Fields(2 + 2 * s).AsString()));
            l.valor.push_back(t.Fields(3 + 2 * s).AsFloat());
        }
        linhas.push_back(std::move(l));
    }
    // Counted even when the contour has no transport rows; _NN2C then receives a 0 at the end, so
    // the two stay in step.
    ++_NC;
    std::size_t inicio = 0;
    const auto ta = std::find(tiposH.begin(), tiposH.end(), QStringLiteral("TA"));
    if (ta != tiposH.end()) {
        std::size_t k = static_cast<std::size_t>(ta - tiposH.begin());
        // The remainder wraps the last row to the first, as the contour is closed. For types TE,
        // TA, TA, TE the first TA is at 1 and its successor is not TE, so the walk starts at 2;
        // for TA, TE, TE the successor is TE and the walk starts at the TA itself.
        const std::size_t seguinte = (k + 1) % tiposH.size();
        if (tiposH[seguinte] != QLatin1String("TE"))
            k = seguinte;
        // The start was found in the hydrodynamic rows and has to be located again by node number
        // in the transport rows. If it is not there, the walk begins at the first row.
        const auto it = std::find_if(linhas.begin(), linhas.end(), [&](const Linha& l) { return l.no == nosH[k]; });
        if (it != linhas.end())
            inicio = static_cast<std::size_t>(it - linhas.begin());
    }
    // The open boundary keeps its contour ids as text, hence the conversion.
    const bool comAberta = fa.contornos.contains(QString::number(conid));
    // Visits each row once, beginning at inicio and wrapping at the end: with 5 rows and inicio 3
    // the order is 3, 4, 0, 1, 2. _anx2, nos and the type lists receive one entry per row and so
    // keep a common index.
    for (std::size_t j = 0; j < linhas.size(); ++j) {
        const Linha& l = linhas[(inicio + j) % linhas.size()];
        // The angle comes from the hydrodynamic row of the same node; a node without one among the
        // rows read gets 0.0.
        const auto ih = std::find(nosH.begin(), nosH.end(), l.no);
        _anx2.push_back(ih == nosH.end() ? 0.0 : angulosH[static_cast<std::size_t>(ih - nosH.begin())]);
        nos.push_back(l.no);
        // On a contour that has open nodes, the first node walked and those also listed as open
        // are marked by adding 10 to the type of each substance. A type 2 is stored as 12, and
        // Verifica subtracts the 10 again.
        const bool juncao =
            comAberta && (j == 0 || std::find(fa._nbv1.begin(), fa._nbv1.end(), l.no) != fa._nbv1.end());
        for (int s = 0; s < NumSubst; ++s) {
            tipos[s].push_back(l.tipo[s] + (juncao ? 10 : 0));
            // A node number outside the mesh range is not stored here, though it remains in nos. A
            // node present in two contours keeps the value and transition time of the contour read
            // last.
            if (l.no >= 1 && l.no <= static_cast<int32_t>(_TempoTrans.size()))
                _CV2[s][l.no - 1] = l.valor[s];
        }
        if (l.no >= 1 && l.no <= static_cast<int32_t>(_TempoTrans.size()))
            _TempoTrans[l.no - 1] = l.transicao;
    }
    _NN2C.push_back(static_cast<int32_t>(linhas.size()));
}

void TFronteiraTerraMT::preparaSerie(TModTransporte& mt, int subst)
{
    Serie& s = fSeries[subst];
    const QString letra = mt.LetraSerie(subst);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO,COUNT(CFTVALOR) FROM CONCENTRACAOFRONTTERRA WHERE MT2ID=:MT2ID AND "
                                 "CFTTIPOCONC=:COD GROUP BY NONUMERO ORDER BY NONUMERO"));
    q.SetParam(QStringLiteral("MT2ID"), mt.MT2ID(), ftInteger);
    q.SetParam(QStringLiteral("COD"), letra, ftString);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int32_t no = q.Fields(0).AsInteger();
        const auto n = static_cast<int32_t>(std::min<double>(q.Fields(1).AsFloat(), 1000000000));
        s.todos.push_back(no);
        s.contagemTodos.push_back(n);
        _NumMaxInf[subst] = std::max(_NumMaxInf[subst], n);
        // Adding nodes in query order keeps nos ascending, as the binary search in lePasso
        // requires.
        if (BuscaPosicaoNo(no) >= 0) {
            s.nos.push_back(no);
            s.contagem.push_back(n);
        }
    }
    s.qryVar = std::make_unique<TConsultaAmostra>(
        ProjectConnection().fileName(),
        QStringLiteral("SELECT NONUMERO,CFTVALOR FROM CONCENTRACAOFRONTTERRA WHERE MT2ID=%1 AND CFTTIPOCONC='%2' AND "
                       "CFTPASSOTEMPO=:PASSOTEMPO ORDER BY NONUMERO")
            .arg(mt.MT2ID())
            .arg(letra));
    // The window has one row per entry of nos, so this call must follow the loop that fills it.
    s.janela.define(static_cast<int32_t>(s.nos.size()), _NumMaxInf[subst], mt.TempoInicialModelo(),
                    _IntervaloTempo[subst]);
}

// Copies the rows of one time step into valores at the index of the node in nos. Rows of nodes
// that preparaSerie left out are skipped, and a node without a row leaves its slot unchanged.
void TFronteiraTerraMT::lePasso(int subst, int32_t passo, std::vector<double>& valores)
{
    Serie& s = fSeries[subst];
    s.qryVar->abre(passo);
    while (s.qryVar->proxima()) {
        const auto no = static_cast<int32_t>(s.qryVar->valor(0));
        const auto it = std::lower_bound(s.nos.begin(), s.nos.end(), no);
        if (it != s.nos.end() && *it == no)
            valores[static_cast<std::size_t>(it - s.nos.begin())] = s.qryVar->valor(1);
    }
    s.qryVar->fecha();
}

// Searches just the first _NN2 entries, because the later columns of _NBV2 hold types, which could
// equal a node number. Returns the first match if the node occurs more than once, and -1 if it is
// absent.
int32_t TFronteiraTerraMT::BuscaPosicaoNo(int32_t no) const
{
    for (int32_t i = 0; i < _NN2; ++i)
        if (_NBV2[i] == no)
            return i;
    return -1;
}

// Does nothing for constant substances or an interval that is not positive. There is no test of
// the series length here, so a short series is reported only through Verifica.
void TFronteiraTerraMT::Recupera(TModTransporte&, double tempoModelo, int subst)
{
    if (_MNFBV2[subst] != VariavelMQA || _IntervaloTempo[subst] <= 0)
        return;
    Serie& s = fSeries[subst];
    s.janela.cobre(tempoModelo, [this, subst](int32_t passo, std::vector<double>& v) { lePasso(subst, passo, v); });
    // The target index is the node number minus one, not the position in _NBV2. Nodes without a
    // series keep the value read by leContorno.
    for (std::size_t k = 0; k < s.nos.size(); ++k)
        _CV2[subst][s.nos[k] - 1] = s.janela.valor(static_cast<int32_t>(k), tempoModelo);
}

bool TFronteiraTerraMT::PossuiValoresSuficientes(const TModTransporte& mt, int subst, int32_t& no) const
{
    // Without a variable mode there is nothing to cover, and `no` is left unchanged.
    if (_MNFBV2[subst] != VariavelMQA)
        return true;
    return SeriesSuficientes(_NumMaxInf[subst], _IntervaloTempo[subst], mt.TempoTotalModelo(), fSeries[subst].todos,
                             fSeries[subst].contagemTodos, no);
}

// Reads the prescribed values from _CV2, which holds the constants loaded by the constructor until
// Recupera replaces them for a variable substance; the result therefore depends on whether it is
// called before or after the first Recupera.
void TFronteiraTerraMT::Verifica(TModTransporte& mt, int subst)
{
    const QString letra = mt.LetraSerie(subst);
    const bool variavel = _MNFBV2[subst] == VariavelMQA;
    const int ctrl = ControleFronteiraTerra(subst);
    const auto semBotao = static_cast<TMsgDlgBtn>(0);
    QString s2 = SufixoS2(NumSubst, subst);
    // Inflow by the hydrodynamic conditions at a node of prescribed flux.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT E.NONUMERO FROM CONDFRONTTERRAEULERIANO E, CONDICOESFRONTEIRA C, "
                                 "MODELOHIDRODINAMICO M WHERE E.MT2ID=:MT2ID AND C.MDHID=:MDHID AND M.MDHID=C.MDHID "
                                 "AND C.NONUMERO=E.NONUMERO AND C.CFRTIPOFRONTEIRA<>'AG' AND (C.CFRTIPONO IS NULL OR "
                                 "C.CFRTIPONO NOT IN ('4','5')) AND ((M.MDHTIPOFRONTEIRATERRA='2' AND C.CFRVAZAO + "
                                 "(SELECT MIN(V.VFRVALOR) FROM VALORFRONTEIRATERRA V WHERE V.MDHID=C.MDHID AND "
                                 "V.NONUMERO=C.NONUMERO) < 0) OR ((M.MDHTIPOFRONTEIRATERRA IS NULL OR "
                                 "M.MDHTIPOFRONTEIRATERRA<>'2') AND C.CFRVAZAO < 0)) AND E.%1 IN ('0','2') AND E.%2 "
                                 ">= 0 AND (:VARIAVEL=0 OR NOT EXISTS (SELECT 1 FROM CONCENTRACAOFRONTTERRA F WHERE "
                                 "F.MT2ID=E.MT2ID AND F.NONUMERO=E.NONUMERO AND F.CFTTIPOCONC=:COD)) ORDER BY "
                                 "E.NONUMERO")
                      .arg(ColunaTipoTerra(subst), ColunaValorTerra(subst)));
    q.SetParam(QStringLiteral("MT2ID"), mt.MT2ID(), ftInteger);
    q.SetParam(QStringLiteral("MDHID"), mt.kelvra()->MDHID(), ftInteger);
    // With 0 the series condition is satisfied at once; with 1 a node is listed only if it has no
    // series for this substance.
    q.SetParam(QStringLiteral("VARIAVEL"), variavel ? 1 : 0, ftInteger);
    q.SetParam(QStringLiteral("COD"), letra, ftString);
    // For hydrodynamic land type '2' the flow is CFRVAZAO plus the smallest series value, so 3
    // with a minimum of -5 gives -2 and the node counts as inflow. If the node has no such series,
    // MIN is null, the comparison is not true and the node is not listed.
    q.Open();
    std::vector<int32_t> afluxo;
    for (; !q.Eof(); q.Next())
        afluxo.push_back(q.Fields(0).AsInteger());
    PerguntaComLista(mt, !afluxo.empty(), 0, 2020,
                     QStringLiteral("Os nós de fronteira de terra (%1)%2 estão com valor prescrito >= 0.0, mas podem  "
                                    "ter afluxo, por conta das condições de fronteira hidrodinâmica indicada na "
                                    "coluna MH. É recomendável verificar se os valores prescritos estão adequados. Se "
                                    "na coluna MH houver nós, P ou V, tipo 1, 7, 8 ou 9 cheque também os tempos de "
                                    "transição. Continua ?")
                         .arg(JuntaNos(afluxo), s2),
                     afluxo, 1);
    if (variavel) {
        mt.TestaCondicao(_IntervaloTempo[subst] <= 0, ctrl, 63,
                         QStringLiteral("O intervalo de tempo dos dados de Fluxo ou Valor da fronteira de terra%1 "
                                        "deve ver preenchido com um valor maior que 0.")
                             .arg(s2),
                         ModelMessage::Erro, semBotao);
        int32_t no = 0;
        const bool suficiente = PossuiValoresSuficientes(mt, subst, no);
        mt.TestaCondicao(!suficiente, kControlesTransporte(14), 20,
                         QStringLiteral("Com o intervalo de tempo dado na fronteira de terra, a série temporal de "
                                        "valores de %1 não é suficiente para cobrir o tempo total da simulação. "
                                        "Verifique o nó número %2.")
                             .arg(QStringLiteral("fluxos ou valores ") + s2)
                             .arg(no),
                         ModelMessage::Erro, semBotao);
    }
    // Done after the messages above, which use the suffix without a comma. An empty suffix stays
    // empty, so no stray comma appears in the messages that follow.
    if (!s2.isEmpty())
        s2 = QStringLiteral(", ") + s2;
    std::vector<int32_t> efluxo, acimaMaximo;
    const double maximo = mt.fAMAXC[subst];
    for (int i = 0; i < _NN2; ++i) {
        const int32_t no = _NBV2[i];
        // Removes the junction mark set by leContorno, so a stored 12 is checked as type 2 and a
        // stored 3 stays 3.
        const int k = Tipo(i, subst) > 9 ? Tipo(i, subst) - 10 : Tipo(i, subst);
        // A node number outside the mesh range counts as value 0.0 and so triggers none of the
        // sign checks.
        const double v = no >= 1 && no <= static_cast<int32_t>(_CV2[subst].size()) ? _CV2[subst][no - 1] : 0.0;
        // Raised inside the loop, so each offending node is reported by itself, unlike the lists
        // gathered for one message after it.
        mt.TestaCondicao(v < 0 && (k == 1 || k == 3), ctrl, 63,
                         QStringLiteral("O nós de fronteira de terra %1%2 é do tipo 1 ou 3 e está com valor prescrito "
                                        "menor que 0.")
                             .arg(no)
                             .arg(s2),
                         ModelMessage::Erro, semBotao);
        // For types 0 and 2 the sign gives the direction: positive points along the outward normal
        // and is collected as outflow, while a negative value means inflow and is accepted.
        if ((k == 0 || k == 2) && v > 0)
            efluxo.push_back(no);
        // In variable mode the constants are not compared with the limit; the query below fills
        // the list from the series instead.
        if (!variavel && v > maximo)
            acimaMaximo.push_back(no);
    }
    mt.TestaCondicao(!efluxo.empty(), 0, 2021,
                     QStringLiteral("Há nós de fronteira tipo 0 ou tipo 2 com fluxos normais positivos%1 (%2). Fluxos "
                                    "normais positivos tem o mesmo sentido do vetor normal à fronteira, usualmente "
                                    "para fora do domínio, representando efluxos. Valores de efluxo prescritos em "
                                    "pontos com velocidade normal não nula são ignorados, pois a condição é "
                                    "automaticamente definida pela hidrodinâmica. Se quiser prescrever afluxos, i.e. "
                                    "entrada de fluxos no domínio, os valores dados devem ter sinal negativo, "
                                    "indicando sentido oposto ao do vetor normal à fronteira. Continua como está? ")
                         .arg(s2, JuntaNos(efluxo)),
                     ModelMessage::Erro, semBotao);
    if (variavel) {
        // Finds the nodes whose largest series value exceeds the limit: with a limit of 50, a
        // series 10, 60, 20 is listed and one that peaks at exactly 50 is not. The query covers
        // the stored series of the substance, including nodes that preparaSerie left out of nos.
        TADOQueryZv m(&ProjectConnection(),
                      QStringLiteral("SELECT NONUMERO FROM CONCENTRACAOFRONTTERRA WHERE MT2ID=:MT2ID AND "
                                     "CFTTIPOCONC=:COD GROUP BY NONUMERO HAVING MAX(CFTVALOR) > :MAXIMO ORDER BY "
                                     "NONUMERO"));
        m.SetParam(QStringLiteral("MT2ID"), mt.MT2ID(), ftInteger);
        m.SetParam(QStringLiteral("COD"), letra, ftString);
        m.SetParam(QStringLiteral("MAXIMO"), maximo, ftFloat);
        m.Open();
        for (; !m.Eof(); m.Next())
            acimaMaximo.push_back(m.Fields(0).AsInteger());
    }
    // One message serves both modes, as acimaMaximo was filled either from the constants in the
    // loop or from the series query.
    mt.TestaCondicao(!acimaMaximo.empty(), ctrl, 39,
                     QStringLiteral("O valor dado como Concentração Limite Máxima na Interface Dissipativa está "
                                    "inferior a algum valor prescrito em condição de fronteira de terra no nós (%1)%2. "
                                    "Se for em nó de Tipo 1 ou 3, o valor de Concentração Limite Máxima deve ser maior "
                                    "ou igual ao máximo valor prescrito. Se for em nó de Fronteira Terrestre Tipo 0 ou "
                                    "2, recomenda-se verificar se a concentração equivalente à carga prescrita se "
                                    "mantém menor ou igual ao valor de Concentração Limite Máxima.")
                         .arg(JuntaNos(acimaMaximo), s2),
                     ModelMessage::Erro, semBotao);
}
