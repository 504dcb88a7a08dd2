// The stations page of the wave-propagation window: the points where the run
// writes its values (name and coordinates), inserted and removed with the
// grid's buttons.
#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "PaginaEntradas.h"
#include "PaginasMPO.h"

#include <QVBoxLayout>

namespace {

// Ties one grid and its two buttons to the station rows of the current model. The dataset comes
// from `detalhe` and is kept here as a reference.
class TPaginaEstacoesMPO : public TPaginaEntradas {
public:
    explicit TPaginaEstacoesMPO(TJanelaModelo& j)
        : TPaginaEntradas(j),
          sqlEstacoes(detalhe(QStringLiteral("SELECT * FROM ESTACAOMPO WHERE RDFID = :RDFID ORDER BY EPONOME"),
                              InvalidaQuando::PostEDelete, true))
    {
        QWidget* pagina = aba("tabEstacoes");
        sqlEstacoes.setIdField(QStringLiteral("EPOID"));
        TJanelaModelo* jm = &janela;
        // An insert begun in the grid itself also passes through the window's handler, not just
        // one begun with the button.
        sqlEstacoes.BeforeInsert = [jm](corvane::SqlDataset& d) { jm->BeforeInsert(d); };
        // The query selects by RDFID, so a row stored without the model's key would be missing
        // from the list at the next read.
        sqlEstacoes.OnNewRecord = [this](corvane::SqlDataset& ds) {
            ds.FieldByName(QStringLiteral("RDFID")).setValue(janela.IdModelo());
        };
        grdEstacoes = grade(pagina, "grdEstacoesMPO", fonte(pagina, sqlEstacoes),
                            {coluna("EPONOME", QT_TRANSLATE_NOOP("Corvane", "Estação")),
                             coluna("EPOCOORDENADAX", QT_TRANSLATE_NOOP("Corvane", "X")),
                             coluna("EPOCOORDENADAY", QT_TRANSLATE_NOOP("Corvane", "Y"))});
        auto* insere = botao(pagina, "btnInsereEstacaoMPO", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma estação"),
                             [this] { protegido([this] { insereEstacao(); }); });
        auto* remove =
            botao(pagina, "btnRemoveEstacaoMPO", "-", QT_TRANSLATE_NOOP("Corvane", "Remove a estação selecionada"),
                  [this] { protegido([this] { removeEstacao(); }); });
        auto* lay = new QVBoxLayout(pagina);
        lay->addLayout(comBotoes(grdEstacoes, {insere, remove}));
    }

    // The model's pending edit is posted first, so that its record is stored before a station
    // refers to its key. `PermiteInserir` precedes `Append`: if it throws, no blank row has been
    // opened.
    void insereEstacao()
    {
        corvane::postPendingEdit(janela.tblModelo());
        janela.PermiteInserir();
        sqlEstacoes.Append();
        grdEstacoes->setFocus();
    }

    void removeEstacao()
    {
        // The tests run left to right, so the user is asked only when the dataset is open and has
        // a row to delete.
        if (sqlEstacoes.Active() && !sqlEstacoes.IsEmpty() &&
            pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da estação?"))))
            sqlEstacoes.Delete();
    }

    TADOQueryZv& sqlEstacoes;
    TGridZv* grdEstacoes = nullptr;
};

} // namespace

std::unique_ptr<TPaginaModelo> CriaPaginaEstacoesMPO(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaEstacoesMPO>(janela);
}
