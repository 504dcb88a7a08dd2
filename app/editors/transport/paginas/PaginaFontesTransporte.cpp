/*
 * Edits the pollutant sources of one substance at a time, with one sheet for each way a source can
 * behave. The substance tab decides which rows sqlFonte returns and which columns of the parameter
 * row the radio group and edits are bound to; tbcFonteChange makes that switch and then shows the
 * sheet for the stored type. Single rows are edited through the datasets, while interval changes,
 * imports and bulk removals go straight to the database. Those handlers therefore settle any
 * pending edit first and requery the datasets afterwards.
 */
#include "PaginaFontesTransporte.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "FontesTransporte.h"
#include "GlifosBotao.h"
#include "GridZv.h"
#include "PlainButtons.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "SubstanceList.h"
#include "TdlgAlteraFonte.h"
#include "TdmMQA.h"
#include "TextFileLines.h"
#include "UiImportacaoTransporte.h"

#include "DataSource.h"
#include "MessageDlg.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

TGridColumn coluna(const char* campo, const char* titulo)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(campo);
    c.Caption = traduz(titulo);
    return c;
}

// The source types in the order of the radio group, and their sheets.
constexpr const char* kTipos = "IPVCTS";

} // namespace

TPaginaFontesTransporte::TPaginaFontesTransporte(TJanelaModelo& j) : TPaginaSubstancia(j, "tabFonte", "tbcFonte", true)
{
    TdmMQA& d = dados();
    auto* fontes = new TDataSource(pagina_, &d.sqlFonte);
    auto* parametros = new TDataSource(pagina_, &d.tblParamFonteTransp);
    // No column is given here because it depends on the substance; tbcFonteChange binds it. The
    // six values are in the order of kTipos, which the index handler below relies on.
    rgrFonte = radios(pagina_, parametros, "rgrFonte", nullptr, QT_TRANSLATE_NOOP("Corvane", "Tipo da fonte"),
                      {traduz("Inexistente"), traduz("Permanente"), traduz("Variável (genérico)"),
                       traduz("Variável entre (Máx e Min)/dia "), traduz("Valores Constantes com ciclo diário "),
                       traduz("Fonte sem vazão líquida")},
                      {QStringLiteral("I"), QStringLiteral("P"), QStringLiteral("V"), QStringLiteral("C"),
                       QStringLiteral("T"), QStringLiteral("S")});
    rgrFonte->setColumns(3);
    qobject_cast<QVBoxLayout*>(pagina_->layout())->addWidget(rgrFonte);
    QTabWidget* folhas = ColocaNaAba(abasDe("tabFonte"), 1);
    // The sheet follows the source type, not a tab of its own.
    folhas->tabBar()->hide();
    // Index 2, for example, gives V and brings up the variable sheet at once. The range test keeps
    // an index that stands for no choice from reading outside kTipos.
    QObject::connect(rgrFonte, &TRadioGroupZv::itemIndexChanged, rgrFonte, [this](int i) {
        if (i >= 0 && i < 6)
            mostraTipo(QLatin1Char(kTipos[i]));
    });
    // The sheet follows the parameter row too (a new model, a reread).
    d.tblParamFonteTransp.AddDataLink([this, vivo = std::weak_ptr<bool>(vivo_)](corvane::DataEvent e, int) {
        // The dataset may still raise events once this page is gone. The weak pointer expires with
        // the page's own vivo_, and testing it first keeps the callback from touching a destroyed
        // page.
        if (!vivo.expired() && (e == corvane::DataEvent::Opened || e == corvane::DataEvent::Scrolled ||
                                e == corvane::DataEvent::RowUpdated))
            rgrFonteChange();
    });
    QObject::connect(abas(), &QTabBar::currentChanged, abas(), [this](int) { tbcFonteChange(); });

    // The source grids share the one data source, so they show the same rows and the same current
    // source whichever sheet is in front.
    const auto grade = [&](const char* folha, const char* nome, std::vector<TGridColumn> colunas) {
        auto* g = nomeado<TGridZv>(aba(folha), nome);
        g->setDataSource(fontes);
        g->setColumns(colunas);
        return g;
    };
    // The grid pointer is copied when the button is made, so the grid must already exist; that is
    // why each sheet below creates its grid before its buttons.
    const auto insere = [this](QWidget* pai, TGridZv* g) {
        return botao(pai, "btnInsere1Fonte", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma nova fonte"),
                     [this, g] { btnInsere1FonteClick(g); });
    };
    // What acts on the current source waits for one.
    const auto remove = [this, &d](QWidget* pai) {
        auto* b = botao(pai, "btnRemoveFonte", "−", QT_TRANSLATE_NOOP("Corvane", "Remove a fonte selecionada"),
                        [this] { btnRemoveFonteClick(); });
        d.SegueLista(d.sqlFonte, {b});
        return b;
    };
    const auto edita = [this, &d](QWidget* pai) {
        auto* b = botao(pai, "btnEditaFonte", QT_TRANSLATE_NOOP("Corvane", "Edita"),
                        QT_TRANSLATE_NOOP("Corvane", "Altera os valores de um intervalo de nós"),
                        [this] { btnEditaFonteClick(); });
        d.SegueLista(d.sqlFonte, {b});
        return b;
    };
    const auto importa = [this](QWidget* pai) {
        return botao(pai, "btnImportaFonte", "…", QT_TRANSLATE_NOOP("Corvane", "Importa as fontes"),
                     [this] { btnImportaFonteClick(); });
    };
    // Unlike remove and edit, this button is not tied to the source list, as it does not act on a
    // current row.
    const auto todas = [this](QWidget* pai) {
        return comGlifo(
            botao(pai, "btnRemoveTodasFontes", nullptr, QT_TRANSLATE_NOOP("Corvane", "Remove todas as fontes"),
                  [this] { btnRemoveTodasFontesClick(); }),
            TGlifo::RemoveTodos);
    };
    const auto vertical = [](QWidget* folha) {
        if (auto* v = qobject_cast<QVBoxLayout*>(folha->layout()))
            return v;
        return new QVBoxLayout(folha);
    };

    // Permanent: concentration and dilution.
    QWidget* p = aba("tabFontePermanente");
    grdFontePermanente = grade(
        "tabFontePermanente", "grdFontePermanente",
        {coluna("NONUMERO", "Nó"), coluna("FOECONCENTRACAO", "Concentração"), coluna("FOEFATORDILUICAO", "Diluição")});
    vertical(p)->addLayout(
        comBotoes(grdFontePermanente, {insere(p, grdFontePermanente), remove(p), edita(p), importa(p), todas(p)}));

    // Variable: the interval, the nodes and the selected node's series.
    QWidget* v = aba("tabFonteVariavel");
    auto* f = MontaCampos(v, parametros,
                          {{"txtIntervaloTempoTE", nullptr, QT_TRANSLATE_NOOP("Corvane", "Intervalo de tempo (s)")}});
    // Row 0 of the form is the interval edit. It is kept because its column changes with the
    // substance.
    txtIntervalo_ = qobject_cast<TDBEditZv*>(f->itemAt(0, QFormLayout::FieldRole)->widget());
    grdFonteVariavel = grade("tabFonteVariavel", "grdFonteVariavel", {coluna("NONUMERO", "Nó")});
    vertical(v)->addLayout(comBotoes(grdFonteVariavel, {insere(v, grdFonteVariavel), remove(v), todas(v)}), 1);
    grdValorConcFonte = nomeado<TGridZv>(v, "grdValorConcFonte");
    grdValorConcFonte->setDataSource(new TDataSource(pagina_, &d.sqlValorConcFonte));
    grdValorConcFonte->setColumns(
        {coluna("TEMPO", "Tempo (s)"), coluna("VCFVALOR", "Concentração"), coluna("VCFDILUICAO", "Diluição")});
    auto* insereConc =
        botao(v, "btnInsereConcentracaoFonte", "+",
              QT_TRANSLATE_NOOP("Corvane", "Insere uma intensidade de fonte para o nó selecionado na tabela de nós"),
              [this] { btnInsereConcentracaoFonteClick(); });
    auto* removeConc =
        botao(v, "btnRemoveConcentracaoFonte", "−", QT_TRANSLATE_NOOP("Corvane", "Remove a intensidade selecionada"),
              [this] { btnRemoveConcentracaoFonteClick(); });
    auto* importaConc = botao(v, "btnImportarConcentracaoFonte", "…",
                              QT_TRANSLATE_NOOP("Corvane", "Importa os valores variáveis de concentração da fonte"),
                              [this] { btnImportarConcentracaoFonteClick(); });
    vertical(v)->addLayout(comBotoes(grdValorConcFonte, {insereConc, removeConc, importaConc}), 1);
    // Adding to or importing a series needs a selected source, whereas removing needs a row in the
    // series itself, so the buttons follow different lists.
    d.SegueLista(d.sqlFonte, {insereConc, importaConc});
    d.SegueLista(d.sqlValorConcFonte, {removeConc});

    // Between daily limits (C) or with a daily cycle (T).
    QWidget* c = aba("tabFonteLimites");
    grdFonteLimites = grade(
        "tabFonteLimites", "grdFonteLimites",
        {coluna("NONUMERO", "Nó"), coluna("FOECONCENTRACAO", "Concentração"), coluna("FOEFATORDILUICAO", "Diluição"),
         coluna("FOECONCMAX", "Conc. Max."), coluna("FOECONCMIN", "Conc. Min."),
         coluna("FOEHORAINICIAL", "Hora Inicial"), coluna("FOEHORAFINAL", "Hora Final")});
    // Kept in a member because mostraTipo hides it for type C, which has no import.
    btnImportaLimites_ = importa(c);
    vertical(c)->addLayout(
        comBotoes(grdFonteLimites, {insere(c, grdFonteLimites), remove(c), edita(c), btnImportaLimites_, todas(c)}));

    // Without liquid flow: the ratio and rate of the substance, the nodes.
    QWidget* s = aba("tabFonteSemVazao");
    auto* fs = MontaCampos(s, parametros,
                           {{"txtRazaoSubCarbOx", nullptr,
                             QT_TRANSLATE_NOOP("Corvane", "Razão substância gerada / carbono oxidável consumido")},
                            {"txtTaxaSolubilizacaoCarbono", nullptr,
                             QT_TRANSLATE_NOOP("Corvane", "Taxa de solubilização do carbono restante (1/dia)")}});
    formSemVazao_ = fs;
    // The edits are fetched by form row, so these indexes must match the order of the list given
    // to MontaCampos: ratio first, rate second.
    txtRazao_ = qobject_cast<TDBEditZv*>(fs->itemAt(0, QFormLayout::FieldRole)->widget());
    txtTaxa_ = qobject_cast<TDBEditZv*>(fs->itemAt(1, QFormLayout::FieldRole)->widget());
    grdFonteSemVazao = grade("tabFonteSemVazao", "grdFonteSemVazao",
                             {coluna("NONUMERO", "Nó"), coluna("FOECONCENTRACAO", "Carbono Oxidável por m²"),
                              coluna("FOECOLUNAAGUAMINIMA", "Coluna de água mínima (m)")});
    vertical(s)->addLayout(comBotoes(grdFonteSemVazao, {importa(s), insere(s, grdFonteSemVazao), remove(s), todas(s)}),
                           1);
}

