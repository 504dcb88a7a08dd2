/*
 * Holds two pages of the transport form: one edits T90 as a constant or as a time series, the
 * other edits the layer thickness. On both, the current model row decides what is shown or
 * editable, and campoAlterado reapplies that when the relevant field changes. The series is edited
 * through its dataset, but stored steps are removed and files imported outside it, so those two
 * commands query it again afterwards.
 */
#include "PaginaT90Transporte.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "GridZv.h"
#include "InfiltracaoTransporte.h"
#include "PaginaParametrosTransporte.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "TdmMQA.h"
#include "TextImport.h"
#include "UiImportacao.h"

#include "DataSource.h"
#include "MessageDlg.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace c = col::MODELOTRANSPORTE2DH;

namespace {

// A widget can have only one layout, so one already installed, for instance by an earlier call, is
// reused and new items land below the existing ones.
QVBoxLayout* vertical(QWidget* w)
{
    if (auto* v = qobject_cast<QVBoxLayout*>(w->layout()))
        return v;
    return new QVBoxLayout(w);
}

// A row being inserted counts, even if the dataset still reports itself empty.
bool temLinha(corvane::SqlDataset& ds)
{
    return ds.Active() && (!ds.IsEmpty() || ds.State() == dsInsert);
}

} // namespace

TPaginaT90Transporte::TPaginaT90Transporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    QWidget* pagina = aba("tabReacoes");
    TDataSource* s = janela.srcModelo();
    // Stored values start at "1" here: "Constante" is "1" and "Variável" is "2", the value
    // rgrTipoT90Change looks for.
    rgrTipoT90 = radios(pagina, s, "rgrTipoT90", c::MT2MODOT90, QT_TRANSLATE_NOOP("Corvane", "Tipo do T90"),
                        {traduz("Constante"), traduz("Variável")}, {QStringLiteral("1"), QStringLiteral("2")});
    rgrTipoT90->setColumns(2);
    vertical(pagina)->addWidget(rgrTipoT90);
    bokT90 = nomeado<QStackedWidget>(pagina, "bokT90");
    vertical(pagina)->addWidget(bokT90, 1);
    tabT90Constante = nomeado<QWidget>(bokT90, "tabT90Constante");
    bokT90->addWidget(tabT90Constante);
    MontaCampos(tabT90Constante, s,
                {{"txtT90", c::MT2CONSTANTEDEDECAIMENTO, QT_TRANSLATE_NOOP("Corvane", "Valor do T90 (seg.)")}});
    vertical(tabT90Constante)->addStretch(1);
    tabT90Variavel = nomeado<QWidget>(bokT90, "tabT90Variavel");
    bokT90->addWidget(tabT90Variavel);
    MontaCampos(tabT90Variavel, s,
                {{"txtIntTempoT90", c::MT2INTTEMPOT90, QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo (s)")}});
    grdT90Variavel = nomeado<TGridZv>(tabT90Variavel, "grdT90Variavel");
    grdT90Variavel->setDataSource(new TDataSource(tabT90Variavel, &dados().sqlT90Variavel));
    TGridColumn tempo, valor;
    tempo.FieldName = QStringLiteral("TEMPO");
    tempo.Caption = traduz("Tempo (s)");
    valor.FieldName = QStringLiteral("T90VALOR");
    valor.Caption = traduz("T90 (s)");
    grdT90Variavel->setColumns({tempo, valor});
    vertical(tabT90Variavel)
        ->addLayout(comBotoes(grdT90Variavel,
                              {botao(tabT90Variavel, "btnInseret90Variavel", "+",
                                     QT_TRANSLATE_NOOP("Corvane", "Insere um novo valor de T90"),
                                     [this] { btnInseret90VariavelClick(); }),
                               botao(tabT90Variavel, "btnRemoveT90Variavel", "−",
                                     QT_TRANSLATE_NOOP("Corvane", "Remove o valor de T90 selecionado na tabela acima"),
                                     [this] { btnRemoveT90VariavelClick(); }),
                               botao(tabT90Variavel, "btnImportaT90Variavel", "…",
                                     QT_TRANSLATE_NOOP("Corvane", "Importa valores de T90 variavel"),
                                     [this] { btnImportaT90VariavelClick(); })}),
                    1);
    QObject::connect(rgrTipoT90, &TRadioGroupZv::itemIndexChanged, rgrTipoT90, [this](int) { rgrTipoT90Change(); });
}

void TPaginaT90Transporte::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo.compare(QLatin1String(c::MT2MODOT90), Qt::CaseInsensitive) == 0)
        rgrTipoT90Change();
}

// Anything but a stored "2", including no row at all, shows the constant panel.
void TPaginaT90Transporte::rgrTipoT90Change()
{
    corvane::SqlDataset& m = janela.tblModelo();
    const bool variavel =
        temLinha(m) && m.FieldByName(QString::fromLatin1(c::MT2MODOT90)).AsString().trimmed() == QLatin1String("2");
    bokT90->setCurrentWidget(variavel ? tabT90Variavel : tabT90Constante);
}

