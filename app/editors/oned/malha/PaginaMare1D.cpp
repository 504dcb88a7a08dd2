/*
 * Edits the tide stations of a mesh and the constituents of each, and turns them into a curve of
 * water levels. The station query feeds the constituent query, and new rows take their parent's
 * key from the mesh or the current station. A change of constituent or period is carried over to
 * the other field through a catalogue. For a curve, the page prepares the dialog, reads a request
 * from it once accepted, computes the levels for one station or for an open-boundary section,
 * writes them to a file, and then plots them or shows them as a table.
 */
#include "PaginaMare1D.h"

#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "GridZv.h"
#include "GuardedAction.h"
#include "MeshUnit.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TfrmResultado.h"
#include "TideCurves.h"
#include "u_str.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Turns the schema's column constants into the QString that the datasets expect. mostraBotoes has
// a local of the same name, which hides this helper there.
QString c(const char* x)
{
    return QString::fromLatin1(x);
}

// Tries the Delphi-style conversion first, then Qt's, which expects a point as decimal separator.
// Text that neither accepts, such as "abc", comes out as 0, so pedido cannot tell it from a typed
// 0.
double numero(const QLineEdit* e)
{
    double v = 0;
    if (!TryStrToFloat(e->text(), v))
        v = e->text().toDouble();
    return v;
}

QLineEdit* edit(QWidget* pai, const char* nome, const QString& valor)
{
    auto* e = nomeado<QLineEdit>(pai, nome);
    e->setText(valor);
    return e;
}

} // namespace

// ---------------------------------------------------------------- the dialog

TDialogoCurva1D::TDialogoCurva1D(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgCurvaMare"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Gera Níveis de Maré")));
    auto* lay = new QVBoxLayout(this);
    auto* tipo = new QHBoxLayout;
    rdbGenerica = nomeado<QRadioButton>(this, "rdbGenerica");
    rdbGenerica->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Maré Genérica")));
    rdbDatada = nomeado<QRadioButton>(this, "rdbDatada");
    rdbDatada->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Maré Datada")));
    // Set before the toggled signal is connected, so it does not call mostraTipo; the constructor
    // calls that itself at the end, when the widgets it touches exist.
    rdbGenerica->setChecked(true);
    tipo->addWidget(rdbGenerica);
    tipo->addWidget(rdbDatada);
    lay->addLayout(tipo);
    chkUsaFormulacaoAntiga = nomeado<QCheckBox>(this, "chkUsaFormulacaoAntiga");
    chkUsaFormulacaoAntiga->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Usa formulação de versão anterior a 9c")));
    lay->addWidget(chkUsaFormulacaoAntiga);
    auto* f = new QFormLayout;
    lay->addLayout(f);
    txtDataInicial = edit(this, "txtDataInicial", QString());
    // Each 9 in the mask takes a digit and the slashes stay in the text, so a date left blank
    // reads as "//" and not as an empty string. pedido passes it on in that form.
    txtDataInicial->setInputMask(QStringLiteral("99/99/9999"));
    lblDataInicial = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Data Inicial")), this);
    f->addRow(lblDataInicial, txtDataInicial);
    // The starting values describe two days in half-hour steps: 172800 s / 1800 s = 96 intervals.
    txtTempoInicial = edit(this, "txtTempoInicial", QStringLiteral("0"));
    txtTempoFinal = edit(this, "txtTempoFinal", QStringLiteral("172800"));
    txtIncremento = edit(this, "txtIncremento", QStringLiteral("1800"));
    txtNivelMedio = edit(this, "txtNivelMedio", QStringLiteral("0"));
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo Inicial (s)")), txtTempoInicial);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo Final (s)")), txtTempoFinal);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Incremento (s)")), txtIncremento);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nivel Médio (m)")), txtNivelMedio);
    // There is one axis list for each kind of tide, and mostraTipo shows the one that applies.
    // pedido turns the item's position into a unit code, so reordering or inserting items changes
    // the meaning of the choice.
    cmbEixoGenerica = nomeado<QComboBox>(this, "cmbEixoGenerica");
    cmbEixoGenerica->addItems(
        {traduz(QT_TRANSLATE_NOOP("Corvane", "Segundos")), traduz(QT_TRANSLATE_NOOP("Corvane", "Horas"))});
    cmbEixoDatada = nomeado<QComboBox>(this, "cmbEixoDatada");
    cmbEixoDatada->addItems({traduz(QT_TRANSLATE_NOOP("Corvane", "Segundos")),
                             traduz(QT_TRANSLATE_NOOP("Corvane", "Horas")),
                             traduz(QT_TRANSLATE_NOOP("Corvane", "Data e Hora"))});
    auto* eixos = new QHBoxLayout;
    eixos->addWidget(cmbEixoGenerica);
    eixos->addWidget(cmbEixoDatada);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo no Eixo do Gráfico")), eixos);
    chkUtilizaMareMet = nomeado<QCheckBox>(this, "chkUtilizaMareMet");
    chkUtilizaMareMet->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Utiliza Maré Meteorológica")));
    chkUtilizaMareMet->hide();
    grpFrontAberta = nomeado<QGroupBox>(this, "grpFrontAberta");
    grpFrontAberta->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Fronteira Aberta")));
    auto* g = new QFormLayout(grpFrontAberta);
    // Stays empty here; TPaginaMare1D::curva fills it before each run, with the section's name as
    // text and its id as item data.
    cmbSecao = nomeado<QComboBox>(grpFrontAberta, "cmbSecao");
    txtPotencia = edit(grpFrontAberta, "txtPotencia", QStringLiteral("1"));
    txtDistMinima = edit(grpFrontAberta, "txtDistMinima", QStringLiteral("100"));
    g->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Seção")), cmbSecao);
    g->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Potência")), txtPotencia);
    g->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Dist. Mínima")), txtDistMinima);
    lay->addWidget(grpFrontAberta);
    auto* arq = new QHBoxLayout;
    lblArquivo = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo")), this);
    txtArquivo = edit(this, "txtArquivo", QString());
    arq->addWidget(lblArquivo);
    arq->addWidget(txtArquivo, 1);
    lay->addLayout(arq);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    // OK goes to aceita and not straight to accept, so the dialog closes as accepted only after
    // the request has been checked.
    btnOK = botao(
        this, "btnOK", QT_TRANSLATE_NOOP("Corvane", "OK"), nullptr, [this] { aceita(); }, botoes);
    btnCancela = botao(
        this, "btnCancela", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, [this] { reject(); }, botoes);
    lay->addLayout(botoes);
    // The two radio buttons exclude each other, so the toggled signal of one reports the change in
    // both directions.
    QObject::connect(rdbDatada, &QRadioButton::toggled, this, corvane::guarded(rdbDatada, [this] { mostraTipo(); }));
    mostraTipo();
}

