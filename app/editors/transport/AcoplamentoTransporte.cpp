/*
 * Stores the filter modes of a transport model and maintains its links to 1D models.
 * GravaModoFiltro edits the open model row through its dataset, whereas the coupling functions
 * write straight to the tables by SQL, each inside a savepoint. CriaAcoplamentos1D adds coupling
 * rows with no 1D transport model chosen; AceitaAcoplamento1D fills or clears that choice in one
 * row, found by AHTID, and adjusts the 1D models that gain or lose the coupling.
 */
#include "AcoplamentoTransporte.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <vector>

namespace {

QString s(const char* t)
{
    return QString::fromLatin1(t);
}

// The eleven distribution kinds of the 1D model's coupling boundaries.
void tiposDistribuicao(TADOConnectionZV& c, int mt1id, int tipo)
{
    // The single :T fills all eleven columns, and boundaries with FR1TIPO other than 1 keep their
    // kinds.
    ExecutaSql(
        c,
        QStringLiteral("UPDATE FRONTEIRA1D SET FR1TIPODISTRIB=:T,FR1TIPODISTRIB_TEMPERATURA=:T,"
                       "FR1TIPODISTRIB_CLOROFILA=:T, FR1TIPODISTRIB_ZOOPLANCTON=:T,FR1TIPODISTRIB_NITROGORG=:T,"
                       "FR1TIPODISTRIB_FOSFINORG=:T,FR1TIPODISTRIB_FOSFORG=:T,FR1TIPODISTRIB_NITRATO=:T,"
                       "FR1TIPODISTRIB_AMONIA=:T,FR1TIPODISTRIB_DBO=:T,FR1TIPODISTRIB_OD=:T WHERE MT1ID = :MT1ID "
                       "and FR1TIPO=1"),
        {{QStringLiteral("T"), tipo}, {QStringLiteral("MT1ID"), mt1id}});
}

} // namespace

// Callers must pass this very object: GravaModoFiltro compares addresses, and a copy would be
// tested by its count column instead of its mode.
const TFiltroInterface& FiltroConcentracao()
{
    static const TFiltroInterface f{"MT2MODODEFILTRAGEM", "MT2NUMEROVEZESAPLICAFILTRO", "MT2FORCAFILTRO"};
    return f;
}

const TFiltroInterface& FiltroDeltaH()
{
    static const TFiltroInterface f{"MT2MODOFILTRODH", "MT2TERMOFILTRODH", "MT2PESOPONDFILTRODH"};
    return f;
}

const TFiltroInterface& FiltroDeltaHAcumulado()
{
    static const TFiltroInterface f{"MT2MODOFILTRODHACUM", "MT2TERMOFILTRODHACUM", "MT2PESOPONDFILTRODHACUM"};
    return f;
}

bool GravaModoFiltro(corvane::SqlDataset& t, const TFiltroInterface& f, bool umaVezCada, bool nenhuma, bool& notNow)
{
    // A row still being inserted counts as present even when the dataset is otherwise empty. A set
    // notNow turns away a call made from inside the write below, such as one from a field-change
    // handler.
    if (notNow || !t.Active() || (t.IsEmpty() && t.State() != dsInsert))
        return false;
    // The concentration filter looks at its mode, the delta-h ones at their count.
    const char* guarda = &f == &FiltroConcentracao() ? f.modo : f.contagem;
    if (t.FieldByName(s(guarda)).Value().isNull())
        return false;
    notNow = true;
    try {
        if (!corvane::isEditing(t))
            t.Edit();
        const QString modo = umaVezCada ? QStringLiteral("U") : nenhuma ? QStringLiteral("O") : QStringLiteral("N");
        t.FieldByName(s(f.modo)).setValue(modo);
        TField& n = t.FieldByName(s(f.contagem));
        // Once every 1 step would be the same as once each step, so "U" needs 2 or more: a count
        // of 1 becomes 2, 5 stays, and the other modes leave the count alone.
        if (umaVezCada && n.AsInteger() < 2)
            n.setValue(2);
    } catch (...) {
        // Clearing the flag before rethrowing keeps a failed write from blocking later calls.
        notNow = false;
        throw;
    }
    // The row is left in edit or insert state; nothing is posted here.
    notNow = false;
    return true;
}

