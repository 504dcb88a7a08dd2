/*
 * Loads the land-boundary nodes of a hydrodynamic model and keeps BV2, the flow or velocity
 * prescribed at each of them, up to date with the model time. The constructor fills arrays that
 * share one node position, and the time series are prepared later, on the first Recupera or
 * Verifica of a kind 2 boundary. From then on Recupera reads steps through a window and adds each
 * series value to the node's constant. Verifica puts doubtful configurations to the user through
 * the model, and GravaAngulosNormais turns computed angles and slopes into update statements. Two
 * routines that take a model id query the database without the loaded arrays.
 */
#include "TFronteiraTerraMH.h"

#include "ControlesHidro.h"

#include "DatabaseError.h"
#include "LandBoundaryGeometry.h"
#include "ListaNos.h"
#include "MalhasDaFronteira.h"
#include "ModelMessages.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <algorithm>
#include <cmath>

// The initialiser list only copies parameters and creates qryVar with no SQL, whose text
// PreparaSeries sets later. The model id has to be in place before the body runs, because the
// loaders called there put it in their queries.
TFronteiraTerraMH::TFronteiraTerraMH(TModelo& kelvra, int32_t mdhid, int32_t malid,
                                     const std::map<QString, int32_t>& contornosAbertos, double tempoInicialModelo,
                                     const ParamFronteiraTerra& p)
    : modoVertices(p.modoVertices),
      intervaloTempo(p.intervaloTempo),
      CoefDeslizamento(p.CoefDeslizamento),
      TaludeMaximo(p.TaludeMaximo),
      tipo(static_cast<uint8_t>(p.tipo)),
      MQBV2(p.MQBV2),
      fKelvra(kelvra),
      fMDHID(mdhid),
      fTempoInicialModelo(tempoInicialModelo),
      qryVar(std::make_unique<TADOQueryZv>(&ProjectConnection(), QString()))
{
    RecuperaNumMaxInf();
    RecuperaNos(malid, contornosAbertos);
    // Must come after RecuperaNos: it sizes its flags by NN2 and looks up the node numbers in
    // NBV2.
    RecuperaNosComVazao();
}

TFronteiraTerraMH::~TFronteiraTerraMH() = default;

// Counts the stored values per node with the longest series first, so the first row alone gives
// both the number of steps and the node that has them. Without rows NumMaxInf is 0, which
// PossuiValoresSuficientes rejects for a kind 2 boundary.
void TFronteiraTerraMH::RecuperaNumMaxInf()
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO,COUNT(VFRVALOR) AS QTD FROM VALORFRONTEIRATERRA WHERE MDHID = %1 "
                                 "GROUP BY NONUMERO ORDER BY COUNT(VFRVALOR) DESC ")
                      .arg(fMDHID));
    q.Open();
    if (q.Eof()) {
        NumMaxInf = 0;
        return;
    }
    fNoMaisValores = q.Fields(0).AsInteger();
    // The count is capped at 1000000000 while still 64 bits wide, so narrowing it to int32_t
    // cannot overflow.
    NumMaxInf = static_cast<int32_t>(std::min<int64_t>(q.Fields(1).AsFloat(), 1000000000));
}