// The base class goes first, so that the queries and bindings are set up from the substance tabs
// as it leaves them.
void TPaginaFontesTransporte::aplicaTipo(int tipo)
{
    TPaginaSubstancia::aplicaTipo(tipo);
    tbcFonteChange();
}

// A new model row may have other sources and another type, so the whole substance switch runs
// again even though the tab is the same.
void TPaginaFontesTransporte::registroAtual()
{
    tbcFonteChange();
}

// Gives the type letter stored for the current substance. A closed or empty parameter table and a
// blank value all count as I, the type without a source, but a row still being inserted is read.
// The text is trimmed and its first letter raised, so " p" gives P. letra() must not be empty
// here, as its first character picks the column.
QChar TPaginaFontesTransporte::tipoFonte() const
{
    corvane::SqlDataset& p = dados().tblParamFonteTransp;
    if (!p.Active() || (p.IsEmpty() && p.State() != dsInsert))
        return QLatin1Char('I');
    const QString t = p.FieldByName(ColunasFonte(letra().at(0)).tipo).AsString().trimmed();
    return t.isEmpty() ? QLatin1Char('I') : t.at(0).toUpper();
}

// Tells the database routines which sources they work on: this model, its mesh and the substance
// of the current tab. It is built at each call, so it follows the tab.
TFontesSubstancia TPaginaFontesTransporte::substancia() const
{
    return {janela.IdModelo(), janela.IdMalha(), letra()};
}

