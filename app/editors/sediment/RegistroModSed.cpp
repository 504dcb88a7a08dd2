/*
 * Keeps the database rows that hang on a sediment model in step with its mesh, and counts the
 * results stored for it. The functions share no state: each works on the connection or folder it
 * is given. The two that change rows open a savepoint first and release it as their last step, so
 * leaving early by an exception keeps none of their statements. Lists of ids are read whole
 * through one helper before the statements that use them run. The counting walks the model's time
 * steps against the files on disk and does not touch the database.
 */
#include "RegistroModSed.h"

#include "CampoArmazenado.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "EstadosExecucao.h"
#include "GradeTempos.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QFileInfo>

#include <cmath>

namespace {

namespace C = col::MODELOSEDIMENTO;

// These statements bind only :MSDID, so they clear the model's rows whatever mesh those rows name.
// A table that gets per-mesh rows of its own has to be added here, or rows of the old mesh would
// stay when a model changes mesh.
const char* const kApaga[] = {
    "DELETE FROM ESTACAOMODSED WHERE MSDID=:MSDID",   "DELETE FROM LIMITEEROSAOSED WHERE MSDID=:MSDID",
    "DELETE FROM CONDFRONTMODSED WHERE MSDID=:MSDID", "DELETE FROM CONDCONTINUAMODSED WHERE MSDID=:MSDID",
    "DELETE FROM NOSDOFUNDO WHERE MSDID=:MSDID",
};

// Returns the first column of every row as integers, in the order the SQL asks for, and an empty
// vector when nothing matches. The query object ends with the call, so callers can run updates
// while looping over the result without an open cursor.
std::vector<int> coluna(TADOConnectionZV& conn, const QString& sql, const TParametrosSql& p)
{
    TADOQueryZv q(&conn, sql);
    for (const auto& [nome, valor] : p)
        q.SetParam(nome, valor);
    q.Open();
    std::vector<int> v;
    for (; !q.Eof(); q.Next())
        v.push_back(q.Fields(0).AsInteger());
    return v;
}

} // namespace

// The variant carries each value's type: some term columns start as the text "1" and others as the
// number 1, so keep the type when changing a value. All eight formula flags start at "T", which
// means a new model has every formula chosen, and the three filter modes start at "N".
std::vector<std::pair<const char*, QVariant>> ValoresPadraoModSed(int estid)
{
    const QVariant T = QStringLiteral("T");
    const QVariant N = QStringLiteral("N");
    return {
        {C::MSDESTADOEXECUCAO, kEstadoNaoExecutado},
        {C::ESTID, estid},
        {C::MSDVISCSINEMATICA, 1.03e-6},
        {C::MSDCICLOVELOCIDADE, QStringLiteral("F")},
        {C::MSDVANRIJN, T},
        {C::MSDMEYERPETER, T},
        {C::MSDNIELSEN, T},
        {C::MSDENGELUNDHANSEN, T},
        {C::MSDYALIN, T},
        {C::MSDVANRIJN2007, T},
        {C::MSDMADSEN, T},
        {C::MSDACKERSWHITE, T},
        {C::MSDMODOFILTRO, N},
        {C::MSDMODOFILTRODHACUM, N},
        {C::MSDMODOFILTROVAZAOSOLIDA, N},
        {C::MSDTERMOFILTRO, QStringLiteral("1")},
        {C::MSDTERMOFILTRODHACUM, 1},
        {C::MSDTERMOFILTROVAZAOSOLIDA, QStringLiteral("1")},
        {C::MSDPESOPONDFILTRO, 0.3333},
        {C::MSDPESOPONDFILTROVAZAOSOLIDA, 0.3333},
        {C::MSDPESOPONDFILTRODHACUM, 0.001},
        {C::MSDTIPOVELOCIDADE, 1},
        {C::MSDFATORACELERACAOMORFOLOGICA, 1.0},
        {C::MDSMODODEVAZAOFRONT, QStringLiteral("1")},
        {C::MSDTIPOMODELO, 1},
        {C::MSDCOMCONDCONTINUACAO, 0},
        {C::MSDCOMENCOURACAMENTO, 0},
        {C::MSDCOMTRANSPTRANSV, 0},
        {C::MSDCOMCONDINTERNA, 0},
        {C::MSDCONST1EH, 0.05},
        {C::MSDCONST2EH, 2.5},
        {C::MSDCONST1NI, 12.0},
        {C::MSDCONST2NI, 0.5},
        {C::MSDCONST1MP, 8.0},
        {C::MSDCONST2MP, 1.5},
        {C::MSDCONST1VR, 0.053},
        {C::MSDCONST2VR, 2.1},
        {C::MSDFATORREGONDAVR, 0.4},
        {C::MSDCONST1VRSUSP, 0.012},
        {C::MSDCONST2VRSUSP, 2.4},
        {C::MSDCONST1VRARRASTO, 0.015},
        {C::MSDCONST2VRARRASTO, 1.5},
        {C::MSDCONST1YALIN, 0.635},
        {C::MSDCONST2YALIN, 2.45},
        {C::MSDCONST1MADSEN, 10.0},
        {C::MSDCONST2MADSEN, 0.7},
        {C::MSDINDARREBENTACAO, 0.78},
        {C::MSDCOEFICIENTEALFA, 1.0},
        {C::MSDCOEFICIENTEK, 1.0},
        {C::MSDPONTENCIA, 1.0},
    };
}