// Walks the mesh's contours and appends their nodes to the parallel arrays, one contour after
// another. Later code finds a contour's nodes by summing the counts in nn2c, so the contour order
// and the node order must stay in step.
void TFronteiraTerraMH::RecuperaNos(int32_t malid, const std::map<QString, int32_t>& contornosAbertos)
{
    TADOQueryZv contornos(&ProjectConnection(), QStringLiteral("SELECT CONID,CONTITULO,CONTIPOCONTORNO FROM CONTORNO "
                                                               "WHERE MALID = %1 ORDER BY CONTIPOCONTORNO,CONTITULO")
                                                    .arg(malid));
    // Prepared once and reopened per contour with a new CONID. Rows of kind AG are left out, and
    // CFRPOSICAO returns the nodes in their order along the contour.
    TADOQueryZv nos(&ProjectConnection(),
                    QStringLiteral("SELECT CF.NONUMERO,CFRTIPONO,CFRANGNORMALX,CFRDECLIVIDADE,CFRVAZAO,"
                                   "CFRCOTAALAGAMENTO,CFRTIPOFRONTEIRA,F.FROPERTENCEBACIAEXTERNA FROM FRONTEIRA F, "
                                   "CONDICOESFRONTEIRA CF WHERE MDHID=%1 AND F.NONUMERO = CF.NONUMERO AND "
                                   "F.MALID=CF.MALID AND CF.CONID=:CONID AND CF.CFRTIPOFRONTEIRA<>'%2' ORDER BY "
                                   "CFRPOSICAO")
                        .arg(fMDHID)
                        .arg(QStringLiteral("AG")));
    contornos.Open();
    NN2 = 0;
    nn2c.assign(contornos.RecordCount(), 0);
    nn1c.assign(contornos.RecordCount(), 0);
    std::vector<int32_t> tipos;
    for (size_t c = 0; !contornos.Eof(); contornos.Next(), ++c) {
        if (fKelvra.codErro() != 0)
            return;
        const QString conid = contornos.Fields(0).AsString();
        const bool usuario = contornos.Fields(2).AsString() == QLatin1String("IU");
        nos.Close();
        nos.SetParam(QStringLiteral("CONID"), contornos.Fields(0).AsInteger(), ftInteger);
        nos.Open();
        const int n = nos.RecordCount();
        // A true condition is what gets reported: an ordinary contour with exactly two nodes, or
        // an IU contour with none. An ordinary contour with no land nodes passes.
        fKelvra.TestaCondicao((!usuario && n == 2) || (usuario && n == 0), 0, 100,
                              QStringLiteral("Verifique o contorno %1.").arg(contornos.Fields(1).AsString()),
                              ModelMessage::Erro, mbYes);
        NN2 += n;
        // The sign carries the contour's kind: an IU contour of 4 nodes is stored as -4, an
        // ordinary one as 4. Code that needs the size must take the absolute value.
        nn2c[c] = usuario ? -n : n;
        const auto aberto = contornosAbertos.find(conid);
        if (aberto != contornosAbertos.end())
            nn1c[c] = aberto->second;
        // The boundary kind of each row, in query order, is what OrdemNosContorno works from,
        // together with whether the contour also has open nodes. It returns row indexes, and
        // reading every column from the same row r keeps the arrays aligned.
        std::vector<QString> kinds;
        for (int r = 0; r < n; ++r)
            kinds.push_back(nos.valueAt(r, 6).toString());
        for (int r : OrdemNosContorno(kinds, nn1c[c] > 0)) {
            NBV2.push_back(nos.valueAt(r, 0).toInt());
            tipos.push_back(nos.valueAt(r, 1).toString().toInt());
            anx2.push_back(nos.valueAt(r, 2).toDouble());
            slope.push_back(nos.valueAt(r, 3).toDouble());
            cbv2.push_back(nos.valueAt(r, 4).toDouble());
            ZALAGA.push_back(nos.valueAt(r, 5).toDouble());
        }
    }
    // The types go behind all the node numbers, so the type of the node at position i is NBV2[NN2
    // + i]. Nodes 12, 13 and 40 with types 0, 0 and 3 give 12, 13, 40, 0, 0, 3 with NN2 = 3.
    NBV2.insert(NBV2.end(), tipos.begin(), tipos.end());
    // The constants are the starting values. They stay in force for a kind 1 boundary, where
    // Recupera changes nothing, and at nodes without a series.
    BV2 = cbv2;
}

// Returns the 0-based position shared by the parallel arrays, or -1 when the node is not on the
// land boundary.
int32_t TFronteiraTerraMH::BuscaPosicaoNo(int32_t no) const
{
    // The search stops at NN2 because the second half of NBV2 holds types, and a small node number
    // such as 3 could otherwise match a type.
    const auto fim = NBV2.begin() + NN2;
    const auto it = std::find(NBV2.begin(), fim, no);
    return it == fim ? -1 : static_cast<int32_t>(it - NBV2.begin());
}