// Shows the fields that belong to the chosen kind of tide. It runs at construction, at each switch
// of kind and from configura, so it must be safe to repeat and depends on nothing but the radio
// button.
void TDialogoCurva1D::mostraTipo()
{
    const bool datada = rdbDatada->isChecked();
    chkUsaFormulacaoAntiga->setEnabled(!datada);
    // The list type is spelled out because the three pointers have different classes, and a plain
    // braced list could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{lblDataInicial, txtDataInicial, cmbEixoDatada})
        w->setVisible(datada);
    cmbEixoGenerica->setVisible(!datada);
    chkUtilizaMareMet->hide();
}

// Call it before each run, since the dialog is built once and reused. The visibility set here also
// tells aceita whether a section and a file are part of the request. With a file, its path returns
// to the default in the scratch folder, replacing one typed earlier; times, increment and mean
// level keep their last values.
void TDialogoCurva1D::configura(bool comSecao, bool comArquivo)
{
    grpFrontAberta->setVisible(comSecao);
    lblArquivo->setVisible(comArquivo);
    txtArquivo->setVisible(comArquivo);
    if (comArquivo)
        txtArquivo->setText(QDir(DiretorioRascunho()).filePath(kArquivoNiveisMare));
    mostraTipo();
}

// Takes a snapshot of the controls without checking it. aceita calls it to validate, and curva
// calls it again after the dialog closes, so it must go on reading correctly from a hidden dialog.
TPedidoCurva1D TDialogoCurva1D::pedido() const
{
    TPedidoCurva1D p;
    p.datada = rdbDatada->isChecked();
    p.formulacaoAntiga = chkUsaFormulacaoAntiga->isChecked();
    p.dataInicial = txtDataInicial->text();
    p.tempoInicial = numero(txtTempoInicial);
    p.tempoFinal = numero(txtTempoFinal);
    p.incremento = numero(txtIncremento);
    p.nivelMedio = numero(txtNivelMedio);
    // The curve writer's kinds are 0 seconds, 1 hours, 2 days, 3 date and
    // time: "Data e Hora", the dated choice's third item, is kind 3.
    p.unidadeTempo = p.datada ? (cmbEixoDatada->currentIndex() == 2 ? 3 : cmbEixoDatada->currentIndex())
                              : cmbEixoGenerica->currentIndex();
    // An id of 0 stands for no section chosen, which is also how a station's curve reads, since
    // its section box is hidden and left without a choice.
    p.se1id = cmbSecao->currentIndex() >= 0 ? cmbSecao->currentData().toInt() : 0;
    p.potencia = numero(txtPotencia);
    p.distanciaMinima = numero(txtDistMinima);
    return p;
}

