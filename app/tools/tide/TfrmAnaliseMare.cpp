/*
 * The tide analysis window: it edits the analyses of the active study with their measurements,
 * inferences and shallow-water constituents, runs the harmonic analysis and shows its results.
 * ANALISEMARE is the master dataset, and four detail queries follow its current row through ANMID.
 * Dataset events fill new rows, check them before they are stored and drive the src...DataChange
 * methods, which set what may be used. An analysis must be stored before details can hang on it,
 * so the button handlers post the master first and then ask analiseAtual for its id. The datasets
 * open when the window shows and close with it.
 */
#include "TfrmAnaliseMare.h"

#include "Aguarde.h"
#include "AnaliseMare.h"
#include "ArquivosRascunho.h"
#include "CopiaConstantesPrevisao.h"
#include "DataPrograma.h"
#include "DatabaseError.h"
#include "DateTextEdit.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "GraficoSerieMare.h"
#include "ImportaMedicoesMare.h"
#include "JetSql.h"
#include "MessageDlg.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "TextFileLines.h"
#include "TideSql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString txt(const char* s)
{
    return QCoreApplication::translate("Corvane", s);
}

TBitBtnZv* botao(QWidget* parent, const char* name, const char* text, const char* hint = nullptr)
{
    auto* b = new TBitBtnZv(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(txt(text));
    if (hint)
        b->setToolTip(txt(hint));
    return b;
}

TDBEditZv* edicao(QWidget* parent, const char* name, TDataSource* src, const char* field)
{
    auto* e = new TDBEditZv(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setDataSource(src);
    e->setDataField(QString::fromLatin1(field));
    return e;
}

TGridZv* grade(QWidget* parent, const char* name, TDataSource* src, const std::vector<TGridColumn>& colunas)
{
    auto* g = new TGridZv(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setDataSource(src);
    g->setColumns(colunas);
    return g;
}

TGridColumn coluna(const char* campo, const QString& titulo, bool visivel = true)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(campo);
    c.Caption = titulo;
    c.Visible = visivel;
    return c;
}

TGridColumn colunaLarga(const char* campo, const QString& titulo, int caracteres)
{
    TGridColumn c = coluna(campo, titulo);
    c.DisplayWidth = caracteres;
    return c;
}

// A column that shows and takes the name of a constituent whose number it holds.
TGridColumn colunaConstituinte(const char* campo, const QString& titulo, corvane::SqlDataset* lista)
{
    TGridColumn c = coluna(campo, titulo);
    // The column borrows the list dataset, which therefore has to live as long as the grid uses
    // it. These lists are members of the window, opened in formCorvaneShow.
    c.LookupDataSet = lista;
    c.KeyFieldName = QStringLiteral("NCMNUMERO");
    c.ListFieldNames = QStringLiteral("NCMNOME");
    return c;
}

void defineFormato(TADOQueryZv& q, const char* campo, const char* formato)
{
    // A field that the query does not return is skipped without an error.
    if (TField* f = q.FindField(QString::fromLatin1(campo)))
        f->setDisplayFormat(QString::fromLatin1(formato));
}

} // namespace

// The order of construction matters. criaDados comes first because editors and grids are given its
// data sources; ligaBotoes and defineEventosDados come last because they use the widgets built in
// between.
TfrmAnaliseMare::TfrmAnaliseMare(QWidget* owner) : TformCorvane(txt("Análise de Maré"), owner)
{
    setObjectName(QStringLiteral("frmAnaliseMare"));
    criaDados();
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->addWidget(criaEstacao());
    pgcPrincipal = new TPageControlZV(corpo);
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    // Two short tabs never need scrolling; with one left the bar keeps the width of its tab.
    pgcPrincipal->setUsesScrollButtons(false);
    pgcPrincipal->addTab(criaDadosObservados(), txt("Dados Observados"));
    tabAnalise = new TPanelZv(pgcPrincipal);
    tabAnalise->setObjectName(QStringLiteral("tabAnalise"));
    auto* va = new QVBoxLayout(tabAnalise);
    pgcAnalise = new TPageControlZV(tabAnalise);
    pgcAnalise->setObjectName(QStringLiteral("pgcAnalise"));
    pgcAnalise->addTab(criaParametros(), txt("Parâmetros"));
    pgcAnalise->addTab(criaResultados(), txt("&Resultados"));
    va->addWidget(pgcAnalise);
    pgcPrincipal->addTab(tabAnalise, txt("&Análise"));
    v->addWidget(pgcPrincipal, 1);

    auto* baixo = new QHBoxLayout;
    navAnaliseMare = new TDBNavigatorKqz(corpo);
    navAnaliseMare->setObjectName(QStringLiteral("navAnaliseMare"));
    navAnaliseMare->setDataSource(srcAnaliseMare);
    // Each enumerator is the position of a bit, so the set of visible buttons is an OR of shifted
    // ones.
    navAnaliseMare->setVisibleEditBtn((1 << ebPrior) | (1 << ebNext) | (1 << ebInsert) | (1 << ebDelete) |
                                      (1 << ebUndo) | (1 << ebExit) | (1 << ebHelp));
    navAnaliseMare->setVisibleInsertBtn((1 << ibPost) | (1 << ibCancel) | (1 << ibHelp));
    // User button 1 is the "Edita" button. Its press arrives in navAnaliseMareButtonClick, and
    // srcResultadosDataChange enables it when there are results to remove.
    navAnaliseMare->setVisibleUserBtn(1 << ubUsr1);
    navAnaliseMare->UserButton(1)->setHint(txt("Edita"));
    navAnaliseMare->UserButton(1)->setGlyph(TDBNavigatorZv::editGlyph());
    navAnaliseMare->setConfirmDelete(true);
    navAnaliseMare->setLookupIndex(QStringLiteral("ANMNOMEESTACAO"));
    navAnaliseMare->setLookupDisplay(QStringLiteral("ANMNOMEESTACAO"));
    baixo->addWidget(navAnaliseMare, 1);
    btnAnalisa = botao(corpo, "btnAnalisa", "Analisa", "Faz a análise harmônica da série medida");
    baixo->addWidget(btnAnalisa, 0, Qt::AlignBottom);
    v->addLayout(baixo);
    // The base window may already have a vertical layout; the body then goes above whatever it
    // holds. Without one, a new layout is made for the body.
    if (auto* l = qobject_cast<QVBoxLayout*>(layout()))
        l->insertWidget(0, corpo, 1);
    else
        (new QVBoxLayout(this))->addWidget(corpo);
    resize(900, 640);
    ligaBotoes();
    defineEventosDados();
}

TfrmAnaliseMare::~TfrmAnaliseMare()
{
    // The details are detached from their master first, so that closing the master below does not
    // make them react to a row that is going away.
    for (TADOQueryZv* q : {&qryMedicoes, &qryInferencias, &qryAguasRasas, &qryResultados})
        q->setMasterDataSet(nullptr);
    for (TADOQueryZv* q : {&tblAnaliseMare, &qryMedicoes, &qryInferencias, &qryAguasRasas, &qryResultados,
                           &qryConstUsaveis, &qryConstPares, &qryConstAnalisaveis})
        q->Close();
    // The data sources are children of the window and are deleted by the base destructor, after
    // the member datasets are gone. Clearing their pointers here keeps them from touching a
    // destroyed dataset.
    for (TDataSource* s : {srcAnaliseMare, srcMedicoes, srcInferencias, srcAguasRasas, srcResultados})
        s->setDataSet(nullptr);
}

void TfrmAnaliseMare::criaDados()
{
    // Without the data module the connection is null. The window can still be built, and
    // formCorvaneShow then opens nothing.
    TADOConnectionZV* c = dmKqz ? &dmKqz->bdKqzADO : nullptr;
    tblAnaliseMare.setConnection(c);
    tblAnaliseMare.setSQLText(QStringLiteral("SELECT * FROM ANALISEMARE WHERE ESTID=:ESTID ORDER BY ANMNOMEESTACAO"));
    tblAnaliseMare.setIdField(QStringLiteral("ANMID"));
    tblAnaliseMare.setPostTries(5);
    qryMedicoes.setConnection(c);
    // The graph of the series reads the date from the second field and the level from the third.
    qryMedicoes.setSQLText(
        QStringLiteral("SELECT MDMPOSICAO,MDMDATA,MDMNIVEL,ANMID FROM MEDICOES_MARE WHERE "
                       "ANMID=:ANMID ORDER BY MDMDATA"));
    qryInferencias.setConnection(c);
    // The two frequencies are subqueries, not stored columns, so they change when the row is read
    // again from the database. Dividing degrees per hour by 360 gives cycles per hour.
    qryInferencias.setSQLText(QStringLiteral(
        "SELECT I.*, (SELECT NCMFREQUENCIA/360 FROM NOMECONSTANTEMARE WHERE NCMNUMERO=I.IAMCONSTANALISADA) AS "
        "FREQANALISADA, (SELECT NCMFREQUENCIA/360 FROM NOMECONSTANTEMARE WHERE NCMNUMERO=I.IAMCONSTINFERIDA) AS "
        "FREQINFERIDA FROM INFEREANALISEMARE I WHERE I.ANMID=:ANMID"));
    qryAguasRasas.setConnection(c);
    qryAguasRasas.setSQLText(QStringLiteral("SELECT * FROM CONSTAGUARASA_ANALISEMARE WHERE ANMID=:ANMID"));
    qryResultados.setConnection(c);
    // With a frequency of 30 degrees per hour, FREQUENCIA is 30 / 360 = 0.0833 per hour and
    // PERIODO is 1296000 / 30 = 43200 seconds, or 12 hours. The IIF avoids a division by zero, and
    // the left join keeps a result whose constituent has no entry in the name table.
    qryResultados.setSQLText(QStringLiteral(
        "SELECT R.*, N.NCMNOME AS NOME, N.NCMFREQUENCIA/360 AS FREQUENCIA, IIF(N.NCMFREQUENCIA<>0, "
        "1296000/N.NCMFREQUENCIA, 0) AS PERIODO FROM RESULANALISEMARE R LEFT JOIN NOMECONSTANTEMARE N ON "
        "(R.RAMCONSTANTE=N.NCMNUMERO) WHERE R.ANMID=:ANMID ORDER BY N.NCMFREQUENCIA"));
    // The :ANMID parameter of the four details is taken from the master's current row.
    for (TADOQueryZv* q : {&qryMedicoes, &qryInferencias, &qryAguasRasas, &qryResultados})
        q->setMasterDataSet(&tblAnaliseMare);
    qryConstUsaveis.setConnection(c);
    // Leaves out constituent 216, the number under which the prediction passes the mean level, and
    // those of type '0', which the prediction has to substitute.
    qryConstUsaveis.setSQLText(
        QStringLiteral("SELECT NCMNUMERO,NCMNOME,NCMFREQUENCIA FROM NOMECONSTANTEMARE WHERE "
                       "NCMTIPO<>'0' AND NCMNUMERO<>216 ORDER BY NCMNOME"));
    qryConstPares.setConnection(c);
    // Constituents that can be inferred: those with a Rayleigh pair. NCMRAYLEIGHPAR has to stay in
    // the select because colunaInferida filters the offered names by it.
    qryConstPares.setSQLText(QStringLiteral(
        "SELECT N.NCMNUMERO,N.NCMNOME,N.NCMFREQUENCIA,N.NCMRAYLEIGHPAR,P.NCMNOME AS NOMEPAR,P.NCMFREQUENCIA AS "
        "FREQPAR FROM NOMECONSTANTEMARE N LEFT JOIN NOMECONSTANTEMARE P ON (N.NCMRAYLEIGHPAR=P.NCMNUMERO) WHERE "
        "N.NCMTIPO<>'0' AND N.NCMNUMERO<>216 AND N.NCMRAYLEIGHPAR>0 ORDER BY N.NCMNOME"));
    qryConstAnalisaveis.setConnection(c);
    // Constituents that can be the analysed side of an inference: those that some usable
    // constituent names as its Rayleigh pair. DISTINCT is needed because several constituents may
    // share one pair.
    qryConstAnalisaveis.setSQLText(
        QStringLiteral("SELECT DISTINCT P.NCMNUMERO,P.NCMNOME FROM NOMECONSTANTEMARE N, NOMECONSTANTEMARE P WHERE "
                       "N.NCMRAYLEIGHPAR=P.NCMNUMERO AND N.NCMTIPO<>'0' AND N.NCMNUMERO<>216 ORDER BY P.NCMNOME"));
    srcAnaliseMare = new TDataSource(this, &tblAnaliseMare);
    srcMedicoes = new TDataSource(this, &qryMedicoes);
    srcInferencias = new TDataSource(this, &qryInferencias);
    srcAguasRasas = new TDataSource(this, &qryAguasRasas);
    srcResultados = new TDataSource(this, &qryResultados);
}

QWidget* TfrmAnaliseMare::criaEstacao()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    txtNomeEstacao = edicao(w, "txtNomeEstacao", srcAnaliseMare, "ANMNOMEESTACAO");
    txtNomeEstacao->setMaxLength(160);
    txtLongitude = edicao(w, "txtLongitude", srcAnaliseMare, "ANMLONGITUDE");
    txtLatitude = edicao(w, "txtLatitude", srcAnaliseMare, "ANMLATITUDE");
    txtLongitude->setNegativeAccepted(true);
    txtLatitude->setNegativeAccepted(true);
    g->addWidget(new QLabel(txt("Nome da Estação"), w), 0, 0);
    g->addWidget(new QLabel(txt("Longitude"), w), 0, 1);
    g->addWidget(new QLabel(txt("Latitude"), w), 0, 2);
    g->addWidget(txtNomeEstacao, 1, 0);
    g->addWidget(txtLongitude, 1, 1);
    g->addWidget(txtLatitude, 1, 2);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    return w;
}