// Judges by the longest series only, and sets the output node only when the answer is false. At
// least 3 steps are needed and the total time must be strictly below steps times interval: 10
// steps of 600 cover 5999 but not 6000.
bool TFronteiraTerraMH::PossuiValoresSuficientes(double tempoTotal, int32_t& no) const
{
    if (tipo == 1)
        return true;
    if (NumMaxInf >= 3 && tempoTotal < NumMaxInf * intervaloTempo)
        return true;
    no = fNoMaisValores;
    return false;
}

// Builds two lists that share an index: fNosSerie[i] is the node of series i and List2[i] its
// position in the boundary arrays. Both are cleared first, so a repeated call starts afresh.
void TFronteiraTerraMH::PreparaSeries()
{
    // Ordering by node number is required, since LePasso finds nodes in fNosSerie with a binary
    // search.
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT NONUMERO, COUNT(VFRPASSOTEMPO) FROM VALORFRONTEIRATERRA "
                                                       "F WHERE F.MDHID =%1 GROUP BY NONUMERO ORDER BY NONUMERO")
                                            .arg(fMDHID));
    q.Open();
    fNosSerie.clear();
    List2.clear();
    for (; !q.Eof(); q.Next()) {
        const int32_t no = q.Fields(0).AsInteger();
        const int32_t pos = BuscaPosicaoNo(no);
        if (pos < 0)
            continue; // a series of a node that is not on the land boundary has nowhere to go
        fNosSerie.push_back(no);
        List2.push_back(pos);
    }
    nn2v = static_cast<int32_t>(List2.size());
    // Values are matched to their node, so a node whose series is shorter
    // keeps its last value instead of taking another node's.
    qryVar->setSQLText(QStringLiteral("SELECT F.NONUMERO, F.VFRVALOR FROM VALORFRONTEIRATERRA F WHERE F.MDHID =%1 AND "
                                      "VFRPASSOTEMPO=:PASSOTEMPO ORDER BY NONUMERO")
                           .arg(fMDHID));
    fJanela.define(nn2v, NumMaxInf, fTempoInicialModelo, intervaloTempo);
    // Set last, so that an exception in a query above leaves the series unprepared and the next
    // call tries again.
    fSeriesPreparadas = true;
}

// Fills one step of the window, indexed by series and not by boundary position. Entries of nodes
// without a row at this step are left as they were passed in.
void TFronteiraTerraMH::LePasso(int32_t passo, std::vector<double>& valores)
{
    qryVar->Close();
    qryVar->SetParam(QStringLiteral("PASSOTEMPO"), passo, ftInteger);
    qryVar->Open();
    for (int r = 0; r < qryVar->RecordCount(); ++r) {
        const int32_t no = qryVar->valueAt(r, 0).toInt();
        const auto it = std::lower_bound(fNosSerie.begin(), fNosSerie.end(), no);
        if (it != fNosSerie.end() && *it == no)
            valores[it - fNosSerie.begin()] = qryVar->valueAt(r, 1).toDouble();
    }
}

// Updates BV2 for the given model time. It needs no earlier call, since the series are prepared on
// first use.
void TFronteiraTerraMH::Recupera(double tempoModelo)
{
    if (tipo == 1)
        return;
    if (!fSeriesPreparadas)
        PreparaSeries();
    // The window must cover the time before any value is taken from it; it calls back LePasso for
    // the steps it has to read.
    fJanela.cobre(tempoModelo, [this](int32_t passo, std::vector<double>& v) { LePasso(passo, v); });
    // Each value is rebuilt from the constant and not added to the previous BV2, so calling again
    // for the same time gives the same result. A constant of 0.5 and a series value of 2.0 give
    // 2.5.
    for (int32_t i = 0; i < nn2v; ++i)
        BV2[List2[i]] = fJanela.valor(i, tempoModelo) + cbv2[List2[i]];
}