// The steps depend on their order: deletion comes first, so that the inserts do not meet the
// model's earlier rows, and the boundary rows come before the discharges that belong to them.
void CriaLinhasMalha(TADOConnectionZV& conn, int msdid, int malid, const TLinhasMalha& o)
{
    const TParametrosSql p{{QStringLiteral("MSDID"), msdid}, {QStringLiteral("MALID"), malid}};
    const TParametrosSql soModelo{{QStringLiteral("MSDID"), msdid}};
    corvane::Savepoint sp(conn, QStringLiteral("linhas_modsed"));
    if (o.apaga)
        for (const char* sql : kApaga)
            ExecutaSql(conn, QString::fromLatin1(sql), soModelo);
    if (o.limites)
        ExecutaSql(conn,
                   QStringLiteral("INSERT INTO LIMITEEROSAOSED (MSDID, MALID, NONUMERO, LESLIMITE) "
                                  "SELECT :MSDID, MALID, NONUMERO, 5.0 FROM [NO] WHERE MALID=:MALID"),
                   p);
    // DISTINCT folds rows of FRONTEIRA that agree in all the selected columns, so a node listed
    // twice on the same contour gives one boundary row.
    if (o.fronteira) {
        ExecutaSql(conn,
                   QStringLiteral("INSERT INTO CONDFRONTMODSED (MALID, NONUMERO, MSDID, FTSPOSICAO, FTSTIPONO, CONID) "
                                  "SELECT DISTINCT MALID, NONUMERO, :MSDID, FROPOSICAO, '0', CONID FROM FRONTEIRA "
                                  "WHERE MALID=:MALID"),
                   p);
        // One insert per class copies the whole boundary at time step 0 with discharge 0. With 200
        // boundary nodes and 3 classes that makes 600 rows; a model without classes gets none, so
        // its classes must exist before this call.
        for (int clsid : coluna(
                 conn, QStringLiteral("SELECT CLSID FROM CLASSESEDIMENTO WHERE MSDID=:MSDID ORDER BY CLSID"), soModelo))
            ExecutaSql(
                conn,
                QStringLiteral("INSERT INTO VAZAOMODSED (MSDID, MALID, NONUMERO, CONID, CLSID, VTSPASSOTEMPO, "
                               "VTSVAZAOSOLIDA) SELECT DISTINCT :MSDID, MALID, NONUMERO, CONID, :CLSID, 0, 0 "
                               "FROM FRONTEIRA WHERE MALID=:MALID"),
                {{QStringLiteral("MSDID"), msdid}, {QStringLiteral("MALID"), malid}, {QStringLiteral("CLSID"), clsid}});
    }
    sp.release();
}

