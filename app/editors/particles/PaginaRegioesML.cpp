/*
 * Builds the regions tab of the particle model window and runs its actions on regions, decay
 * curves, mesh elements and particle positions. tblRegiao is the master dataset, and three detail
 * queries take their rows by its REGID. The insert buttons of the details first post a pending
 * edit of the region, because each new row copies the key of the current one. Events of the four
 * datasets, except field changes, lead to habilita, which sets the buttons from the rows present.
 * The element selection takes a longer path: it reads the stored elements, has them edited by a
 * window service, settles those shared with other regions, writes through the connection and then
 * requeries.
 */
#include "PaginaRegioesML.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "ImportacoesDriftan.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace R = col::REGIAODRIFTAN;

namespace {
// Turns a column name constant into a QString, reading each byte as one Latin-1 character, so
// plain ASCII names pass unchanged.
QString s(const char* c)
{
    return QString::fromLatin1(c);
}

// "Alguns elementos selecionados são comuns a outra região. Opções:"
std::optional<OpcaoComuns> PerguntaComuns(QWidget* pai)
{
    // The dialog lives on the stack and owns the labels and buttons created with it as parent, so
    // the choice has to be read before this function returns.
    QDialog d(pai);
    d.setObjectName(QStringLiteral("dlgOpcoesInclusaoNaRegiao"));
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(new QLabel(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Alguns elementos selecionados são comuns a outra região. Opções:")), &d));
    // The position in this array is the answer: button i stands for the OpcaoComuns value i, so
    // the texts below must keep the order of that enumeration.
    QRadioButton* opcoes[3];
    const char* textos[] = {
        QT_TRANSLATE_NOOP("Corvane", "Mantêm os elementos comuns nas diferentes regiões."),
        QT_TRANSLATE_NOOP("Corvane", "Exclui os elementos comuns desta região e mantêm nas demais."),
        QT_TRANSLATE_NOOP("Corvane", "Mantêm os elementos comuns nesta região e exclui das demais.")};
    for (int i = 0; i < 3; ++i) {
        opcoes[i] = new QRadioButton(traduz(textos[i]), &d);
        lay->addWidget(opcoes[i]);
    }
    // One option is checked from the start, and radio buttons under one parent exclude each other,
    // so accepting without a click still gives the first option.
    opcoes[0]->setChecked(true);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    auto* ok = botao(&d, "btnAceitaOpcoes", QT_TRANSLATE_NOOP("Corvane", "Aceita"), nullptr, botoes);
    auto* cancela = botao(&d, "btnCancelaOpcoes", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, botoes);
    lay->addLayout(botoes);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(cancela, &QPushButton::clicked, &d, &QDialog::reject);
    // Cancelling or closing the dialog gives an empty optional, which the caller must tell apart
    // from the first option, whose value is 0.
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    // The index becomes the enumeration value: with the third button checked, i is 2 and the
    // result is OpcaoComuns(2). Reordering the texts alone would change what an answer does.
    for (int i = 0; i < 3; ++i)
        if (opcoes[i]->isChecked())
            return static_cast<OpcaoComuns>(i);
    // Reached only if no button is checked; it satisfies the return type with the option that
    // keeps the shared elements in all the regions.
    return OpcaoComuns::MantemEmTodas;
}
} // namespace

// Creates the datasets, their handlers, the controls and the dialog, in that order. The three
// subDetalhe calls receive tblRegiao, so it must be initialized before them; C++ follows the order
// of declaration in the class, not the order of this list, and the members must stay declared
// accordingly.
TPaginaRegioesML::TPaginaRegioesML(TJanelaModelo& j, TServicosDriftan& servicos)
    : TPaginaItensML(j),
      tblRegiao(detalhe(QStringLiteral("SELECT * FROM REGIAODRIFTAN WHERE MTLID=:MTLID ORDER BY REGNUMERO"),
                        InvalidaQuando::PostEDelete)),
      tblDecaimentoRegiao(
          subDetalhe(tblRegiao, QStringLiteral("SELECT * FROM DECAIMENTOREGIAO WHERE REGID=:REGID ORDER BY DERTEMPO"),
                     InvalidaQuando::PostEDelete)),
      sqlComposicaoRegiao(subDetalhe(
          tblRegiao, QStringLiteral("SELECT * FROM COMPOSICAOREGIAOML WHERE REGID = :REGID ORDER BY ELENUMERO"),
          InvalidaQuando::PostEDelete)),
      sqlCompCondInicial(subDetalhe(
          tblRegiao, QStringLiteral("SELECT * FROM COMPREGIAOMLPORCONDINICIAL WHERE REGID = :REGID ORDER BY CCICOORDX"),
          InvalidaQuando::PostEDelete)),
      servicos_(servicos)
{
    tblRegiao.setIdField(s(R::REGID));
    tblDecaimentoRegiao.setIdField(QStringLiteral("DERID"));
    QWidget* w = aba("tabRegioes");
    srcRegiao_ = fonte(w, tblRegiao);
    // Fills a new region before the user sees it. MTLID ties it to the current model; without it
    // the query above, which filters by MTLID, would not return the row. The number proposed is
    // the count of stored regions plus one, so a model with three regions proposes 4.
    tblRegiao.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ValorInicial(ds, R::MTLID, janela.IdModelo());
        // A new region is proposed the number after the model's regions.
        ValorInicial(ds, R::REGNUMERO,
                     ValorSql(janela.conexao(), QStringLiteral("SELECT COUNT(*) FROM REGIAODRIFTAN WHERE MTLID=:MTLID"),
                              {{QStringLiteral("MTLID"), janela.IdModelo()}})
                             .toInt() +
                         1);
        ValorInicial(ds, R::REGTIPODEDECAIMENTO, QStringLiteral("0"));
        ValorInicial(ds, R::REGVALORCONDICIONANTE, 0.0001);
        ValorInicial(ds, R::REGVELSEDIMENTACAO, 0.0);
        ValorInicial(ds, R::REGUSAPROFLOCAL, QStringLiteral("0"));
        ValorInicial(ds, R::REGESPESSURA, 0.0);
        ValorInicial(ds, R::REGTOLERANCIA, 25.0);
    };
    // Chained to BeforePost rather than assigned, so handlers already there are kept. The
    // exception stops the post and leaves the region in edit.
    encadeia(tblRegiao.BeforePost, [this](corvane::SqlDataset& ds) {
        if (ds.FieldByName(s(R::REGNUMERO)).IsNull()) {
            // The region can also be posted with its dialog closed, by the postPendingEdit calls
            // of this page, and this handler is installed before the dialog is created. Hence both
            // tests before the focus is moved.
            if (dlgRegiao && dlgRegiao->isVisible())
                dlgRegiao->txtNumero->setFocus();
            throw corvane::ComponentError(
                traduz(QT_TRANSLATE_NOOP("Corvane", "O número da região é de preenchimento obrigatório.")));
        }
    });
    // The curve row takes the key of the region current at that moment, which must already have
    // one; the insert button posts the region first for this reason.
    tblDecaimentoRegiao.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ValorInicial(ds, "REGID", ChaveAtual(tblRegiao, s(R::REGID)));
    };
    // An element number means something only within a mesh, so the row stores the mesh of the
    // model beside the region.
    sqlComposicaoRegiao.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ValorInicial(ds, "REGID", ChaveAtual(tblRegiao, s(R::REGID)));
        ValorInicial(ds, "MALID", janela.IdMalha());
    };
    sqlCompCondInicial.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ValorInicial(ds, "REGID", ChaveAtual(tblRegiao, s(R::REGID)));
    };
    // Both columns of a curve point are required. Only null is refused: a time of 0 or a decay of
    // 0 passes.
    encadeia(tblDecaimentoRegiao.BeforePost, [](corvane::SqlDataset& ds) {
        if (ds.FieldByName(QStringLiteral("DERTEMPO")).IsNull())
            throw corvane::ComponentError(
                traduz(QT_TRANSLATE_NOOP("Corvane", "O tempo da curva é de preenchimento obrigatório.")));
        if (ds.FieldByName(QStringLiteral("DERDECAIMENTO")).IsNull())
            throw corvane::ComponentError(
                traduz(QT_TRANSLATE_NOOP("Corvane", "O decaimento é de preenchimento obrigatório.")));
    });
    // One link per dataset keeps the buttons in step with opening, scrolling, inserting and
    // deleting. habilita uses buttons created further down, so no such event may arrive before the
    // construction ends.
    for (TADOQueryZv* ds : {&tblRegiao, &tblDecaimentoRegiao, &sqlComposicaoRegiao, &sqlCompCondInicial})
        ds->AddDataLink([this](corvane::DataEvent e, int) {
            // Field changes are left out because the buttons depend on which rows exist, not on
            // the values typed into them.
            if (e != corvane::DataEvent::FieldChanged)
                habilita();
        });

    auto* lay = new QVBoxLayout(w);
    auto* grupo = nomeado<QGroupBox>(w, "grpRegioes");
    grupo->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Regiões")));
    auto* lg = new QVBoxLayout(grupo);
    grdRegiao = grade(grupo, "grdRegiao", srcRegiao_,
                      {coluna(R::REGNUMERO, QT_TRANSLATE_NOOP("Corvane", "Número")),
                       coluna(R::REGCONCENTRACAO, QT_TRANSLATE_NOOP("Corvane", "Concentração"))});
    grdRegiao->setMinimumHeight(100);
    // Shorthand that creates a button, stores it in the member given by reference and runs its
    // action through protegido. The outer lambda captures by reference and serves only during
    // construction; the click handler holds its own copy of acao, so it stays valid afterwards.
    const auto b = [&](QWidget* pai, TBitBtnZv*& btn, const char* nome, const char* texto, const char* dica,
                       std::function<void()> acao) {
        btn = botao(pai, nome, texto, dica, [this, acao] { protegido(acao); });
    };
    b(grupo, btnInsereRegiao, "btnInsereRegiao", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma região"),
      [this] { btnInsereRegiaoClick(); });
    b(grupo, btnEditaRegiao, "btnEditaRegiao", QT_TRANSLATE_NOOP("Corvane", "Edita"),
      QT_TRANSLATE_NOOP("Corvane", "Edita a região selecionada"), [this] { btnEditaRegiaoClick(); });
    b(grupo, btnMostraRegiao, "btnMostraRegiao", QT_TRANSLATE_NOOP("Corvane", "Mostra"),
      QT_TRANSLATE_NOOP("Corvane", "Mostra a região selecionada"), [this] { btnMostraRegiaoClick(); });
    b(grupo, btnRemoveRegiao, "btnRemoveRegiao", "-", QT_TRANSLATE_NOOP("Corvane", "Remove a região selecionada"),
      [this] { btnRemoveRegiaoClick(); });
    b(grupo, btnImportaRegiao, "btnImportaRegiao", "...", QT_TRANSLATE_NOOP("Corvane", "Importa as regiões"),
      [this] { btnImportaRegiaoClick(); });
    b(grupo, btnCopiaRegiao, "btnCopiaRegiao", QT_TRANSLATE_NOOP("Corvane", "Copia"),
      QT_TRANSLATE_NOOP("Corvane", "Copia e adiciona a região selecionada"), [this] { btnCopiaRegiaoClick(); });
    // The region shown, never stored: usable on a model with results.
    btnMostraRegiao->setActionType(atRead);
    lg->addLayout(comBotoes(grdRegiao, {btnInsereRegiao, btnEditaRegiao, btnMostraRegiao, btnRemoveRegiao,
                                        btnImportaRegiao, btnCopiaRegiao}));
    lay->addWidget(grupo, 1);

    // The names and columns are positional: group, kind, constant with its column, curve grid with
    // its two columns, then the three buttons. The kind and the constant belong to the region, the
    // curve to tblDecaimentoRegiao, hence the two sources.
    decaimento =
        MontaDecaimento(w, srcRegiao_, fonte(w, tblDecaimentoRegiao),
                        {"grpDecaimentoRegiao", "rgrTipoDecaimentoRegiao", "txtT90Regiao", R::REGTIPODEDECAIMENTO,
                         R::REGCONSTANTEDECAIMENTO, "grdDecaimentoRegiao", "DERTEMPO", "DERDECAIMENTO",
                         "btnInsereDecaimentoRegiao", "btnRemoveDecaimentoRegiao", "btnImportaDecaimentoRegiao"});
    QObject::connect(decaimento.btnInsere, &QPushButton::clicked, decaimento.btnInsere,
                     corvane::guarded(decaimento.btnInsere, [this] {
                         protegido([this] {
                             // The region goes to the database before the curve row is appended,
                             // so that OnNewRecord finds a stored REGID. If the region fails its
                             // checks, the exception ends the action here and no row is appended.
                             corvane::postPendingEdit(tblRegiao);
                             tblDecaimentoRegiao.Append();
                             decaimento.grdCurva->setFocus();
                         });
                     }));
    QObject::connect(decaimento.btnRemove, &QPushButton::clicked, decaimento.btnRemove,
                     corvane::guarded(decaimento.btnRemove, [this] {
                         protegido([this] {
                             // The empty test comes first, so no confirmation is asked when there
                             // is nothing to remove.
                             if (!tblDecaimentoRegiao.IsEmpty() &&
                                 pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do decaimento?"))))
                                 tblDecaimentoRegiao.Delete();
                         });
                     }));
    QObject::connect(
        decaimento.btnImporta, &QPushButton::clicked, decaimento.btnImporta,
        corvane::guarded(decaimento.btnImporta, [this] { protegido([this] { btnImportaDecaimentoRegiaoClick(); }); }));
    lay->addWidget(decaimento.grupo, 1);

    auto* dist = new QHBoxLayout;
    // The kind is a field of the model, not of the region, so it holds for all the regions of the
    // model. The first item stores "0" and the second "1", the same numbers as their indexes,
    // which mostraDistribuicao relies on.
    rgrTipoDistribuicaoParticula = radios(w, janela.srcModelo(), "rgrTipoDistribuicaoParticula", "MTLTIPODISTPARTICULA",
                                          QT_TRANSLATE_NOOP("Corvane", "Tipo"),
                                          {traduz(QT_TRANSLATE_NOOP("Corvane", "Em elementos selecionados")),
                                           traduz(QT_TRANSLATE_NOOP("Corvane", "Em posições específicas"))},
                                          {QStringLiteral("0"), QStringLiteral("1")});
    // Changing the kind swaps the page at once, without waiting for the model to be posted. The
    // handler uses bokDistribuicao, created below, so the index must not change before that.
    QObject::connect(rgrTipoDistribuicaoParticula, &TRadioGroupZv::itemIndexChanged, rgrTipoDistribuicaoParticula,
                     [this](int) { mostraDistribuicao(); });
    dist->addWidget(rgrTipoDistribuicaoParticula);
    auto* secas = nomeado<QCheckBox>(w, "chkIncluiAreasSecas");
    secas->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Inclui áreas secas")));
    // Checked is stored as 1 and unchecked as 0 in the model's field.
    ligaChave(secas, QStringLiteral("MTLINCLUIAREASSECAS"), 1, 0);
    dist->addWidget(secas);
    lay->addLayout(dist);

    bokDistribuicao = nomeado<QStackedWidget>(w, "bokDistribuicao");
    tabElementos = nomeado<QWidget>(bokDistribuicao, "tabElementos");
    tabPosicoes = nomeado<QWidget>(bokDistribuicao, "tabPosicoes");
    // The order of these two calls fixes the page indexes, 0 for the elements and 1 for the
    // positions, which mostraDistribuicao selects by number.
    bokDistribuicao->addWidget(tabElementos);
    bokDistribuicao->addWidget(tabPosicoes);
    auto* le = new QHBoxLayout(tabElementos);
    auto* pos = nomeado<QGroupBox>(tabElementos, "grpPosicionamento");
    pos->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Posicionamento de Partículas")));
    auto* lp = new QVBoxLayout(pos);
    grdComposicao = grade(pos, "grdComposicaoRegiao", fonte(pos, sqlComposicaoRegiao),
                          {coluna("ELENUMERO", QT_TRANSLATE_NOOP("Corvane", "Elemento"))});
    b(pos, btnSelecionaRegiao, "btnSelecionaRegiao", QT_TRANSLATE_NOOP("Corvane", "Seleciona a região"), nullptr,
      [this] { btnSelecionaRegiaoClick(); });
    b(pos, btnInsereComposicaoRegiao, "btnInsereComposicaoRegiao", "+",
      QT_TRANSLATE_NOOP("Corvane", "Insere um elemento na região"), [this] {
          // As with the decay curve, the region is posted first, since the new element row copies
          // its REGID.
          corvane::postPendingEdit(tblRegiao);
          sqlComposicaoRegiao.Append();
          grdComposicao->setFocus();
      });
    b(pos, btnRemoveComposicaoRegiao, "btnRemoveComposicaoRegiao", "-", nullptr, [this] {
        if (!sqlComposicaoRegiao.IsEmpty() &&
            pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do elemento da composição da região?"))))
            sqlComposicaoRegiao.Delete();
    });
    lp->addLayout(comBotoes(grdComposicao, {btnSelecionaRegiao, btnInsereComposicaoRegiao, btnRemoveComposicaoRegiao}));
    le->addWidget(pos, 1);
    auto* distMax = nomeado<QGroupBox>(tabElementos, "grpDistanciaMaxima");
    distMax->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Distância Máxima entre Partículas")));
    auto* fm = new QFormLayout(distMax);
    // Both distances are bound to the model's source, so editing them here changes them for all
    // the regions and not just for the current one.
    campo(fm, janela.srcModelo(), "txtDistMaxX", "MTLDISTMAXX", QT_TRANSLATE_NOOP("Corvane", "Direção X (m)"), 10);
    campo(fm, janela.srcModelo(), "txtDistMaxY", "MTLDISTMAXY", QT_TRANSLATE_NOOP("Corvane", "Direção Y (m)"), 10);
    le->addWidget(distMax);
    auto* lpos = new QVBoxLayout(tabPosicoes);
    grdPosicoes = grade(tabPosicoes, "grdPosicoesRegiao", fonte(tabPosicoes, sqlCompCondInicial),
                        {coluna("CCICOORDX", QT_TRANSLATE_NOOP("Corvane", "Coord. X")),
                         coluna("CCICOORDY", QT_TRANSLATE_NOOP("Corvane", "Coord. Y"))});
    b(tabPosicoes, btnInsereParticulaNaRegiao, "btnInsereParticulaNaRegiao", "+",
      QT_TRANSLATE_NOOP("Corvane", "Insere uma partícula na região"), [this] {
          // The position row also needs the key of a stored region, so a pending region edit is
          // posted before the append.
          corvane::postPendingEdit(tblRegiao);
          sqlCompCondInicial.Append();
          grdPosicoes->setFocus();
      });
    b(tabPosicoes, btnRemoveParticulaDaRegiao, "btnRemoveParticulaDaRegiao", "-", nullptr, [this] {
        if (!sqlCompCondInicial.IsEmpty() &&
            pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da partícula ?"))))
            sqlCompCondInicial.Delete();
    });
    b(tabPosicoes, btnImportaParticulasNaRegiao, "btnImportaParticulasNaRegiao", "...",
      QT_TRANSLATE_NOOP("Corvane", "Importa as partículas que compõe a região"),
      [this] { btnImportaParticulasClick(); });
    lpos->addLayout(
        comBotoes(grdPosicoes, {btnInsereParticulaNaRegiao, btnRemoveParticulaDaRegiao, btnImportaParticulasNaRegiao}));
    lay->addWidget(bokDistribuicao, 1);

    // The dialog edits through srcRegiao_, the same source as the grid, so it works on the current
    // row and needs no copying of values back. The structure gives the names and columns of the
    // common controls; the edits below add those particular to a region.
    dlgRegiao =
        new TDialogoItemML(w->window(), srcRegiao_,
                           {"dlgRegiao", QT_TRANSLATE_NOOP("Corvane", "Região"), "btnAceitaRegiao", R::REGNUMERO,
                            R::REGUSAPROFLOCAL, R::REGESPESSURA, "chkUsaProfLocalRegiao", "txtEspessuraRegiao"});
    dlgRegiao->edit("txtConcentracaoRegiao", R::REGCONCENTRACAO, QT_TRANSLATE_NOOP("Corvane", "Concentração "));
    dlgRegiao->edit("txtValorCondicionanteRegiao", R::REGVALORCONDICIONANTE,
                    QT_TRANSLATE_NOOP("Corvane", "Valor Condicionante"));
    dlgRegiao->edit("txtVelSedRegiao", R::REGVELSEDIMENTACAO, QT_TRANSLATE_NOOP("Corvane", "Vel. Sedimentação (m/s)"));
    dlgRegiao->edit("txtToleranciaRegiao", R::REGTOLERANCIA, QT_TRANSLATE_NOOP("Corvane", "Tolerância (t%)"));
    // The question and the file choice are held as callable members, so the actions do not depend
    // on these dialogs and another answer can be put in their place.
    opcaoComuns = [w] { return PerguntaComuns(w->window()); };
    escolheArquivo = [w] { return EscolheArquivoImportacao(w); };
}

bool TPaginaRegioesML::calculaConcentracao() const
{
    // False while the model is closed or empty, so the field is not read without a record. The
    // flag is compared as trimmed text: "1 " counts as set, any other text as not set.
    auto& r = janela.tblModelo();
    return r.Active() && !r.IsEmpty() &&
           r.FieldByName(QStringLiteral("MTLCALCULACONCENTRACAO")).AsString().trimmed() == QLatin1String("1");
}

void TPaginaRegioesML::abre()
{
    // The base class goes first, because habilita reads whether the datasets are active and have
    // rows.
    TPaginaItensML::abre();
    habilita();
}

void TPaginaRegioesML::registroAtual()
{
    mostraChaves();
    habilita();
    mostraDistribuicao();
    // The mesh service may be unset, and is tested before the call; without it the shorter format
    // is used. Eight decimals matter for coordinates in degrees, where 0.0001 of latitude is
    // already about 11 m.
    const QString f = servicos_.malhaGeografica && servicos_.malhaGeografica() ? QStringLiteral("#0.00000000")
                                                                               : QStringLiteral("#0.0000");
    // FindField gives null for a column the dataset does not have at the moment, and that column
    // is skipped, so this can run before the fields exist.
    for (const char* c : {R::REGCOORDXPONTO1, R::REGCOORDYPONTO1, R::REGCOORDXPONTO2, R::REGCOORDYPONTO2,
                          R::REGCOORDXPONTO3, R::REGCOORDYPONTO3, R::REGCOORDXPONTO4, R::REGCOORDYPONTO4})
        if (TField* campo = tblRegiao.FindField(s(c)))
            campo->setDisplayFormat(f);
}

void TPaginaRegioesML::habilita()
{
    // An inactive dataset is treated like an empty one, and the order of the test avoids asking a
    // closed dataset for its rows.
    const bool tem = tblRegiao.Active() && !tblRegiao.IsEmpty();
    const bool editavel = janela.Editavel();
    // These actions need a current region. The buttons that insert and import regions are left out
    // of the list, otherwise an empty model could never get its first one.
    for (TBitBtnZv* b : {btnRemoveRegiao, btnMostraRegiao, btnEditaRegiao, btnCopiaRegiao, btnInsereComposicaoRegiao,
                         btnSelecionaRegiao, decaimento.btnInsere})
        b->S()->setInterfaceLevel(tem ? alFull : alDenied);
    decaimento.grupo->setEnabled(tem);
    // The remove buttons depend on their own detail rows: a region without a curve can receive
    // points but has none to remove.
    decaimento.btnRemove->S()->setInterfaceLevel(
        tblDecaimentoRegiao.Active() && !tblDecaimentoRegiao.IsEmpty() ? alFull : alDenied);
    btnRemoveComposicaoRegiao->S()->setInterfaceLevel(
        sqlComposicaoRegiao.Active() && !sqlComposicaoRegiao.IsEmpty() ? alFull : alDenied);
    // Exactly one of the two is visible: editing while the window can be edited, showing
    // otherwise. Their level, set above, still asks for a current region.
    btnEditaRegiao->setVisible(editavel);
    btnMostraRegiao->setVisible(!editavel);
    decaimento.mostraPagina();
}

void TPaginaRegioesML::mostraDistribuicao()
{
    // Kind 0 the elements page, 1 the positions page, any other neither.
    const int tipo = rgrTipoDistribuicaoParticula->ItemIndex();
    // With nothing chosen the index is -1: page 0 is selected, but the next line hides the whole
    // stack, so it is not seen.
    bokDistribuicao->setCurrentIndex(tipo == 1 ? 1 : 0);
    bokDistribuicao->setVisible(tipo == 0 || tipo == 1);
}

void TPaginaRegioesML::editaRegiao(ModoDialogo modo)
{
    // Inserting is the one mode allowed without a current region; the others need a row to work
    // on.
    if (modo != ModoDialogo::Insere && tblRegiao.IsEmpty())
        return;
    // The service that chooses the first focus is optional, and null means no particular control
    // was asked for. The concentration flag is read at each opening, so the dialog follows the
    // current state of the model.
    QWidget* foco = servicos_.focoDialogoRegiao ? servicos_.focoDialogoRegiao() : nullptr;
    dlgRegiao->executa(modo, calculaConcentracao(), foco);
}

void TPaginaRegioesML::btnRemoveRegiaoClick()
{
    // An empty list returns before the question, since || stops at its first true operand.
    if (tblRegiao.IsEmpty() || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da Região?"))))
        return;
    tblRegiao.Delete();
}

void TPaginaRegioesML::btnCopiaRegiaoClick()
{
    // The kind of distribution is read from the model before the copy starts and captured by
    // value; CopiaRegiao receives it with the key of the region to copy.
    const int tipo = janela.tblModelo().FieldByName(QStringLiteral("MTLTIPODISTPARTICULA")).AsInteger();
    copia(tblRegiao, s(R::REGID), [this, tipo](int regid) { return CopiaRegiao(janela.conexao(), regid, tipo); });
}

void TPaginaRegioesML::btnImportaRegiaoClick()
{
    // Regions hang from the model, so the key passed is the model's; the two imports below pass
    // the key of the current region.
    importa(tblRegiao, janela.IdModelo(), ImportaRegioes, tblRegiao);
}

void TPaginaRegioesML::btnImportaDecaimentoRegiaoClick()
{
    // Adapts the importer to the bool that importa works with: a result of 0 becomes true and any
    // other number false.
    const auto curva = [](const QString& arquivo, int regid, const TImportacaoUi& ui) {
        return ImportaCurvaRegiao(arquivo, regid, ui) == 0;
    };
    importa(tblRegiao, ChaveAtual(tblRegiao, s(R::REGID)), curva, tblDecaimentoRegiao);
}

void TPaginaRegioesML::btnImportaParticulasClick()
{
    importa(tblRegiao, ChaveAtual(tblRegiao, s(R::REGID)), ImportaPosicoesRegiao, sqlCompCondInicial);
}

void TPaginaRegioesML::btnSelecionaRegiaoClick()
{
    // A key of zero or less means there is no stored region to attach elements to, and without the
    // selection service there is nothing to open. Both cases end here, before any data is touched.
    const int regid = ChaveAtual(tblRegiao, s(R::REGID));
    if (regid <= 0 || !servicos_.selecionaElementosRegiao)
        return;
    // An inserted row still without an element number is dropped; otherwise the loop below would
    // have to leave or read a row that names no element. A row with its number typed is kept.
    if (sqlComposicaoRegiao.State() == dsInsert &&
        sqlComposicaoRegiao.FieldByName(QStringLiteral("ELENUMERO")).IsNull())
        sqlComposicaoRegiao.Cancel();
    corvane::postPendingEdit(tblRegiao);
    std::vector<int> selecao;
    // The stored elements start the selection. The loop leaves the dataset at its end, and the
    // Requery after the writing loads it anew.
    for (sqlComposicaoRegiao.First(); !sqlComposicaoRegiao.Eof(); sqlComposicaoRegiao.Next())
        selecao.push_back(sqlComposicaoRegiao.FieldByName(QStringLiteral("ELENUMERO")).AsInteger());
    const int mtlid = janela.IdModelo();
    const std::vector<int> outras = ElementosOutrasRegioes(janela.conexao(), mtlid, regid);
    servicos_.selecionaElementosRegiao(janela.IdMalha(), regid, outras, selecao);
    std::vector<int> comuns;
    // Gathers the elements of the selection that other regions also hold. With outras {3, 7, 9}
    // and selecao {7, 8}, comuns is {7}. binary_search requires outras in ascending order;
    // unsorted numbers would let shared elements go unnoticed. selecao may be in any order.
    for (int e : selecao)
        if (std::binary_search(outras.begin(), outras.end(), e))
            comuns.push_back(e);
    // With no shared element the question is skipped and this value goes on with an empty comuns.
    OpcaoComuns opcao = OpcaoComuns::MantemEmTodas;
    if (!comuns.empty()) {
        // Cancelling the question leaves before GravaElementosRegiao, so the stored composition
        // stays as it was; the region edit posted above is not undone.
        const auto escolha = opcaoComuns();
        if (!escolha)
            return;
        opcao = *escolha;
    }
    // Created after the question, so the wait cursor does not cover the dialog; its scope ends
    // with the method, also when the writing throws.
    TCursorEspera espera;
    GravaElementosRegiao(janela.conexao(), mtlid, regid, janela.IdMalha(), selecao, comuns, opcao);
    // The elements were written through the connection and not by posting this dataset, so it does
    // not know of them. It is read again here, and the model's verification is invalidated
    // explicitly on the next line.
    sqlComposicaoRegiao.Requery();
    janela.InvalidaVerificacao();
}