// Collects, as text, the numbers of the nodes that carry a flow, reading the boundary kind from
// the database because no object is at hand. Kind 2 takes the nodes with a series and then those
// with a nonzero constant; any other kind, or a model not found, takes the constants only. The
// result may hold repeated numbers, so use it for membership and not for counting.
QStringList TFronteiraTerraMH::NosFTComVazao(int32_t mdhid)
{
    const QString AG = QStringLiteral("AG");
    QStringList lista;
    const auto junta = [&](const QString& sql, bool semRepetir) {
        TADOQueryZv q(&ProjectConnection(), sql);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString no = q.Fields(0).AsString();
            if (!semRepetir || !lista.contains(no))
                lista << no;
        }
    };
    TADOQueryZv tipo(&ProjectConnection(),
                     QStringLiteral("SELECT MDHTIPOFRONTEIRATERRA FROM MODELOHIDRODINAMICO WHERE MDHID=:MDHID"));
    tipo.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    tipo.Open();
    if (!tipo.Eof() && tipo.Fields(0).AsInteger() == 2) {
        junta(QStringLiteral("SELECT NONUMERO,COUNT(VFRVALOR) AS QTD FROM VALORFRONTEIRATERRA WHERE MDHID = %1 GROUP "
                             "BY NONUMERO ORDER BY NONUMERO ")
                  .arg(mdhid),
              false);
        // Nodes with both a series and a constant are already in the list, so repeats are skipped
        // here.
        junta(QStringLiteral("SELECT NONUMERO,CFRTIPONO,CFRVAZAO,CFRTIPOFRONTEIRA FROM CONDICOESFRONTEIRA WHERE "
                             "MDHID=%1 AND CFRTIPOFRONTEIRA<>'%2' AND CFRVAZAO<>0 ORDER BY NONUMERO")
                  .arg(mdhid)
                  .arg(AG),
              true);
    } else {
        junta(QStringLiteral("SELECT NONUMERO FROM CONDICOESFRONTEIRA WHERE MDHID=%1 AND CFRTIPOFRONTEIRA<>'%2' AND "
                             "CFRVAZAO<>0 ORDER BY NONUMERO")
                  .arg(mdhid)
                  .arg(AG),
              false);
    }
    // Land nodes coupled to a 1D model, with their two neighbours on the contour.
    TADOQueryZv acop(
        &ProjectConnection(),
        QStringLiteral("SELECT NOCENTRAL,CFRPOSICAO FROM ACOPLAMENTO1D A LEFT JOIN CONDICOESFRONTEIRA C ON "
                       "(A.MDHID=C.MDHID AND C.MALID = A.MALID) WHERE A.MDHID=%1 AND NOCENTRAL=C.NONUMERO")
            .arg(mdhid));
    TADOQueryZv vizinho(&ProjectConnection(), QStringLiteral("SELECT NONUMERO FROM CONDICOESFRONTEIRA WHERE "
                                                             "MDHID=:MDHID AND CFRPOSICAO=:CFRPOSICAO"));
    acop.Open();
    for (; !acop.Eof(); acop.Next()) {
        lista << acop.Fields(0).AsString();
        for (int d : {-1, 1}) {
            vizinho.Close();
            vizinho.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
            vizinho.SetParam(QStringLiteral("CFRPOSICAO"), acop.Fields(1).AsInteger() + d, ftInteger);
            vizinho.Open();
            // A missing neighbour adds an empty text, which equals no node number and so does no
            // harm to the membership test in RecuperaNosComVazao.
            lista << (vizinho.Eof() ? QString() : vizinho.Fields(0).AsString());
        }
    }
    // The order is that of text and not of numbers: "10" comes before "9".
    lista.sort();
    return lista;
}

// Turns the list into one 0 or 1 per boundary node, in the order of the first half of NBV2. The
// flags are taken at loading time and say only that a node is listed, not how large its flow is.
void TFronteiraTerraMH::RecuperaNosComVazao()
{
    const QStringList lista = NosFTComVazao(fMDHID);
    nosComVazao.assign(NN2, 0);
    for (int32_t i = 0; i < NN2; ++i)
        nosComVazao[i] = lista.contains(QString::number(NBV2[i])) ? 1 : 0;
}

