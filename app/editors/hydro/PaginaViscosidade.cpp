/*
 * Builds the viscosity group and keeps its grid, buttons and database rows in step. Single rows
 * are edited through the dataset sqlViscosidade, whose hooks fill in the keys, refuse a repeated
 * element and refresh the removal buttons. The bulk operations (import, one value for many rows,
 * region, remove all) write past the dataset, so each of them has to reopen it before the grid
 * shows the result. The region choice also leaves a filter in filtro_, which limits what the grid
 * shows and is passed on when a value is applied to many rows.
 */
#include "PaginaViscosidade.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DatabaseError.h"
#include "EditNum.h"
#include "GridZv.h"
#include "GuardedAction.h"
#include "PlainChoices.h"
#include "SchemaColumns.h"
#include "ViscosidadeHidro.h"
#include "VistaMalhaHidro.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// dlgValorViscosidade: one value for the rows the grid shows.
bool dialogoValor(double& valor)
{
    // The dialog lives on the stack and owns its widgets as children, so nothing made with new
    // here needs a delete.
    QDialog d;
    d.setObjectName(QStringLiteral("dlgValorViscosidade"));
    auto* l = new QVBoxLayout(&d);
    auto* rotulo = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Viscosidade")), &d);
    rotulo->setObjectName(QStringLiteral("lblValorViscosidade"));
    l->addWidget(rotulo);
    TEditNum* e = EditNumerico(&d, "txtValorViscosidade", 6, false);
    l->addWidget(e);
    auto* dica =
        new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane",
                                            "As alterações serão aplicadas a todos os nós da tabela, a menos que, "
                                            "previamente, o usuário selecione na tabela os nós a serem modificados. "
                                            "Dica: use as funções de filtro da tabela.")),
                   &d);
    dica->setObjectName(QStringLiteral("LabelZv38"));
    dica->setWordWrap(true);
    l->addWidget(dica);
    auto* bb = new QDialogButtonBox(&d);
    bb->addButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita")), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btnAceitaValor"));
    bb->addButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Cancela")), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btnCancelaInsercao"));
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(bb);
    // Accepting with a blank field counts as cancelling, so an empty text is never applied as a
    // number; valor is left untouched whenever false is returned.
    if (d.exec() != QDialog::Accepted || e->text().trimmed().isEmpty())
        return false;
    valor = e->Value();
    return true;
}

} // namespace

