/*
 * Changes a stretch of contour nodes to open (AG) or land (TE), with junctions (TA) where it meets
 * another type. ConverteFronteira checks the request against the stored rows and derives the types
 * of both end nodes from their outside neighbours; gravaConversao then writes the types in a
 * transaction and, for an opened stretch with a junction, has the contour renumbered from the
 * start of the run. Later steps query what earlier ones wrote to FRONTEIRA, so their order
 * matters. The contour is a ring: a stretch may pass the last position and go on at 1.
 */
#include "BoundaryConversion.h"

#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

using TParams = std::vector<std::pair<const char*, QVariant>>;

// The SQL type follows the variant: an int is bound as an integer, anything else as a string. Ids
// and positions must therefore be passed as int.
void bind(TADOQueryZv& q, const TParams& params)
{
    for (const auto& [name, value] : params)
        q.SetParam(QString::fromLatin1(name), value, value.typeId() == QMetaType::Int ? ftInteger : ftString);
}

void run(const char* sql, const TParams& params)
{
    TADOQueryZv q(&ProjectConnection(), QString::fromLatin1(sql));
    bind(q, params);
    q.ExecSQL();
}

// The first field of the first row as an integer; `semLinha` without a row or for NULL.
int valor(const char* sql, const TParams& params, int semLinha)
{
    TADOQueryZv q(&ProjectConnection(), QString::fromLatin1(sql));
    bind(q, params);
    q.Open();
    q.First();
    // MAX and MIN over no matching rows still return one row, holding NULL, so testing for the end
    // alone would not be enough.
    return q.Eof() || q.Fields(0).IsNull() ? semLinha : q.Fields(0).AsInteger();
}

// One boundary row of the contour.
struct TLinha {
    int no;
    int posicao;
    QString tipo;
};

// The contour's rows in position order.
std::vector<TLinha> linhasDoContorno(int conid)
{
    // ConverteFronteira takes neighbours by index in this list, so it has to come in position
    // order.
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT NONUMERO, FROPOSICAO, FROTIPOFRONTEIRA FROM FRONTEIRA "
                                                       "WHERE CONID=:CONID ORDER BY FROPOSICAO"));
    q.SetParam(QStringLiteral("CONID"), conid, ftInteger);
    q.Open();
    std::vector<TLinha> out;
    for (q.First(); !q.Eof(); q.Next())
        out.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(2).AsString()});
    return out;
}

// Carries the message and the input field it concerns. The calls are made before the transaction
// opens, so a refusal has nothing to undo.
[[noreturn]] void recusa(const char* mensagem, TCampoConversao campo)
{
    throw EConversaoFronteira{txt(mensagem), campo};
}

// Index of node `no` in the contour's rows, after checking that it is a
// boundary node of the contour and an element vertex.
size_t indiceDoNo(const TConversaoFronteira& c, const std::vector<TLinha>& linhas, int no, bool inicial)
{
    const TCampoConversao campo = inicial ? TCampoConversao::NoInicial : TCampoConversao::NoFinal;
    size_t i = 0;
    // An unknown node, or a contour without rows, leaves i at the end and is refused next. A
    // returned index is thus valid and proves that linhas is not empty.
    while (i < linhas.size() && linhas[i].no != no)
        ++i;
    if (i == linhas.size())
        recusa(
            inicial ? "O nó inicial não pertence ao contorno externo." : "O nó final não pertence ao contorno externo.",
            campo);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NOVERTICE FROM [NO] WHERE MALID=:MALID AND NONUMERO=:NO"));
    q.SetParam(QStringLiteral("MALID"), c.malid, ftInteger);
    q.SetParam(QStringLiteral("NO"), no, ftInteger);
    q.Open();
    q.First();
    // A node without a row in [NO] is refused like one that is not marked as a vertex.
    if (q.Eof() || q.Fields(0).AsString() != QLatin1String("T"))
        recusa(inicial ? "O nó inicial deve ser um vértice da malha." : "O nó final deve ser um vértice da malha.",
               campo);
    return i;
}

// The nearest junction position below `pos` (`abaixo`) or above it; 0 when none.
int juncao(int conid, int pos, bool abaixo)
{
    return abaixo ? valor(
                        "SELECT MAX(FROPOSICAO) FROM FRONTEIRA WHERE CONID=:CONID AND FROTIPOFRONTEIRA='TA' "
                        "AND FROPOSICAO<:POS",
                        {{"CONID", conid}, {"POS", pos}}, 0)
                  : valor(
                        "SELECT MIN(FROPOSICAO) FROM FRONTEIRA WHERE CONID=:CONID AND FROTIPOFRONTEIRA='TA' "
                        "AND FROPOSICAO>:POS",
                        {{"CONID", conid}, {"POS", pos}}, 0);
}

