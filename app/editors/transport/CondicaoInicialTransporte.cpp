/*
 * Reads and rewrites the rows of CONDICAOINICIAL2DH, which hold one starting value per substance
 * column and a CINDELTAH for each node of a model on a mesh. Column names come from fixed tables
 * keyed by substance or kind and are placed in the SQL text, while values are bound as parameters.
 * The edit by node list, the smoothing and the import from a result open a savepoint and release
 * it only after their last statement, so leaving early undoes their writes. The import from a
 * result also reaches the coupled 1D models, through a callback that must have been installed
 * beforehand.
 */
#include "CondicaoInicialTransporte.h"

#include "ImportLine.h"
#include "ImportTransaction.h"

#include "CampoArmazenado.h"
#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "EstadosExecucao.h"
#include "ProgramHooks.h"
#include "StudyFolders.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "u_str.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using S = TTipoSubstancia;

// Turns the Latin-1 column and field literals into QString for building SQL text.
QString s(const char* t)
{
    return QString::fromLatin1(t);
}

bool em(int tipo, std::initializer_list<int> tipos)
{
    for (int t : tipos)
        if (t == tipo)
            return true;
    return false;
}

} // namespace

// A substance without a case of its own falls to the default and shares CINCONCENTRACAOINICIAL, so
// for such substances the column alone does not tell which one is stored.
const char* ColunaCondicaoInicial(TTipoSubstancia sub)
{
    switch (sub) {
    case S::Temp:
        return "CINCONCTEMP";
    case S::Amonia:
        return "CINCONCAMONIA";
    case S::Nitrato:
        return "CINCONCNITRATO";
    case S::Zooplancton:
        return "CINCONCZOOPLANCTON";
    case S::NitOrg:
        return "CINCONCNITORG";
    case S::FosfInorg:
        return "CINCONCFOSFINORG";
    case S::FosfOrg:
        return "CINCONCFOSFORG";
    case S::DBO:
    case S::CarbonoOrganico:
        return "CINCONCDBO";
    case S::OD:
        return "CINCONCOD";
    case S::Clorofila:
        return "CINCONCCLOROFILA";
    default:
        return "CINCONCENTRACAOINICIAL";
    }
}

// Each test adds one group, so a kind found in several lists collects several groups: 5 gives
// CINCONCENTRACAOINICIAL and CINCONCTEMP, and 8 gives the five columns from ammonia to organic
// nitrogen, then the two of phosphorus. A kind in no list gives an empty vector, which
// SuavizaCondicaoInicial accepts as nothing to do.
std::vector<const char*> ColunasCondicaoInicialDoTipo(int tipo)
{
    if (tipo == 10)
        tipo = 1;
    std::vector<const char*> r;
    if (em(tipo, {0, 1, 4, 5, 20}))
        r.push_back("CINCONCENTRACAOINICIAL");
    if (em(tipo, {1, 5, 6}))
        r.push_back("CINCONCTEMP");
    if (em(tipo, {1, 2, 9}))
        r.insert(r.end(), {"CINCONCOD", "CINCONCDBO"});
    if (em(tipo, {1, 3, 8}))
        r.insert(r.end(),
                 {"CINCONCAMONIA", "CINCONCNITRATO", "CINCONCZOOPLANCTON", "CINCONCCLOROFILA", "CINCONCNITORG"});
    if (em(tipo, {1, 7, 8}))
        r.insert(r.end(), {"CINCONCFOSFORG", "CINCONCFOSFINORG"});
    return r;
}

