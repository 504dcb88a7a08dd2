/*
 * Imports and edits the bottom and surface structures of a model. The bottom structures go through
 * the general table importer, driven by a list of column descriptions, while the movement of a
 * surface structure has its own loop inside one transaction. Movement steps are numbered per
 * structure, and both the import and the removal work on that numbering. The grid presentation is
 * worked out from the row's type and movement alone, without the database.
 */
#include "EstruturasHidro.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "LeituraCampos.h"
#include "SchemaColumns.h"
#include "SqliteStatement.h"
#include "TEstruturasFlutuantes.h"
#include "TdmKqz.h"

#include <QCoreApplication>

bool ImportaEstruturasFundo(const QString& arquivo, int mdhid, int malid, int existentes, const TImportacaoUi& ui)
{
    // ETRQUANTIDADE is an integer column: a count read as a real would be
    // stored cut or rounded, so the line fails instead.
    const std::vector<TCamposTabela> campos{
        {QStringLiteral("ETRID"), tcIdField, 0, {}, false},
        {QStringLiteral("MALID"), tcInteiro, 0, malid, false},
        {QStringLiteral("NONUMERO"), tcInteiro, 1, {}, false},
        {QStringLiteral("ETRCOEFARRASTO"), tcReal, 2, {}, false},
        {QStringLiteral("ETRALTURA"), tcReal, 3, {}, false},
        {QStringLiteral("ETRLARGURA"), tcReal, 4, {}, false},
        {QStringLiteral("ETRQUANTIDADE"), tcInteiro, 5, {}, false},
        {QStringLiteral("ETRAREASECAO"), tcReal, 6, {}, false},
    };
    // Fields 1 to 6 of a line fill the columns from NONUMERO to ETRAREASECAO, while MALID takes
    // the fixed value malid instead of a field.
    return ImportaSerie(arquivo, QStringLiteral("ESTRUTURASMH"), col::ESTRUTURASMH::MDHID, mdhid, campos, existentes,
                        {}, {}, ui);
}

bool ImportaMovimentoEstrutura(const QStringList& linhas, int esuid, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    int lidas = 0;
    // The removal of the old steps runs inside the same transaction as the inserts, so a bad line
    // later in the text also brings the removed steps back.
    const bool ok = ImportaEmTransacao(ui, lidas, [&] {
        // MAX over no rows is null, which toInt turns into 0, so the first step of a new series is
        // 1.
        int passo =
            ValorVinculado(QStringLiteral("SELECT MAX(MESPASSOTEMPO) FROM MOVIMENTOESTRUTSUPERFICIE WHERE ESUID=?1"),
                           {esuid})
                .toInt();
        // With steps 1 to 5 stored, a yes deletes them and the new ones start at 1; a no, or no
        // confirm callback, keeps them and the new ones start at 6.
        if (passo > 0 && ui.confirm && ui.confirm(traduz("Deseja remover os registros existentes?"))) {
            ExecutaVinculado(QStringLiteral("DELETE FROM MOVIMENTOESTRUTSUPERFICIE WHERE ESUID=?1"), {esuid});
            passo = 0;
        }
        if (ui.hourGlass)
            ui.hourGlass(true);
        corvane::SqliteStatement ins(db.handle(), QStringLiteral("INSERT INTO MOVIMENTOESTRUTSUPERFICIE "
                                                                 "(MESPASSOTEMPO, ESUID, MESDIRECAO, MESINTENSIDADE) "
                                                                 "VALUES (?1,?2,?3,?4)"));
        for (const QString& texto : linhas) {
            // Counted before the test for blank lines, so the number still matches the position in
            // the text when lines are skipped.
            ++lidas;
            if (LinhaSemDados(texto))
                continue;
            TLinhaImportacao l(texto, lidas);
            const double direcao = l.real(2);
            const double intensidade = l.real(3);
            l.confere(3);
            ins.reset();
            // The stored step comes from this counter, not from the line's first field; blank
            // lines leave no gap in it.
            ins.bind(1, ++passo);
            ins.bind(2, esuid);
            ins.bind(3, direcao);
            ins.bind(4, intensidade);
            ins.step();
        }
    });
    if (!ok)
        return false;
    if (ui.hourGlass)
        ui.hourGlass(false);
    return true;
}

void RemoveMovimentoEstrutura(int esuid, int passo)
{
    RemovePassoRenumerando(QStringLiteral("MOVIMENTOESTRUTSUPERFICIE"), col::MOVIMENTOESTRUTSUPERFICIE::MESPASSOTEMPO,
                           QStringLiteral("ESUID=?1"), {esuid}, passo);
}

TApresentacaoEstrutura ApresentacaoEstrutura(int tipo, int distribuicao)
{
    TApresentacaoEstrutura a;
    const bool fixa = tipo == 1;
    // A fixed structure ignores distribuicao and shows dashes in both columns. A floating one
    // shows the movement group for 2, dashes in the interval for 1, and for 0 neither, with the
    // interval editable.
    a.grupoMovimento = !fixa && distribuicao == 2;
    a.movimentoTracos = fixa;
    a.intervaloTracos = fixa || distribuicao == 1;
    a.intervaloEditavel = !a.intervaloTracos;
    a.colunaCota = fixa ? traduz("Cota de Base") : traduz("Calado");
    return a;
}

QString TracosCampoDesabilitado()
{
    return QStringLiteral("------------------");
}

void EditaPoligonosEstrutura(int mdhid, int esuid, const std::function<void(TEstruturasFlutuantes&)>& editor)
{
    TEstruturasFlutuantes lista(mdhid);
    lista.Selecionado(esuid);
    // The list lives only for this call, so the editor must finish with it before returning. An
    // exception from the editor skips Save, whereas an empty editor still leads to it.
    if (editor)
        editor(lista);
    lista.Save();
}