// The first and last junctions of the open run that the conversion touched.
std::pair<int, int> juncoesDaCorrida(int conid, int posIni, int posFim, bool iniJuncao, bool fimJuncao)
{
    // These queries must see the types already written by the conversion, so that new junctions
    // are found and overwritten ones are not.
    const int maxTA = valor("SELECT MAX(FROPOSICAO) FROM FRONTEIRA WHERE CONID=:CONID AND FROTIPOFRONTEIRA='TA'",
                            {{"CONID", conid}}, 0);
    const int minTA = valor("SELECT MIN(FROPOSICAO) FROM FRONTEIRA WHERE CONID=:CONID AND FROTIPOFRONTEIRA='TA'",
                            {{"CONID", conid}}, 0);
    auto ou = [](int p, int alternativa) { return p != 0 ? p : alternativa; };
    const bool crescente = posIni < posFim;
    // An end that became a junction bounds the run itself. Otherwise the run goes on beyond it: in
    // a stretch from 4 to 6 with node 3 open and a junction at 2, inicio is 2; with no junction
    // below 4 it is the highest one, across the end of the numbering.
    const int inicio = iniJuncao   ? posIni
                       : crescente ? ou(juncao(conid, posIni, true), maxTA)
                                   : ou(juncao(conid, posIni, false), minTA);
    const int fim = fimJuncao   ? posFim
                    : crescente ? ou(juncao(conid, posFim, false), minTA)
                                : ou(juncao(conid, posFim, true), maxTA);
    return {inicio, fim};
}

// Renumbers the contour so that the open run starting at junction `inicio`
// begins the numbering of the open positions.
void rotacionaPosicoes(int conid, int inicio, int fim)
{
    const int Q = valor("SELECT MAX(FROPOSICAO) FROM FRONTEIRA WHERE CONID=:CONID", {{"CONID", conid}}, 0);
    if (inicio < fim) {
        // With Q 10, inicio 4 and fim 7, positions 1 to 3 first become 11 to 13. Taking 3 off then
        // turns 4 to 10 into 1 to 7 and 11 to 13 into 8 to 10, which keeps the ring order.
        run("UPDATE FRONTEIRA SET FROPOSICAO=FROPOSICAO+:Q WHERE FROPOSICAO<:INICIO AND CONID=:CONID",
            {{"Q", Q}, {"INICIO", inicio}, {"CONID", conid}});
        run("UPDATE FRONTEIRA SET FROPOSICAO=FROPOSICAO-:DESLOCA WHERE FROPOSICAO>=:INICIO AND CONID=:CONID",
            {{"DESLOCA", inicio - 1}, {"INICIO", inicio}, {"CONID", conid}});
        // Copies the new positions, so it must follow the renumbering. Land rows are not touched.
        run("UPDATE FRONTEIRA SET FROPOSICAOCONABERTO=FROPOSICAO WHERE FROTIPOFRONTEIRA<>'TE' AND CONID=:CONID",
            {{"CONID", conid}});
        return;
    }
    // The start junction ends last along the contour, first along the open run.
    run("UPDATE FRONTEIRA SET FROPOSICAO=FROPOSICAO+:Q WHERE FROPOSICAO<=:INICIO AND CONID=:CONID",
        {{"Q", Q}, {"INICIO", inicio}, {"CONID", conid}});
    // With Q 10, inicio 8 and fim 2, positions 1 to 8 have just become 11 to 18. Taking 8 off
    // turns 9 and 10 into 1 and 2, the old 1 and 2 into 3 and 4, and the start junction into 10.
    run("UPDATE FRONTEIRA SET FROPOSICAO=FROPOSICAO-:INICIO WHERE CONID=:CONID",
        {{"INICIO", inicio}, {"CONID", conid}});
    // Leaves 1 free for the start junction: in the same example the open nodes now at 1 to 4 get 2
    // to 5.
    run("UPDATE FRONTEIRA SET FROPOSICAOCONABERTO=FROPOSICAO+1 WHERE FROTIPOFRONTEIRA<>'TE' AND CONID=:CONID",
        {{"CONID", conid}});
    // The start junction, now at Q, received Q + 1 from the update above, so this one has to run
    // after it.
    run("UPDATE FRONTEIRA SET FROPOSICAOCONABERTO=1 WHERE FROPOSICAO=:Q AND CONID=:CONID",
        {{"Q", Q}, {"CONID", conid}});
}

// Finds the row by its position, so calls with the old positions must come before
// rotacionaPosicoes changes them.
void setTipo(int conid, int pos, const QString& tipo, const QString& bacia)
{
    run("UPDATE FRONTEIRA SET FROTIPOFRONTEIRA=:TIPO, FROPERTENCEBACIAEXTERNA=:BACIA WHERE CONID=:CONID AND "
        "FROPOSICAO=:POS",
        {{"TIPO", tipo}, {"BACIA", bacia}, {"CONID", conid}, {"POS", pos}});
}