QWidget* TfrmAnaliseMare::criaDadosObservados()
{
    tabDadosObservados = new TPanelZv(this);
    tabDadosObservados->setObjectName(QStringLiteral("tabDadosObservados"));
    auto* h = new QHBoxLayout(tabDadosObservados);
    grdMedicoes = grade(tabDadosObservados, "grdMedicoes", srcMedicoes,
                        {colunaLarga("MDMDATA", txt("Data"), 16), coluna("MDMNIVEL", txt("Valor"))});
    grdMedicoes->setPostWhenComplete(true);
    h->addWidget(grdMedicoes, 1);
    auto* b = new QVBoxLayout;
    btnImportaDadosMedidos =
        botao(tabDadosObservados, "btnImportaDadosMedidos", "Importa...", "Importa os valores medidos");
    btnInsereDadoMedido = botao(tabDadosObservados, "btnInsereDadoMedido", "Insere", "Insere um valor medido");
    btnRemoveDadoMedido = botao(tabDadosObservados, "btnRemoveDadoMedido", "Remove", "Remove o valor medido");
    grdMedicoes->addOwnButton(btnInsereDadoMedido);
    grdMedicoes->addOwnButton(btnRemoveDadoMedido);
    btnGeraGrafico = botao(tabDadosObservados, "btnGeraGrafico", "Gráfico", "Gráfico dos valores medidos");
    // A graph reads only: it stays usable while the analysis is read-only.
    btnGeraGrafico->setActionType(atRead);
    for (auto* x : {btnImportaDadosMedidos, btnInsereDadoMedido, btnRemoveDadoMedido, btnGeraGrafico})
        b->addWidget(x);
    b->addStretch(1);
    h->addLayout(b);
    return tabDadosObservados;
}

