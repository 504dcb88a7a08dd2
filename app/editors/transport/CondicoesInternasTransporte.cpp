/*
 * Maintains the internal conditions of a transport model, kept per substance letter in
 * NOSRECIRCULACAO, and the time steps of their series in NOSRECIRCVARTEMPO. The copy from the
 * hydrodynamic model first gathers all sills and ducts in memory, two conditions per node pair,
 * and only then opens the transaction that removes and inserts. The export turns stored rows into
 * tab-separated lines whose tail depends on the condition type. The removal of a step closes the
 * gap it leaves in the series.
 */
#include "CondicoesInternasTransporte.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "SqlDataset.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "UiImportacaoTransporte.h"

#include <exception>
#include <stdexcept>

// Looks the letter up in the table and appends its suffix to the common prefix: 'G' gives
// MT2COMCONDINTERNANITROGENIO, while 'D' and 'R' both give the DBO column. The comparison is
// case-sensitive, and a letter outside the table raises std::invalid_argument.
QString ColunaComCondInterna(QChar letra)
{
    static constexpr struct {
        char letra;
        const char* sufixo;
    } tabela[] = {
        {'S', ""},           {'E', ""},
        {'T', "TEMP"},       {'A', "AMONIA"},
        {'N', "NITRATO"},    {'Z', "ZOOPLANCTON"},
        {'G', "NITROGENIO"}, {'I', "FOSFOROINORG"},
        {'F', "FOSFOROORG"}, {'D', "DBO"},
        {'R', "DBO"},        {'O', "OD"},
        {'C', "CLOROFILA"},
    };
    for (const auto& t : tabela)
        if (letra == QLatin1Char(t.letra))
            return QStringLiteral("MT2COMCONDINTERNA") + QLatin1String(t.sufixo);
    throw std::invalid_argument("internal conditions: no flag column for this substance letter");
}

namespace {

// One condition of a sill or duct pair.
struct TCondicaoPar {
    // The conditioned node, then the two nodes stored as NRENO_A and NRENO_B. The node at the
    // other end of the pair swaps `a` and `b`, so each condition is seen from its own side.
    int no, a, b;
    // Points to a string literal, so there is nothing to free.
    const char* tipo;
    int comporta;
    double altura, cota;
};

// The gate of the condition at node A of a sill (`noA`) or at node B: the
// side the gate opens towards decides which of the two sees it open from
// itself to B (1) and which from B into itself (2, with the height).
int comportaDe(const QString& porta, bool noA)
{
    const QString p = porta.trimmed().toUpper();
    if (p == QLatin1String("A"))
        return noA ? 1 : 2;
    if (p == QLatin1String("B"))
        return noA ? 2 : 1;
    return 0;
}

} // namespace