// Switches the page to the substance of the current tab. The order matters: pending edits are
// posted while the query and the controls still belong to the old substance, then the query gets
// its new parameter, then the controls are bound to the new columns, and the sheet is chosen last
// from the newly bound type.
void TPaginaFontesTransporte::tbcFonteChange()
{
    TdmMQA& d = dados();
    for (corvane::SqlDataset* ds :
         {static_cast<corvane::SqlDataset*>(&d.sqlFonte), static_cast<corvane::SqlDataset*>(&d.tblParamFonteTransp)})
        if (ds->Active() && corvane::isEditing(*ds))
            ds->Post();
    // Remembered before the Close, so that a query that was open is opened again. One that was
    // closed is opened only if there is a model row to show sources for.
    const bool aberto = d.sqlFonte.Active();
    const QString l = letra();
    if (aberto)
        d.sqlFonte.Close();
    d.sqlFonte.SetParam(QStringLiteral("FOETIPOCONC"), l);
    if (aberto || (janela.tblModelo().Active() && !janela.tblModelo().IsEmpty()))
        d.sqlFonte.Open();
    const TColunasFonte c = ColunasFonte(l.at(0));
    rgrFonte->setDataField(c.tipo);
    txtIntervalo_->setDataField(c.intervalo);
    txtRazao_->setDataField(c.razao);
    txtTaxa_->setDataField(c.taxa);
    // The bindings are read again from the current row.
    rgrFonte->setDataSource(rgrFonte->DataSource());
    for (TDBEditZv* e : {txtIntervalo_, txtRazao_, txtTaxa_})
        e->setDataSource(e->DataSource());
    // Organic carbon: no ratio and rate of its own, the grid with the rate
    // and phytomass fraction of each process.
    const bool carbono = l == QLatin1String("R");
    // The rows of the form are hidden, not the edits alone, so that their labels go too.
    formSemVazao_->setRowVisible(txtRazao_, !carbono);
    formSemVazao_->setRowVisible(txtTaxa_, !carbono);
    // setColumns is given the complete list each time. Starting from the three common columns
    // means that leaving substance R also drops the six it adds.
    std::vector<TGridColumn> colunas = {coluna("NONUMERO", "Nó"), coluna("FOECONCENTRACAO", "Carbono Oxidável por m²"),
                                        coluna("FOECOLUNAAGUAMINIMA", "Coluna de água mínima (m)")};
    if (carbono)
        colunas.insert(colunas.end(),
                       {coluna("FOETAXAOXIDACAO", "Oxidação: taxa"),
                        coluna("FOEFRACAOFITOOXIDACAO", "Oxidação: fração da fitomassa"),
                        coluna("FOETAXALIXIVIACAO", "Lixiviação: taxa"),
                        coluna("FOEFRACAOFITOLIXIVIACAO", "Lixiviação: fração da fitomassa"),
                        coluna("FOETAXAMINERALIZACAO", "Mineralização Refratário: taxa"),
                        coluna("FOEFRACAOFITOMINERALIZACAO", "Mineralização Refratário: fração da fitomassa")});
    grdFonteSemVazao->setColumns(colunas);
    rgrFonteChange();
}