// The writes of an accepted conversion.
void gravaConversao(const TConversaoFronteira& c, const TLinha& ini, const TLinha& fim, const QString& tipoIni,
                    const QString& tipoFim)
{
    const QString K = c.paraAberta ? QStringLiteral("AG") : QStringLiteral("TE");
    const QString B = c.baciaExterna ? QStringLiteral("T") : QStringLiteral("F");
    const int posIni = ini.posicao, posFim = fim.posicao;
    // Both ends stay out of the range because they get their own types; old junctions in between
    // are overwritten. From 8 to 2 in a contour of 10, the wrapping form matches 9, 10 and 1. With
    // equal positions the first form matches nothing.
    const TParams interior = {{"TIPO", K}, {"BACIA", B}, {"CONID", c.conid}, {"INI", posIni}, {"FIM", posFim}};
    if (posIni <= posFim)
        run("UPDATE FRONTEIRA SET FROTIPOFRONTEIRA=:TIPO, FROPERTENCEBACIAEXTERNA=:BACIA WHERE CONID=:CONID AND "
            "FROPOSICAO>:INI AND FROPOSICAO<:FIM",
            interior);
    else
        run("UPDATE FRONTEIRA SET FROTIPOFRONTEIRA=:TIPO, FROPERTENCEBACIAEXTERNA=:BACIA WHERE CONID=:CONID AND "
            "(FROPOSICAO>:INI OR FROPOSICAO<:FIM)",
            interior);
    setTipo(c.conid, posIni, tipoIni, B);
    setTipo(c.conid, posFim, tipoFim, B);

    const QString TA = QStringLiteral("TA");
    int inicio = 0, final = 0;
    // When both ends take type K the stretch joins runs of that type on either side. No junction
    // is looked up then, and inicio stays 0, which skips the renumbering.
    if (tipoIni == TA || tipoFim == TA)
        std::tie(inicio, final) = juncoesDaCorrida(c.conid, posIni, posFim, tipoIni == TA, tipoFim == TA);
    // A single node that was a junction ends as plain K whatever its neighbours are, and the
    // positions stay as they were.
    if (posIni == posFim && ini.tipo == TA) {
        setTipo(c.conid, posIni, K, B);
        return;
    }
    if (c.paraAberta && inicio != 0)
        rotacionaPosicoes(c.conid, inicio, final);
}

} // namespace

void ConverteFronteira(const TConversaoFronteira& c, const std::function<void()>& antesDaConversao)
{
    if (c.noInicial == 0)
        recusa("O número do nó inicial é de preenchimento obrigatório.", TCampoConversao::NoInicial);
    if (c.noFinal == 0)
        recusa("O número do nó final é de preenchimento obrigatório.", TCampoConversao::NoFinal);
    const std::vector<TLinha> linhas = linhasDoContorno(c.conid);
    const size_t i = indiceDoNo(c, linhas, c.noInicial, true);
    const size_t f = indiceDoNo(c, linhas, c.noFinal, false);
    const size_t n = linhas.size();
    // Adding n first keeps the unsigned index from wrapping below zero: in ten rows, index 0 is
    // preceded by 9 and index 9 followed by 0.
    const TLinha& anterior = linhas[(i + n - 1) % n];
    const TLinha& posterior = linhas[(f + 1) % n];
    const QString K = c.paraAberta ? QStringLiteral("AG") : QStringLiteral("TE");
    // In a contour that is all land, opening 4 to 7 finds land at 3 and 8, so 4 and 7 become TA
    // and 5 and 6 become AG. Were 3 already AG, 4 would become AG too and extend that run. A TA
    // neighbour differs from K and also gives TA.
    const QString tipoIni = anterior.tipo == K ? K : QStringLiteral("TA");
    const QString tipoFim = posterior.tipo == K ? K : QStringLiteral("TA");
    // Turning such a node to land could put a junction right beside an existing one.
    if (i == f && linhas[i].tipo == QLatin1String("AG") &&
        (anterior.tipo == QLatin1String("TA") || posterior.tipo == QLatin1String("TA")))
        recusa("O nó anterior e o nó posterior ao nó escolhido deve ser do tipo água.", TCampoConversao::NoInicial);

    TADOConnectionZV& db = ProjectConnection();
    db.BeginTrans();
    try {
        // Runs inside the transaction, so an exception from the callback cancels the conversion,
        // and its writes on this connection are rolled back if a later step fails.
        if (antesDaConversao)
            antesDaConversao();
        gravaConversao(c, linhas[i], linhas[f], tipoIni, tipoFim);
        db.CommitTrans();
    } catch (...) {
        db.RollbackTrans();
        throw;
    }
}
