/*
 * Replaces the bathymetry or current points of a model with those parsed from text lines. The kind
 * of point selects a pair of SQL statements and a column count, and one loop serves both. The
 * delete and the inserts run inside the same transaction callback, which shares the current line
 * number with its caller for the failure message.
 */
#include "ImportaPontosMPO.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "LeituraCampos.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"

#include <QVariantList>

namespace {

struct Tabela {
    const char* apaga;
    const char* insere;
    // Must match the insert's parameters: ?1 is the model, ?2 and ?3 are x and y, and the rest are
    // these values.
    int valores; // the columns after x and y
};

const Tabela& tabela(PontosMPO tipo)
{
    static const Tabela bat = {"DELETE FROM REFDIFBATIMETRIA WHERE RDFID=?1",
                               "INSERT INTO REFDIFBATIMETRIA (RDFID, RDBCOORDX, RDBCOORDY, RDBPROFUNDIDADE) "
                               "VALUES (?1, ?2, ?3, ?4)",
                               1};
    static const Tabela cor = {"DELETE FROM REFDIFCORRENTE WHERE RDFID=?1",
                               "INSERT INTO REFDIFCORRENTE (RDFID, RDCCOORDX, RDCCOORDY, RDCU, RDCV) "
                               "VALUES (?1, ?2, ?3, ?4, ?5)",
                               2};
    return tipo == PontosMPO::Batimetria ? bat : cor;
}

} // namespace

bool ImportaPontosMPO(PontosMPO tipo, int rdfid, const QStringList& linhas, const TImportacaoUi& ui)
{
    const Tabela& t = tabela(tipo);
    TADOConnectionZV& db = ProjectConnection();
    // One gauge step per 1000 lines: 2500 lines give 3, taken at indexes 0, 1000 and 2000.
    if (ui.waitStart)
        ui.waitStart(static_cast<int>(linhas.size() / 1000 + 1));
    int linha = 0;
    const bool ok = ImportaEmTransacao(ui, linha, [&] {
        {
            // The inner scope finalizes the delete statement before the inserts are prepared.
            corvane::SqliteStatement apaga(db.handle(), QString::fromLatin1(t.apaga));
            VinculaValores(apaga, {rdfid});
            apaga.step();
        }
        corvane::SqliteStatement st(db.handle(), QString::fromLatin1(t.insere));
        QVariantList valores;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            // Set before the line is skipped or parsed, so that the number counts blank and
            // comment lines too and matches the user's file.
            linha = static_cast<int>(i + 1);
            if (ui.waitStep && i % 1000 == 0)
                ui.waitStep();
            if (LinhaSemDados(linhas[i]))
                continue;
            TLinhaImportacao l(linhas[i], linha);
            valores = {rdfid};
            for (int c = 1; c <= 2 + t.valores; ++c)
                valores << l.real(c);
            l.confere(2 + t.valores);
            // SQLite refuses new bindings on a statement that has been stepped until it is reset.
            st.reset();
            VinculaValores(st, valores);
            st.step();
        }
    });
    // Closed after success and after a reported failure alike.
    if (ui.waitClose)
        ui.waitClose();
    return ok;
}