// Takes the type from the parameter row; the radio group's own signal passes the chosen index to
// mostraTipo instead.
void TPaginaFontesTransporte::rgrFonteChange()
{
    mostraTipo(tipoFonte());
}

void TPaginaFontesTransporte::mostraTipo(QChar t)
{
    QTabWidget* folhas = abasDe("tabFonte");
    switch (t.toLatin1()) {
    case 'P':
        folhas->setCurrentWidget(aba("tabFontePermanente"));
        break;
    case 'V':
        folhas->setCurrentWidget(aba("tabFonteVariavel"));
        break;
    case 'C':
    case 'T': {
        folhas->setCurrentWidget(aba("tabFonteLimites"));
        const bool ciclo = t == QLatin1Char('T');
        // Starts from the grid's present columns and changes only their visibility, so a hidden
        // column is still in the list for the next switch. C shows the maximum and minimum; T
        // shows the concentration and the initial and final hours. Node and dilution match neither
        // branch and are left as they are.
        std::vector<TGridColumn> colunas = grdFonteLimites->Columns();
        for (TGridColumn& k : colunas) {
            if (k.FieldName == QLatin1String("FOECONCMAX") || k.FieldName == QLatin1String("FOECONCMIN"))
                k.Visible = !ciclo;
            else if (k.FieldName != QLatin1String("NONUMERO") && k.FieldName != QLatin1String("FOEFATORDILUICAO"))
                k.Visible = ciclo;
        }
        grdFonteLimites->setColumns(colunas);
        // Matches btnImportaFonteClick, which accepts T but not C.
        btnImportaLimites_->setVisible(ciclo);
        break;
    }
    case 'S':
        folhas->setCurrentWidget(aba("tabFonteSemVazao"));
        break;
    default:
        folhas->setCurrentWidget(aba("tabFonteInexistente"));
    }
}