// Visibility is asked relative to the dialog, so the answer holds even when the dialog itself is
// not on screen. For a table the field is hidden and the result is empty, whatever text it still
// holds.
QString TDialogoCurva1D::arquivo() const
{
    return txtArquivo->isVisibleTo(this) ? txtArquivo->text().trimmed() : QString();
}

// The rules are in ChecaPedidoCurva1D, which receives the request, whether a file and a section
// are wanted, and a way to ask the user a Yes/No question. isHidden is used because it reports
// what configura set on the widget itself, not whether its parents are showing.
void TDialogoCurva1D::aceita()
{
    const TRecusaCurva1D r = ChecaPedidoCurva1D(
        pedido(), !txtArquivo->isHidden(), txtArquivo->text(), !grpFrontAberta->isHidden(),
        [this](const QString& q) { return corvane::showMessageBox(this, mtConfirmation, q, mbYes | mbNo) == mrYes; });
    // There are three outcomes: fica keeps the dialog open with no further message, a text is
    // shown as an error and also keeps it open, and neither of them accepts the request.
    if (r.fica)
        return;
    if (!r.texto.isEmpty()) {
        using C = TRecusaCurva1D;
        // A control not listed here falls to the section box, so a new kind of refusal needs its
        // own branch to reach another field. The cast gives the chain one type, as an edit and a
        // combo box pointer do not convert to each other.
        QWidget* foco = r.controle == C::TempoInicial ? txtTempoInicial
                        : r.controle == C::Incremento ? txtIncremento
                        : r.controle == C::Arquivo    ? txtArquivo
                        : r.controle == C::Data       ? txtDataInicial
                                                      : static_cast<QWidget*>(cmbSecao);
        foco->setFocus();
        corvane::showMessageBox(this, mtError, r.texto, mbOK);
        return;
    }
    accept();
}

// ---------------------------------------------------------------- the page