// Appends a step at the end of the series and fills in its keys, leaving time and value to be
// typed in the grid.
void TPaginaT90Transporte::btnInseret90VariavelClick()
{
    corvane::SqlDataset& v = dados().sqlT90Variavel;
    if (!v.Active() || janela.IdModelo() == 0)
        return;
    // The pending row is posted before counting, so that the number below takes it into account.
    if (corvane::isEditing(v))
        v.Post();
    // Steps are numbered from the row count: with 4 rows stored, the new one becomes step 5.
    const int passo = v.RecordCount() + 1;
    janela.PermiteInserir();
    v.Append();
    v.FieldByName(QStringLiteral("MT2ID")).setValue(janela.IdModelo());
    v.FieldByName(QStringLiteral("T90PASSOTEMPO")).setValue(passo);
    grdT90Variavel->setFocus();
}

// A row that was never posted is simply cancelled; a stored one is deleted in the database by its
// step number.
void TPaginaT90Transporte::btnRemoveT90VariavelClick()
{
    corvane::SqlDataset& v = dados().sqlT90Variavel;
    if (!temLinha(v) || !janela.Pergunta(traduz("Confirma a remoção do valor de T90 ?")))
        return;
    if (v.State() == dsInsert) {
        v.Cancel();
        return;
    }
    // Read while the row is still current, since Requery may move the cursor.
    const int passo = v.FieldByName(QStringLiteral("T90PASSOTEMPO")).AsInteger();
    // Unsaved edits are dropped, not posted, because the row is about to go.
    if (corvane::isEditing(v))
        v.Cancel();
    // This works through the connection, so the dataset learns of the removal only from the
    // Requery that follows.
    RemovePassoT90(janela.conexao(), janela.IdModelo(), passo);
    v.Requery();
}

// Imports T90 values from a text file into the series of the current model.
void TPaginaT90Transporte::btnImportaT90VariavelClick()
{
    corvane::SqlDataset& v = dados().sqlT90Variavel;
    if (!v.Active() || janela.IdModelo() == 0)
        return;
    const QString nome = escolheArquivo
                             ? escolheArquivo()
                             : QFileDialog::getOpenFileName(janela.janelaWidget(), traduz("Importação"),
                                                            DiretorioBase(), traduz("Arquivos de Texto (*.txt)"));
    if (nome.isEmpty())
        return;
    // Stores the pending row first, so the record count passed to ImportaSerie includes it.
    if (corvane::isEditing(v))
        v.Post();
    // The step is declared as a counter and the value as a real with position 2; the time is not
    // among the imported fields.
    TCamposTabela passo;
    passo.nome = QStringLiteral("T90PASSOTEMPO");
    passo.tipo = tcContador;
    TCamposTabela valor;
    valor.nome = QStringLiteral("T90VALOR");
    valor.tipo = tcReal;
    valor.posicao = 2;
    TImportacaoUi ui = UiImportacaoDoPrograma();
    // Questions and errors raised during the import are routed to this form's own dialogs; the
    // other callbacks stay as the program supplies them.
    ui.confirm = [this](const QString& q) { return janela.Pergunta(q); };
    ui.showError = [this](const QString& m) { janela.Mensagem(m, mtError); };
    ImportaSerie(nome, QStringLiteral("T90MODTRANSP"), QStringLiteral("MT2ID"), janela.IdModelo(), {passo, valor},
                 v.RecordCount(), {}, QString(), ui);
    v.Requery();
}

TPaginaEspessuraTransporte::TPaginaEspessuraTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    QWidget* pagina = aba("tabParametros");
    auto* grupo = nomeado<QGroupBox>(pagina, "grpEspessura");
    grupo->setTitle(traduz("Espessura da Camada"));
    grpEspessura = grupo;
    MontaCampos(grupo, janela.srcModelo(),
                {{"txtEspessuraCamada", c::MT2ALTURACAMADA, QT_TRANSLATE_NOOP("Corvane", "Espessura da Camada")}});
    // The thickness box joins the mesh column of the parameters page if that page already exists,
    // so the order in which pages are created decides where it appears. Otherwise it goes at the
    // end of the tab.
    if (auto* p = paginaCriada<TPaginaParametrosTransporte>(); p && p->colunaMalha) {
        p->colunaMalha->addWidget(grupo);
        // The stretch takes up the spare height and keeps the box at the top of the column.
        p->colunaMalha->addStretch(1);
    } else
        vertical(pagina)->addWidget(grupo);
}

void TPaginaEspessuraTransporte::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo.compare(QLatin1String(c::MT2USAESPESSURA), Qt::CaseInsensitive) == 0)
        chkUsaEspessuraClick();
}

// The thickness can be edited only while its use is stored as "1". Without a model row the edits
// are read-only.
void TPaginaEspessuraTransporte::chkUsaEspessuraClick()
{
    corvane::SqlDataset& m = janela.tblModelo();
    const bool usa = temLinha(m) &&
                     m.FieldByName(QString::fromLatin1(c::MT2USAESPESSURA)).AsString().trimmed() == QLatin1String("1");
    for (QLineEdit* e : grpEspessura->findChildren<QLineEdit*>())
        e->setReadOnly(!usa);
}