// The grid passed in is the one beside the clicked button. It receives the focus so that typing
// goes into the new row.
void TPaginaFontesTransporte::btnInsere1FonteClick(QWidget* grade)
{
    corvane::SqlDataset& f = dados().sqlFonte;
    if (!f.Active() || janela.IdModelo() == 0)
        return;
    // A row still being edited is stored before the new one is appended.
    if (corvane::isEditing(f))
        f.Post();
    janela.PermiteInserir();
    f.Append();
    if (grade)
        grade->setFocus();
}

void TPaginaFontesTransporte::btnRemoveFonteClick()
{
    corvane::SqlDataset& f = dados().sqlFonte;
    if (!f.Active() || (f.IsEmpty() && f.State() != dsInsert))
        return;
    if (!janela.Pergunta(traduz("Confirma a remoção da fonte?")))
        return;
    // A source that was never posted has nothing in the database, so dropping the insert is
    // enough.
    if (f.State() == dsInsert) {
        f.Cancel();
        return;
    }
    // Read before Delete, after which the dataset no longer stands on the removed row.
    const int foeid = f.FieldByName(QStringLiteral("FOEID")).AsInteger();
    f.Delete();
    // The node's series has no link of its own to the source row.
    ExecutaSql(janela.conexao(), QStringLiteral("DELETE FROM VALORCONCFONTE WHERE FOEID = :FOEID"),
               {{QStringLiteral("FOEID"), foeid}});
    // The series rows were deleted behind the dataset's back, so it must be read again to stop
    // showing them.
    dados().sqlValorConcFonte.Requery();
}

// Returns an empty name when the dialog is cancelled, which the caller treats as giving up. The
// folder name is appended directly, so DiretorioBase() has to end with a separator.
QString TPaginaFontesTransporte::arquivo()
{
    return escolheArquivo ? escolheArquivo()
                          : QFileDialog::getOpenFileName(janela.janelaWidget(), QString(),
                                                         DiretorioBase() + QStringLiteral("Planilhas"),
                                                         traduz("Arquivos de Texto (*.txt)"));
}