// Builds the SET list from the parts of `e` that hold a value, so an absent optional leaves its
// column untouched. With fator 2 and valor 1, a stored 3 becomes 7. `coluna` goes into the
// statement as text, because a column name cannot be a bound parameter, and so must be one of the
// fixed names.
int EditaCondicaoInicial(TADOConnectionZV& c, int mt2id, int malid, const char* coluna,
                         const TEdicaoCondicaoInicialTransporte& e, const std::vector<int>* nos)
{
    QStringList sets;
    TParametrosSql v = {{QStringLiteral("MT2ID"), mt2id}, {QStringLiteral("MALID"), malid}};
    if (e.valor) {
        sets << QStringLiteral("%1 = %1 * :FATOR + :VALOR").arg(s(coluna));
        v.emplace_back(QStringLiteral("FATOR"), e.fator);
        v.emplace_back(QStringLiteral("VALOR"), *e.valor);
    }
    if (e.deltaH) {
        sets << QStringLiteral("CINDELTAH = CINDELTAH * :FATORDH + :DELTAH");
        v.emplace_back(QStringLiteral("FATORDH"), e.fatorDeltaH);
        v.emplace_back(QStringLiteral("DELTAH"), *e.deltaH);
    }
    // Without an assignment the UPDATE would have an empty SET list, which is not valid SQL.
    if (sets.isEmpty())
        return 0;
    QString sql = QStringLiteral("UPDATE CONDICAOINICIAL2DH SET %1 WHERE MT2ID=:MT2ID AND MALID=:MALID")
                      .arg(sets.join(QStringLiteral(", ")));
    // A null `nos` means every row of the model on the mesh, whereas an empty vector means no node
    // at all: the loop below then runs zero times and the result is 0.
    if (!nos)
        return ExecutaSql(c, sql, v);
    sql += QStringLiteral(" AND NONUMERO=:NONUMERO");
    corvane::Savepoint sp(c, QStringLiteral("edita_condicao_inicial"));
    TADOQueryZv q(&c, sql);
    for (const auto& [nome, valor] : v)
        q.SetParam(nome, valor);
    int n = 0;
    // The edit is relative to the stored value, so the nodes must be distinct. With fator 2 and
    // valor 1, a node listed twice would go from 3 to 7 and then to 15, and would count twice in
    // the result.
    for (int no : *nos) {
        q.SetParam(QStringLiteral("NONUMERO"), no);
        n += q.ExecSQL();
    }
    sp.release();
    return n;
}

// Runs one prepared UPDATE per data line inside ImportaEmTransacao. The statement always sets
// CINDELTAH too, so an import without delta h overwrites the stored one with 0. When two lines
// name the same node, the later one prevails.
std::optional<QString> ImportaCondicaoInicial(TADOConnectionZV& c, int mt2id, int malid, const char* coluna,
                                              bool comDeltaH, const QStringList& linhas, int totalNos)
{
    TADOQueryZv q(&c, QStringLiteral("UPDATE CONDICAOINICIAL2DH SET %1=:VALOR, CINDELTAH=:DELTAH WHERE "
                                     "MT2ID=:MT2ID AND MALID=:MALID AND NONUMERO=:NONUMERO")
                          .arg(s(coluna)));
    q.SetParam(QStringLiteral("MT2ID"), mt2id);
    q.SetParam(QStringLiteral("MALID"), malid);
    // Declared outside the loop because the error rule captures it by reference: when a line
    // throws, `i` still holds that line's index and the message reports i + 1. Blank and "#" lines
    // count as well, so the number matches the position in the text.
    int i = 0;
    const TRegrasImportacao regras{[&](const std::exception&) { return TextoFormatoIncorreto(i + 1); }, {}, {}};
    QString falha;
    if (ImportaEmTransacao(c, TImportacaoUi{}, regras, falha, [&] {
            for (i = 0; i < linhas.size(); ++i) {
                const QString texto = linhas[i].trimmed();
                if (texto.isEmpty() || texto.startsWith(QLatin1Char('#')))
                    continue;
                TLinhaImportacao linha(texto, i + 1);
                const int no = linha.inteiro(1);
                if (no < 1 || no > totalNos)
                    throw std::runtime_error("node outside the mesh");
                q.SetParam(QStringLiteral("NONUMERO"), no);
                q.SetParam(QStringLiteral("VALOR"), linha.real(2), ftFloat);
                q.SetParam(QStringLiteral("DELTAH"), comDeltaH ? linha.real(3) : 0.0, ftFloat);
                // Takes the number of the last field read, 3 with delta h and 2 without, and
                // stands before ExecSQL so that a line refused here is never written.
                linha.confere(comDeltaH ? 3 : 2);
                q.ExecSQL();
            }
        }))
        return std::nullopt;
    return falha;
}