QWidget* TfrmAnaliseMare::criaParametros()
{
    tabParametros = new TPanelZv(this);
    tabParametros->setObjectName(QStringLiteral("tabParametros"));
    auto* v = new QVBoxLayout(tabParametros);
    auto* g = new QGridLayout;
    // Days are typed with their time, in the program's one date style.
    dtpDataInicial =
        new TDateTextEdit(tabParametros, &tblAnaliseMare, QStringLiteral("ANMDATAINICIAL"), txt("Data Inicial"), true);
    dtpDataInicial->setObjectName(QStringLiteral("dtpDataInicial"));
    dtpDataFinal =
        new TDateTextEdit(tabParametros, &tblAnaliseMare, QStringLiteral("ANMDATAFINAL"), txt("Data Final"), true);
    dtpDataFinal->setObjectName(QStringLiteral("dtpDataFinal"));
    spnHoraInicial = new TDbSpinEditzv(tabParametros);
    spnHoraInicial->setObjectName(QStringLiteral("spnHoraInicial"));
    spnHoraFinal = new TDbSpinEditzv(tabParametros);
    spnHoraFinal->setObjectName(QStringLiteral("spnHoraFinal"));
    spnHoraInicial->setDataSource(srcAnaliseMare);
    spnHoraInicial->setDataField(QStringLiteral("ANMHORAINICIAL"));
    spnHoraFinal->setDataSource(srcAnaliseMare);
    spnHoraFinal->setDataField(QStringLiteral("ANMHORAFINAL"));
    // Whole hours of the day. The boxes store them in fields of their own, apart from the dates,
    // and the two are joined when the period is worked out.
    for (auto* s : {spnHoraInicial, spnHoraFinal})
        s->setRange(0, 23);
    btnGeraGraficoNoIntervalo =
        botao(tabParametros, "btnGeraGraficoNoIntervalo", "Gráfico do Período", "Gráfico das medições do período");
    btnGeraGraficoNoIntervalo->setActionType(atRead);
    txtDataMedia = new TEditZv(tabParametros);
    txtDataMedia->setObjectName(QStringLiteral("txtDataMedia"));
    // Not bound to a field: mostraDataMedia computes this text and the mean hour from the period.
    txtDataMedia->setReadOnly(true);
    txtDataMedia->setToolTip(txt("Data do meio do período da análise"));
    txtHoraMedia = new TEditZv(tabParametros);
    txtHoraMedia->setObjectName(QStringLiteral("txtHoraMedia"));
    txtHoraMedia->setReadOnly(true);
    txtHoraMedia->setToolTip(txt("Hora do meio do período da análise"));
    txtIntervalo = edicao(tabParametros, "txtIntervalo", srcAnaliseMare, "ANMINTERVALO");
    txtValorMinimo = edicao(tabParametros, "txtValorMinimo", srcAnaliseMare, "ANMVALORMINIMO");
    txtMultiplicador = edicao(tabParametros, "txtMultiplicador", srcAnaliseMare, "ANMMULTIPLICADOR");
    txtRefNivel = edicao(tabParametros, "txtRefNivel", srcAnaliseMare, "ANMNIVELREFERENCIA");
    txtRefNivel->setNegativeAccepted(true);
    txtCriterioRayleigh = edicao(tabParametros, "txtCriterioRayleigh", srcAnaliseMare, "ANMCRITERIORAYLEIGH");
    const struct {
        const char* rotulo;
        QWidget* w;
    } linhas[] = {{"Data Inicial", dtpDataInicial},
                  {"Hora Inicial", spnHoraInicial},
                  {"Data Final", dtpDataFinal},
                  {"Hora Final", spnHoraFinal},
                  {"Data Média", txtDataMedia},
                  {"Hora ", txtHoraMedia},
                  {"Intervalo (minutos)", txtIntervalo},
                  {"Valor Mínimo", txtValorMinimo},
                  {"Multiplicador", txtMultiplicador},
                  {"Ref. Nível", txtRefNivel},
                  {"Critério Rayleigh", txtCriterioRayleigh}};
    int i = 0;
    for (const auto& l : linhas) {
        // Two label and editor pairs share a grid row. Entry 5 gets row 5 / 2 = 2 and column (5 %
        // 2) * 2 = 2, with its editor in column 3.
        const int col = (i % 2) * 2, row = i / 2;
        g->addWidget(new QLabel(txt(l.rotulo), tabParametros), row, col);
        g->addWidget(l.w, row, col + 1);
        ++i;
    }
    // Eleven entries end at row 5, columns 0 and 1, which leaves this cell free. Another entry in
    // the list would land on the button.
    g->addWidget(btnGeraGraficoNoIntervalo, 5, 3);
    v->addLayout(g);

    pgcInferencias = new TPageControlZV(tabParametros);
    pgcInferencias->setObjectName(QStringLiteral("pgcInferencias"));
    auto* inf = new QWidget(pgcInferencias);
    auto* hi = new QHBoxLayout(inf);
    // The phase difference must remain the last column: formCorvaneShow rewrites the caption of
    // the last one with the phase unit in use.
    grdInferencia =
        grade(inf, "grdInferencia", srcInferencias,
              {colunaConstituinte("IAMCONSTANALISADA", txt("Constituinte Analisada"), &qryConstAnalisaveis),
               coluna("FREQANALISADA", txt("Freqüência Analisada")), colunaInferida(),
               coluna("FREQINFERIDA", txt("Freqüência a Inferir")),
               coluna("IAMRELAMPLITUDE", txt("Amplitude Relativa")), coluna("IAMDIFFASE", txt("Diferença de Fase"))});
    hi->addWidget(grdInferencia, 1);
    auto* bi = new QVBoxLayout;
    btnInsereInferencia = botao(inf, "btnInsereInferencia", "Insere", "Insere uma inferência");
    btnRemoveInferencia = botao(inf, "btnRemoveInferencia", "Remove", "Remove a inferência");
    grdInferencia->addOwnButton(btnInsereInferencia);
    grdInferencia->addOwnButton(btnRemoveInferencia);
    bi->addWidget(btnInsereInferencia);
    bi->addWidget(btnRemoveInferencia);
    bi->addStretch(1);
    hi->addLayout(bi);
    pgcInferencias->addTab(inf, txt("Inferências"));
    auto* ar = new QWidget(pgcInferencias);
    auto* ha = new QHBoxLayout(ar);
    grdAguasRasas = grade(ar, "grdAguasRasas", srcAguasRasas,
                          {colunaConstituinte("CARCONSTITUINTE", txt("Constituinte"), &qryConstUsaveis),
                           colunaConstituinte("CARPARRAYLEIGH", txt("Par Rayleigh"), &qryConstUsaveis)});
    ha->addWidget(grdAguasRasas, 1);
    auto* ba = new QVBoxLayout;
    btnInsereConstAguaRasa = botao(ar, "btnInsereConstAguaRasa", "Insere", "Insere uma constituinte de águas rasas");
    btnRemoveConstAguaRasa = botao(ar, "btnRemoveConstAguaRasa", "Remove", "Remove a constituinte de águas rasas");
    grdAguasRasas->addOwnButton(btnInsereConstAguaRasa);
    grdAguasRasas->addOwnButton(btnRemoveConstAguaRasa);
    ba->addWidget(btnInsereConstAguaRasa);
    ba->addWidget(btnRemoveConstAguaRasa);
    ba->addStretch(1);
    ha->addLayout(ba);
    pgcInferencias->addTab(ar, txt("Constituintes de águas rasas"));
    v->addWidget(pgcInferencias, 1);
    return tabParametros;
}