// The three tables of the loop need only their mesh number changed, because their node numbers are
// kept as they are. Boundary rows also name a contour, whose id differs between meshes, and so
// they are moved separately below.
void MoveEntradasParaMalha(TADOConnectionZV& conn, int msdid, int velha, int nova)
{
    const TParametrosSql p{{QStringLiteral("MSDID"), msdid}, {QStringLiteral("NOVA"), nova}};
    corvane::Savepoint sp(conn, QStringLiteral("malha_modsed"));
    for (const char* tabela : {"NOSDOFUNDO", "LIMITEEROSAOSED", "CONDCONTINUAMODSED"})
        ExecutaSql(conn, QStringLiteral("UPDATE %1 SET MALID=:NOVA WHERE MSDID=:MSDID").arg(QLatin1String(tabela)), p);
    // Stations without a mesh keep their null; without this condition they would become tied to
    // the new mesh.
    ExecutaSql(conn, QStringLiteral("UPDATE ESTACAOMODSED SET MALID=:NOVA WHERE MSDID=:MSDID AND MALID IS NOT NULL"),
               p);
    // Both meshes are listed by contour type and then by id, since position in this order is the
    // only thing that pairs an old contour with a new one.
    const QString contornos =
        QStringLiteral("SELECT CONID FROM CONTORNO WHERE MALID=:MALID ORDER BY CONTIPOCONTORNO, CONID");
    const std::vector<int> antigos = coluna(conn, contornos, {{QStringLiteral("MALID"), velha}});
    const std::vector<int> novos = coluna(conn, contornos, {{QStringLiteral("MALID"), nova}});
    // Old contours 11 and 12 against new contours 40 and 41 give 11 to 40 and 12 to 41. The loop
    // ends with the shorter list.
    for (std::size_t i = 0; i < antigos.size() && i < novos.size(); ++i)
        ExecutaSql(conn,
                   QStringLiteral("UPDATE CONDFRONTMODSED SET MALID=:NOVA, CONID=:CONNOVO "
                                  "WHERE MSDID=:MSDID AND CONID=:CONVELHO"),
                   {{QStringLiteral("NOVA"), nova},
                    {QStringLiteral("CONNOVO"), novos[i]},
                    {QStringLiteral("MSDID"), msdid},
                    {QStringLiteral("CONVELHO"), antigos[i]}});
    sp.release();
}

// Walks every model step from `inicio` but looks for a file only at each k-th one, so the times
// tested are those reached by adding steps, with the same rounding, and not multiples of the
// interval.
int ContaTemposResultado(const QString& pasta, double inicio, double fim, double passo, double intervalo,
                         std::size_t numNos, QString* problema)
{
    if (intervalo <= 0 || passo <= 0)
        return 0;
    // An interval of 600 with a step of 60 gives k = 10. An interval of 20 with the same step
    // rounds to 0 and is raised to 1, which also keeps the remainder below from dividing by zero.
    const long k = std::max(1L, std::lround(std::min(intervalo / passo, 1e15)));
    const auto interrompe = [problema](const QString& texto) {
        if (problema)
            *problema = TextoListaInterrompida(texto);
    };
    int n = 0;
    long i = 0;
    for (double t = inicio; t <= fim; ++i) {
        if (i % k == 0) {
            // Beyond the whole seconds a file name can hold no result is stored.
            if (!(std::fabs(t) < 9.2e18))
                break;
            if (n == kMaxTemposListados) {
                interrompe(Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                           "Os resultados da pasta %s guardam mais de %d "
                                                           "tempos: a lista dos tempos não os mostra.")),
                                  {pasta, kMaxTemposListados}));
                break;
            }
            const QString arquivo = pasta + NomeArquivoResultado(QStringLiteral("MSD"), t);
            // Files at 0, 600 and 1800 with an interval of 600 count as 2: the gap at 1200 ends
            // the walk and the later file is not reached.
            if (!QFileInfo::exists(arquivo))
                break;
            // The content check runs only when the caller knows the node count; with 0 the
            // existence of the file is enough. A file that fails is not counted.
            if (numNos > 0) {
                if (const QString p = ProblemaCampoArmazenado(arquivo, numNos, ItensCampo::NosMalha); !p.isEmpty()) {
                    if (problema)
                        *problema = TextoListaInterrompida(p);
                    break;
                }
            }
            ++n;
        }
        // Whole milliseconds, so that the sum of steps does not drift. A step
        // that no longer moves the time (below half a millisecond, or lost in
        // the time's rounding) would count one stored file for ever.
        const double seguinte = std::round((t + passo) * 1000) / 1000;
        if (!(seguinte > t)) {
            interrompe(Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                       "O passo de tempo do modelo é pequeno demais para "
                                                       "os tempos dos resultados da pasta %s: dois tempos "
                                                       "seguidos seriam iguais.")),
                              {pasta}));
            break;
        }
        t = seguinte;
    }
    return n;
}

// A model that nobody uses gives the defaults: a count of 0, an empty title and `rodado` false.
TUsoModSed UsoModSed(TADOConnectionZV& conn, int msdid)
{
    TUsoModSed u;
    TADOQueryZv q(&conn, QStringLiteral("SELECT MDHTITULORODADAMH, MDHID, MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO "
                                        "WHERE MSDID=:MSDID ORDER BY MDHID"));
    q.SetParam(QStringLiteral("MSDID"), msdid);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        // The loop runs on past the first row only to count. Details come from the row with the
        // lowest MDHID, because of the ORDER BY.
        if (u.quantos++ > 0)
            continue;
        u.titulo = q.Fields(0).AsString();
        u.mdhid = q.Fields(1).AsInteger();
        const QString e = q.Fields(2).AsString();
        u.rodado = EstadoTemResultados(e);
    }
    return u;
}