// Works in three passes: read every column into arrays indexed by node, smooth each array on its
// own, then write the arrays back. The writes start only after all the smoothing is done, so no
// smoothed value feeds into the reading of another.
void SuavizaCondicaoInicial(TADOConnectionZV& c, int mt2id, int malid, const std::vector<const char*>& colunas,
                            const TIntArray& nod, const TRealArray& x, const TRealArray& y, int totalNos,
                            const TParamSuavizacao& p)
{
    if (colunas.empty() || totalNos <= 0)
        return;
    QStringList nomes, sets;
    for (size_t k = 0; k < colunas.size(); ++k) {
        nomes << s(colunas[k]);
        // The parameters are numbered from 1 and follow the order of `colunas`: two columns give
        // ":V1" and ":V2", which the write loop binds under the same names.
        sets << QStringLiteral("%1=:V%2").arg(s(colunas[k])).arg(k + 1);
    }
    // Each value goes to the slot of its node, whatever order the rows come in.
    std::vector<TRealArray> valores(colunas.size(), TRealArray(size_t(totalNos), 0.0));
    // Marks the nodes that have a row, so the write pass issues no UPDATE for the others.
    std::vector<bool> presente(size_t(totalNos), false);
    {
        TADOQueryZv q(&c, QStringLiteral("SELECT NONUMERO, %1 FROM CONDICAOINICIAL2DH WHERE MT2ID = :MT2ID AND "
                                         "MALID = :MALID ORDER BY NONUMERO")
                              .arg(nomes.join(QStringLiteral(", "))));
        q.SetParam(QStringLiteral("MT2ID"), mt2id);
        q.SetParam(QStringLiteral("MALID"), malid);
        for (q.Open(); !q.Eof(); q.Next()) {
            const int no = q.Fields(0).AsInteger();
            // Node numbers start at 1 and slots at 0, so node 1 uses slot 0 and node totalNos the
            // last one. A number outside that range would index past the arrays.
            if (no < 1 || no > totalNos)
                continue;
            presente[size_t(no - 1)] = true;
            for (size_t k = 0; k < colunas.size(); ++k)
                valores[k][size_t(no - 1)] = q.Fields(int(k) + 1).AsFloat();
        }
    }
    for (TRealArray& v : valores)
        SuavizaValoresNos(nod, x, y, v, p);
    corvane::Savepoint sp(c, QStringLiteral("suaviza_condicao_inicial"));
    TADOQueryZv u(&c, QStringLiteral("UPDATE CONDICAOINICIAL2DH SET %1 WHERE MT2ID = :MT2ID AND NONUMERO=:NONUMERO "
                                     "AND MALID=:MALID")
                          .arg(sets.join(QStringLiteral(", "))));
    u.SetParam(QStringLiteral("MT2ID"), mt2id);
    u.SetParam(QStringLiteral("MALID"), malid);
    for (int no = 1; no <= totalNos; ++no) {
        if (!presente[size_t(no - 1)])
            continue;
        for (size_t k = 0; k < colunas.size(); ++k)
            u.SetParam(QStringLiteral("V%1").arg(k + 1), valores[k][size_t(no - 1)], ftFloat);
        u.SetParam(QStringLiteral("NONUMERO"), no);
        u.ExecSQL();
    }
    sp.release();
}

namespace {

// Holds the callback in a function-local static, built on the first call. The installer can
// therefore run during the start-up of another source file without depending on the order in which
// globals are initialised.
TImportaCondInicial1D& importa1D()
{
    static TImportaCondInicial1D f;
    return f;
}
// The hook's test is true once a non-empty function has been installed.
PROGRAM_HOOK("DefineImportaCondInicial1DDoResultado", [] { return static_cast<bool>(importa1D()); });

} // namespace

void DefineImportaCondInicial1DDoResultado(TImportaCondInicial1D importa)
{
    importa1D() = std::move(importa);
}

const TImportaCondInicial1D& ImportaCondInicial1DDoResultado()
{
    return importa1D();
}