TPaginaMare1D::TPaginaMare1D(TJanelaModelo& janela, TServicosMalha1D& malha)
    : TPaginaEntradas(janela),
      sqlEstacaoMare(detalhe(QStringLiteral("SELECT EDMNOME, M1DID, EDMID, EDMCOORDENADAX, EDMCOORDENADAY FROM "
                                            "ESTACOESDEMARE WHERE M1DID = :M1DID ORDER BY EDMNOME"),
                             InvalidaQuando::Nunca)),
      sqlConstanteMare(subDetalhe(sqlEstacaoMare,
                                  QStringLiteral("SELECT * FROM CONSTANTEDEMARE WHERE EDMID = :EDMID ORDER BY "
                                                 "CTMAMPLITUDE DESC, CTMPERIODO DESC"),
                                  InvalidaQuando::Nunca)),
      sqlNomeConstanteMare(dmKqz ? &janela.conexao() : nullptr,
                           QStringLiteral("SELECT * FROM NOMECONSTANTEMARE WHERE NCMNUMERO <> 216 ORDER BY NCMNOME")),
      malha_(malha)
{
    // EDMID identifies a station: the constituent query filters on it, new constituents copy it,
    // and the curve of a single station is asked for by it.
    sqlEstacaoMare.setIdField(c(col::ESTACOESDEMARE::EDMID));
    QWidget* aba = this->aba("tabMare");
    auto* lay = new QVBoxLayout(aba);
    grdEstacaoMare = grade(aba, "grdEstacaoMare", fonte(aba, sqlEstacaoMare),
                           {coluna(col::ESTACOESDEMARE::EDMNOME, QT_TRANSLATE_NOOP("Corvane", "Nome")),
                            coluna(col::ESTACOESDEMARE::EDMCOORDENADAX, QT_TRANSLATE_NOOP("Corvane", "Coord. X")),
                            coluna(col::ESTACOESDEMARE::EDMCOORDENADAY, QT_TRANSLATE_NOOP("Corvane", "Coord. Y"))});
    grdEstacaoMare->setAllowPaste(true);
    // Makes a click handler from a method without arguments and runs it through protegido. The
    // returned lambda copies this and the method pointer, so it stays usable after the constructor
    // ends. The curve buttons have their own lambdas because curva takes two arguments.
    const auto acao = [this](void (TPaginaMare1D::*f)()) {
        return [this, f] { protegido([this, f] { (this->*f)(); }); };
    };
    btnInsereEstacao =
        botao(aba, "btnInsereEstacao", QT_TRANSLATE_NOOP("Corvane", "Insere"),
              QT_TRANSLATE_NOOP("Corvane", "Insere uma estação de maré"), acao(&TPaginaMare1D::insereEstacao));
    btnRemoveEstacao =
        botao(aba, "btnRemoveEstacao", QT_TRANSLATE_NOOP("Corvane", "Remove"),
              QT_TRANSLATE_NOOP("Corvane", "Remove a estação de maré"), acao(&TPaginaMare1D::removeEstacao));
    // The first argument of curva chooses the open boundary over the current station, the second a
    // plot over a table. The four curve buttons cover the four combinations.
    btnCurvaMareTodasEstacoes = botao(aba, "btnCurvaMareTodasEstacoes", QT_TRANSLATE_NOOP("Corvane", "Gráfico F.A."),
                                      QT_TRANSLATE_NOOP("Corvane", "Produz curva de maré"),
                                      [this] { protegido([this] { curva(true, true); }); });
    btnMostraCurvaMareTodasEstacoes = botao(
        aba, "btnMostraCurvaMareTodasEstacoes", QT_TRANSLATE_NOOP("Corvane", "Tabela F.A."),
        QT_TRANSLATE_NOOP("Corvane", "Produz curva de maré"), [this] { protegido([this] { curva(true, false); }); });
    lay->addLayout(comBotoes(grdEstacaoMare, {btnInsereEstacao, btnRemoveEstacao, btnCurvaMareTodasEstacoes,
                                              btnMostraCurvaMareTodasEstacoes}),
                   1);
    // The column stores the constituent's number but shows its name: CTMNUMERO is matched to
    // NCMNUMERO and NCMNOME is displayed. The grid keeps a pointer to the catalogue query, which
    // therefore has to live as long as the grid uses it.
    TGridColumn constante = coluna(col::CONSTANTEDEMARE::CTMNUMERO, QT_TRANSLATE_NOOP("Corvane", "Constante"));
    constante.LookupDataSet = &sqlNomeConstanteMare;
    constante.KeyFieldName = QStringLiteral("NCMNUMERO");
    constante.ListFieldNames = QStringLiteral("NCMNOME");
    grdConstanteMare =
        grade(aba, "grdConstanteMare", fonte(aba, sqlConstanteMare),
              {constante, coluna(col::CONSTANTEDEMARE::CTMPERIODO, QT_TRANSLATE_NOOP("Corvane", "Período (seg)")),
               coluna(col::CONSTANTEDEMARE::CTMAMPLITUDE, QT_TRANSLATE_NOOP("Corvane", "Amplitude (m)")),
               coluna(col::CONSTANTEDEMARE::CTMFASE, QT_TRANSLATE_NOOP("Corvane", "Fase (grau)"))});
    grdConstanteMare->setAllowPaste(true);
    btnInsereConstante =
        botao(aba, "btnInsereConstante", QT_TRANSLATE_NOOP("Corvane", "Insere"),
              QT_TRANSLATE_NOOP("Corvane", "Insere uma constante"), acao(&TPaginaMare1D::insereConstante));
    btnRemoveConstante =
        botao(aba, "btnRemoveConstante", QT_TRANSLATE_NOOP("Corvane", "Remove"),
              QT_TRANSLATE_NOOP("Corvane", "Remove a constante"), acao(&TPaginaMare1D::removeConstante));
    btnCurvaMare = botao(aba, "btnCurvaMare", QT_TRANSLATE_NOOP("Corvane", "Gráfico"),
                         QT_TRANSLATE_NOOP("Corvane", "Produz curva de maré"),
                         [this] { protegido([this] { curva(false, true); }); });
    btnveCurvaMare = botao(aba, "btnveCurvaMare", QT_TRANSLATE_NOOP("Corvane", "Tabela"),
                           QT_TRANSLATE_NOOP("Corvane", "Produz curva de maré"),
                           [this] { protegido([this] { curva(false, false); }); });
    lay->addLayout(comBotoes(grdConstanteMare, {btnInsereConstante, btnRemoveConstante, btnCurvaMare, btnveCurvaMare}),
                   1);

    // One dialog serves all four curve buttons, so what the user typed is still there at the next
    // run, except for what configura and curva reset.
    dlgCurvaMare = new TDialogoCurva1D(aba);
    // curva goes through these three members to run the dialog, show the table and plot, so
    // assigning another function changes that step without touching curva.
    executaDialogo = [](TDialogoCurva1D& d) { return d.exec() == QDialog::Accepted; };
    mostraResultado = [](const QString& titulo, int tipo) { TfrmResultado::Mostra(titulo, tipo); };
    plotaCurva = [this](const QString& arquivo, int unidade) {
        // The this-> is needed: a plain janela would name the constructor's parameter, which the
        // lambda does not capture.
        PlotaSerieGrapher(this->janela.janelaWidget(), arquivo, unidade);
    };

    // The new row needs its parent's key at once, because each query selects by that key: a
    // station without M1DID or a constituent without EDMID would be missing from the next read.
    sqlEstacaoMare.OnNewRecord = [this](corvane::SqlDataset& d) {
        d.FieldByName(c(col::ESTACOESDEMARE::M1DID)).setValue(malha_.M1DID());
    };
    sqlConstanteMare.OnNewRecord = [this](corvane::SqlDataset& d) {
        d.FieldByName(c(col::CONSTANTEDEMARE::EDMID))
            .setValue(sqlEstacaoMare.FieldByName(c(col::ESTACOESDEMARE::EDMID)).Value());
    };
    // Runs before each post of a constituent. The fields go in as variants, so an empty one can be
    // told from 0. Nothing is returned to this handler, so a refusal has to arrive as an
    // exception.
    encadeia(sqlConstanteMare.BeforePost, [](corvane::SqlDataset& d) {
        VerificaConstanteMare(d.FieldByName(c(col::CONSTANTEDEMARE::CTMPERIODO)).Value(),
                              d.FieldByName(c(col::CONSTANTEDEMARE::CTMAMPLITUDE)).Value(),
                              d.FieldByName(c(col::CONSTANTEDEMARE::CTMFASE)).Value());
    });
    // These events cover opening, scrolling and changes of row or state. Typing in a field raises
    // none of them; the data link added in abre refreshes the buttons for that.
    for (auto* ev : {&sqlConstanteMare.AfterOpen, &sqlConstanteMare.AfterPost, &sqlConstanteMare.AfterDelete,
                     &sqlConstanteMare.AfterScroll, &sqlConstanteMare.AfterInsert, &sqlConstanteMare.AfterCancel})
        encadeia(*ev, [this](corvane::SqlDataset&) { mostraBotoes(); });
    // Keeps the values the row had when editing began, the base against which constanteMudou
    // decides which of the two fields changed. Without it, the values of the row edited before
    // would be compared with this one.
    encadeia(sqlConstanteMare.AfterEdit, [this](corvane::SqlDataset& d) {
        numeroAntes_ = d.FieldByName(c(col::CONSTANTEDEMARE::CTMNUMERO)).Value();
        periodoAntes_ = d.FieldByName(c(col::CONSTANTEDEMARE::CTMPERIODO)).Value();
    });
    // A new row starts from nulls, so the first number or period entered counts as a change.
    encadeia(sqlConstanteMare.AfterInsert, [this](corvane::SqlDataset&) {
        numeroAntes_ = QVariant();
        periodoAntes_ = QVariant();
    });
}