// The dataset is a reference member, so it is bound in the initializer list, before the grid below
// is built on it. The hooks are attached last, once the buttons that niveis() touches exist.
TPaginaViscosidade::TPaginaViscosidade(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlViscosidade(detalhe(QStringLiteral("SELECT * FROM VISCOSIDADEMH WHERE MDHID = :MDHID ORDER BY ELENUMERO"),
                             InvalidaQuando::SoPost))
{
    // BitBtnZv1Click asks through this function object, so another source of the value can take
    // the dialog's place.
    pedeValor = dialogoValor;
    // The name must match the tab's row in AbasHidro.
    QWidget* tab = aba("tabInfiltracaoEViscosidade");
    grpViscosidade = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Viscosidade Turbulenta")), tab);
    grpViscosidade->setObjectName(QStringLiteral("grpViscosidade"));
    // The page holds other groups too: join its layout when it has one.
    if (auto* l = qobject_cast<QBoxLayout*>(tab->layout()))
        l->addWidget(grpViscosidade);
    else
        (new QVBoxLayout(tab))->addWidget(grpViscosidade);
    auto* lay = new QVBoxLayout(grpViscosidade);
    chkCalculaInternamenteViscosidade = new TCheckBoxZv(grpViscosidade);
    chkCalculaInternamenteViscosidade->setObjectName(QStringLiteral("chkCalculaInternamenteViscosidade"));
    chkCalculaInternamenteViscosidade->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Adicionar estes valores")));
    ligaChave(chkCalculaInternamenteViscosidade, col::MODELOHIDRODINAMICO::MDHCALCINTVISCOSIDADE, QStringLiteral("T"),
              QStringLiteral("F"));
    // Qt emits clicked for the user's clicks, not when the program sets the check mark;
    // registroAtual therefore calls the same handler itself.
    QObject::connect(
        chkCalculaInternamenteViscosidade, &QAbstractButton::clicked, grpViscosidade,
        corvane::guarded(chkCalculaInternamenteViscosidade, [this] { chkCalculaInternamenteViscosidadeClick(); }));
    lay->addWidget(chkCalculaInternamenteViscosidade);
    auto* meio = new QHBoxLayout();
    // The column order matters: the two calls below address the columns by position, 0 for the
    // element and 1 for the value.
    grdViscosidade = grade(grpViscosidade, "grdViscosidade", fonte(grpViscosidade, sqlViscosidade),
                           {coluna(col::ELEMENTO::ELENUMERO, QT_TRANSLATE_NOOP("Corvane", "Elemento")),
                            coluna("VISVISCOSIDADE", QT_TRANSLATE_NOOP("Corvane", "Constante"))});
    listaNos(grdViscosidade, 0, elementosMalha());
    FormataColunas(grdViscosidade, {{1, QStringLiteral("#0.0000")}});
    meio->addWidget(grdViscosidade, 1);
    auto* bl = new QVBoxLayout();
    // Makes a button that runs a member function under protegido and adds it to the column, so the
    // order of the calls below is the order on screen.
    const auto b = [&](const char* nome, const char* texto, const char* dica, void (TPaginaViscosidade::*f)()) {
        TBitBtnZv* x = botao(grpViscosidade, nome, texto, dica, [this, f] { protegido([this, f] { (this->*f)(); }); });
        bl->addWidget(x);
        return x;
    };
    btnImportaViscosidade =
        b("btnImportaViscosidade", "…",
          QT_TRANSLATE_NOOP("Corvane", "Importa os valores de viscosidade turbulenta para cada elemento"),
          &TPaginaViscosidade::btnImportaViscosidadeClick);
    btnInsereViscosidade =
        b("btnInsereViscosidade", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um valor de viscosidade"),
          &TPaginaViscosidade::btnInsereViscosidadeClick);
    btnRemoveViscosidade =
        b("btnRemoveViscosidade", "−",
          QT_TRANSLATE_NOOP("Corvane", "Remove a informação de viscosidade selecionada na tabela ao lado"),
          &TPaginaViscosidade::btnRemoveViscosidadeClick);
    btnSelecionaRegiao =
        b("btnSelecionaRegiao", QT_TRANSLATE_NOOP("Corvane", "Malha..."),
          QT_TRANSLATE_NOOP("Corvane", "Seleciona vários elementos"), &TPaginaViscosidade::btnSelecionaRegiaoClick);
    btnRemoveTodasViscosidades =
        b("btnRemoveTodasViscosidades", "×", QT_TRANSLATE_NOOP("Corvane", "Remove todos os valores de viscosidade"),
          &TPaginaViscosidade::btnRemoveTodasViscosidadesClick);
    // Only these three are registered with the grid; the import, region and value buttons are not.
    grdViscosidade->addOwnButton(btnInsereViscosidade);
    grdViscosidade->addOwnButton(btnRemoveViscosidade);
    grdViscosidade->addOwnButton(btnRemoveTodasViscosidades);
    BitBtnZv1 = b("BitBtnZv1", "=", QT_TRANSLATE_NOOP("Corvane", "Edita a viscosidade selecionada"),
                  &TPaginaViscosidade::BitBtnZv1Click);
    bl->addStretch(1);
    meio->addLayout(bl);
    lay->addLayout(meio, 1);

    // The grid has no columns for the model and mesh keys, so a new row gets them here. Without
    // MDHID the row would fall outside the query's WHERE.
    sqlViscosidade.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
        ds.FieldByName(col::MODELOHIDRODINAMICO::MALID).setValue(janela.IdMalha());
    };
    // A second row for an element: said plainly, and the row stays in edit.
    sqlViscosidade.BeforePost = [this](corvane::SqlDataset& ds) {
        // Checks inserted rows that already have an element. The lookup goes by model and element
        // rather than through the dataset, whose filter may be hiding the existing row.
        const TField& e = ds.FieldByName(col::ELEMENTO::ELENUMERO);
        if (ds.State() == dsInsert && !e.IsNull() && ViscosidadeExiste(janela.IdModelo(), e.AsInteger())) {
            erro(traduz(QT_TRANSLATE_NOOP("Corvane", "Já existe um valor no elemento especificado.")));
            // The message has been shown; the exception is what stops the post.
            throw corvane::EAbort();
        }
    };
    // A changed field cannot alter whether the table has rows, so that event is skipped; the
    // others may follow an open, a close, an insert or a removal.
    sqlViscosidade.AddDataLink([this](corvane::DataEvent ev, int) {
        if (ev != corvane::DataEvent::FieldChanged)
            niveis();
    });
}

// Removal needs an open dataset with at least one row. Active() is tested first, so IsEmpty() is
// not asked of a closed dataset, as happens while reabre is between Close and Open.
void TPaginaViscosidade::niveis()
{
    const TAccessLevel n = sqlViscosidade.Active() && !sqlViscosidade.IsEmpty() ? alFull : alReadOnly;
    btnRemoveViscosidade->S()->setAccessLevel(n);
    btnRemoveTodasViscosidades->S()->setAccessLevel(n);
}

// mostraChaves comes first: it brings the switch in line with the record, and the click handler
// then reads the switch to set the grid's access.
void TPaginaViscosidade::registroAtual()
{
    mostraChaves();
    chkCalculaInternamenteViscosidadeClick();
    niveis();
}

void TPaginaViscosidade::campoAlterado(const QString&)
{
    mostraChaves();
}

