/*
 * Removes or resets the models that hang on one mesh, and tells whether one of its hydrodynamic
 * models has finished a run. Both public changes do their database work through inOneTransaction
 * and then clear the result folders, so an exception on the way skips the folder step.
 * ExecutaRemocaoModelos itself opens only a savepoint and leaves the commit to its caller.
 */
#include "MeshModels.h"

#include "CascadeDelete.h"
#include "EstadosExecucao.h"
#include "MeshUnit.h"
#include "SharedRoutines.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"

#include <functional>
#include <vector>

namespace {

// An exception from the work or from the commit itself rolls everything back and is passed on to
// the caller.
void inOneTransaction(const std::function<void()>& work)
{
    TADOConnectionZV& db = ProjectConnection();
    db.BeginTrans();
    try {
        work();
        db.CommitTrans();
    } catch (...) {
        db.RollbackTrans();
        throw;
    }
}

// The mesh number is bound as ?1. Stepping is what executes the statement, so an UPDATE would do
// nothing without the loop.
void runBound(TADOConnectionZV& db, const QString& sql, int malid)
{
    corvane::SqliteStatement st(db.handle(), sql);
    st.bind(1, malid);
    while (st.step()) {
    }
}

// The keys of the rows of `tabela` on mesh `malid`.
std::vector<QVariant> keysOfMesh(TADOConnectionZV& db, const QString& tabela, const QString& chave, int malid)
{
    // SQL cannot bind table or column names, so these two are pasted into the text and must come
    // from constants such as kModelos.
    corvane::SqliteStatement st(db.handle(), QStringLiteral("SELECT %1 FROM %2 WHERE MALID = ?1").arg(chave, tabela));
    st.bind(1, malid);
    // The keys are gathered in full before the caller deletes, so no SELECT is still open over
    // rows being removed.
    std::vector<QVariant> ids;
    while (st.step())
        ids.push_back(st.value(0));
    return ids;
}

} // namespace

void ExecutaRemocaoModelos(int malid)
{
    TADOConnectionZV& db = ProjectConnection();
    corvane::Savepoint sp(db, QStringLiteral("remove_modelos_malha"));
    // The hydrodynamic models let go of their sediment and wave-generation
    // models; then each model goes as its window removes it, with every row
    // that names it, those that refer to another model first.
    runBound(db, QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MSDID = NULL, MGOID = NULL WHERE MALID = ?1"), malid);
    static const char* const kModelos[][2] = {
        {"MODELOLAGRANGEANO", "MTLID"},   {"MODGERACAOONDA", "MGOID"},      {"MODELOSEDIMENTO", "MSDID"},
        {"MODELOTRANSPORTE2DH", "MT2ID"}, {"MODELOHIDRODINAMICO", "MDHID"},
    };
    for (const auto& [tabela, chave] : kModelos) {
        const QString t = QLatin1String(tabela), k = QLatin1String(chave);
        for (const QVariant& id : keysOfMesh(db, t, k, malid))
            corvane::deleteWithChildren(db, t, k, id, corvane::modelCascadeRules(t));
    }
    sp.release();
}

void RemoveModelosDaMalha(int malid, const QString& diretorioBase)
{
    // The folders are asked for while the model rows still exist; after the removal the mesh has
    // no models to derive them from.
    const QStringList pastas = PastasModelosDaMalha(malid);
    inOneTransaction([&] { ExecutaRemocaoModelos(malid); });
    RemovePastasResultados(pastas, diretorioBase);
}

void DesbloqueiaMalha(int malid, const QString& diretorioBase)
{
    static const char* const kStatements[] = {
        "UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO = '%2' WHERE MALID = %1",
        "UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = '%2' WHERE MALID = %1",
        "UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO = '%2' WHERE MALID = %1",
        "UPDATE MODELOSEDIMENTO SET MSDESTADOEXECUCAO = '%2' WHERE MALID = %1",
        "UPDATE MODGERACAOONDA SET MGOESTADOEXECUCAO = '%2' WHERE MALID = %1",
    };
    inOneTransaction([&] {
        // The first arg call fills the lowest marker, %1, so malid has to come before the state
        // although %2 stands earlier in the text.
        for (const char* sql : kStatements)
            ExecutaSQL(QString::fromLatin1(sql).arg(malid).arg(kEstadoNaoExecutado));
    });
    RemoveDiretoriosModelos(malid, diretorioBase);
}

bool MalhaJaRodou(int malid)
{
    QStringList estados;
    for (const TEstadoExecucao& e : EstadosExecucao())
        if (EstadoRodadaTerminada(e.codigo))
            estados << QStringLiteral("'%1'").arg(e.codigo);
    return ConsultaValor(QStringLiteral("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MALID = %1 AND "
                                        "MDHESTADOEXECUCAO IN (%2)")
                             .arg(malid)
                             .arg(estados.join(QLatin1Char(','))))
               .toInt() > 0;
}