// The catalogue opens before the base class opens the page, since the constituent grid looks names
// up in it and constanteMudou searches it. Its connection is set here if the constructor ran while
// dmKqz was still null. An already open catalogue is kept as it is.
void TPaginaMare1D::abre()
{
    if (!sqlNomeConstanteMare.Active()) {
        if (!sqlNomeConstanteMare.Connection())
            sqlNomeConstanteMare.setConnection(&janela.conexao());
        sqlNomeConstanteMare.Open();
    }
    TPaginaEntradas::abre();
    // Linked once per opening. Only field changes matter here: the constituent and its period are
    // matched first, then the buttons are set from the result.
    if (ligacao_ < 0)
        ligacao_ = sqlConstanteMare.AddDataLink([this](corvane::DataEvent e, int) {
            if (e == corvane::DataEvent::FieldChanged) {
                constanteMudou();
                mostraBotoes();
            }
        });
    mostraBotoes();
}

// Unlinks before the base class closes the page, so field events from that step do not reach
// constanteMudou. The catalogue is not closed here, and abre checks for that.
void TPaginaMare1D::fecha()
{
    if (ligacao_ >= 0)
        sqlConstanteMare.RemoveDataLink(ligacao_);
    ligacao_ = -1;
    TPaginaEntradas::fecha();
}

