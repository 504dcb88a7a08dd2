/*
 * Assembles a model window from a record descriptor and a table of tabs, each tab naming the
 * factories of its pages. The constructor lays out the tabs and then has the pages made; these
 * reach the shared record through the TJanelaModelo they are given. A run goes from executaModelo
 * into the function handed to comecaExecucao, and lasts until terminaExecucao is called from
 * outside.
 */
#include "JanelaExemplo.h"

#include "DBControls.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "TdmKqz.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace editortest {
namespace {

// Filled by position, so the order must stay that of TRegistroModelo. Some of these columns are
// named again in PaginaTempos and novoRegistro, and a renamed one has to change there too.
const TRegistroModelo kRegistro = {
    "MODELOHIDRODINAMICO",
    "MDHID",
    "MALID",
    "MDHTITULORODADAMH",
    "MDHDIRETORIO",
    "MDHESTADOEXECUCAO",
    "MDHOBSERVACAO",
    "MDHTEMPOINICIALSIMULACAO",
    "MDHTEMPOFINALSIMULACAO",
    "MDHPASSOTEMPOSIMULACAO",
    "EX",
};

// Page one: the simulation times, refused when the end is not after the start.
class PaginaTempos : public TPaginaModelo {
public:
    explicit PaginaTempos(TJanelaModelo& j) : TPaginaModelo(j)
    {
        auto* f = new QFormLayout(aba("tabTempos"));
        for (auto [edit, coluna] :
             {std::pair{&inicio, "MDHTEMPOINICIALSIMULACAO"}, std::pair{&fim, "MDHTEMPOFINALSIMULACAO"}}) {
            *edit = new TDBEditZv(aba("tabTempos"));
            (*edit)->setObjectName(QString::fromLatin1(coluna));
            (*edit)->setDataSource(janela.srcModelo());
            (*edit)->setDataField(QString::fromLatin1(coluna));
            f->addRow(QString::fromLatin1(coluna), *edit);
        }
    }
    // Compares the record's fields, not the text of the edits. Equal times are refused as well: 10
    // to 10 fails, 10 to 10.5 passes.
    void antesDeGravar() override
    {
        auto& r = janela.tblModelo();
        if (r.FieldByName(QStringLiteral("MDHTEMPOFINALSIMULACAO")).AsFloat() <=
            r.FieldByName(QStringLiteral("MDHTEMPOINICIALSIMULACAO")).AsFloat())
            janela.Recusa(fim, QStringLiteral("O tempo final deve ser maior que o inicial."));
    }
    TDBEditZv* inicio = nullptr;
    TDBEditZv* fim = nullptr;
};

// Page two: the model's stations, a detail list that follows the record.
class PaginaEstacoes : public TPaginaModelo {
public:
    explicit PaginaEstacoes(TJanelaModelo& j)
        : TPaginaModelo(j),
          estacoes(detalhe(QStringLiteral("SELECT * FROM ESTACAO WHERE MDHID = :MDHID ORDER BY ESTNOME"),
                           InvalidaQuando::PostEDelete, true))
    {
        aba("tabEstacoes")->setLayout(new QVBoxLayout);
    }
    // A reference to the query `detalhe` returned; the page does not delete it.
    TADOQueryZv& estacoes;
};

std::unique_ptr<TPaginaModelo> criaTempos(TJanelaModelo& j)
{
    return std::make_unique<PaginaTempos>(j);
}

std::unique_ptr<TPaginaModelo> criaEstacoes(TJanelaModelo& j)
{
    return std::make_unique<PaginaEstacoes>(j);
}

const std::vector<AbaModelo>& abasExemplo()
{
    // Built on the first call and then shared, so both uses in the constructor see one table.
    // "tabNotas" lists no factory and gets no page object.
    static const std::vector<AbaModelo> tabela = {
        {"tabTempos", "Tempos", "", 0, nullptr, {criaTempos}},
        {"tabEstacoes", "Estações", "", 1, nullptr, {criaEstacoes}},
        {"tabNotas", "Notas", "", 2},
    };
    return tabela;
}

} // namespace

JanelaExemplo::JanelaExemplo(QWidget* owner) : TFormModelo(QStringLiteral("Exemplo"), kRegistro, owner)
{
    setObjectName(QStringLiteral("frmExemplo"));
    // The tabs come before the pages, whose constructors look them up by name with `aba`; sizing
    // by the pages comes last.
    montaJanela(abasExemplo(), "tabNotas", "navExemplo", {"tabEdita", "tabExecuta"});
    completaLayout();
    criaPaginas(CriaPaginas(*this, abasExemplo()));
    dimensionaPelasPaginas();
}

void JanelaExemplo::novoRegistro()
{
    auto& r = tblModelo();
    // The key comes from the record count: a count of 2 gives 902.
    r.FieldByName(QStringLiteral("MDHID")).setValue(900 + r.RecordCount());
    r.FieldByName(QStringLiteral("ESTID")).setValue(dmKqz->EstudoID());
    r.FieldByName(QStringLiteral("MDHESTADOEXECUCAO")).setValue(QStringLiteral("NT"));
}

void JanelaExemplo::executaModelo()
{
    // The "thread" is the test, which ends the run by hand.
    if (antesDeIniciar)
        antesDeIniciar();
    // `antesDeIniciar` has returned by now; if it throws, the run is not begun. The lambda keeps
    // `this`, so the window must outlive the start.
    comecaExecucao([this] {
        boknavegacao->setCurrentIndex(1);
        if (aoIniciar)
            aoIniciar();
    });
}

void JanelaExemplo::terminaExecucao(const QString& estado)
{
    TFormModelo::terminaExecucao(estado);
    boknavegacao->setCurrentWidget(tabEdita);
}

} // namespace editortest
