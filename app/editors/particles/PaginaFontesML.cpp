/*
 * Builds and drives the page where a model's sources and their decay curves are edited. A master
 * query lists the sources of the current model and a detail query lists the curve points of the
 * focused source; grid, dialog and decay group all bind to these two datasets, so they share one
 * cursor. Dataset events flow back into habilita(), which sets the state of the buttons, and, when
 * a source is stored or removed, into lancamento(), which passes the overall release window on
 * through the services object. Button clicks run inside protegido().
 */
#include "PaginaFontesML.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DadosDriftan.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "GuardedAction.h"
#include "ImportacoesDriftan.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace F = col::FONTEDRIFTAN;

namespace {
// The column constants and the SQL texts of lancamento() are plain char strings, while the dataset
// and query calls take a QString.
QString s(const char* c)
{
    return QString::fromLatin1(c);
}
} // namespace

// tblDecaimento is built as a detail of sqlFonte, so sqlFonte has to be initialised first. That
// order comes from the declarations in the class, not from this list: swapping the two members
// there would pass on a reference that is not bound yet.
TPaginaFontesML::TPaginaFontesML(TJanelaModelo& j, TServicosDriftan& servicos)
    : TPaginaItensML(j),
      sqlFonte(detalhe(QStringLiteral("SELECT * FROM FONTEDRIFTAN WHERE MTLID=:MTLID ORDER BY FONNUMERO"),
                       InvalidaQuando::PostEDelete)),
      tblDecaimento(subDetalhe(sqlFonte,
                               QStringLiteral("SELECT * FROM DECAIMENTOFONTE WHERE FONID=:FONID ORDER BY DECTEMPO"),
                               InvalidaQuando::PostEDelete)),
      servicos_(servicos)
{
    sqlFonte.setIdField(s(F::FONID));
    tblDecaimento.setIdField(QStringLiteral("DECID"));
    srcFonte_ = fonte(aba("tabFonte"), sqlFonte);
    // Defaults of a new source. FONNUMERO is left null on purpose of the check below, which
    // refuses the post until a number is typed. The flags are texts, not numbers: "0" in
    // FONFORMAREGIAOFONTE is the value of the "Retangular" radio of the dialog.
    sqlFonte.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ValorInicial(ds, F::MTLID, janela.IdModelo());
        ValorInicial(ds, F::FONANGULO, 0.0);
        ValorInicial(ds, F::FONFORMAREGIAOFONTE, QStringLiteral("0"));
        ValorInicial(ds, F::FONUSAPROFLOCAL, QStringLiteral("0"));
        ValorInicial(ds, F::FONNUMEROPARTICULAS, 1);
        ValorInicial(ds, F::FONTIPODEDECAIMENTO, QStringLiteral("0"));
        ValorInicial(ds, F::FONVALORCONDICIONANTE, 0.0001);
        ValorInicial(ds, F::FONTOLERANCIA, 25);
        ValorInicial(ds, F::FONVELSEDIMENTACAO, 0.0);
    };
    // A source without a number is refused by throwing before the post. The post may come from the
    // grid or from postPendingEdit() as well as from the dialog, so the focus moves to the number
    // field only while the dialog is on screen. dlgFonte is also null until the end of this
    // constructor.
    encadeia(sqlFonte.BeforePost, [this](corvane::SqlDataset& ds) {
        if (ds.FieldByName(s(F::FONNUMERO)).IsNull()) {
            if (dlgFonte && dlgFonte->isVisible())
                dlgFonte->txtNumero->setFocus();
            throw corvane::ComponentError(
                traduz(QT_TRANSLATE_NOOP("Corvane", "O número da fonte é de preenchimento obrigatório.")));
        }
    });
    // A new curve point takes the key of the focused source, so that source needs its key before a
    // point is appended.
    tblDecaimento.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ValorInicial(ds, "FONID", ChaveAtual(sqlFonte, s(F::FONID)));
    };
    // Both columns of a curve point are required. The time is tested first, so a row with both
    // empty complains about the time only.
    encadeia(tblDecaimento.BeforePost, [](corvane::SqlDataset& ds) {
        if (ds.FieldByName(QStringLiteral("DECTEMPO")).IsNull())
            throw corvane::ComponentError(
                traduz(QT_TRANSLATE_NOOP("Corvane", "O tempo da curva é de preenchimento obrigatório.")));
        if (ds.FieldByName(QStringLiteral("DECDECAIMENTO")).IsNull())
            throw corvane::ComponentError(
                traduz(QT_TRANSLATE_NOOP("Corvane", "O decaimento é de preenchimento obrigatório.")));
    });
    // Opening and scrolling change only what the buttons may do. A stored or removed source can
    // also move the earliest start or the latest end, so only those two events pay for the queries
    // of lancamento().
    sqlFonte.AddDataLink([this](corvane::DataEvent e, int) {
        if (e == corvane::DataEvent::Opened || e == corvane::DataEvent::Scrolled ||
            e == corvane::DataEvent::RowUpdated || e == corvane::DataEvent::RowRemoved)
            habilita();
        if (e == corvane::DataEvent::RowUpdated || e == corvane::DataEvent::RowRemoved)
            lancamento();
    });
    // No event is filtered out here: the remove button depends on whether the curve has rows,
    // which also changes when the focus moves to another source.
    tblDecaimento.AddDataLink([this](corvane::DataEvent, int) { habilita(); });

    QWidget* w = aba("tabFonte");
    auto* lay = new QVBoxLayout(w);
    auto* grupo = nomeado<QGroupBox>(w, "grpFontes");
    grupo->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Fontes")));
    auto* lg = new QVBoxLayout(grupo);
    grdFonte = grade(grupo, "grdFonte", srcFonte_,
                     {coluna(F::FONNUMERO, QT_TRANSLATE_NOOP("Corvane", "Número")),
                      coluna(F::FONTEMPOINICIALLANCAMENTO, QT_TRANSLATE_NOOP("Corvane", "Começo (s)")),
                      coluna(F::FONTEMPOFINALLANCAMENTO, QT_TRANSLATE_NOOP("Corvane", "Fim (s)"))});
    grdFonte->setMinimumHeight(120);
    // The button is returned through a reference to the member, while the action is copied into
    // the click handler: the parameter is gone by the time somebody clicks.
    const auto b = [&](TBitBtnZv*& btn, const char* nome, const char* texto, const char* dica,
                       std::function<void()> acao) {
        btn = botao(grupo, nome, texto, dica, [this, acao] { protegido(acao); });
    };
    b(btnInsereFonte, "btnInsereFonte", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma fonte"),
      [this] { btnInsereFonteClick(); });
    b(btnEditaFonte, "btnEditaFonte", QT_TRANSLATE_NOOP("Corvane", "Edita"),
      QT_TRANSLATE_NOOP("Corvane", "Edita a fonte selecionada"), [this] { btnEditaFonteClick(); });
    b(btnMostraFonte, "btnMostraFonte", QT_TRANSLATE_NOOP("Corvane", "Mostra"),
      QT_TRANSLATE_NOOP("Corvane", "Mostra a fonte selecionada"), [this] { btnMostraFonteClick(); });
    b(btnRemoveFonte, "btnRemoveFonte", "-", QT_TRANSLATE_NOOP("Corvane", "Remove a fonte selecionada"),
      [this] { btnRemoveFonteClick(); });
    b(btnImportaFonte, "btnImportaFonte", "...", QT_TRANSLATE_NOOP("Corvane", "Importa as fontes"),
      [this] { btnImportaFonteClick(); });
    b(btnCopiaAdicionaFonte, "btnCopiaAdicionaFonte", QT_TRANSLATE_NOOP("Corvane", "Copia"),
      QT_TRANSLATE_NOOP("Corvane", "Copia e adiciona a fonte selecionada"), [this] { btnCopiaAdicionaFonteClick(); });
    // The source shown, never stored: usable on a model with results.
    btnMostraFonte->setActionType(atRead);
    lg->addLayout(comBotoes(grdFonte, {btnInsereFonte, btnEditaFonte, btnMostraFonte, btnRemoveFonte, btnImportaFonte,
                                       btnCopiaAdicionaFonte}));
    lay->addWidget(grupo, 1);
    // Two data sources are needed: the type and the constant of the decay are columns of the
    // source row, the curve points are rows of tblDecaimento. The clicks of the three buttons are
    // connected below.
    decaimento = MontaDecaimento(w, srcFonte_, fonte(w, tblDecaimento),
                                 {"grpDecaimento", "rgrTipoDecaimento", "txtT90Fonte", F::FONTIPODEDECAIMENTO,
                                  F::FONCONSTANTEDECAIMENTO, "grdDecaimento", "DECTEMPO", "DECDECAIMENTO",
                                  "btnInsereDecaimento", "btnRemoveDecaimento", "btnImportaDecaimento"});
    QObject::connect(decaimento.btnInsere, &QPushButton::clicked, decaimento.btnInsere,
                     corvane::guarded(decaimento.btnInsere, [this] {
                         protegido([this] {
                             // The source is posted before the point is appended, because the new
                             // point copies its FONID. If the post is refused, for instance for a
                             // missing number, the exception skips the Append and no orphan point
                             // is created.
                             corvane::postPendingEdit(sqlFonte);
                             tblDecaimento.Append();
                             decaimento.grdCurva->setFocus();
                         });
                     }));
    QObject::connect(decaimento.btnRemove, &QPushButton::clicked, decaimento.btnRemove,
                     corvane::guarded(decaimento.btnRemove, [this] {
                         protegido([this] {
                             // The empty test stands first, so nothing is asked when there is no
                             // point to remove.
                             if (!tblDecaimento.IsEmpty() &&
                                 pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do decaimento?"))))
                                 tblDecaimento.Delete();
                         });
                     }));
    QObject::connect(
        decaimento.btnImporta, &QPushButton::clicked, decaimento.btnImporta,
        corvane::guarded(decaimento.btnImporta, [this] { protegido([this] { btnImportaDecaimentoClick(); }); }));
    lay->addWidget(decaimento.grupo, 1);
    chkConcPorFonte = nomeado<QCheckBox>(w, "chkConcPorFonte");
    chkConcPorFonte->setText(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Usa Fontes como Eventos Distintos (probabilístico %_N)")));
    // Checked maps to "1" and unchecked to "0". Whether the box can be used is decided apart, by
    // calculaConcentracao().
    ligaChave(chkConcPorFonte, QStringLiteral("MTLCONCPORFONTE"), QStringLiteral("1"), QStringLiteral("0"));
    lay->addWidget(chkConcPorFonte);

    // The dialog is bound to the same data source as the grid, so its fields edit the focused
    // source and there is no second copy of the row to keep in step.
    dlgFonte =
        new TDialogoItemML(w->window(), srcFonte_,
                           {"dlgFonte", QT_TRANSLATE_NOOP("Corvane", "Fonte"), "btnAceitaFonte", F::FONNUMERO,
                            F::FONUSAPROFLOCAL, F::FONESPESSURAFONTE, "chkUsaProfLocalFonte", "txtEspessuraFonte"});
    auto* pos = nomeado<QGroupBox>(dlgFonte, "grpPosicaoFonte");
    pos->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Posição do Centro da Região Fonte")));
    auto* fp = new QFormLayout(pos);
    dlgFonte->edit("txtCoordXFonte", F::FONCOORDENADAX, QT_TRANSLATE_NOOP("Corvane", "Coordenada X"), fp);
    dlgFonte->edit("txtCoordYFonte", F::FONCOORDENADAY, QT_TRANSLATE_NOOP("Corvane", "Coordenada Y"), fp);
    dlgFonte->edit("txtProfFonte", F::FONPROFFONTE, QT_TRANSLATE_NOOP("Corvane", "Profundidade"), fp);
    // The groups two by two, side by side: one above the other the dialog
    // is taller than a screen of 768 lines.
    auto* grupos = new QGridLayout;
    grupos->addWidget(pos, 0, 0);
    auto* dim = nomeado<QGroupBox>(dlgFonte, "grpDimensoesFonte");
    dim->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Dimensões da Região Fonte")));
    auto* fd = new QFormLayout(dim);
    dlgFonte->edit("txtDimensaoXFonte", F::FONDIMENSAOX, QT_TRANSLATE_NOOP("Corvane", "Comprimento (m)"), fd);
    dlgFonte->edit("txtDimensaoYFonte", F::FONDIMENSAOY, QT_TRANSLATE_NOOP("Corvane", "Largura (m)"), fd);
    dlgFonte->edit("txtAnguloFonte", F::FONANGULO, QT_TRANSLATE_NOOP("Corvane", "Ângulo com X"), fd);
    grupos->addWidget(dim, 1, 0);
    auto* lanc = nomeado<QGroupBox>(dlgFonte, "grpLancamentoFonte");
    lanc->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Lançamento de Partículas")));
    auto* fl = new QFormLayout(lanc);
    dlgFonte->edit("txtInstanteInicial", F::FONTEMPOINICIALLANCAMENTO, QT_TRANSLATE_NOOP("Corvane", "Começo (s)"), fl);
    dlgFonte->edit("txtInstanteFinal", F::FONTEMPOFINALLANCAMENTO, QT_TRANSLATE_NOOP("Corvane", "Fim (s)"), fl);
    dlgFonte->edit("txtVazao", F::FONVAZAO, QT_TRANSLATE_NOOP("Corvane", "Vazão Efluente"), fl);
    dlgFonte->edit("txtConcentracaoFonte", F::FONCONCENTRACAOINICIAL,
                   QT_TRANSLATE_NOOP("Corvane", "Concentr. Efluente"), fl);
    dlgFonte->edit("txtNumeroParticulas", F::FONNUMEROPARTICULAS, QT_TRANSLATE_NOOP("Corvane", "Partículas/DT"), fl);
    grupos->addWidget(lanc, 0, 1);
    // Captions and stored values are parallel lists: "Elipitica" stores "1" and "Retangular"
    // stores "0". Reordering one without the other would swap the meaning of the rows already in
    // the database.
    auto* forma = radios(
        dlgFonte, srcFonte_, "rgrFormaFonte", F::FONFORMAREGIAOFONTE,
        QT_TRANSLATE_NOOP("Corvane", "Forma da Região Fonte"),
        {traduz(QT_TRANSLATE_NOOP("Corvane", "&Elipitica")), traduz(QT_TRANSLATE_NOOP("Corvane", "&Retangular"))},
        {QStringLiteral("1"), QStringLiteral("0")});
    grupos->addWidget(forma, 1, 1);
    dlgFonte->campos->addRow(grupos);
    dlgFonte->edit("txtValorCondicionanteFonte", F::FONVALORCONDICIONANTE,
                   QT_TRANSLATE_NOOP("Corvane", "Valor Condicionante"));
    dlgFonte->edit("txtVelSedFonte", F::FONVELSEDIMENTACAO, QT_TRANSLATE_NOOP("Corvane", "Vel. Sedimenta. (m/s)"));
    dlgFonte->edit("txtTolerancia", F::FONTOLERANCIA, QT_TRANSLATE_NOOP("Corvane", "Tolerância (t%)"));
    escolheArquivo = [w] { return EscolheArquivoImportacao(w); };
}

// Rows are read by index instead of moving the cursor. With ends of 1800, 3600 and 7200 s and an
// instant of 3600, the second and third sources are listed. The start is not looked at, so a
// source that has yet to begin counts too. A closed dataset gives an empty list.
QStringList ListaFontesAtivas(corvane::SqlDataset& fontes, double instante)
{
    QStringList lista;
    if (!fontes.Active())
        return lista;
    const int numero = fontes.FieldByName(s(F::FONNUMERO)).Index();
    const int fim = fontes.FieldByName(s(F::FONTEMPOFINALLANCAMENTO)).Index();
    for (int linha = 0; linha < fontes.RecordCount(); ++linha)
        if (fontes.valueAt(linha, fim).toDouble() >= instante)
            lista << fontes.valueAt(linha, numero).toString();
    return lista;
}

// A closed or empty model table counts as "no". The flag is trimmed before the comparison, so a
// value padded with blanks still matches "1".
bool TPaginaFontesML::calculaConcentracao() const
{
    auto& r = janela.tblModelo();
    return r.Active() && !r.IsEmpty() &&
           r.FieldByName(QStringLiteral("MTLCALCULACONCENTRACAO")).AsString().trimmed() == QLatin1String("1");
}

// The base class goes first, since habilita() looks at the rows of the datasets. Calling it here
// gives the buttons a state even if no dataset event arrived.
void TPaginaFontesML::abre()
{
    TPaginaItensML::abre();
    habilita();
}

// The coordinate format is set again for each record because one model's mesh may be geographic
// and the next one's not.
void TPaginaFontesML::registroAtual()
{
    mostraChaves();
    habilita();
    formatos();
}

// Repeats the rule of habilita() for the one model field that decides it, so the box follows the
// flag without waiting for a dataset event.
void TPaginaFontesML::campoAlterado(const QString& campo)
{
    if (campo == QLatin1String("MTLCALCULACONCENTRACAO"))
        chkConcPorFonte->setEnabled(calculaConcentracao());
}

// Buttons that act on a source need a row; inserting and importing sources are left alone, as they
// also serve an empty list. Inserting a point needs a source, removing one needs a point: a source
// with an empty curve has the first enabled and the second denied. Edita and Mostra exclude each
// other, according to whether the model is editable.
void TPaginaFontesML::habilita()
{
    const bool tem = sqlFonte.Active() && !sqlFonte.IsEmpty();
    const bool editavel = janela.Editavel();
    decaimento.grupo->setEnabled(tem);
    for (TBitBtnZv* b : {btnRemoveFonte, btnCopiaAdicionaFonte, btnEditaFonte, btnMostraFonte, decaimento.btnInsere})
        b->S()->setInterfaceLevel(tem ? alFull : alDenied);
    decaimento.btnRemove->S()->setInterfaceLevel(tblDecaimento.Active() && !tblDecaimento.IsEmpty() ? alFull
                                                                                                    : alDenied);
    btnEditaFonte->setVisible(editavel);
    btnMostraFonte->setVisible(!editavel);
    decaimento.mostraPagina();
    chkConcPorFonte->setEnabled(calculaConcentracao());
}

// Sources released from 0 to 600 s and from 300 to 1800 s give a window of 0 to 1800. Nothing is
// queried without a model or without a receiver for the result.
void TPaginaFontesML::lancamento()
{
    const int mtlid = janela.IdModelo();
    if (mtlid <= 0 || !servicos_.mostraLancamento)
        return;
    // The database's numbers are taken as numbers, never re-read from a text.
    const auto valor = [&](const char* sql) -> std::optional<double> {
        // MIN and MAX over no rows, or over null times only, give null. It is passed on as
        // nullopt, so that "no window" is not mistaken for a release at 0 s.
        const QVariant v = ValorSql(janela.conexao(), s(sql), {{QStringLiteral("MTLID"), mtlid}});
        if (!v.isValid() || v.isNull())
            return std::nullopt;
        return v.toDouble();
    };
    servicos_.mostraLancamento(valor("SELECT MIN(FONTEMPOINICIALLANCAMENTO) FROM FONTEDRIFTAN WHERE MTLID=:MTLID"),
                               valor("SELECT MAX(FONTEMPOFINALLANCAMENTO) FROM FONTEDRIFTAN WHERE MTLID=:MTLID"));
}

// In degrees the fourth decimal is about 11 m on the ground, too coarse for a source, while in
// metres it is ample. Without the malhaGeografica service the mesh counts as not geographic.
// FindField lets a column that is not there be skipped.
void TPaginaFontesML::formatos()
{
    const QString f = servicos_.malhaGeografica && servicos_.malhaGeografica() ? QStringLiteral("#0.00000000")
                                                                               : QStringLiteral("#0.0000");
    for (const char* c : {F::FONCOORDENADAX, F::FONCOORDENADAY})
        if (TField* campo = sqlFonte.FindField(s(c)))
            campo->setDisplayFormat(f);
}

// Editing and showing need a focused source; inserting is allowed on an empty list. The widget to
// focus is optional and null when the service is not set.
void TPaginaFontesML::editaFonte(ModoDialogo modo)
{
    if (modo != ModoDialogo::Insere && sqlFonte.IsEmpty())
        return;
    QWidget* foco = servicos_.focoDialogoFonte ? servicos_.focoDialogoFonte() : nullptr;
    dlgFonte->executa(modo, calculaConcentracao(), foco);
}

// The release window needs no call here: the RowRemoved event of the dataset brings it up to date
// along with the buttons.
void TPaginaFontesML::btnRemoveFonteClick()
{
    if (sqlFonte.IsEmpty() || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da fonte?"))))
        return;
    sqlFonte.Delete();
}

// CopiaFonte gets the connection and the key of the source, so it works from what is stored, not
// from what is being typed in the row.
void TPaginaFontesML::btnCopiaAdicionaFonteClick()
{
    copia(sqlFonte, s(F::FONID), [this](int fonid) { return CopiaFonte(janela.conexao(), fonid); });
}

// The second argument is the key that owns the imported rows, here the model, and the last is the
// dataset they appear in.
void TPaginaFontesML::btnImportaFonteClick()
{
    importa(sqlFonte, janela.IdModelo(), ImportaFontes, sqlFonte);
}

// A curve belongs to a source, so the owner is the focused source and the rows appear in
// tblDecaimento. sqlFonte still comes first, as the dataset that holds the owner.
void TPaginaFontesML::btnImportaDecaimentoClick()
{
    importa(sqlFonte, ChaveAtual(sqlFonte, s(F::FONID)), ImportaCurvaFonte, tblDecaimento);
}