void TPaginaMare1D::mostraBotoes()
{
    // A new row nothing was typed in is no constant yet: "Tabela" would give
    // it up and draw a curve of none.
    const TADOQueryZv& c = sqlConstanteMare;
    // The new row is included in the count. A first row still untouched gives a count of 1 and
    // turns the buttons off; a fresh row after three existing constituents gives 4 and leaves them
    // on.
    const bool vazio = !c.Active() || c.IsEmpty() || (c.State() == dsInsert && c.RecordCount() == 1 && !c.Modified());
    for (TBitBtnZv* b : {btnRemoveConstante, btnCurvaMare, btnveCurvaMare})
        b->S()->setInterfaceLevel(vazio ? alDenied : alFull);
}

// A constituent chosen brings its catalogue period; a period typed brings the
// constituent whose period lies in the same hundredth of a second.
void TPaginaMare1D::constanteMudou()
{
    // Field events can also arrive while no row is being edited; setting the other field then
    // would be an edit the user did not start.
    const TDataSetState st = sqlConstanteMare.State();
    if (st != dsEdit && st != dsInsert)
        return;
    TField& numero = sqlConstanteMare.FieldByName(c(col::CONSTANTEDEMARE::CTMNUMERO));
    TField& periodo = sqlConstanteMare.FieldByName(c(col::CONSTANTEDEMARE::CTMPERIODO));
    const QVariant n = numero.Value(), p = periodo.Value();
    const bool mudouNumero = n != numeroAntes_, mudouPeriodo = p != periodoAntes_;
    // The remembered values are updated before any field is set, because setValue raises another
    // field event and enters this method again. The inner call must find nothing changed, or the
    // two fields would keep answering each other.
    numeroAntes_ = n;
    periodoAntes_ = p;
    // When both fields changed since the last call, the number wins and the period is taken from
    // the catalogue. A cleared number does not touch the period.
    if (mudouNumero && !n.isNull()) {
        if (sqlNomeConstanteMare.Locate(QStringLiteral("NCMNUMERO"), {n})) {
            const QVariant catalogo = sqlNomeConstanteMare.FieldByName(QStringLiteral("NCMPERIODO")).Value();
            if (p.isNull() || p.toDouble() != catalogo.toDouble()) {
                // Suppose the user picks a constituent whose catalogue period is 43200 on a new
                // row. The period is null, so 43200 is remembered and then written; the inner call
                // sees the same number and the same period and stops.
                periodoAntes_ = catalogo;
                periodo.setValue(catalogo);
            }
        }
    } else if (mudouPeriodo && !p.isNull()) {
        // The comparison is made as text, so that a number held as an integer and the same number
        // held as a string count as equal and cause no needless write. As above, the new value is
        // remembered before it is set.
        const QVariant achado = ConstituintePorPeriodo(p.toDouble());
        if (achado.toString() != n.toString()) {
            numeroAntes_ = achado;
            numero.setValue(achado);
        }
    }
}