// The question is asked and the source rows are read before the transaction starts, so no
// transaction is held open while the user decides. Without a confirm callback, or when the answer
// is no, the existing conditions stay and the new ones are inserted beside them.
bool CopiaSoleirasDutosMH(TADOConnectionZV& db, int mt2id, int mdhid, const QString& letra, const TImportacaoUi& ui)
{
    const TParametrosSql chave{{QStringLiteral("MT2ID"), mt2id}, {QStringLiteral("LETRA"), letra}};
    const bool remove =
        ValorSql(db,
                 QStringLiteral("SELECT COUNT(*) FROM NOSRECIRCULACAO WHERE MT2ID = :MT2ID AND NRETIPOSUBSTANCIA = "
                                ":LETRA"),
                 chave)
                .toInt() > 0 &&
        ui.confirm && ui.confirm(traduz("Remove as condições internas existentes?"));
    std::vector<TCondicaoPar> pares;
    {
        TADOQueryZv s(&db, QStringLiteral("SELECT S.SOLNIVELNOA, S.SOLNIVELNOB, N.NSLNOA, N.NSLNOB, S.SOLCOTACRISTA, "
                                          "S.SOLALTURACOMPORTA, S.SOLPORTABASCULANTE FROM SOLEIRAMH S, NOSSOLEIRAMH N "
                                          "WHERE S.MDHID = :MDHID AND S.SOLID = N.SOLID ORDER BY S.SOLID, N.NSLNOA"));
        s.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        s.Open();
        for (s.First(); !s.Eof(); s.Next()) {
            const int nivelA = s.Fields(0).AsInteger(), nivelB = s.Fields(1).AsInteger();
            const int noA = s.Fields(2).AsInteger(), noB = s.Fields(3).AsInteger();
            const double cota = s.Fields(4).AsFloat(), altura = s.Fields(5).AsFloat();
            const QString porta = s.Fields(6).AsString();
            const int ca = comportaDe(porta, true), cb = comportaDe(porta, false);
            // Take nodes 10 and 20 with level nodes 11 and 21, gate "A" and height 1.5. The first
            // condition is 10 with (11, 21), gate 1 and height 0; the second is 20 with (21, 11),
            // gate 2 and height 1.5. Both carry the crest elevation.
            pares.push_back({noA, nivelA, nivelB, "2", ca, ca == 2 ? altura : 0.0, cota});
            pares.push_back({noB, nivelB, nivelA, "2", cb, cb == 2 ? altura : 0.0, cota});
        }
        TADOQueryZv d(&db, QStringLiteral("SELECT D.DUTNIVELNOA, D.DUTNIVELNOB, N.NDTNOA, N.NDTNOB FROM DUTOMH D, "
                                          "NOSDUTOMH N WHERE D.MDHID = :MDHID AND D.DUTID = N.DUTID ORDER BY D.DUTID, "
                                          "N.NDTNOA"));
        d.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        d.Open();
        for (d.First(); !d.Eof(); d.Next()) {
            const int nivelA = d.Fields(0).AsInteger(), nivelB = d.Fields(1).AsInteger();
            // A duct has neither gate nor crest, so those fields are zero and only the swapped
            // level nodes differ between its two conditions.
            pares.push_back({d.Fields(2).AsInteger(), nivelA, nivelB, "3", 0, 0.0, 0.0});
            pares.push_back({d.Fields(3).AsInteger(), nivelB, nivelA, "3", 0, 0.0, 0.0});
        }
    }
    // Progress counts node pairs, not conditions. Each source row pushed exactly two entries, so
    // half the size is exact, and the loop below steps on even indices only. Keep pushing in twos
    // if another source is added.
    if (ui.waitStart)
        ui.waitStart(static_cast<int>(pares.size() / 2));
    return CopiaEmTransacao(db, ui, [&] {
        // The removal shares the transaction with the inserts, so when an insert fails the old
        // conditions come back.
        if (remove)
            ExecutaSql(
                db, QStringLiteral("DELETE FROM NOSRECIRCULACAO WHERE MT2ID = :MT2ID AND NRETIPOSUBSTANCIA = :LETRA"),
                chave);
        TADOQueryZv q(&db,
                      QStringLiteral("INSERT INTO NOSRECIRCULACAO (MT2ID, NRENORESULT, NRENO_A, NRENO_B, "
                                     "NRETIPORECIRCULACAO, NREA, NREB, NREC, NRETIPOSUBSTANCIA, NRETIPOCOMPORTA) "
                                     "VALUES (:MT2ID, :NRENORESULT, :NRENO_A, :NRENO_B, :NRETIPORECIRCULACAO, 0.0, "
                                     ":NREB, :NREC, :NRETIPOSUBSTANCIA, :NRETIPOCOMPORTA)"));
        q.SetParam(QStringLiteral("MT2ID"), mt2id, ftInteger);
        q.SetParam(QStringLiteral("NRETIPOSUBSTANCIA"), letra, ftString);
        for (size_t i = 0; i < pares.size(); ++i) {
            const TCondicaoPar& c = pares[i];
            if (i % 2 == 0 && ui.waitStep)
                ui.waitStep();
            // Checked before each insert and inside the transaction, so a stop raised here also
            // undoes the removal and the rows already inserted.
            ConfereCancelamento(ui);
            q.SetParam(QStringLiteral("NRENORESULT"), c.no, ftInteger);
            q.SetParam(QStringLiteral("NRENO_A"), c.a, ftInteger);
            q.SetParam(QStringLiteral("NRENO_B"), c.b, ftInteger);
            q.SetParam(QStringLiteral("NRETIPORECIRCULACAO"), QString::fromLatin1(c.tipo), ftString);
            q.SetParam(QStringLiteral("NREB"), c.altura, ftFloat);
            q.SetParam(QStringLiteral("NREC"), c.cota, ftFloat);
            q.SetParam(QStringLiteral("NRETIPOCOMPORTA"), c.comporta, ftInteger);
            q.ExecSQL();
        }
    });
}