// Runs the checks in sequence; a refused question leaves by exception, so the checks after it are
// not reached.
void TFronteiraTerraMH::Verifica(double tempoTotal, const CoordenadaNo& xy, const NoAbertoDoContorno& aberto)
{
    using ModelMessage::Erro;
    // The last check below goes through List2 and nn2v, which are filled only once the series are
    // prepared.
    if (tipo == 2 && !fSeriesPreparadas)
        PreparaSeries();
    const QString grandeza = MQBV2 == 1 ? QStringLiteral("Vazão") : QStringLiteral("Velocidade");
    if (tipo == 2) {
        fKelvra.TestaCondicao(intervaloTempo == 0, kControlesHidro(14), 19,
                              QStringLiteral("O intervalo de tempo de valores%1 da fronteira de terra deve ser "
                                             "preenchida com um valor maior que 0.")
                                  .arg(QStringLiteral(" de ") + grandeza),
                              Erro, mbYes);
        int32_t no = 0;
        const bool suficiente = PossuiValoresSuficientes(tempoTotal, no);
        fKelvra.TestaCondicao(!suficiente, kControlesHidro(14), 20,
                              QStringLiteral("Com o intervalo de tempo dado na fronteira de terra, a série temporal "
                                             "de valores de %1 não é suficiente para cobrir o tempo total da "
                                             "simulação. Verifique o nó número %2.")
                                  .arg(grandeza)
                                  .arg(no),
                              Erro, mbYes);
        QString lista;
        std::vector<int32_t> nos;
        // Selects the nodes flagged as carrying a flow whose type, read from the second half of
        // NBV2, is not 3, 6 or 9.
        for (int32_t i = 0; i < NN2; ++i) {
            const int32_t t = NBV2[NN2 + i];
            if (nosComVazao[i] == 1 && t != 3 && t != 6 && t != 9) {
                lista += QString::number(NBV2[i]) + (i < NN2 - 1 ? QStringLiteral(", ") : QString());
                nos.push_back(NBV2[i]);
            }
        }
        perguntaComLista(
            !nos.empty(), 1024,
            QStringLiteral("Recomenda-se que o(s) nó(s) número %1 sejam do tipo 3,6 ou 9. Continua?").arg(lista), nos);
    }
    VerificaIlhasNodais();
    VerificaCantosTerra(xy, aberto);
    // Recupera adds the constant to the series value, so nodes having both are gathered here for
    // the user to confirm that the sum is wanted.
    std::vector<int32_t> somados;
    for (int32_t i = 0; i < nn2v; ++i)
        if (cbv2[List2[i]] > 0)
            somados.push_back(NBV2[List2[i]]);
    perguntaComLista(!somados.empty(), 1005,
                     QStringLiteral("O(s) nó(s) %1 terá(ão) a vazão/velocidade variável somada ao valor constante "
                                    "diferente de zero prescrito. Continua?")
                         .arg(JuntaNos(somados)),
                     somados);
}

// Puts one question to the model and ties it to the nodes concerned. The node list is sent only
// when the question ends in EAbort; the exception then goes on, so the caller still stops.
void TFronteiraTerraMH::perguntaComLista(bool condicao, int codigo, const QString& texto,
                                         const std::vector<int32_t>& nos)
{
    try {
        fKelvra.TestaCondicao(condicao, 0, codigo, texto, ModelMessage::Erro, mbYes);
    } catch (const corvane::EAbort&) {
        // Refused: the editor shows the nodes before the stop.
        fKelvra.EnviaListaNos(nos, 1);
        throw;
    }
}

