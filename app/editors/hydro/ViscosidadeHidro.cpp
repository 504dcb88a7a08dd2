/*
 * Keeps the per-element viscosity rows of a model in VISCOSIDADEMH: imported from text, set to one
 * value, or added for a selected region. Each change runs in a transaction or savepoint, so a
 * failure midway leaves no partial result. Import and region selection can add rows, while the
 * value dialog only updates existing ones.
 */
#include "ViscosidadeHidro.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "LeituraCampos.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"
#include "u_str.h"

#include <QCoreApplication>

bool ImportaViscosidade(const QStringList& linhas, int mdhid, int malid, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    if (ui.hourGlass)
        ui.hourGlass(true);
    // Lives outside the lambda because ImportaEmTransacao takes it too: it tells which line was
    // being read when a failure occurred.
    int i = 0;
    const bool ok = ImportaEmTransacao(ui, i, [&] {
        const int n =
            ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM VISCOSIDADEMH WHERE MDHID=?1"), {mdhid}).toInt();
        // Without a confirm callback, or on No, the old rows stay and the file is merged over
        // them.
        if (n > 0 && ui.confirm && ui.confirm(traduz("Deseja remover os registros existentes?")))
            ExecutaVinculado(QStringLiteral("DELETE FROM VISCOSIDADEMH WHERE MDHID=?1"), {mdhid});
        // The last value given for an element wins.
        corvane::SqliteStatement up(
            db.handle(), QStringLiteral("INSERT INTO VISCOSIDADEMH (MDHID, MALID, ELENUMERO, VISVISCOSIDADE) "
                                        "VALUES (?1,?2,?3,?4) ON CONFLICT (MDHID, MALID, ELENUMERO) DO "
                                        "UPDATE SET VISVISCOSIDADE=excluded.VISVISCOSIDADE"));
        for (const QString& l : linhas) {
            // Counted before the "#" test, so reported numbers match the file's own lines, skipped
            // ones included.
            ++i;
            if (l.startsWith(QLatin1Char('#')))
                continue;
            TLinhaImportacao linha(l, i);
            const int elemento = linha.inteiro(1);
            const double valor = linha.real(2);
            linha.confere(2);
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            up.reset();
            up.bind(1, mdhid);
            up.bind(2, malid);
            up.bind(3, elemento);
            up.bind(4, valor);
            up.step();
        }
    });
    if (!ok)
        return false;
    if (ui.hourGlass)
        ui.hourGlass(false);
    return true;
}

void AplicaValorViscosidade(int mdhid, double valor, const std::optional<std::vector<int>>& elementosVisiveis)
{
    corvane::Savepoint sp(ProjectConnection());
    // No filter and an empty filter differ: nullopt updates every row of the model, an empty
    // vector updates none.
    if (!elementosVisiveis) {
        ExecutaVinculado(QStringLiteral("UPDATE VISCOSIDADEMH SET VISVISCOSIDADE=?1 WHERE MDHID=?2"), {valor, mdhid});
    } else {
        corvane::SqliteStatement st(ProjectConnection().handle(),
                                    QStringLiteral("UPDATE VISCOSIDADEMH SET VISVISCOSIDADE=?1 WHERE MDHID=?2 AND "
                                                   "ELENUMERO=?3"));
        for (const int e : *elementosVisiveis) {
            st.reset();
            st.bind(1, valor);
            st.bind(2, mdhid);
            st.bind(3, e);
            st.step();
        }
    }
    sp.release();
}

// Rows already stored keep their value. The check sees inserts made earlier in the same loop, so a
// repeated element is added once: {4, 4, 9} with 9 stored returns {4}.
std::vector<int> AplicaRegiaoViscosidade(int mdhid, int malid, const std::vector<int>& selecionados)
{
    std::vector<int> novos;
    corvane::Savepoint sp(ProjectConnection());
    for (const int e : selecionados)
        if (!ViscosidadeExiste(mdhid, e)) {
            ExecutaVinculado(QStringLiteral("INSERT INTO VISCOSIDADEMH (MDHID, MALID, ELENUMERO, VISVISCOSIDADE) "
                                            "VALUES (?1,?2,?3,1e-6)"),
                             {mdhid, malid, e});
            novos.push_back(e);
        }
    sp.release();
    return novos;
}

bool ViscosidadeExiste(int mdhid, int elemento)
{
    // The selected 1 is only a marker: a valid value means a row was found, an invalid one that
    // none was. MALID is not part of the test.
    return ValorVinculado(QStringLiteral("SELECT 1 FROM VISCOSIDADEMH WHERE MDHID=?1 AND ELENUMERO=?2"),
                          {mdhid, elemento})
        .isValid();
}