void TPaginaMare1D::insereEstacao()
{
    sqlEstacaoMare.Append();
    grdEstacaoMare->setFocus();
}

// The empty test comes first, so the user is not asked to confirm a removal when there is no
// station.
void TPaginaMare1D::removeEstacao()
{
    if (sqlEstacaoMare.IsEmpty() ||
        !janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da estação de maré?"))))
        return;
    sqlEstacaoMare.Delete();
}

// A station still being typed is posted first, because the new constituent copies its EDMID and
// needs a stored parent. If there is no station after that, there is nothing to attach a
// constituent to and the call does nothing.
void TPaginaMare1D::insereConstante()
{
    corvane::postPendingEdit(sqlEstacaoMare);
    if (sqlEstacaoMare.IsEmpty())
        return;
    sqlConstanteMare.Append();
    grdConstanteMare->setFocus();
}

void TPaginaMare1D::removeConstante()
{
    if (sqlConstanteMare.IsEmpty() ||
        !janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da constante de maré?"))))
        return;
    sqlConstanteMare.Delete();
}

void TPaginaMare1D::curva(bool fronteira, bool grafico)
{
    if (!grafico)
        corvane::postPendingEdit(sqlConstanteMare);
    // The list is rebuilt at each run, so it follows the sections as they are now and does not
    // pile up duplicates. Rows are read by index, without scrolling the section dataset. If that
    // dataset is closed, the list stays empty.
    dlgCurvaMare->cmbSecao->clear();
    TADOQueryZv& abertas = malha_.sqlSecaoFrontAberta();
    if (abertas.Active())
        for (int r = 0; r < abertas.RecordCount(); ++r)
            dlgCurvaMare->cmbSecao->addItem(
                abertas.valueAt(r, abertas.FieldByName(c(col::SECAO1D::SE1NOME)).Index()).toString(),
                abertas.valueAt(r, abertas.FieldByName(c(col::SECAO1D::SE1ID)).Index()));
    // A combo box selects its first item by itself when it is filled. Clearing the choice makes
    // the user name a section, and keeps the id at 0 until then.
    dlgCurvaMare->cmbSecao->setCurrentIndex(-1);
    dlgCurvaMare->configura(fronteira, grafico);
    if (!executaDialogo(*dlgCurvaMare))
        return;
    // Read after acceptance, so it holds values that passed aceita. Everything below works from
    // this copy and the mesh's latitude.
    const TPedidoCurva1D p = dlgCurvaMare->pedido();
    const double lat = janela.tblModelo().FieldByName(c(col::MALHA1D::M1DLATITUDE)).AsFloat();
    TRealArray elev, horas;
    TIntArray dias;
    {
        // The wait cursor lives in this inner block, so it is gone before the file is written and
        // the plot or table comes up.
        TCursorEspera espera;
        if (fronteira) {
            // The station grid is disabled while the boundary curve is computed and has to be
            // enabled again on both ways out, normal and by exception, or it would stay locked
            // after a failed calculation.
            grdEstacaoMare->setEnabled(false);
            try {
                CurvaSecao1D(malha_.M1DID(), p, lat, elev, horas, dias);
            } catch (...) {
                grdEstacaoMare->setEnabled(true);
                throw;
            }
            grdEstacaoMare->setEnabled(true);
        } else {
            CurvaEstacao1D(sqlEstacaoMare.FieldByName(c(col::ESTACOESDEMARE::EDMID)).AsInteger(), p, lat, elev, horas,
                           dias);
        }
    }
    // A table passes an empty name and a plot the path from the dialog. The plot uses the name
    // that GravaCurva1D returns, not the one typed, together with the same time unit that was used
    // for the file.
    const QString arquivo =
        GravaCurva1D(p, grafico ? dlgCurvaMare->txtArquivo->text().trimmed() : QString(), elev, horas, dias);
    if (grafico)
        plotaCurva(arquivo, p.unidadeTempo);
    else
        mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Curva de Maré ")), 11);
}