QWidget* TfrmAnaliseMare::criaResultados()
{
    tabResultados = new TPanelZv(this);
    tabResultados->setObjectName(QStringLiteral("tabResultados"));
    auto* v = new QVBoxLayout(tabResultados);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(txt("Nível Médio (m):"), tabResultados));
    txtNivelMedio = edicao(tabResultados, "txtNivelMedio", srcAnaliseMare, "ANMNIVELMEDIO");
    txtNivelMedio->setReadOnly(true);
    topo->addWidget(txtNivelMedio);
    topo->addStretch(1);
    v->addLayout(topo);
    // As in the inference grid, the phase has to stay last for its caption to be replaced. The
    // frequency column is present but hidden.
    grdResultados = grade(tabResultados, "grdResultados", srcResultados,
                          {coluna("NOME", txt("Constante")), coluna("FREQUENCIA", txt("Frequência (1/h)"), false),
                           colunaLarga("PERIODO", txt("Periodo (s)"), 16), coluna("RAMAMPLITUDE", txt("Amplitude (m)")),
                           coluna("RAMFASE", txt("Fase (grau)"))});
    // Results come from the analysis run, so no gesture opens an editor in this grid.
    grdResultados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(grdResultados, 1);
    auto* baixo = new QHBoxLayout;
    lblTotal = new QLabel(tabResultados);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    baixo->addWidget(lblTotal);
    baixo->addStretch(1);
    btnCopiaConstantes = botao(tabResultados, "btnCopiaConstantes", "Copiar Constantes para Previsão de Maré");
    baixo->addWidget(btnCopiaConstantes);
    v->addLayout(baixo);
    return tabResultados;
}

void TfrmAnaliseMare::ligaBotoes()
{
    // Wraps a handler so that no exception leaves the slot, which Qt does not support. Handlers
    // can therefore throw to stop: EAbort ends quietly and anything else is shown as an error
    // message.
    auto liga = [this](TBitBtnZv* b, void (TfrmAnaliseMare::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] {
            try {
                (this->*f)();
            } catch (const corvane::EAbort&) {
            } catch (const std::exception& e) {
                MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
            }
        });
    };
    liga(btnAnalisa, &TfrmAnaliseMare::btnAnalisaClick);
    liga(btnImportaDadosMedidos, &TfrmAnaliseMare::btnImportaDadosMedidosClick);
    liga(btnCopiaConstantes, &TfrmAnaliseMare::btnCopiaConstantesClick);
    liga(btnInsereDadoMedido, &TfrmAnaliseMare::btnInsereDadoMedidoClick);
    liga(btnRemoveDadoMedido, &TfrmAnaliseMare::btnRemoveDadoMedidoClick);
    liga(btnInsereInferencia, &TfrmAnaliseMare::btnInsereInferenciaClick);
    liga(btnRemoveInferencia, &TfrmAnaliseMare::btnRemoveInferenciaClick);
    liga(btnInsereConstAguaRasa, &TfrmAnaliseMare::btnInsereConstAguaRasaClick);
    liga(btnRemoveConstAguaRasa, &TfrmAnaliseMare::btnRemoveConstAguaRasaClick);
    liga(btnGeraGrafico, &TfrmAnaliseMare::btnGeraGraficoClick);
    liga(btnGeraGraficoNoIntervalo, &TfrmAnaliseMare::btnGeraGraficoNoIntervaloClick);
    // The navigator reports through a callback instead of the clicked signal, so it needs the same
    // exception handling as liga gives the other buttons.
    navAnaliseMare->OnButtonClick = [this](TDBNavigatorZv*, TAllButtons b) {
        try {
            navAnaliseMareButtonClick(b);
        } catch (const corvane::EAbort&) {
        } catch (const std::exception& e) {
            MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
        }
    };
    grdMedicoes->OnPasteError = [this](TGridZv*, int falhas) {
        MessageDlg(txt("%1 linha(s) não puderam ser coladas.").arg(falhas), mtWarning, mbOK);
    };
}