// The first four fields are the same for every type; the rest is appended by type, each number
// after its own tab and padded to 12 characters with four decimals. A value of 2.5 becomes
// "2.5000" preceded by six spaces.
QStringList LinhasCondicoesInternas(TADOConnectionZV& db, int mt2id, const QString& letra)
{
    TADOQueryZv q(&db, QStringLiteral("SELECT MT2ID, NRENORESULT, NRENO_A, NRENO_B, NRETIPORECIRCULACAO, NREA, NREB, "
                                      "NREC, NRETIPOSUBSTANCIA, NREINTVARIACAO FROM NOSRECIRCULACAO WHERE MT2ID = "
                                      ":MT2ID AND NRETIPOSUBSTANCIA = :NRETIPOSUBSTANCIA ORDER BY NRENORESULT"));
    q.SetParam(QStringLiteral("MT2ID"), mt2id, ftInteger);
    q.SetParam(QStringLiteral("NRETIPOSUBSTANCIA"), letra, ftString);
    q.Open();
    const auto numero = [](double v) { return QStringLiteral("\t") + QString::asprintf("%12.4f", v); };
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        // Trimmed because the comparisons below want the bare digit; padding from a fixed-width
        // column would make them all fail.
        const QString tipo = q.FieldByName(QStringLiteral("NRETIPORECIRCULACAO")).AsString().trimmed();
        QString l = QStringLiteral("%1\t%2\t%3\t%4")
                        .arg(q.FieldByName(QStringLiteral("NRENORESULT")).AsInteger())
                        .arg(q.FieldByName(QStringLiteral("NRENO_A")).AsInteger())
                        .arg(q.FieldByName(QStringLiteral("NRENO_B")).AsInteger())
                        .arg(tipo);
        const auto v = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsFloat(); };
        // A type that matches none of these branches, such as the "3" of a duct, ends after the
        // fourth field.
        if (tipo == QLatin1String("1"))
            l += numero(v("NREINTVARIACAO"));
        else if (tipo == QLatin1String("0"))
            l += numero(v("NREA")) + numero(v("NREB")) + numero(v("NREC"));
        else if (tipo == QLatin1String("2"))
            l += numero(v("NREC"));
        linhas << l;
    }
    return linhas;
}

// Runs three statements in one transaction: delete the step, move the later ones to negative
// numbers, then turn those positive. Removing step 3 of 1 to 5 takes 4 to -3 and 5 to -4, which
// end as 3 and 4. Were the transaction cut between the two updates, negative steps would remain in
// the series.
void RemovePassoCondInterna(TADOConnectionZV& db, int mt2id, int noCondicionado, const QString& letra, int passo)
{
    const TParametrosSql p{{QStringLiteral("MT2ID"), mt2id},
                           {QStringLiteral("NO"), noCondicionado},
                           {QStringLiteral("LETRA"), letra},
                           {QStringLiteral("PASSO"), passo}};
    const QString onde =
        QStringLiteral(" WHERE MT2ID = :MT2ID AND NRENORESULT = :NO AND NRETIPOSUBSTANCIA = :LETRA AND ");
    NumaTransacao(db, [&] {
        ExecutaSql(
            db, QStringLiteral("DELETE FROM NOSRECIRCVARTEMPO") + onde + QStringLiteral("NVTPASSOTEMPO = :PASSO"), p);
        // The step is part of the series' key: the later steps pass through
        // negative numbers, so no two rows ever share one on the way down.
        ExecutaSql(db,
                   QStringLiteral("UPDATE NOSRECIRCVARTEMPO SET NVTPASSOTEMPO = 1 - NVTPASSOTEMPO") + onde +
                       QStringLiteral("NVTPASSOTEMPO > :PASSO"),
                   p);
        // Selects the moved rows by their sign, which relies on stored steps not being negative
        // beforehand. Only the first three parameters are passed, since this statement has no
        // :PASSO.
        ExecutaSql(db,
                   QStringLiteral("UPDATE NOSRECIRCVARTEMPO SET NVTPASSOTEMPO = -NVTPASSOTEMPO") + onde +
                       QStringLiteral("NVTPASSOTEMPO < 0"),
                   {p[0], p[1], p[2]});
    });
}