void TFronteiraTerraMH::VerificaIlhasNodais()
{
    // Gathers the nodes of the contours with a negative count that satisfy the predicate, which
    // receives the node's type and its flow flag.
    const auto lista = [&](auto predicado) {
        std::vector<int32_t> nos;
        size_t s = 0;
        for (int32_t nc : nn2c) {
            if (nc < 0)
                for (size_t k = s; k < s + static_cast<size_t>(-nc); ++k)
                    if (predicado(NBV2[NN2 + k], nosComVazao[k]))
                        nos.push_back(NBV2[k]);
            // The offset advances over ordinary contours too, or the next positions would be
            // wrong. With counts 5, -2, 4 it goes 0, 5, 7, 11, and only positions 5 and 6 are
            // examined.
            s += static_cast<size_t>(std::abs(nc));
        }
        return nos;
    };
    const auto tipo0 = lista([](int32_t t, int32_t) { return t == 0; });
    perguntaComLista(!tipo0.empty(), 1004,
                     QStringLiteral("Em Fronteiras\\Contornos\\Terrestres, os nós %1 são ilhas nodais com Tipo 0. Em "
                                    "geral, nós de contorno que são ilhas nodais requerem tipos especiais, mais comum "
                                    "serem Tipo 3 ou Tipo 2. Continua?")
                         .arg(JuntaNos(tipo0)),
                     tipo0);
    // Here v is the 0 or 1 flag of nosComVazao, so v > 0 means that the node is listed as carrying
    // a flow, whatever the sign of that flow.
    const auto tipo4 = lista([](int32_t t, int32_t v) { return t == 4 && v > 0; });
    perguntaComLista(!tipo4.empty(), 1004,
                     QStringLiteral("Em Fronteiras\\Contornos\\Terrestres, os nós com Tipo 4, devem ter. vazão ou "
                                    "velocidade normal nula. Continua?"),
                     tipo4);
}

void TFronteiraTerraMH::VerificaCantosTerra(const CoordenadaNo& xy, const NoAbertoDoContorno& aberto)
{
    // The types are copied out so that they share the index of the node numbers. NosTerra holds
    // pointers to this local copy and to the members, so it must not outlive this call.
    const std::vector<int32_t> tipos(NBV2.begin() + NN2, NBV2.end());
    const NosTerra t{&NBV2, &tipos, &nn2c, &nn1c};
    // The same routine serves both questions: this call supplies the stagnant corners, and the
    // later one, with true and 269, the protruding corners.
    const auto estagnados = VerificaCantos(t, xy, aberto, false, 120);
    perguntaComLista(!estagnados.empty(), 1004,
                     QStringLiteral("Os %1 nós de contornos terrestres listados abaixo apresentam características de "
                                    "canto estagnado, que não estão marcados como tipo 5. Isso pode causar erros "
                                    "numéricos, com surgimento de micro-fluxos espúrios através de fronteiras de "
                                    "terra. Tais fluxos espúrios poderão causar problemas em modelos de transporte. "
                                    "Recomenda-se usar a ferramenta [Nó Morto] em Fronteiras\\Contorno\\Terrestres. "
                                    "%2. Dica: clique Ctrl-C para copiar a lista de nós. Continua como está? ")
                         .arg(estagnados.size())
                         .arg(JuntaNos(estagnados)),
                     estagnados);
    const auto protuberantes = VerificaCantos(t, xy, aberto, true, 269);
    perguntaComLista(!protuberantes.empty(), 1004,
                     QStringLiteral("Os %1 nós de contornos terrestres listados abaixo apresentam características de "
                                    "cantos protuberantes, mas estão como tipo 0. Recomenda-se avaliar a conveniência "
                                    "de altera-los para tipo 2 (com ângulo normal prescrito pelo usuário), tipo 3 "
                                    "(mais conservador), tipo 4 (em malhas refinadas), ou outro tipo em casos "
                                    "especiais. %2. Dica: clique Ctrl-C para copiar a lista de nós. Continua como "
                                    "está?")
                         .arg(protuberantes.size())
                         .arg(JuntaNos(protuberantes)),
                     protuberantes);
}