void TfrmAnaliseMare::defineEventosDados()
{
    using corvane::DataEvent;
    // Starting values of a new analysis. ESTID matters most: the query selects by study, so a row
    // stored without it would be absent the next time the window opens.
    tblAnaliseMare.OnNewRecord = [](corvane::SqlDataset& ds) {
        ds.FieldByName(QStringLiteral("ANMMULTIPLICADOR")).setValue(1.0);
        ds.FieldByName(QStringLiteral("ANMNIVELREFERENCIA")).setValue(0.0);
        ds.FieldByName(QStringLiteral("ANMVALORMINIMO")).setValue(0.0);
        ds.FieldByName(QStringLiteral("ANMINTERVALO")).setValue(5.0);
        ds.FieldByName(QStringLiteral("ANMHORAINICIAL")).setValue(0);
        ds.FieldByName(QStringLiteral("ANMHORAFINAL")).setValue(0);
        ds.FieldByName(QStringLiteral("ANMCRITERIORAYLEIGH")).setValue(1.0);
        ds.FieldByName(QStringLiteral("ESTID")).setValue(dmKqz ? dmKqz->EstudoID() : 0);
    };
    // Only the measurements go with their analysis through the schema; the
    // other detail rows of a deleted analysis are removed with it.
    tblAnaliseMare.BeforeDelete = [this](corvane::SqlDataset&) { analiseRemovida_ = analiseAtual(); };
    // The id comes from BeforeDelete, because by now the current row is another analysis or none.
    // It is reset at the end so that it cannot serve a later deletion.
    tblAnaliseMare.AfterDelete = [this](corvane::SqlDataset&) {
        for (const char* tabela : {"RESULANALISEMARE", "INFEREANALISEMARE", "CONSTAGUARASA_ANALISEMARE"})
            ExecutaSqlMare(QStringLiteral("DELETE FROM %1 WHERE ANMID=:ANMID").arg(QLatin1String(tabela)),
                           {{"ANMID", analiseRemovida_}});
        analiseRemovida_ = 0;
    };
    // Brings the name box into view before focusing it, since a widget on a hidden page cannot
    // take the focus.
    tblAnaliseMare.AfterInsert = [this](corvane::SqlDataset&) {
        pgcPrincipal->setCurrentWidget(tabAnalise);
        pgcAnalise->setCurrentWidget(tabParametros);
        txtNomeEstacao->setFocus();
    };
    tblAnaliseMare.AfterOpen = [](corvane::SqlDataset& ds) {
        for (const char* f : {"ANMLATITUDE", "ANMLONGITUDE", "ANMINTERVALO", "ANMVALORMINIMO", "ANMMULTIPLICADOR",
                              "ANMNIVELREFERENCIA", "ANMCRITERIORAYLEIGH", "ANMNIVELMEDIO"})
            ds.FieldByName(QString::fromLatin1(f)).setDisplayFormat(QStringLiteral("#0.0000"));
    };
    qryMedicoes.OnNewRecord = [this](corvane::SqlDataset& ds) {
        // After the largest position, so numbers kept from an import never clash.
        const int maior = ConsultaValorMare(QStringLiteral("SELECT MAX(MDMPOSICAO) FROM MEDICOES_MARE WHERE "
                                                           "ANMID=:ANMID"),
                                            {{"ANMID", analiseAtual()}})
                              .toInt();
        ds.FieldByName(QStringLiteral("ANMID")).setValue(analiseAtual());
        // With no measurements MAX is null, which reads as 0, so the first row gets position 1.
        ds.FieldByName(QStringLiteral("MDMPOSICAO")).setValue(maior + 1);
    };
    // A date typed or pasted in the user's format is stored as the database keeps dates.
    qryMedicoes.BeforePost = [](corvane::SqlDataset& ds) {
        TField& data = ds.FieldByName(QStringLiteral("MDMDATA"));
        const QVariant v = data.Value();
        // Three kinds of value need no conversion: an empty one, a real date and time, and text
        // already in the database's form. Other text is tried in the user's regional format.
        if (v.isNull() || v.metaType().id() == QMetaType::QDateTime ||
            corvane::parseSqlDateTime(v.toString()).isValid())
            return;
        const QDateTime t = LeDataHoraRegional(v.toString());
        // Throwing in BeforePost stops the post, so text that is no date does not reach the table.
        if (!t.isValid())
            throw corvane::ComponentError(txt("'%1' não é uma data válida.").arg(v.toString()));
        data.setValue(corvane::sqlDateTimeText(t));
    };
    qryMedicoes.AfterOpen = [this](corvane::SqlDataset&) {
        // In these format strings nn stands for minutes, as mm is taken by the month.
        defineFormato(qryMedicoes, "MDMDATA", "dd/mm/yyyy hh:nn");
        defineFormato(qryMedicoes, "MDMNIVEL", "0.000000E+00");
    };
    qryInferencias.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(QStringLiteral("ANMID")).setValue(analiseAtual());
    };
    qryInferencias.AfterOpen = [this](corvane::SqlDataset&) {
        defineFormato(qryInferencias, "FREQANALISADA", "#0.0000");
        defineFormato(qryInferencias, "FREQINFERIDA", "#0.0000");
        defineFormato(qryInferencias, "IAMRELAMPLITUDE", "#0.00000");
        defineFormato(qryInferencias, "IAMDIFFASE", "#0.00");
    };
    tblAnaliseMare.BeforePost = [this](corvane::SqlDataset& ds) {
        // A date box holds its text until told to write it. Doing so here means that every post of
        // the analysis, also one started by the navigator, takes the dates as typed.
        gravaDatas();
        // An hour box shows 0 over an empty hour (a station the prediction
        // window made): it is stored as shown.
        for (const char* hora : {"ANMHORAINICIAL", "ANMHORAFINAL"})
            if (ds.FieldByName(QLatin1String(hora)).IsNull())
                ds.FieldByName(QLatin1String(hora)).setValue(0);
    };
    qryInferencias.BeforePost = [this](corvane::SqlDataset&) { inferenciaBeforePost(); };
    // A new analysed constituent clears the inferred one chosen for the old.
    qryInferencias.AddDataLink([this](DataEvent e, int) {
        // This link hears every event of the dataset. Without a current row there is no analysed
        // constituent to compare.
        if (!qryInferencias.Active() || qryInferencias.IsEmpty())
            return;
        const QVariant analisada = qryInferencias.FieldByName(QStringLiteral("IAMCONSTANALISADA")).Value();
        // The event does not say here which field changed, so the value is compared with the
        // remembered one. Typing an amplitude leaves both equal and nothing is cleared; changing
        // the analysed constituent from 10 to 20 clears the inferred one.
        if (e == DataEvent::FieldChanged && corvane::isEditing(qryInferencias) && analisada != analisadaAnterior_) {
            // Remembered before the Clear below, which changes a field itself: should that bring
            // the event back here, the values already agree and it stops.
            analisadaAnterior_ = analisada;
            TField& inferida = qryInferencias.FieldByName(QStringLiteral("IAMCONSTINFERIDA"));
            if (!inferida.IsNull())
                inferida.Clear();
        } else if (e != DataEvent::FieldChanged) {
            // On other events, such as a move to another row, the value is just remembered.
            // Without this, the first edit of a row would be compared with the constituent of the
            // row before.
            analisadaAnterior_ = analisada;
        }
    });
    // The frequencies of the constituents follow a stored row.
    qryInferencias.AfterPost = [this](corvane::SqlDataset& ds) { ds.Requery(); };
    qryAguasRasas.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(QStringLiteral("ANMID")).setValue(analiseAtual());
    };
    qryAguasRasas.BeforePost = [this](corvane::SqlDataset&) { aguaRasaBeforePost(); };
    qryResultados.AfterOpen = [this](corvane::SqlDataset&) {
        defineFormato(qryResultados, "PERIODO", "#0.00000000");
        defineFormato(qryResultados, "FREQUENCIA", "#0.00000000");
        defineFormato(qryResultados, "RAMAMPLITUDE", "#0.000000");
        defineFormato(qryResultados, "RAMFASE", "#0.000000");
    };
    // The levels follow every move and change of the datasets.
    auto segue = [this](corvane::SqlDataset& ds, void (TfrmAnaliseMare::*f)()) {
        // Field changes are left out, so typing in a record does not reload the date boxes and
        // recompute the button states at each change. The method pointer is copied into the link,
        // which outlives this call.
        ds.AddDataLink([this, f](DataEvent e, int) {
            if (e != DataEvent::FieldChanged)
                (this->*f)();
        });
    };
    segue(tblAnaliseMare, &TfrmAnaliseMare::srcAnaliseMareDataChange);
    segue(qryMedicoes, &TfrmAnaliseMare::srcMedicoesDataChange);
    segue(qryInferencias, &TfrmAnaliseMare::srcInferenciasDataChange);
    segue(qryAguasRasas, &TfrmAnaliseMare::srcAguasRasasDataChange);
    segue(qryResultados, &TfrmAnaliseMare::srcResultadosDataChange);
}

// Gives 0 when the dataset is closed or empty and also while a new analysis is being inserted.
// Callers take 0 as "nothing to work on", and those that need an id post the master before asking.
int TfrmAnaliseMare::analiseAtual() const
{
    if (!tblAnaliseMare.Active() || tblAnaliseMare.IsEmpty() || tblAnaliseMare.State() == dsInsert)
        return 0;
    return tblAnaliseMare.FieldByName(QStringLiteral("ANMID")).AsInteger();
}

// The static pointer lets later calls show the window that the first one made, instead of building
// another.
void TfrmAnaliseMare::Mostra()
{
    static TfrmAnaliseMare* janela = nullptr;
    if (AppControl)
        AppControl->CriaForm(janela);
    else if (!janela)
        janela = new TfrmAnaliseMare();
    janela->ShowModal();
}

void TfrmAnaliseMare::showEvent(QShowEvent* e)
{
    TformCorvane::showEvent(e);
    // A show event can come more than once for an open window; formCorvaneShow returns at once
    // when the analyses are already open.
    formCorvaneShow();
}

void TfrmAnaliseMare::closeEvent(QCloseEvent* e)
{
    // A start or end that is no date keeps the window open with its text.
    try {
        gravaDatas();
    } catch (const std::exception& ex) {
        corvane::showException(this, ex);
        e->ignore();
        return;
    }
    // What was typed (the analysis and the rows of its grids) is stored
    // before the datasets close, or the window stays with it.
    if (!postWindowInput(this, {&tblAnaliseMare})) {
        e->ignore();
        return;
    }
    // Reached after the input has been stored. Closing the datasets here makes the next show open
    // them again, with the study active by then.
    formCorvaneClose();
    TformCorvane::closeEvent(e);
}

