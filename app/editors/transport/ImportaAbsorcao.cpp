/*
 * Builds one INSERT for the absorption series of a group and runs it once per data line. The
 * column list of the model kind is fetched once and drives both the SQL text and the order in
 * which fields are read, so the two stay in step. The optional delete and the inserts share one
 * transaction body, whose outcome is the function's result.
 */
#include "ImportaAbsorcao.h"

#include "ConcentracoesAbsorcao.h"
#include "ConstrutorForm.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "SchemaColumns.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <exception>

bool ImportaConcentracoesAbsorcao(const QStringList& linhas, int grupo, int tipo, const TImportacaoUi& ui)
{
    namespace c = col::CONCVARGRUPOABSMT;
    TADOConnectionZV& db = ProjectConnection();
    const std::vector<const char*> colunas = ColunasAbsorcaoVariavel(tipo);
    QString nomes = QStringLiteral("GRAID, CVGID, CVGPASSOTEMPO");
    QString valores = QStringLiteral(":GRAID, :CVGID, :CVGPASSOTEMPO");
    // Each column name doubles as its placeholder, which lets the binding loop below walk the same
    // list.
    for (const char* k : colunas) {
        nomes += QStringLiteral(", ") + QLatin1String(k);
        valores += QStringLiteral(", :") + QLatin1String(k);
    }
    if (ui.waitStart)
        ui.waitStart(static_cast<int>(linhas.size()));
    const auto texto = [](const std::exception& e) { return QString::fromUtf8(e.what()); };
    const bool ok = ImportaEmTransacao(db, EsperaFechadaNaFalha(ui), texto, [&] {
        // Without a confirm callback, or on a refusal, the old rows stay and the new ones are
        // added beside them.
        const TParametrosSql chave{{QStringLiteral("GRAID"), grupo}};
        if (ValorSql(db, QStringLiteral("SELECT COUNT(*) FROM CONCVARGRUPOABSMT WHERE GRAID = :GRAID"), chave).toInt() >
                0 &&
            ui.confirm && ui.confirm(traduz("Deseja remover as concentrações existentes?")))
            ExecutaSql(db, QStringLiteral("DELETE FROM CONCVARGRUPOABSMT WHERE GRAID = :GRAID"), chave);
        TADOQueryZv q(&db, QStringLiteral("INSERT INTO CONCVARGRUPOABSMT (%1) VALUES (%2)").arg(nomes, valores));
        q.setIdField(QString::fromLatin1(c::CVGID));
        q.SetParam(QStringLiteral("GRAID"), grupo, ftInteger);
        int passo = 0;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (ui.waitStep)
                ui.waitStep();
            if (linhas[i].startsWith(QLatin1Char('#')))
                continue;
            TLinhaImportacao l(linhas[i], static_cast<int>(i + 1));
            q.SetParam(QStringLiteral("CVGPASSOTEMPO"), ++passo, ftInteger);
            // Incremented before each read, so the first column takes field 2; with three columns
            // the loop ends at 4, the last field read, which confere receives.
            int campo = 1;
            for (const char* k : colunas)
                q.SetParam(QString::fromLatin1(k), l.real(++campo), ftFloat);
            l.confere(campo);
            q.ExecSQL();
        }
    });
    if (ok && ui.waitClose)
        ui.waitClose();
    return ok;
}