// Builds one UPDATE whose parameters carry the names of the result file's fields, then runs it
// once per record. The coupled 1D models follow inside the same outer savepoint, so an exception
// raised there also undoes the 2D rows.
QStringList ImportaCondicaoInicialDoResultado(TADOConnectionZV& c, int mt2id, int malid, int tipo, int totalNos,
                                              const QString& pasta, double tempo)
{
    if (tipo == 10)
        tipo = 1;
    // Each column of the kind and the result field it takes.
    QStringList partes;
    // Appends "column=:field" for each pair when the kind is in the list. Kind 9 yields
    // "CINCONCOD=:CONC_OD,CINCONCDBO=:CONC_DBO", and kind 20 takes CONCENTRACAO and HCORR. The
    // lists {1, 4, 5} and {0, 20} must stay disjoint, since both assign CINCONCENTRACAOINICIAL and
    // a column may be set only once in an UPDATE.
    const auto parte = [&](std::initializer_list<int> tipos,
                           std::initializer_list<std::pair<const char*, const char*>> p) {
        if (em(tipo, tipos))
            for (const auto& [coluna, campo] : p)
                partes << QStringLiteral("%1=:%2").arg(s(coluna), s(campo));
    };
    parte({1, 4, 5}, {{"CINCONCENTRACAOINICIAL", "CONC_SALINIDADE"}});
    parte({0, 20}, {{"CINCONCENTRACAOINICIAL", "CONCENTRACAO"}});
    parte({20}, {{"CINDELTAH", "HCORR"}});
    parte({1, 5, 6}, {{"CINCONCTEMP", "CONC_TEMPERATURA"}});
    parte({1, 2, 9}, {{"CINCONCOD", "CONC_OD"}, {"CINCONCDBO", "CONC_DBO"}});
    parte({1, 3, 8}, {{"CINCONCAMONIA", "CONC_AMONIA"},
                      {"CINCONCNITRATO", "CONC_NITRATO"},
                      {"CINCONCZOOPLANCTON", "CONC_ZOOPLANCTON"},
                      {"CINCONCCLOROFILA", "CONC_CLOROFILA"},
                      {"CINCONCNITORG", "CONC_NITROGENIOORG"}});
    parte({1, 7, 8}, {{"CINCONCFOSFORG", "CONC_FOSFOROORG"}, {"CINCONCFOSFINORG", "CONC_FOSFOROINORG"}});
    if (partes.isEmpty())
        throw std::runtime_error("no initial-condition column for this kind");
    const QString arquivo = QDir(pasta).filePath(NomeArquivoResultado(QStringLiteral("CON"), tempo));
    corvane::ClientDataSet ds(arquivo);
    ds.open();
    // Records carry no node number here and are matched by position, so the count has to agree
    // before anything is written. The max keeps a negative totalNos from turning into a huge
    // unsigned count.
    ExigeLinhasCampo(arquivo, ds.rowCount(), static_cast<std::size_t>(std::max(totalNos, 0)), ItensCampo::NosMalha);
    QStringList pastas1D;
    corvane::Savepoint sp(c, QStringLiteral("condicao_inicial_resultado"));
    TADOQueryZv q(&c, QStringLiteral("UPDATE CONDICAOINICIAL2DH SET %1 WHERE MT2ID = :MT2ID AND NONUMERO=:NONUMERO AND "
                                     "MALID=:MALID")
                          .arg(partes.join(QLatin1Char(','))));
    q.SetParam(QStringLiteral("MT2ID"), mt2id);
    q.SetParam(QStringLiteral("MALID"), malid);
    // The fields of the file the statement names, by column.
    std::vector<std::pair<QString, int>> campos;
    // Resolves names to field indices once, ahead of the record loop. Fields of the file that the
    // statement does not name are left out.
    for (int k = 0; k < ds.fieldCount(); ++k) {
        const QString nome = ds.field(k).fieldName();
        if (q.Parameters().FindParam(nome))
            campos.emplace_back(nome, k);
    }
    for (std::size_t i = 0; i < ds.rowCount(); ++i) {
        for (const auto& [nome, k] : campos)
            q.SetParam(nome, ds.floatAt(i, k), ftFloat);
        // Record 0 belongs to node 1.
        q.SetParam(QStringLiteral("NONUMERO"), int(i + 1));
        q.ExecSQL();
    }
    // The coupled 1D transport models, each in a savepoint of its own.
    TADOQueryZv m(&c, QStringLiteral("SELECT T.MT1ID, T.M1DID, T.MT1DIRETORIO FROM ACOPLAMENTOMT1D A INNER JOIN "
                                     "MODTRANSP1D T ON T.MT1ID = A.MT1ID WHERE A.MT2ID = :MT2ID ORDER BY T.MT1ID"));
    m.SetParam(QStringLiteral("MT2ID"), mt2id);
    for (m.Open(); !m.Eof(); m.Next()) {
        const int mt1id = m.Fields(0).AsInteger();
        const QString dir = m.Fields(2).AsString();
        corvane::Savepoint um(c, QStringLiteral("condicao_inicial_1d"));
        // With no callback installed the && stops before the call and the model is skipped. The
        // callback receives the kind after the change above, so a model of kind 10 is passed on as
        // 1.
        const bool ok =
            importa1D() && importa1D()(tipo, mt1id, m.Fields(1).AsInteger(), DiretorioResultados(dir), tempo);
        if (!ok)
            continue; // rolled back; the 1D import told the user
        ExecutaSql(c, QStringLiteral("UPDATE MODTRANSP1D SET MT1ESTADOEXECUCAO=:ESTADO WHERE MT1ID=:MT1ID"),
                   {{QStringLiteral("ESTADO"), kEstadoNaoExecutado}, {QStringLiteral("MT1ID"), mt1id}});
        um.release();
        // Reached only by models whose import succeeded, so the caller never gets the folder of a
        // skipped one.
        pastas1D << dir;
    }
    sp.release();
    return pastas1D;
}
