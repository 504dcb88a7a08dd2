/*
 * Shows the bathymetry or the current points of a model in a read-only grid with their total, and
 * changes them only as a whole, by a text import or by removing all. One class serves both pages,
 * and the kind given at construction picks the control names, the import and the table. Both
 * changes end in registroAtual, which loads the grid model again and then rewrites the total.
 */
#include "PaginaPontosMPO.h"

#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DelphiFormat.h"
#include "PaginasMPO.h"
#include "TdmKqz.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

// The kind is also kept in tipo_, because the import and the removal need it long after the
// controls are made.
TPaginaPontosMPO::TPaginaPontosMPO(TJanelaModelo& j, PontosMPO tipo) : TPaginaEntradas(j), tipo_(tipo)
{
    QWidget* pagina = aba(tipo == PontosMPO::Batimetria ? "tabBatimetria" : "tabCorrentes");
    modelo = new TModeloPontosMPO(tipo, pagina);
    grdPontos = nomeado<QTableView>(pagina, tipo == PontosMPO::Batimetria ? "grdBatimetria" : "grdCorrentes");
    grdPontos->setModel(modelo);
    grdPontos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row height follows the font: a font 16 pixels high gives rows of 22.
    grdPontos->verticalHeader()->setDefaultSectionSize(grdPontos->fontMetrics().height() + 6);
    grdPontos->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const bool bat = tipo == PontosMPO::Batimetria;
    lblTotal = nomeado<QLabel>(pagina, bat ? "lblTotalBatimetria" : "lblTotalCorrentes");
    btnImporta =
        botao(pagina, bat ? "btnImportaBatimetria" : "btnImportaCorrentes", QT_TRANSLATE_NOOP("Corvane", "Importa..."),
              QT_TRANSLATE_NOOP("Corvane", "Importa os pontos de um arquivo texto (x, y, valores)"),
              [this] { protegido([this] { importa(); }); });
    btnRemove =
        botao(pagina, bat ? "btnRemoveBatimetria" : "btnRemoveCorrentes", QT_TRANSLATE_NOOP("Corvane", "Remove"),
              QT_TRANSLATE_NOOP("Corvane", "Remove todos os pontos"), [this] { protegido([this] { removeTodos(); }); });
    auto* lay = new QVBoxLayout(pagina);
    lay->addLayout(comBotoes(grdPontos, {btnImporta, btnRemove}));
    lay->addWidget(lblTotal);
}

void TPaginaPontosMPO::registroAtual()
{
    // The reload comes first, since mostraTotal takes its number from the grid model.
    modelo->recarrega(janela.IdModelo());
    mostraTotal();
}

void TPaginaPontosMPO::mostraTotal()
{
    lblTotal->setText(Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Total de pontos: %d")), {modelo->total()}));
}

bool TPaginaPontosMPO::importa()
{
    // An id of 0 or less means there is no stored model to own the points, so the user is not even
    // asked for a file.
    if (!janela.Editavel() || janela.IdModelo() <= 0)
        return false;
    QStringList linhas;
    if (!leArquivo(linhas))
        return false;
    return importaLinhas(linhas);
}

bool TPaginaPontosMPO::importaLinhas(const QStringList& linhas)
{
    // The model's pending edit is posted first, so that the points are written against a stored
    // record.
    corvane::postPendingEdit(janela.tblModelo());
    bool ok = false;
    {
        // The inner block ends the wait cursor before the grid is refreshed.
        TCursorEspera espera;
        ok = ImportaPontosMPO(tipo_, janela.IdModelo(), linhas, uiImportacao());
    }
    // The grid is reloaded even when the import fails, but the model's verification is invalidated
    // only when it succeeds.
    registroAtual();
    if (ok)
        janela.InvalidaVerificacao();
    return ok;
}

void TPaginaPontosMPO::removeTodos()
{
    // The tests run from left to right, so the question appears only when the model can be edited
    // and has points.
    if (!janela.Editavel() || modelo->total() == 0 ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção de todos os pontos?"))))
        return;
    ExecutaSql(ProjectConnection(),
               tipo_ == PontosMPO::Batimetria ? QStringLiteral("DELETE FROM REFDIFBATIMETRIA WHERE RDFID=:ID")
                                              : QStringLiteral("DELETE FROM REFDIFCORRENTE WHERE RDFID=:ID"),
               {{QStringLiteral("ID"), janela.IdModelo()}});
    registroAtual();
    janela.InvalidaVerificacao();
}

std::unique_ptr<TPaginaModelo> CriaPaginaBatimetriaMPO(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaPontosMPO>(janela, PontosMPO::Batimetria);
}

std::unique_ptr<TPaginaModelo> CriaPaginaCorrenteMPO(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaPontosMPO>(janela, PontosMPO::Corrente);
}
