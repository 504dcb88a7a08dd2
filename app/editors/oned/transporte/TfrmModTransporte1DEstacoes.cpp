// The stations of the model taken from the mesh view.
#include "ClockId.h"
#include "ConstrutorForm.h"
#include "EstadoModelo.h"
#include "SchemaColumns.h"
#include "TdmKqz.h"
#include "TfrmModTransporte1D.h"
#include "TfrmVisualizaMalha.h"
#include "WindowParts.h"

// Brings stations into the model's ESTACAOSORVEL rows from two sources: those added in the mesh
// view, which are appended, and those of the linked hydrodynamic model, which replace the whole
// set. Both paths ask before they write, and both take new EQ1ID values above the largest one
// stored for any model. The mesh path works by position: entries of the view's list beyond the
// stored count are the new ones, so the list must start with the stations already stored.
void TfrmModTransporte1D::mostraMalha()
{
    if (IdMalha() <= 0 || MT1ID() <= 0 || !mostraMalhaSorvel)
        return;
    corvane::postPendingEdit(tabela_);
    const int mt1id = MT1ID();
    mostraMalhaSorvel(IdMalha(), campo(col::MODTRANSP1D::MH1ID).AsInteger(), mt1id);
    if (!estacoesVista)
        return;
    const auto lista = estacoesVista(mt1id);
    TADOConnectionZV& conn = ProjectConnection();
    const TParametrosSql modelo = {{QStringLiteral("MT1ID"), mt1id}};
    const auto existentes = static_cast<std::size_t>(
        ValorSql(conn, QStringLiteral("SELECT COUNT(*) FROM ESTACAOSORVEL WHERE MT1ID = :MT1ID"), modelo).toInt());
    if (lista.size() <= existentes)
        return;
    // With 3 stations stored and 5 in the list, the question announces 2.
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Foram definidas %d novas estações. Confirma as alterações?"))
                      .replace(QStringLiteral("%d"), QString::number(lista.size() - existentes))))
        return;
    // A state that does not allow editing costs the model its results, hence the second question.
    // Declining either one leaves both stations and results as they were.
    if (!PodeEditar(campo(col::MODTRANSP1D::MT1ESTADOEXECUCAO).AsString(), Executando(), false, false)) {
        if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                               "Para salvar as novas estações incluidas neste modelo realizadas "
                                               "durante a visualização, serão removidos todos os resultados deste "
                                               "modelo. Confirma as alterações?"))))
            return;
        ApagaResultados(campo(col::MODTRANSP1D::MT1DIRETORIO).AsString(), true);
    }
    // Numbers follow the largest one stored: after a removal the list
    // position would give two stations the same number and one file.
    int numero =
        ValorSql(conn, QStringLiteral("SELECT MAX(EQ1NUMERO) FROM ESTACAOSORVEL WHERE MT1ID = :MT1ID"), modelo).toInt();
    // EQ1ID is compared across all models, not just this one: a clock id of 500 against a stored
    // maximum of 620 becomes 621, and the loop counts up from there.
    auto id = static_cast<qlonglong>(NewClockId());
    const qlonglong maior = ValorSql(conn, QStringLiteral("SELECT MAX(EQ1ID) FROM ESTACAOSORVEL")).toLongLong();
    if (id <= maior)
        id = maior + 1;
    // The id is used and then raised, the number raised and then used: with 7 as the largest
    // stored number, the first new station gets 8.
    for (std::size_t i = existentes; i < lista.size(); ++i)
        ExecutaSql(conn,
                   QStringLiteral("INSERT INTO ESTACAOSORVEL (EQ1ID, SE1ID, MT1ID, EQ1NUMERO, EQ1NOME) VALUES (:EQ1ID, "
                                  ":SE1ID, :MT1ID, :EQ1NUMERO, :EQ1NOME)"),
                   {{QStringLiteral("EQ1ID"), id++},
                    {QStringLiteral("SE1ID"), lista[i].first},
                    {QStringLiteral("MT1ID"), mt1id},
                    {QStringLiteral("EQ1NUMERO"), ++numero},
                    {QStringLiteral("EQ1NOME"), lista[i].second}});
    registroAtual();
}

void TfrmModTransporte1D::CopiaEstacoesModeloHidro()
{
    const int mt1id = MT1ID();
    const int mh1id = campo(col::MODTRANSP1D::MH1ID).AsInteger();
    if (mt1id <= 0 || mh1id <= 0)
        return;
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Deseja copiar as estações do modelo hidrodinâmico?"))))
        return;
    TADOConnectionZV& conn = ProjectConnection();
    auto id = static_cast<qlonglong>(NewClockId());
    const qlonglong maior = ValorSql(conn, QStringLiteral("SELECT MAX(EQ1ID) FROM ESTACAOSORVEL")).toLongLong();
    if (id <= maior)
        id = maior + 1;
    // Delete and insert share one transaction because the old stations are gone before the new
    // ones exist. Each new id is BASE plus the count of the same model's stations with a smaller
    // EH1ID: with BASE 100, source ids 7, 9 and 12 become 100, 101 and 102.
    NumaTransacao(conn, [&] {
        ExecutaSql(conn, QStringLiteral("DELETE FROM ESTACAOSORVEL WHERE MT1ID = :MT1ID"),
                   {{QStringLiteral("MT1ID"), mt1id}});
        // New ids in the order of the hydrodynamic stations' numbers.
        ExecutaSql(conn,
                   QStringLiteral("INSERT INTO ESTACAOSORVEL (EQ1ID, SE1ID, MT1ID, EQ1NUMERO, EQ1NOME) SELECT :BASE + "
                                  "(SELECT COUNT(*) FROM ESTACAOPRADUN O WHERE O.MH1ID = E.MH1ID AND O.EH1ID < "
                                  "E.EH1ID), E.SE1ID, :MT1ID, E.EH1NUMERO, E.EH1NOME FROM ESTACAOPRADUN E WHERE "
                                  "E.MH1ID = :MH1ID"),
                   {{QStringLiteral("BASE"), id}, {QStringLiteral("MT1ID"), mt1id}, {QStringLiteral("MH1ID"), mh1id}});
    });
}