std::optional<QString> AceitaAcoplamento1D(TADOConnectionZV& c, const TAcoplamento1D& a,
                                           const std::function<bool(const QString&)>& confirma)
{
    // This test comes before the question, so a model already taken is refused without asking or
    // writing anything.
    if (a.mt1id > 0 && ValorSql(c,
                                QStringLiteral("SELECT MT2ID FROM ACOPLAMENTOMT1D WHERE MH1ID=:MH1ID AND MT1ID=:MT1ID "
                                               "AND MT2ID<>:MT2ID"),
                                {{QStringLiteral("MH1ID"), a.mh1id},
                                 {QStringLiteral("MT1ID"), a.mt1id},
                                 {QStringLiteral("MT2ID"), a.mt2id}})
                           .isValid())
        return traduz(QT_TRANSLATE_NOOP(
            "Corvane", "Este Modelo Euleriano 1D já esta acoplado em outro Modelo de Qualidade de Água 2D."));
    bool acoplou = false;
    if (a.mt1id > 0)
        acoplou =
            confirma(traduz(QT_TRANSLATE_NOOP("Corvane",
                                              "Os tempos iniciais e finais de execução, e intervalos de impressão "
                                              "de resultados do modelo 1D serão compatibilizados com o modelo "
                                              "2D.Confirma?")));
    corvane::Savepoint sp(c, QStringLiteral("acoplamento_1d"));
    // With 5 coupled before, choosing 7 and Yes stores 7, gives it kind 2 and puts 5 back to 0;
    // choosing 0 stores NULL and resets 5; choosing 7 and No writes nothing, yet the function
    // still returns no message.
    if (acoplou) {
        ExecutaSql(c, QStringLiteral("UPDATE ACOPLAMENTOMT1D SET MT1ID=:MT1ID WHERE AHTID=:AHTID"),
                   {{QStringLiteral("MT1ID"), a.mt1id}, {QStringLiteral("AHTID"), a.ahtid}});
        ExecutaSql(
            c,
            QStringLiteral("UPDATE MODTRANSP1D SET MT1TEMPOINICIAL=:INI, MT1TEMPOFINAL=:FIM, "
                           "MT1CICLOVELOCIDADE=:CICLO, MT1TEMPOINICIALCICLOVEL=:CINI, MT1TEMPOFINALCICLOVEL=:CFIM, "
                           "MT1INTTEMPORESULTTEMP=:TEMP, MT1INTTEMPORESULTTESP=:ESP WHERE MT1ID=:MT1ID"),
            {{QStringLiteral("INI"), a.tempoInicial},
             {QStringLiteral("FIM"), a.tempoFinal},
             {QStringLiteral("CICLO"), a.ciclo ? 1 : 0},
             {QStringLiteral("CINI"), a.inicioCiclo},
             {QStringLiteral("CFIM"), a.fimCiclo},
             {QStringLiteral("TEMP"), a.intervaloTemporal},
             {QStringLiteral("ESP"), a.intervaloEspacial},
             {QStringLiteral("MT1ID"), a.mt1id}});
        tiposDistribuicao(c, a.mt1id, 2);
    } else if (a.mt1id <= 0) {
        ExecutaSql(c, QStringLiteral("UPDATE ACOPLAMENTOMT1D SET MT1ID=NULL WHERE AHTID=:AHTID"),
                   {{QStringLiteral("AHTID"), a.ahtid}});
    }
    // The model coupled before gets its kinds back only when it is no longer
    // coupled (accepted again, or the question declined, it keeps them).
    const bool trocou = (acoplou && a.mt1id != a.mt1idAnt) || a.mt1id <= 0;
    // When the same model is accepted again, this reset would undo the kind 2 just written, hence
    // the test on trocou.
    if (a.mt1idAnt > 0 && trocou)
        tiposDistribuicao(c, a.mt1idAnt, 0);
    sp.release();
    return std::nullopt;
}

int CriaAcoplamentos1D(TADOConnectionZV& c, int mt2id, int mdhid)
{
    const TParametrosSql chaves = {{QStringLiteral("MT2ID"), mt2id}, {QStringLiteral("MDHID"), mdhid}};
    corvane::Savepoint sp(c, QStringLiteral("acoplamentos_1d"));
    // A 1D model that stays coupled keeps its row and the 1D transport model
    // chosen for it; the others go, and each new one gets a row.
    ExecutaSql(c,
               QStringLiteral("DELETE FROM ACOPLAMENTOMT1D WHERE MT2ID=:MT2ID AND MH1ID NOT IN (SELECT MH1ID FROM "
                              "ACOPLAMENTO1D WHERE MDHID=:MDHID)"),
               chaves);
    TADOQueryZv novos(&c, QStringLiteral("SELECT DISTINCT A.MH1ID FROM ACOPLAMENTO1D A WHERE A.MDHID=:MDHID AND NOT "
                                         "EXISTS (SELECT 1 FROM ACOPLAMENTOMT1D L WHERE L.MT2ID=:MT2ID AND "
                                         "L.MH1ID=A.MH1ID) ORDER BY A.MH1ID"));
    novos.SetParam(QStringLiteral("MDHID"), mdhid);
    novos.SetParam(QStringLiteral("MT2ID"), mt2id);
    // The ids are gathered before any insert because the query reads ACOPLAMENTOMT1D, the table
    // the inserts change.
    std::vector<int> mh1ids;
    for (novos.Open(); !novos.Eof(); novos.Next())
        mh1ids.push_back(novos.Fields(0).AsInteger());
    novos.Close();
    // Each row needs its own AHTID, since AceitaAcoplamento1D updates by it. With rows for 1D
    // models 2 and 3 and couplings to 3 and 4, row 2 has gone, 3 stays, 4 is added and the result
    // is 2.
    for (const int mh1id : mh1ids)
        ExecutaSql(c,
                   QStringLiteral("INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID) VALUES (:MT2ID, :AHTID, :MH1ID)"),
                   {{QStringLiteral("MT2ID"), mt2id},
                    {QStringLiteral("AHTID"), static_cast<qint64>(NewClockId())},
                    {QStringLiteral("MH1ID"), mh1id}});
    const int n = ValorSql(c, QStringLiteral("SELECT COUNT(*) FROM ACOPLAMENTOMT1D WHERE MT2ID=:MT2ID"),
                           {{QStringLiteral("MT2ID"), mt2id}})
                      .toInt();
    sp.release();
    return n;
}