// Changes the values of a range of nodes in one go. The dialog starts at the current source's node
// with that source's values; without a current source its fields are not filled in.
void TPaginaFontesTransporte::btnEditaFonteClick()
{
    corvane::SqlDataset& f = dados().sqlFonte;
    if (!f.Active())
        return;
    // AlteraFontes works through the connection, so an edit held only in the dataset has to be
    // stored before it runs.
    if (corvane::isEditing(f))
        f.Post();
    const QChar t = tipoFonte();
    TdlgAlteraFonte dlg(t, janela.janelaWidget());
    dlg.listaNos(ItensNosMalha(janela.IdMalha()));
    // Zero stands for no current node, both for filling the dialog and for finding the row again
    // at the end.
    const int atual = f.IsEmpty() ? 0 : f.FieldByName(QStringLiteral("NONUMERO")).AsInteger();
    if (atual > 0) {
        dlg.escolheNoInicial(atual);
        const auto texto = [&f](const char* c) { return f.FieldByName(QString::fromLatin1(c)).AsString(); };
        dlg.txtConcentracao->setText(texto("FOECONCENTRACAO"));
        dlg.txtDiluicao->setText(texto("FOEFATORDILUICAO"));
        dlg.txtConcMax->setText(texto("FOECONCMAX"));
        dlg.txtConcMin->setText(texto("FOECONCMIN"));
        dlg.txtHoraInicial->setText(texto("FOEHORAINICIAL"));
        dlg.txtHoraFinal->setText(texto("FOEHORAFINAL"));
    }
    // When executaDialogo is set it takes the place of showing the dialog, and its result counts
    // as the acceptance.
    if (!(executaDialogo ? executaDialogo(dlg) : dlg.exec() == QDialog::Accepted))
        return;
    {
        // The inner block ends the wait cursor before the grid is read again.
        TCursorEspera espera;
        AlteraFontes(janela.conexao(), substancia(), t, dlg.alteracao());
    }
    f.Requery();
    // A requery loses the current row, so the node that was current is looked up again by its
    // number.
    if (atual > 0)
        f.Locate(QStringLiteral("NONUMERO"), {atual});
}

void TPaginaFontesTransporte::btnImportaFonteClick()
{
    const QChar t = tipoFonte();
    // Only the permanent, daily cycle and no-flow types can be imported here. Variable sources
    // have their own import for the series of one node, and the other types return without a
    // message.
    if (t != QLatin1Char('P') && t != QLatin1Char('T') && t != QLatin1Char('S'))
        return;
    const QString nome = arquivo();
    if (nome.isEmpty())
        return;
    QStringList linhas;
    if (!readUserTextLines(nome, linhas)) {
        janela.Mensagem(FormataPonto(traduz("Não foi possível abrir o arquivo %s."), {nome}), mtError);
        return;
    }
    corvane::SqlDataset& f = dados().sqlFonte;
    // The pending row is stored only once the file has been read, so a cancelled dialog or an
    // unreadable file leaves the edit open.
    if (corvane::isEditing(f))
        f.Post();
    const TImportacaoUi ui = UiImportacaoTransporte(janela);
    {
        TCursorEspera espera;
        ImportaFontes(linhas, t, substancia(), ui);
    }
    f.Requery();
}

void TPaginaFontesTransporte::btnInsereConcentracaoFonteClick()
{
    corvane::SqlDataset& f = dados().sqlFonte;
    corvane::SqlDataset& v = dados().sqlValorConcFonte;
    if (!f.Active() || (f.IsEmpty() && f.State() != dsInsert) || !v.Active())
        return;
    // The source is stored before its FOEID is taken for the new series row, since the source
    // itself may be a row just inserted.
    if (corvane::isEditing(f))
        f.Post();
    // Posted before the count below, so that a step still being typed is settled when its
    // successor gets a number.
    if (corvane::isEditing(v))
        v.Post();
    const int foeid = f.FieldByName(QStringLiteral("FOEID")).AsInteger();
    // Steps are numbered from 1, so with three rows in the series the new one gets 4. The number
    // is free only as long as the steps run without gaps.
    const int passo = v.RecordCount() + 1;
    janela.PermiteInserir();
    v.Append();
    // The key fields are filled in here because the grid shows only time, concentration and
    // dilution.
    v.FieldByName(QStringLiteral("FOEID")).setValue(foeid);
    v.FieldByName(QStringLiteral("MT2ID")).setValue(janela.IdModelo());
    v.FieldByName(QStringLiteral("VCFPASSOTEMPO")).setValue(passo);
    grdValorConcFonte->setFocus();
}