// Opens the datasets in an order that matters: analyses without a study are adopted before the
// select that should list them, the constituent lists open before the grids that take names from
// them, and the details open after their master.
void TfrmAnaliseMare::formCorvaneShow()
{
    if (!dmKqz || tblAnaliseMare.Active())
        return;
    const int estudo = dmKqz->EstudoID();
    // Analyses without a study join the active one.
    ExecutaSqlMare(QStringLiteral("UPDATE ANALISEMARE SET ESTID=:ESTID WHERE ESTID IS NULL"), {{"ESTID", estudo}});
    qryConstUsaveis.Open();
    qryConstPares.Open();
    qryConstAnalisaveis.Open();
    tblAnaliseMare.SetParam(QStringLiteral("ESTID"), estudo);
    tblAnaliseMare.Open();
    for (TADOQueryZv* q : {&qryMedicoes, &qryInferencias, &qryAguasRasas, &qryResultados})
        q->Open();
    pgcPrincipal->setCurrentWidget(tabAnalise);
    pgcAnalise->setCurrentWidget(tabParametros);
    // Type 1 is degrees, otherwise radians. The unit is read at each opening, so a changed setting
    // shows the next time the window opens.
    const QString fase = dmKqz->TipoFase() == 1 ? txt("Fase (grau)") : txt("Fase (rad)");
    auto colunas = grdResultados->Columns();
    // Columns is taken into a local copy, so the new caption has no effect until setColumns hands
    // the list back.
    colunas.back().Caption = fase;
    grdResultados->setColumns(colunas);
    auto inf = grdInferencia->Columns();
    inf.back().Caption = fase;
    grdInferencia->setColumns(inf);
    srcAnaliseMareDataChange();
}

void TfrmAnaliseMare::formCorvaneClose()
{
    // Posts what is still pending before the close, which would otherwise drop it. The details are
    // closed before their master.
    if (tblAnaliseMare.Active())
        corvane::postPendingEdit(tblAnaliseMare);
    for (TADOQueryZv* q : {&qryMedicoes, &qryInferencias, &qryAguasRasas, &qryResultados, &tblAnaliseMare,
                           &qryConstUsaveis, &qryConstPares, &qryConstAnalisaveis})
        q->Close();
}

// Brings the whole window into line with the current analysis. It runs on every master event other
// than a field change, and is also called directly after opening and after a requery.
void TfrmAnaliseMare::srcAnaliseMareDataChange()
{
    for (TDateTextEdit* d : {dtpDataInicial, dtpDataFinal})
        d->carrega();
    // A new analysis not yet stored counts as empty: it has no id that measurements or inferences
    // could refer to.
    const bool vazia = !tblAnaliseMare.Active() || tblAnaliseMare.IsEmpty() || tblAnaliseMare.State() == dsInsert;
    const TAccessLevel nivel = vazia ? alDenied : alFull;
    for (TBitBtnZv* b :
         {btnAnalisa, btnInsereDadoMedido, btnImportaDadosMedidos, btnInsereInferencia, btnInsereConstAguaRasa})
        b->S()->setInterfaceLevel(nivel);
    // Pasted rows need the id of a stored analysis just as inserted ones do.
    grdMedicoes->setAllowPaste(!vazia);
    // The page leaves the tab bar while hidden (a hidden tab would still size the bar).
    const int pagina = pgcPrincipal->indexOf(tabDadosObservados);
    // Inserting an analysis removes the measurements page, and storing it brings the page back.
    // The index test avoids removing or inserting it twice, as this method runs on each move
    // between rows.
    if (vazia && pagina >= 0) {
        pgcPrincipal->removeTab(pagina);
        // removeTab takes the page out of the tab widget without deleting it, so the same panel
        // can be inserted again.
        tabDadosObservados->hide();
    } else if (!vazia && pagina < 0) {
        pgcPrincipal->insertTab(0, tabDadosObservados, txt("Dados Observados"));
    }
    mostraDataMedia();
    // The detail handlers are called here as well, so that their buttons are right even when the
    // details themselves raised no event. The results come last, since they set the access of the
    // whole panels.
    srcMedicoesDataChange();
    srcInferenciasDataChange();
    srcAguasRasasDataChange();
    srcResultadosDataChange();
}

void TfrmAnaliseMare::srcMedicoesDataChange()
{
    // Removing a row and drawing the graph both need at least one measurement; a closed dataset
    // counts as having none.
    const TAccessLevel n = qryMedicoes.Active() && !qryMedicoes.IsEmpty() ? alFull : alDenied;
    btnRemoveDadoMedido->S()->setInterfaceLevel(n);
    btnGeraGrafico->S()->setInterfaceLevel(n);
}

void TfrmAnaliseMare::srcInferenciasDataChange()
{
    btnRemoveInferencia->S()->setInterfaceLevel(qryInferencias.Active() && !qryInferencias.IsEmpty() ? alFull
                                                                                                     : alDenied);
}

void TfrmAnaliseMare::srcAguasRasasDataChange()
{
    btnRemoveConstAguaRasa->S()->setInterfaceLevel(qryAguasRasas.Active() && !qryAguasRasas.IsEmpty() ? alFull
                                                                                                      : alDenied);
}

void TfrmAnaliseMare::srcResultadosDataChange()
{
    const int linhas = qryResultados.Active() ? qryResultados.RecordCount() : 0;
    // An analysis that has been run is read-only until "Edita" removes its results.
    const bool analisada = linhas > 1;
    // Zero or one result row leaves the analysis editable; from two on, the panels and coordinates
    // turn read-only. Buttons marked atRead, such as the graphs, stay available.
    const TAccessLevel n = analisada ? alReadOnly : alFull;
    // A widget may have no extension object, in which case it keeps its access.
    for (QWidget* w : std::initializer_list<QWidget*>{tabDadosObservados, tabParametros, txtLatitude, txtLongitude})
        if (TExtensions* ext = TExtensions::GetExtensions(w))
            ext->setInterfaceLevel(n);
    navAnaliseMare->UserButton(1)->setEnabled(analisada);
    lblTotal->setText(txt("Total: %1").arg(linhas));
}

void TfrmAnaliseMare::mostraDataMedia()
{
    // Cleared first, so that each early return below leaves the boxes blank and not with the
    // middle of another analysis.
    txtDataMedia->clear();
    txtHoraMedia->clear();
    if (!tblAnaliseMare.Active() || tblAnaliseMare.IsEmpty() ||
        tblAnaliseMare.FieldByName(QStringLiteral("ANMINTERVALO")).AsFloat() == 0)
        return;
    // The bounds the run takes: each date as typed plus the hour its box
    // shows (an empty hour shows 0).
    auto limite = [this](const char* data, const char* hora) {
        // A missing date gives an invalid limit, and the middle then stays blank.
        const TField& d = tblAnaliseMare.FieldByName(QLatin1String(data));
        return d.IsNull()
                   ? QDateTime()
                   : LimitePeriodoAnalise(d.AsDateTime(), tblAnaliseMare.FieldByName(QLatin1String(hora)).AsInteger());
    };
    const QDateTime a = limite("ANMDATAINICIAL", "ANMHORAINICIAL");
    const QDateTime b = limite("ANMDATAFINAL", "ANMHORAFINAL");
    if (!a.isValid() || !b.isValid())
        return;
    // From 1 March 00:00 to 3 March 12:00 there are 60 hours, so the middle is 30 hours on, at 2
    // March 06:00.
    const QDateTime meio = a.addSecs(a.secsTo(b) / 2);
    txtDataMedia->setText(TextoDataPrograma(meio, false));
    // The hour alone is shown. A middle at 02:30 appears as 2.
    txtHoraMedia->setText(QString::number(meio.time().hour()));
}