// The table is editable only while the switch is on. Switching it off deletes no rows.
void TPaginaViscosidade::chkCalculaInternamenteViscosidadeClick()
{
    grdViscosidade->S()->setAccessLevel(chkCalculaInternamenteViscosidade->isChecked() ? alFull : alReadOnly);
}

// Append only starts a row: OnNewRecord fills its keys, and the duplicate check waits until the
// row is posted.
void TPaginaViscosidade::btnInsereViscosidadeClick()
{
    sqlViscosidade.Append();
    grdViscosidade->setFocus();
}

void TPaginaViscosidade::btnRemoveViscosidadeClick()
{
    if (sqlViscosidade.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do valor de viscosidade?"))))
        return;
    // The row goes without returning the model to "NT".
    sqlViscosidade.Delete();
}

// Removes every row of the model, including those hidden by the region filter, since the DELETE
// goes by MDHID alone. The dataset is closed around it so that it does not keep rows that no
// longer exist.
void TPaginaViscosidade::btnRemoveTodasViscosidadesClick()
{
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Deseja remover os valores existentes?"))))
        return;
    sqlViscosidade.Close();
    ExecutaVinculado(QStringLiteral("DELETE FROM VISCOSIDADEMH WHERE MDHID=?1"), {janela.IdModelo()});
    sqlViscosidade.Open();
}

void TPaginaViscosidade::btnImportaViscosidadeClick()
{
    QStringList linhas;
    if (!leArquivo(linhas))
        return;
    // The rows are written outside the dataset, hence the reopening.
    ImportaViscosidade(linhas, janela.IdModelo(), janela.IdMalha(), uiImportacao());
    reabre();
}

void TPaginaViscosidade::BitBtnZv1Click()
{
    double valor = 0;
    if (!pedeValor || !pedeValor(valor))
        return;
    // The filter goes along so that the value follows the rows the grid shows; without a region
    // chosen it is empty.
    AplicaValorViscosidade(janela.IdModelo(), valor, filtro_);
    reabre();
}

// No list switches the filter off. The list {3, 7} gives "ELENUMERO=3 OR ELENUMERO=7", and a list
// without elements gives "ELENUMERO=0".
void TPaginaViscosidade::filtraElementos(const std::optional<std::vector<int>>& elementos)
{
    filtro_ = elementos;
    QStringList condicoes;
    if (elementos)
        for (const int e : *elementos)
            condicoes << QStringLiteral("ELENUMERO=%1").arg(e);
    // A chosen but empty region must not end up as a blank condition; 0 stands for no element, as
    // in reabre.
    if (elementos && condicoes.isEmpty())
        condicoes << QStringLiteral("ELENUMERO=0");
    sqlViscosidade.setFilter(condicoes.join(QStringLiteral(" OR ")));
    sqlViscosidade.setFiltered(elementos.has_value());
}

void TPaginaViscosidade::btnSelecionaRegiaoClick()
{
    // A new row still without an element is dropped, so that it does not enter the selection.
    if (sqlViscosidade.State() == dsInsert && sqlViscosidade.FieldByName(col::ELEMENTO::ELENUMERO).IsNull())
        sqlViscosidade.Cancel();
    // The view starts from the elements already in the table, read by row index so that the
    // current row does not move.
    TIntArray selecao;
    if (sqlViscosidade.Active()) {
        const TField& f = sqlViscosidade.FieldByName(col::ELEMENTO::ELENUMERO);
        for (int r = 0; r < sqlViscosidade.RecordCount(); ++r)
            selecao.push_back(sqlViscosidade.valueAt(r, f.Index()).toInt());
    }
    // Without a mesh view mudou stays false and the method ends at the next test.
    bool mudou = false;
    if (const auto vista = VistaMalhaHidro())
        vista->selecionaElementos(janela.IdMalha(), selecao, mudou);
    // A model that cannot be edited may still open the view, but its table and filter stay as they
    // were.
    if (!mudou || !janela.Editavel())
        return;
    filtraElementos(std::vector<int>(selecao.begin(), selecao.end()));
    // These rows are not posted through sqlViscosidade, so its own invalidation rule does not see
    // them and the call is made by hand, only when something was added.
    if (!AplicaRegiaoViscosidade(janela.IdModelo(), janela.IdMalha(), selecao).empty())
        janela.InvalidaVerificacao(); // the rows added are posts of the table
    reabre();
}

// Reads the table again and returns to the same element, found by its number because row positions
// may have shifted. A key of 0 means there was no current element, and then the cursor stays where
// Open leaves it.
void TPaginaViscosidade::reabre()
{
    const int foco = ChaveAtual(sqlViscosidade, col::ELEMENTO::ELENUMERO);
    sqlViscosidade.Close();
    sqlViscosidade.Open();
    if (foco)
        sqlViscosidade.Locate(col::ELEMENTO::ELENUMERO, {foco});
}

// Declared in PaginasHidro.cpp rather than in this page's header; the two signatures must agree.
std::unique_ptr<TPaginaModelo> CriaPaginaViscosidade(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaViscosidade>(janela);
}