void TPaginaFontesTransporte::btnRemoveConcentracaoFonteClick()
{
    corvane::SqlDataset& v = dados().sqlValorConcFonte;
    if (!v.Active() || (v.IsEmpty() && v.State() != dsInsert))
        return;
    if (!janela.Pergunta(traduz("Confirma a remoção da concentração ?")))
        return;
    // A step that was never posted is simply dropped; there is nothing to remove from the
    // database.
    if (v.State() == dsInsert) {
        v.Cancel();
        return;
    }
    // Both keys are read while the row is still current. Any edit in it is then cancelled rather
    // than posted, as the row is about to be removed.
    const int foeid = v.FieldByName(QStringLiteral("FOEID")).AsInteger();
    const int passo = v.FieldByName(QStringLiteral("VCFPASSOTEMPO")).AsInteger();
    if (corvane::isEditing(v))
        v.Cancel();
    RemovePassoFonte(janela.conexao(), foeid, passo);
    v.Requery();
}

// Imports a whole series for the selected source, in contrast to btnImportaFonteClick, which
// imports the sources themselves.
void TPaginaFontesTransporte::btnImportarConcentracaoFonteClick()
{
    corvane::SqlDataset& f = dados().sqlFonte;
    if (!f.Active() || (f.IsEmpty() && f.State() != dsInsert))
        return;
    // Does not use arquivo(), because this dialog starts in the base folder and not in
    // "Planilhas".
    const QString nome = escolheArquivo
                             ? escolheArquivo()
                             : QFileDialog::getOpenFileName(janela.janelaWidget(), QString(), DiretorioBase(),
                                                            traduz("Arquivos de Texto (*.txt)"));
    if (nome.isEmpty())
        return;
    QStringList linhas;
    if (!readUserTextLines(nome, linhas)) {
        janela.Mensagem(FormataPonto(traduz("Não foi possível abrir o arquivo %s."), {nome}), mtError);
        return;
    }
    // Has to come before FOEID is read, so that a source just inserted is stored before values are
    // attached to it.
    if (corvane::isEditing(f))
        f.Post();
    const int foeid = f.FieldByName(QStringLiteral("FOEID")).AsInteger();
    const TImportacaoUi ui = UiImportacaoTransporte(janela);
    {
        TCursorEspera espera;
        ImportaValoresFonte(linhas, foeid, ui);
    }
    f.Requery();
    // The source is found again by its id before the series is requeried, so that the series on
    // screen is the imported one and not that of the first source.
    f.Locate(QStringLiteral("FOEID"), {foeid});
    dados().sqlValorConcFonte.Requery();
}

void TPaginaFontesTransporte::btnRemoveTodasFontesClick()
{
    corvane::SqlDataset& f = dados().sqlFonte;
    if (!f.Active() || janela.IdModelo() == 0)
        return;
    if (!janela.Pergunta(traduz("Confirma a remoção de todas as fontes?")))
        return;
    // Cancelled rather than posted: the edited row would be removed with the others anyway, and
    // posting could raise an error for a half-filled one.
    if (corvane::isEditing(f))
        f.Cancel();
    {
        TCursorEspera espera;
        // Covers only the substance of the current tab; the sources of the model's other
        // substances are not named in the call.
        RemoveTodasFontes(janela.conexao(), substancia());
    }
    f.Requery();
}