void TfrmAnaliseMare::reabreDetalhes()
{
    // The id is taken before the requery, which may leave another row current. Locate then goes
    // back to the same analysis, and the details are read again for it.
    const int id = analiseAtual();
    tblAnaliseMare.Requery();
    if (id)
        tblAnaliseMare.Locate(QStringLiteral("ANMID"), {id});
    for (TADOQueryZv* q : {&qryMedicoes, &qryInferencias, &qryAguasRasas, &qryResultados})
        q->Requery();
    srcAnaliseMareDataChange();
}

void TfrmAnaliseMare::gravaDatas()
{
    // Writes just the boxes whose text was changed. A text that is no date raises an exception,
    // which stops the post, the run or the closing that asked for it.
    for (TDateTextEdit* d : {dtpDataInicial, dtpDataFinal})
        if (d->isModified())
            d->grava();
}

void TfrmAnaliseMare::btnAnalisaClick()
{
    // Dates, then the post, then the id: the run gets nothing but the id, so the typed parameters
    // must already be in the database when it starts.
    gravaDatas();
    corvane::postPendingEdit(tblAnaliseMare);
    const int id = analiseAtual();
    if (!id)
        return;
    QString msg;
    HourGlass(true);
    try {
        // The second argument is true when phases are kept in radians, the same setting that
        // chooses the captions of the phase columns.
        msg = ExecutaAnaliseMare(id, dmKqz && dmKqz->TipoFase() == 0);
    } catch (const ErroAnaliseMare& e) {
        // The hourglass ends before the exception travels on, as the message that liga shows waits
        // for the user. The focus goes to the field that the error names, and the rethrow leaves
        // the message to liga.
        HourGlass(false);
        if (e.campo == ErroAnaliseMare::Latitude)
            SetCtrlFocus(nullptr, nullptr, txtLatitude);
        else if (e.campo == ErroAnaliseMare::Longitude)
            SetCtrlFocus(nullptr, nullptr, txtLongitude);
        else if (e.campo == ErroAnaliseMare::DataInicial)
            SetCtrlFocus(nullptr, nullptr, dtpDataInicial);
        else if (e.campo == ErroAnaliseMare::DataFinal)
            SetCtrlFocus(nullptr, nullptr, dtpDataFinal);
        throw;
    } catch (...) {
        HourGlass(false);
        throw;
    }
    HourGlass(false);
    // The details are read again before the message, so the new results and the read-only state
    // are already on screen behind it.
    reabreDetalhes();
    MessageDlg(msg, mtInformation, mbOK);
}

void TfrmAnaliseMare::btnImportaDadosMedidosClick()
{
    TFileDialogZv& dlg = corvane::dmResources().dlgAbreArquivo;
    if (!dlg.Execute(this))
        return;
    QStringList linhas;
    // The file is read in full before anything is posted or asked, so an unreadable one changes
    // nothing.
    if (!readUserTextLines(dlg.FileName(), linhas))
        throw corvane::ComponentError(txt("Não foi possível abrir o arquivo %1.").arg(dlg.FileName()));
    corvane::postPendingEdit(tblAnaliseMare);
    const int id = analiseAtual();
    if (!id)
        return;
    // Asked just when there are measurements. Answering No keeps them, and the import numbers its
    // rows after the largest position.
    const bool remove = !qryMedicoes.IsEmpty() &&
                        MessageDlg(txt("Remove os dados já existentes?"), mtConfirmation, mbYes | mbNo) == mrYes;
    HourGlass(true);
    // One step for each line of the file, skipped ones included. The callback advances the
    // progress window by 1 for each line processed and does nothing when there is no window.
    TfrmAguarde* aguarde = TfrmAguarde::Configura(int(linhas.size()), false);
    try {
        ImportaMedicoesMare(id, linhas, remove, [aguarde] {
            if (aguarde)
                aguarde->passo(QString(), 1);
        });
    } catch (const std::exception& e) {
        HourGlass(false);
        // The error goes to the progress window while that is visible, so that a message box does
        // not compete with it; otherwise a box is used. The exception ends here and does not reach
        // liga, so it is reported once.
        if (frmAguarde && frmAguarde->isVisible())
            frmAguarde->mensagem(QString::fromUtf8(e.what()));
        else
            MessageDlg(QString::fromUtf8(e.what()), mtWarning, mbOK);
        if (frmAguarde)
            frmAguarde->close();
        // The failed import was rolled back, so this shows the measurements as they were before
        // it.
        qryMedicoes.Requery();
        srcMedicoesDataChange();
        return;
    }
    HourGlass(false);
    if (frmAguarde)
        frmAguarde->close();
    qryMedicoes.Requery();
    srcMedicoesDataChange();
}

void TfrmAnaliseMare::btnCopiaConstantesClick()
{
    corvane::postPendingEdit(tblAnaliseMare);
    const int id = analiseAtual();
    if (!id)
        return;
    // The callback turns each question of the copy into a Yes/No box. An empty text comes back
    // when there is nothing to report, and no message is shown then.
    const QString msg = CopiaConstantesPrevisao(
        id, [this](const QString& q) { return MessageDlg(q, mtConfirmation, mbYes | mbNo) == mrYes; });
    if (!msg.isEmpty())
        MessageDlg(msg, mtInformation, mbOK);
}

void TfrmAnaliseMare::btnInsereDadoMedidoClick()
{
    // A changed analysis is stored first; the new measurement takes its ANMID from analiseAtual,
    // which is 0 for an analysis still being inserted.
    corvane::postPendingEdit(tblAnaliseMare);
    qryMedicoes.Append();
    grdMedicoes->setFocus();
}