// Builds three updates per node and hands each to the callback, which decides how they are run;
// the object's own arrays are not changed. The mesh condition is appended to each statement as its
// closing part.
void TFronteiraTerraMH::GravaAngulosNormais(const std::vector<double>& fHN,
                                            const std::function<void(const QString&)>& executa) const
{
    const QString AG = QStringLiteral("AG");
    const QString malhas = CondicaoMalhasDaFronteira(fMDHID);
    for (int32_t i = 0; i < NN2; ++i) {
        const int32_t no = NBV2[i];
        const QString angulo = RealParaTexto(anx2[i]);
        // The computed angle is stored in its own column for every node type, so it is available
        // even where the next statement leaves CFRANGNORMALX alone.
        executa(
            FormataPonto(QStringLiteral(
                             "UPDATE CONDICOESFRONTEIRA SET CFRANGNORMALXCALCTERRA=%s WHERE NONUMERO=%d AND MDHID=%d"),
                         {angulo, no, fMDHID}) +
            malhas);
        // Types 2, 6, 7 and 9 are excluded, so the angle already stored for them survives.
        executa(FormataPonto(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRANGNORMALX=%s WHERE NONUMERO=%d AND "
                                            "MDHID=%d AND CFRTIPOFRONTEIRA<>'%s' AND CFRTIPONO<>'2' AND "
                                            "CFRTIPONO<>'6' AND CFRTIPONO<>'7' AND CFRTIPONO<>'9'"),
                             {angulo, no, fMDHID, AG}) +
                malhas);
        // The pre-processing's HN is the bed's rise toward land over a unit
        // normal distance; the slope is its inverse, pointing landward.
        double s = TaludeMaximo;
        // fHN is indexed by node number minus one, not by boundary position. An empty array, a
        // node outside it or a value within 1e-5 of zero leaves TaludeMaximo, which also avoids
        // dividing by almost nothing. A value of 0.02 gives a slope of -50.
        if (!fHN.empty() && no >= 1 && static_cast<size_t>(no) <= fHN.size()) {
            const double b = fHN[no - 1];
            if (std::abs(b) > 1e-5)
                s = -1 / b;
        }
        // The slope has its own exclusions: types 8 and 9 keep the stored value, while types 2, 6
        // and 7 receive the new one.
        executa(FormataPonto(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRDECLIVIDADE=%s WHERE NONUMERO=%d AND "
                                            "MDHID=%d AND CFRTIPOFRONTEIRA<>'%s' AND CFRTIPONO<>'8' AND "
                                            "CFRTIPONO<>'9'"),
                             {RealParaTexto(s), no, fMDHID, AG}) +
                malhas);
    }
}

// Gives a short code for a node's land condition: V and the type when it has a series, otherwise
// P, the type and the sign of its constant flow. Type 3 with a series gives "V3", type 2 with a
// flow of 1.5 gives "P2+", and type 0 without flow gives "P0". A node with no land condition in
// the model gives an empty text.
QString TFronteiraTerraMH::CodigoCondicaoNo(int32_t mdhid, int32_t no)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT C.NONUMERO,CFRTIPONO,CFRPOSICAO,CFRVAZAO,COUNT(VFRPASSOTEMPO) AS NUMVAL FROM "
                                 "CONDICOESFRONTEIRA C LEFT JOIN VALORFRONTEIRATERRA V ON (C.MALID=V.MALID AND "
                                 "C.MDHID=V.MDHID AND C.NONUMERO=V.NONUMERO) WHERE C.CFRTIPOFRONTEIRA <> '%1' AND "
                                 "C.MDHID=%2 AND C.NONUMERO = %3 GROUP BY C.NONUMERO, CFRTIPONO,CFRPOSICAO,CFRVAZAO")
                      .arg(QStringLiteral("AG"))
                      .arg(mdhid)
                      .arg(no));
    q.Open();
    if (q.Eof())
        return {};
    const QString tipoNo = q.Fields(1).AsString();
    // The count covers VFRPASSOTEMPO, which the left join leaves null for a node without a series,
    // so such a node counts 0 although it still returns a row.
    if (q.Fields(4).AsInteger() >= 1)
        return QStringLiteral("V") + tipoNo;
    const double vazao = q.Fields(3).AsFloat();
    return QStringLiteral("P") + tipoNo +
           (vazao > 0   ? QStringLiteral("+")
            : vazao < 0 ? QStringLiteral("-")
                        : QString());
}