void TfrmAnaliseMare::btnRemoveDadoMedidoClick()
{
    if (qryMedicoes.IsEmpty() || MessageDlg(txt("Confirma a remoção do dado?"), mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // Position and id are read before Delete, after which the current row is another one.
    const int posicao = qryMedicoes.FieldByName(QStringLiteral("MDMPOSICAO")).AsInteger();
    const int id = analiseAtual();
    // The savepoint ties the deletion to the renumbering, and release is reached when both have
    // succeeded. Removing position 3 of 1 to 5 turns 4 and 5 into 3 and 4.
    corvane::Savepoint sp(ProjectConnection(), QStringLiteral("remove_medicao"));
    qryMedicoes.Delete();
    // Positions stay consecutive.
    ExecutaSqlMare(QStringLiteral("UPDATE MEDICOES_MARE SET MDMPOSICAO=MDMPOSICAO-1 WHERE MDMPOSICAO > :POSICAO AND "
                                  "ANMID = :ANMID"),
                   {{"POSICAO", posicao}, {"ANMID", id}});
    sp.release();
    // The renumbering went straight to the table, so the dataset still holds the old positions
    // until it is read again.
    qryMedicoes.Requery();
}

void TfrmAnaliseMare::btnInsereInferenciaClick()
{
    // Posting the analysis first gives the new inference a stored ANMID to refer to. The inference
    // itself is checked by inferenciaBeforePost when it is stored.
    corvane::postPendingEdit(tblAnaliseMare);
    qryInferencias.Append();
    grdInferencia->setFocus();
}

void TfrmAnaliseMare::btnRemoveInferenciaClick()
{
    if (!qryInferencias.IsEmpty() &&
        MessageDlg(txt("Confirma a remoção da constituinte?"), mtConfirmation, mbYes | mbNo) == mrYes)
        qryInferencias.Delete();
}

void TfrmAnaliseMare::btnInsereConstAguaRasaClick()
{
    corvane::postPendingEdit(tblAnaliseMare);
    qryAguasRasas.Append();
    grdAguasRasas->setFocus();
}

void TfrmAnaliseMare::btnRemoveConstAguaRasaClick()
{
    if (!qryAguasRasas.IsEmpty() &&
        MessageDlg(txt("Confirma a remoção da constituinte?"), mtConfirmation, mbYes | mbNo) == mrYes)
        qryAguasRasas.Delete();
}

void TfrmAnaliseMare::btnGeraGraficoClick()
{
    // Read again so that the graph gets the rows in date order; rows added in the grid may stand
    // elsewhere until then.
    qryMedicoes.Requery();
    GraficoSerieMare(this, qryMedicoes, QDir(DiretorioRascunho()).filePath(kArquivoDadosObservados));
}

void TfrmAnaliseMare::btnGeraGraficoNoIntervaloClick()
{
    // The parameters are read by id in the next step, so a period just typed has to be stored
    // before that.
    corvane::postPendingEdit(tblAnaliseMare);
    const TAnaliseParametros p = LeParametrosAnalise(analiseAtual());
    VerificaPeriodoAnalise(p);
    // A query of its own, so the grid keeps its rows and position. It selects the fields in the
    // order of qryMedicoes, because the graph takes date and level by their place. Both ends of
    // the period are included.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MDMPOSICAO,MDMDATA,MDMNIVEL FROM MEDICOES_MARE WHERE ANMID=:ANMID AND "
                                 "MDMDATA>=:DATAINI AND MDMDATA<=:DATAFIM ORDER BY MDMDATA"));
    q.SetParam(QStringLiteral("ANMID"), p.anmid);
    q.SetParam(QStringLiteral("DATAINI"), p.inicio(), ftDateTime);
    q.SetParam(QStringLiteral("DATAFIM"), p.fim(), ftDateTime);
    q.Open();
    GraficoSerieMare(this, q, QDir(DiretorioRascunho()).filePath(kArquivoDadosObservadosPorData));
}

void TfrmAnaliseMare::navAnaliseMareButtonClick(TAllButtons button)
{
    // Just "Edita" is handled here, and it needs a stored analysis.
    if (button != abUsr1 || analiseAtual() == 0)
        return;
    if (MessageDlg(txt("Para editar esta análise, serão removidos todos os resultados dos modelos associados ela. "
                       "Confirma?"),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // Removes the results and leaves measurements, inferences and shallow-water rows in place.
    // With no result rows left, the call to srcResultadosDataChange gives the panels full access
    // again and disables this button.
    ExecutaSqlMare(QStringLiteral("DELETE FROM RESULANALISEMARE WHERE ANMID=:ANMID"), {{"ANMID", analiseAtual()}});
    qryResultados.Requery();
    srcResultadosDataChange();
}

TGridColumn TfrmAnaliseMare::colunaInferida()
{
    // Shows any paired constituent; offers those whose Rayleigh pair is the
    // row's analysed constituent.
    TGridColumn c = colunaConstituinte("IAMCONSTINFERIDA", txt("Constituinte a Inferir"), &qryConstPares);
    // Called with the number of a record in the list. For an analysed constituent 40, just the
    // records whose NCMRAYLEIGHPAR is 40 are offered; while none is chosen, nothing is.
    c.LookupOffered = [this](int registro) {
        const TField* par = qryConstPares.FindField(QStringLiteral("NCMRAYLEIGHPAR"));
        const TField& analisada = qryInferencias.FieldByName(QStringLiteral("IAMCONSTANALISADA"));
        return par && !analisada.IsNull() &&
               qryConstPares.valueAt(registro, par->Index()).toInt() == analisada.AsInteger();
    };
    return c;
}

// Stops the storing of an incomplete or inconsistent inference by throwing. The empty fields are
// tested first because the queries below read both constituents as integers.
void TfrmAnaliseMare::inferenciaBeforePost()
{
    auto vazio = [this](const char* f) { return qryInferencias.FieldByName(QString::fromLatin1(f)).IsNull(); };
    if (vazio("IAMCONSTANALISADA"))
        throw corvane::ComponentError(txt("O nome da constante analisada é de preenchimento obrigatório"));
    if (vazio("IAMCONSTINFERIDA"))
        throw corvane::ComponentError(txt("O nome da constante inferida é de preenchimento obrigatório"));
    if (vazio("IAMRELAMPLITUDE"))
        throw corvane::ComponentError(txt("A relação de amplitude é de preenchimento obrigatório"));
    if (vazio("IAMDIFFASE"))
        throw corvane::ComponentError(txt("A diferença de fase é de preenchimento obrigatório"));
    // Repeats in the database the rule that the drop-down list applies, so that a value which did
    // not come from the list is checked too.
    if (ConsultaValorMare(QStringLiteral("SELECT COUNT(*) FROM NOMECONSTANTEMARE WHERE NCMNUMERO=:I AND "
                                         "NCMRAYLEIGHPAR=:A AND NCMTIPO<>'0' AND NCMNUMERO<>216"),
                          {{"I", qryInferencias.FieldByName(QStringLiteral("IAMCONSTINFERIDA")).AsInteger()},
                           {"A", qryInferencias.FieldByName(QStringLiteral("IAMCONSTANALISADA")).AsInteger()}})
            .toInt() == 0)
        throw corvane::ComponentError(
            txt("A constituinte a inferir deve ter a constituinte analisada como seu par de Rayleigh"));
    // Asked for new rows alone, since an edited row would find itself in the table. Each analysed
    // constituent can thus be entered once per analysis.
    if (qryInferencias.State() == dsInsert &&
        ConsultaValorMare(QStringLiteral("SELECT COUNT(*) FROM INFEREANALISEMARE WHERE ANMID=:ANMID AND "
                                         "IAMCONSTANALISADA=:C"),
                          {{"ANMID", analiseAtual()},
                           {"C", qryInferencias.FieldByName(QStringLiteral("IAMCONSTANALISADA")).AsInteger()}})
                .toInt() > 0)
        throw corvane::ComponentError(txt("Esta constante já consta da lista"));
}

void TfrmAnaliseMare::aguaRasaBeforePost()
{
    const TField& c = qryAguasRasas.FieldByName(QStringLiteral("CARCONSTITUINTE"));
    // The repeat check is for new rows: a stored row under edit would be counted as its own
    // duplicate. The search is limited to the current analysis, so another one may use the same
    // constituent.
    if (qryAguasRasas.State() == dsInsert && !c.IsNull() &&
        ConsultaValorMare(QStringLiteral("SELECT COUNT(CARCONSTITUINTE) FROM CONSTAGUARASA_ANALISEMARE WHERE "
                                         "CARCONSTITUINTE=:C AND ANMID=:ANMID"),
                          {{"C", c.AsInteger()}, {"ANMID", analiseAtual()}})
                .toInt() > 0)
        throw corvane::ComponentError(txt("Esta constituinte já foi inserida"));
    if (qryAguasRasas.FieldByName(QStringLiteral("CARPARRAYLEIGH")).IsNull())
        throw corvane::ComponentError(txt("O par de Rayleigh é de preenchimento obrigatório"));
}
