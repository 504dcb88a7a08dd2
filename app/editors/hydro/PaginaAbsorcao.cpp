/*
 * Builds and runs the absorption page of a model window: a list of groups, the values each group
 * absorbs, and the nodes that belong to it with their coefficients. The group dataset is the
 * master of the node and value datasets, so the current group decides what the other two lists
 * hold. Changes in the three datasets lead to one routine that recomputes pages, rows and access
 * levels. Some buttons edit through the datasets; others write by group key, and then the page
 * reads the lists again and invalidates the window's verification. Mesh coordinates are fetched
 * only when an action needs them.
 */
#include "PaginaAbsorcao.h"

#include "Aguarde.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DBControls.h"
#include "DataSetModel.h"
#include "DialogosAbsorcao.h"
#include "GeoreferenciaMalha.h"
#include "GruposAbsorcao.h"
#include "SchemaColumns.h"
#include "VistaMalhaHidro.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTableView>
#include <QTransposeProxyModel>
#include <QVBoxLayout>

namespace {

// TEMPO is computed by the query, not stored: (step - 1) x the model's interval + the simulation's
// start time. With an interval of 600 and a start of 1000, step 1 gives 1000 and step 3 gives
// 2200. Both terms come from the model, so a row already read goes stale when the interval
// changes; campoAlterado reads the list again for that reason.
const QString kSqlValores = QStringLiteral(
    "SELECT V.*, (V.VAVPASSOTEMPO - 1) * (SELECT M.MDHINTTEMPABSORCAO FROM MODELOHIDRODINAMICO M, GRUPOABSORCAO G "
    "WHERE G.GABID = V.GABID AND M.MDHID = G.MDHID) + (SELECT M.MDHTEMPOINICIALSIMULACAO FROM MODELOHIDRODINAMICO M, "
    "GRUPOABSORCAO G WHERE G.GABID = V.GABID AND M.MDHID = G.MDHID) AS TEMPO FROM VELABSORCAOVARIAVEL V WHERE "
    "V.GABID = :GABID ORDER BY V.VAVPASSOTEMPO");

} // namespace

// Runs the dialog modally and writes the rectangle only when it is accepted, so on a cancel the
// caller's r keeps what it held.
bool TDialogosAbsorcao::retangulo(const QString& titulo, TRetanguloAbsorcao& r)
{
    TdlgInsereAutoNos d;
    d.txtTituloGrupo->setText(titulo);
    if (d.exec() != QDialog::Accepted)
        return false;
    r = d.retangulo();
    return true;
}

// The four outputs are written together and only on acceptance. A false return leaves them as the
// caller set them, so the caller must stop there and not compute with its initial values.
bool TDialogosAbsorcao::pivo(const std::vector<int>& nos, int& pivo, double& pmax, double& alfa, int& tipo)
{
    TdlgRecalculaCoefAbsorcao d(nos);
    if (d.exec() != QDialog::Accepted)
        return false;
    pivo = d.pivo();
    pmax = d.pesoMaximo();
    alfa = d.alfa();
    tipo = d.tipo();
    return true;
}

// Both sub-detail datasets are built on sqlGrupoAbsorcao, which therefore has to be declared
// before them in the class: members are initialized in declaration order, whatever the order
// written here.
TPaginaAbsorcao::TPaginaAbsorcao(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlGrupoAbsorcao(detalhe(QStringLiteral("SELECT * FROM GRUPOABSORCAO WHERE MDHID = :MDHID ORDER BY GABTITULO"),
                               InvalidaQuando::PostEDelete)),
      sqlNosAbsorcao(subDetalhe(sqlGrupoAbsorcao,
                                QStringLiteral("SELECT GABID, NGANO, NGACOEFICIENTE, MDHID FROM NOSGRUPOABSORCAO "
                                               "WHERE GABID = :GABID ORDER BY NGANO"),
                                InvalidaQuando::PostEDelete)),
      sqlVelAbsorcaoVariavel(subDetalhe(sqlGrupoAbsorcao, kSqlValores, InvalidaQuando::PostEDelete))
{
    sqlGrupoAbsorcao.setIdField(col::GRUPOABSORCAO::GABID);
    recalculaAposGravar(sqlVelAbsorcaoVariavel);
    QWidget* tab = aba("tabAbsorcao");
    auto* lay = new QVBoxLayout(tab);
    auto* chk = new TCheckBoxZv(tab);
    chk->setObjectName(QStringLiteral("chkConsideraCondInterna"));
    chk->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Considera Absorção")));
    // The box stores 1 when ticked and 0 otherwise in a field of the model, so it applies to the
    // model as a whole and not to the current group.
    ligaChave(chk, col::MODELOHIDRODINAMICO::MDHCOMABSORCAO, 1, 0);
    lay->addWidget(chk);
    auto* meio = new QHBoxLayout();
    auto* grupos = new QWidget(tab);
    montaGrupos(grupos);
    meio->addWidget(grupos, 1);
    auto* valores = new QWidget(tab);
    montaValores(valores);
    meio->addWidget(valores, 1);
    lay->addLayout(meio, 1);
    auto* nos = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Composição do Grupo")), tab);
    montaNos(nos);
    lay->addWidget(nos, 1);
    // Has to come last: the handlers and data links set there use the grids, edits and buttons
    // built above.
    regras();
}

void TPaginaAbsorcao::montaGrupos(QWidget* p)
{
    grdAbsorcao = grade(p, "grdAbsorcao", fonte(p, sqlGrupoAbsorcao),
                        {coluna(col::GRUPOABSORCAO::GABTITULO, QT_TRANSLATE_NOOP("Corvane", "Grupo")),
                         coluna(col::GRUPOABSORCAO::GABTIPOABSORCAO, QT_TRANSLATE_NOOP("Corvane", "Tipo")),
                         coluna(col::GRUPOABSORCAO::GABVALORABSORVIDO, QT_TRANSLATE_NOOP("Corvane", "Absorve"))});
    // Delegates are set by column position, so the indexes 0, 1 and 2 must follow the order of the
    // column list above.
    grdAbsorcao->setItemDelegateForColumn(0, new TDelegadoMemo(grdAbsorcao));
    grdAbsorcao->setItemDelegateForColumn(
        1, new TDelegadoOpcoes(grdAbsorcao, {{QStringLiteral("0"), traduz(QT_TRANSLATE_NOOP("Corvane", "Permanente"))},
                                             {QStringLiteral("1"), traduz(QT_TRANSLATE_NOOP("Corvane", "Variável"))}}));
    // This column is a bit mask: 1 is elevation, 2 is velocity and 3 is both. The same mask is
    // tested in apresenta and passed to the import of values.
    grdAbsorcao->setItemDelegateForColumn(
        2, new TDelegadoBits(grdAbsorcao, {{1, traduz(QT_TRANSLATE_NOOP("Corvane", "Elevação"))},
                                           {2, traduz(QT_TRANSLATE_NOOP("Corvane", "Velocidade"))}}));
    btnInsereGrupoAbsorcao =
        botao(p, "btnInsereGrupoAbsorcao", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um novo grupo de absorção"),
              [this] { protegido([this] { dlgInsereGrupoClick(); }); });
    btnRemoveGrupoAbsorcao =
        botao(p, "btnRemoveGrupoAbsorcao", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o grupo de absorção selecionado"),
              [this] { protegido([this] { btnRemoveGrupoAbsorcaoClick(); }); });
    btnImportarAbsorcao = botao(p, "btnImportarAbsorcao", QT_TRANSLATE_NOOP("Corvane", "Importar"), nullptr,
                                [this] { protegido([this] { btnImportarAbsorcaoClick(); }); });
    // The help text ("O que é isto?") describes the file the import reads.
    QStringList ajuda;
    // QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it untranslated, so each
    // paragraph goes through traduz in the loop. A paragraph reworded here needs its translation
    // entry renewed too.
    for (const char* linha :
         {QT_TRANSLATE_NOOP("Corvane",
                            "Importa grupos de absorção de um arquivo texto; linhas vazias e linhas "
                            "iniciadas por \"#\" são ignoradas."),
          QT_TRANSLATE_NOOP("Corvane",
                            "Linha 1: o número n de grupos, o modo de escolha dos nós (0 à mão, 1 "
                            "automático), o tipo de cada grupo (0 permanente, 1 variável) e o que cada "
                            "grupo absorve (1 elevação, 2 velocidade, 3 elevação e velocidade)."),
          QT_TRANSLATE_NOOP("Corvane",
                            "À mão, duas linhas por grupo: o número k de nós seguido dos k nós; os k "
                            "coeficientes de absorção, entre 0 e 1."),
          QT_TRANSLATE_NOOP("Corvane",
                            "Automático, uma linha por grupo: comprimento, largura, X e Y do centro (nas "
                            "coordenadas da malha), ângulo do comprimento com o eixo x (graus), peso "
                            "máximo, alfa e a fórmula (1 Tipo 1, outro valor Tipo 2)."),
          QT_TRANSLATE_NOOP("Corvane",
                            "Depois, os valores: uma linha para os grupos permanentes, uma linha por "
                            "passo para os variáveis; um índice informativo e, para cada grupo, a "
                            "elevação e/ou U e V.")})
        ajuda << traduz(linha);
    btnImportarAbsorcao->S()->setHelpText(ajuda);
    auto* l = new QVBoxLayout(p);
    l->addLayout(comBotoes(grdAbsorcao, {btnInsereGrupoAbsorcao, btnRemoveGrupoAbsorcao, btnImportarAbsorcao}));
}

// Builds two pages in a stack, of which apresenta shows one: edits bound to the group's own fields
// for permanent values, and a grid with one record per time step for variable ones.
void TPaginaAbsorcao::montaValores(QWidget* p)
{
    auto* l = new QVBoxLayout(p);
    bokAbsorcao = new QStackedWidget(p);
    bokAbsorcao->setObjectName(QStringLiteral("bokAbsorcao"));
    l->addWidget(bokAbsorcao);
    TDataSource* grupo = fonte(p, sqlGrupoAbsorcao);
    tabGrupoConstanteTodasSubst =
        new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Valores Permanentes")), bokAbsorcao);
    tabGrupoConstanteTodasSubst->setObjectName(QStringLiteral("tabGrupoConstanteTodasSubst"));
    auto* fp = new QFormLayout(tabGrupoConstanteTodasSubst);
    txtElevacaoAbsorvida = campo(fp, grupo, "txtElevacaoAbsorvida", col::GRUPOABSORCAO::GABELEVACAO,
                                 QT_TRANSLATE_NOOP("Corvane", "Elevação"), 10);
    txtVelXAbsorvida = campo(fp, grupo, "txtVelXAbsorvida", col::GRUPOABSORCAO::GABVELOCIDADEX,
                             QT_TRANSLATE_NOOP("Corvane", "Velocidade em X (U)"), 10);
    txtVelYAbsorvida = campo(fp, grupo, "txtVelYAbsorvida", col::GRUPOABSORCAO::GABVELOCIDADEY,
                             QT_TRANSLATE_NOOP("Corvane", "Velocidade em Y (V)"), 10);
    bokAbsorcao->addWidget(tabGrupoConstanteTodasSubst);

    tabGrupoVariavel = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Valores Variáveis")), bokAbsorcao);
    tabGrupoVariavel->setObjectName(QStringLiteral("tabGrupoVariavel"));
    auto* lv = new QVBoxLayout(tabGrupoVariavel);
    auto* fi = new QFormLayout();
    // The interval is a field of the model, not of the group, hence the different data source.
    // Changing it shifts the times of every variable group of the model.
    txtIntTempoAbsorcao =
        campo(fi, janela.srcModelo(), "txtIntTempoAbsorcao", col::MODELOHIDRODINAMICO::MDHINTTEMPABSORCAO,
              QT_TRANSLATE_NOOP("Corvane", "Int. de tempo entre valores (s)"), 10);
    txtIntTempoAbsorcao->setParent(tabGrupoVariavel);
    lv->addLayout(fi);
    grdValoresPermanentes = new QTableView(tabGrupoVariavel);
    grdValoresPermanentes->setObjectName(QStringLiteral("grdValoresPermanentes"));
    vieConcAbsorvidas = new TDataSetModel(grdValoresPermanentes);
    vieConcAbsorvidas->setObjectName(QStringLiteral("vieConcAbsorvidas"));
    vieConcAbsorvidas->setDataSource(fonte(tabGrupoVariavel, sqlVelAbsorcaoVariavel));
    // The order of this list fixes the grid's row numbers: 0 time, 1 elevation, 2 U, 3 V. The
    // captions, the number formats and the rows hidden in apresenta all count on it, so a field
    // added or moved here means changing those as well.
    vieConcAbsorvidas->setFieldNames({QStringLiteral("TEMPO"), col::VELABSORCAOVARIAVEL::VAVELEVACAO,
                                      col::VELABSORCAOVARIAVEL::VAVVELOCIDADEX,
                                      col::VELABSORCAOVARIAVEL::VAVVELOCIDADEY});
    vieConcAbsorvidas->setCaptions(
        {traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo")), traduz(QT_TRANSLATE_NOOP("Corvane", "Elevação")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Vel. X (U)")), traduz(QT_TRANSLATE_NOOP("Corvane", "Vel. Y (V)"))});
    // Turns the table on its side, so that each time step is a column and each field a row. Code
    // that addresses the view must swap the two: a field is hidden with setRowHidden, not
    // setColumnHidden.
    auto* cartoes = new QTransposeProxyModel(grdValoresPermanentes);
    cartoes->setSourceModel(vieConcAbsorvidas);
    grdValoresPermanentes->setModel(cartoes);
    FormataColunas(grdValoresPermanentes,
                   {{0, QStringLiteral("#0.0")},
                    {1, QStringLiteral("#0.0000")},
                    {2, QStringLiteral("#0.0000")},
                    {3, QStringLiteral("#0.0000")}},
                   true);
    grdValoresPermanentes->setToolTip(traduz(QT_TRANSLATE_NOOP("Corvane", "Nenhum Valor a ser mostrado")));
    btnInsereValorVariavelAbsorcao = botao(tabGrupoVariavel, "btnInsereValorVariavelAbsorcao", "+",
                                           QT_TRANSLATE_NOOP("Corvane", "Insere um novo valor a ser absorvido"),
                                           [this] { protegido([this] { btnInsereValorVariavelAbsorcaoClick(); }); });
    btnRemoveValoresVariavel = botao(tabGrupoVariavel, "btnRemoveValoresVariavel", "−",
                                     QT_TRANSLATE_NOOP("Corvane", "Remove o item selecionado"),
                                     [this] { protegido([this] { btnRemoveValoresVariavelClick(); }); });
    btnImportaValoresAbsorcao =
        botao(tabGrupoVariavel, "btnImportaValoresAbsorcao", "…",
              QT_TRANSLATE_NOOP("Corvane", "Importa os valores de U,V e elevação a serem absorvidos"),
              [this] { protegido([this] { btnImportaValoresAbsorcaoClick(); }); });
    lv->addLayout(comBotoes(grdValoresPermanentes,
                            {btnInsereValorVariavelAbsorcao, btnRemoveValoresVariavel, btnImportaValoresAbsorcao}),
                  1);
    bokAbsorcao->addWidget(tabGrupoVariavel);
}

// Builds the node list of the current group and its five actions: typing a node in, removing one,
// picking nodes on the mesh, choosing them by a rectangle, and recomputing their coefficients from
// a pivot.
void TPaginaAbsorcao::montaNos(QWidget* p)
{
    grdCoefNosAbsorcao = grade(p, "grdCoefNosAbsorcao", fonte(p, sqlNosAbsorcao),
                               {coluna("NGANO", QT_TRANSLATE_NOOP("Corvane", "Nó")),
                                coluna("NGACOEFICIENTE", QT_TRANSLATE_NOOP("Corvane", "Coeficiente"))});
    listaNos(grdCoefNosAbsorcao, 0, nosMalha());
    FormataColunas(grdCoefNosAbsorcao, {{1, QStringLiteral("#0.0000")}});
    btnInsereNosGrupoAbsorcao =
        botao(p, "btnInsereNosGrupoAbsorcao", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um nó ao grupo selecionado"),
              [this] { protegido([this] { btnInsereNoAbsorcaoClick(); }); });
    btnRemoveNoGrupoAbsorcao =
        botao(p, "btnRemoveNoGrupoAbsorcao", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o nó selecionado"),
              [this] { protegido([this] { btnRemoveNoGrupoAbsorcaoClick(); }); });
    btnSelecionaNosAbsorcao = botao(p, "btnSelecionaNosAbsorcao", QT_TRANSLATE_NOOP("Corvane", "Malha..."),
                                    QT_TRANSLATE_NOOP("Corvane", "Seleciona os nós "),
                                    [this] { protegido([this] { btnSelecionaNosAbsorcaoClick(); }); });
    btnAutoNos = botao(p, "btnAutoNos", QT_TRANSLATE_NOOP("Corvane", "Auto Nós"), nullptr,
                       [this] { protegido([this] { btnAutoNosClick(); }); });
    btnCalculaCoefNosAbsorcao = botao(p, "btnCalculaCoefNosAbsorcao", QT_TRANSLATE_NOOP("Corvane", "Calc. Coef."),
                                      nullptr, [this] { protegido([this] { btnCalculaCoefNosAbsorcaoClick(); }); });
    auto* l = new QVBoxLayout(p);
    l->addLayout(comBotoes(grdCoefNosAbsorcao, {btnInsereNosGrupoAbsorcao, btnRemoveNoGrupoAbsorcao,
                                                btnSelecionaNosAbsorcao, btnAutoNos, btnCalculaCoefNosAbsorcao}));
}

// Defaults, checks and the presentation that follows the lists.
void TPaginaAbsorcao::regras()
{
    TJanelaModelo* jh = &janela;
    // A new group starts as variable (type "1") and absorbs both quantities (mask 3). That matches
    // what apresenta assumes when there is no group, so the page looks the same before and after
    // the first insert. The title is only a running number; dlgInsereGrupoClick writes its own
    // over it.
    sqlGrupoAbsorcao.OnNewRecord = [jh](corvane::SqlDataset& ds) {
        ds.FieldByName(col::GRUPOABSORCAO::MDHID).setValue(jh->IdModelo());
        ds.FieldByName(col::GRUPOABSORCAO::GABTIPOABSORCAO).setValue(QStringLiteral("1"));
        ds.FieldByName(col::GRUPOABSORCAO::GABVALORABSORVIDO).setValue(3);
        ds.FieldByName(col::GRUPOABSORCAO::GABTITULO).setValue(QString::number(ds.RecordCount() + 1));
    };
    // An empty message means the group may be stored. Otherwise the text goes to the window's
    // refusal, together with the grid it concerns.
    sqlGrupoAbsorcao.BeforePost = [this](corvane::SqlDataset& ds) {
        const QString m = ChecaGrupoAbsorcao(ds.FieldByName(col::GRUPOABSORCAO::GABVALORABSORVIDO).AsInteger());
        if (!m.isEmpty())
            janela.Recusa(grdAbsorcao, m);
    };
    // A node row carries the model's key as well as the group's, so both are filled in here. The
    // coefficient starts at 0.5, the middle of the 0 to 1 range.
    sqlNosAbsorcao.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::GRUPOABSORCAO::GABID).setValue(gabid());
        ds.FieldByName(col::GRUPOABSORCAO::MDHID).setValue(janela.IdModelo());
        ds.FieldByName(QStringLiteral("NGACOEFICIENTE")).setValue(0.5);
    };
    sqlNosAbsorcao.BeforePost = [this](corvane::SqlDataset& ds) {
        const QVariant no = ds.FieldValues(QStringLiteral("NGANO"));
        QString m = ChecaNoAbsorcao(no, ds.FieldValues(QStringLiteral("NGACOEFICIENTE")));
        // The database would refuse a node of a group: say which group.
        if (m.isEmpty() && ds.State() == dsInsert)
            m = MensagemNoRecusado(no.toInt(), janela.IdModelo(), gabid());
        if (!m.isEmpty())
            janela.Recusa(grdCoefNosAbsorcao, m);
    };
    // Only the group is filled in here. The time step comes from
    // btnInsereValorVariavelAbsorcaoClick, which sets it right after Append.
    sqlVelAbsorcaoVariavel.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::GRUPOABSORCAO::GABID).setValue(gabid());
    };
    // The kind of event is ignored and the whole presentation recomputed each time, so no state
    // has to be tracked between the three lists. apresenta must therefore not change the datasets
    // itself, or it would set itself off again.
    for (TADOQueryZv* ds : {&sqlGrupoAbsorcao, &sqlNosAbsorcao, &sqlVelAbsorcaoVariavel})
        ds->AddDataLink([this](corvane::DataEvent, int) { apresenta(); });
}

// Brings the page into line with the current group and the contents of the lists. It only reads
// the datasets and sets widget state, so it can be called at any moment and any number of times.
void TPaginaAbsorcao::apresenta()
{
    if (!bokAbsorcao)
        return;
    const bool grupo = sqlGrupoAbsorcao.Active() && !sqlGrupoAbsorcao.IsEmpty();
    // With no group the page falls back to mask 3 and the variable type, so no row is hidden while
    // the list is empty. Fields are read only after the check that the dataset is open and has a
    // record.
    const int absorve = grupo ? sqlGrupoAbsorcao.FieldByName(col::GRUPOABSORCAO::GABVALORABSORVIDO).AsInteger() : 3;
    const bool variavel =
        !grupo || sqlGrupoAbsorcao.FieldByName(col::GRUPOABSORCAO::GABTIPOABSORCAO).AsString() == QLatin1String("1");
    bokAbsorcao->setCurrentWidget(variavel ? tabGrupoVariavel : tabGrupoConstanteTodasSubst);
    // Row 1 follows bit 1 of the mask and rows 2 and 3 follow bit 2. A group with mask 1 shows
    // elevation and hides U and V; mask 2 does the reverse; mask 3 shows all three. Row 0, the
    // time, is never hidden. The permanent edits below obey the same bits, but turn read-only
    // instead of disappearing.
    grdValoresPermanentes->setRowHidden(1, !(absorve & 1));
    grdValoresPermanentes->setRowHidden(2, !(absorve & 2));
    grdValoresPermanentes->setRowHidden(3, !(absorve & 2));
    txtElevacaoAbsorvida->S()->setAccessLevel(absorve & 1 ? alFull : alReadOnly);
    txtVelXAbsorvida->S()->setAccessLevel(absorve & 2 ? alFull : alReadOnly);
    txtVelYAbsorvida->S()->setAccessLevel(absorve & 2 ? alFull : alReadOnly);
    const TAccessLevel nivelGrupo = grupo ? alFull : alDenied;
    // The buttons that insert or import groups are left out of this list on purpose: they are how
    // the first group comes to exist, so they must work while there is none.
    for (TBitBtnZv* b :
         {btnRemoveGrupoAbsorcao, btnInsereValorVariavelAbsorcao, btnInsereNosGrupoAbsorcao, btnImportaValoresAbsorcao})
        b->S()->setAccessLevel(nivelGrupo);
    const bool nos = sqlNosAbsorcao.Active() && !sqlNosAbsorcao.IsEmpty();
    btnRemoveNoGrupoAbsorcao->S()->setAccessLevel(nos ? alFull : alDenied);
    btnCalculaCoefNosAbsorcao->S()->setAccessLevel(nos ? alFull : alDenied);
    const bool valores = sqlVelAbsorcaoVariavel.Active() && !sqlVelAbsorcaoVariavel.IsEmpty();
    btnRemoveValoresVariavel->S()->setAccessLevel(valores ? alFull : alReadOnly);
}

void TPaginaAbsorcao::registroAtual()
{
    mostraChaves();
    apresenta();
}

// Called with the name of a changed model field. Only the interval matters to the values list,
// whose TEMPO column the query derives from it; the list is read again only if it is open.
void TPaginaAbsorcao::campoAlterado(const QString& campo)
{
    mostraChaves();
    if (campo == QLatin1String(col::MODELOHIDRODINAMICO::MDHINTTEMPABSORCAO) && sqlVelAbsorcaoVariavel.Active())
        sqlVelAbsorcaoVariavel.Requery();
}

// Hands out pointers into the page's own copy of the mesh, not copies of the coordinates. They
// hold only while malha_ isn't reloaded, so callers use them at once and don't keep them. The mesh
// number is passed along with malhaId_, which ties the loaded mesh to its key.
void TPaginaAbsorcao::malhaMetrica(const std::vector<double>*& x, const std::vector<double>*& y)
{
    CarregaMalha(janela.IdMalha(), malhaId_, malha_);
    x = &malha_.nos.X;
    y = &malha_.nos.Y;
}

// Leaves the new group in insert state for the user to complete. It is stored when the grid posts
// it or when another action calls postPendingEdit.
void TPaginaAbsorcao::dlgInsereGrupoClick()
{
    sqlGrupoAbsorcao.Append();
    sqlGrupoAbsorcao.FieldByName(col::GRUPOABSORCAO::MDHID).setValue(janela.IdModelo());
    sqlGrupoAbsorcao.FieldByName(col::GRUPOABSORCAO::GABTITULO)
        .setValue(QString::number(sqlGrupoAbsorcao.RecordCount()));
}

void TPaginaAbsorcao::btnRemoveGrupoAbsorcaoClick()
{
    if (sqlGrupoAbsorcao.IsEmpty() || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do grupo?"))))
        return;
    sqlGrupoAbsorcao.Delete();
}

// Reads the chosen file and hands its lines to ImportaGruposAbsorcao, along with what that needs
// to know of the mesh: the node count, a conversion of rectangle centres to metric coordinates,
// and a way to get the node coordinates.
void TPaginaAbsorcao::btnImportarAbsorcaoClick()
{
    QStringList linhas;
    if (leArquivo(linhas)) {
        const int malid = janela.IdMalha();
        TMalhaAbsorcao malha;
        malha.totalNos = ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID=?1"), {malid}).toInt();
        const TGeoreferencia quadro = GeoreferenciaMalha(malid);
        // The georeference is captured by value, so the conversion doesn't depend on the local
        // variable.
        malha.centroParaMetrico = [quadro](double& x, double& y) { quadro.ParaMetrico(x, y); };
        // Passed as a callback so that the mesh is loaded only if the import asks for coordinates.
        // A file with hand-picked nodes lists them by number and has no rectangle to test against
        // the mesh.
        malha.coordenadas = [this](const std::vector<double>*& x, const std::vector<double>*& y) {
            malhaMetrica(x, y);
        };
        ImportaGruposAbsorcao(linhas, janela.IdModelo(), malha, uiImportacao());
        // The import receives no dataset, so its rows don't show until the lists are read again.
        // The group list comes first because the other two depend on its current record.
        for (TADOQueryZv* ds : {&sqlGrupoAbsorcao, &sqlNosAbsorcao, &sqlVelAbsorcaoVariavel})
            if (ds->Active())
                ds->Requery();
    }
    janela.InvalidaVerificacao(); // also after a cancelled dialog
}

// A group still being inserted is stored first: the node row takes its GABID, and the group must
// exist before a row can refer to it. The other actions that post sqlGrupoAbsorcao before adding
// rows do so for the same reason.
void TPaginaAbsorcao::btnInsereNoAbsorcaoClick()
{
    corvane::postPendingEdit(sqlGrupoAbsorcao);
    sqlNosAbsorcao.Append();
    grdCoefNosAbsorcao->setFocus();
}

void TPaginaAbsorcao::btnRemoveNoGrupoAbsorcaoClick()
{
    corvane::postPendingEdit(sqlGrupoAbsorcao);
    if (sqlNosAbsorcao.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do nó selecionado?"))))
        return;
    sqlNosAbsorcao.Delete();
}

void TPaginaAbsorcao::btnInsereValorVariavelAbsorcaoClick()
{
    corvane::postPendingEdit(sqlGrupoAbsorcao);
    // Counted before Append so that the new row can't affect the number: with four values stored,
    // the next step is 5. Count + 1 is a free number only while the steps run from 1 without gaps.
    const int passo = sqlVelAbsorcaoVariavel.RecordCount() + 1;
    sqlVelAbsorcaoVariavel.Append();
    sqlVelAbsorcaoVariavel.FieldByName(col::VELABSORCAOVARIAVEL::GABID).setValue(gabid());
    sqlVelAbsorcaoVariavel.FieldByName(col::VELABSORCAOVARIAVEL::VAVPASSOTEMPO).setValue(passo);
}

// An empty list returns before the question is asked. A pending edit is posted before the key is
// read, so the row being removed is one that is already stored.
void TPaginaAbsorcao::btnRemoveValoresVariavelClick()
{
    if (sqlVelAbsorcaoVariavel.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da velocidade selecionada?"))))
        return;
    corvane::postPendingEdit(sqlVelAbsorcaoVariavel);
    // The removal goes by group and step, past the dataset. The list must then be read again and
    // the verification invalidated by hand, which the dataset's own Delete would otherwise take
    // care of.
    RemoveValorAbsorcao(gabid(), ChaveAtual(sqlVelAbsorcaoVariavel, col::VELABSORCAOVARIAVEL::VAVPASSOTEMPO));
    sqlVelAbsorcaoVariavel.Requery();
    janela.InvalidaVerificacao();
}

// The file is chosen before anything is posted, so a cancelled dialog leaves a pending group edit
// untouched. The group's mask goes along with the lines, since it decides which quantities the
// values stand for.
void TPaginaAbsorcao::btnImportaValoresAbsorcaoClick()
{
    QStringList linhas;
    if (!leArquivo(linhas))
        return;
    corvane::postPendingEdit(sqlGrupoAbsorcao);
    ImportaValoresAbsorcao(linhas, gabid(),
                           sqlGrupoAbsorcao.FieldByName(col::GRUPOABSORCAO::GABVALORABSORVIDO).AsInteger(),
                           uiImportacao());
    sqlVelAbsorcaoVariavel.Requery();
    janela.InvalidaVerificacao();
}

void TPaginaAbsorcao::btnSelecionaNosAbsorcaoClick()
{
    // A row just added with no node chosen yet is discarded, so that the empty row doesn't get in
    // the way of the selection about to be made.
    if (sqlNosAbsorcao.State() == dsInsert && sqlNosAbsorcao.FieldByName(QStringLiteral("NGANO")).IsNull())
        sqlNosAbsorcao.Cancel();
    corvane::postPendingEdit(sqlGrupoAbsorcao);
    const int g = gabid();
    // antigos holds this group's nodes and outros those of the model's other groups. If group A
    // has nodes 3 and 7 and group B has node 9, opening A gives {3, 7} and {9}. Both are read from
    // the database, so the lists match what is stored.
    TIntArray antigos, outros;
    for (const QVariant& v :
         ColunaVinculada(QStringLiteral("SELECT NGANO FROM NOSGRUPOABSORCAO WHERE GABID=?1 ORDER BY NGANO"), {g}))
        antigos.push_back(v.toInt());
    for (const QVariant& v : ColunaVinculada(QStringLiteral("SELECT NGANO FROM NOSGRUPOABSORCAO N, GRUPOABSORCAO G "
                                                            "WHERE G.GABID<>?1 AND G.MDHID=?2 AND G.GABID=N.GABID "
                                                            "ORDER BY NGANO"),
                                             {g, janela.IdModelo()}))
        outros.push_back(v.toInt());
    // The selection starts as a copy of the present nodes. If there is no mesh view, it reaches
    // SalvaSelecaoNos unchanged with mudou false, and so can't be mistaken for a group whose nodes
    // were all deselected.
    TIntArray selecao = antigos;
    bool mudou = false;
    if (const auto vista = VistaMalhaHidro())
        vista->selecionaNos(janela.IdMalha(), 0, outros, selecao, mudou);
    SalvaSelecaoNos(g, janela.IdModelo(), selecao, mudou, uiImportacao());
    sqlNosAbsorcao.Requery();
    if (mudou)
        janela.InvalidaVerificacao();
}

// Asks for a rectangle and lets EscolheNosAutomaticos choose the nodes of the current group from
// it. The mesh is loaded only after the dialog is accepted, so a cancel costs nothing.
void TPaginaAbsorcao::btnAutoNosClick()
{
    TRetanguloAbsorcao r;
    if (!dialogos->retangulo(sqlGrupoAbsorcao.FieldByName(col::GRUPOABSORCAO::GABTITULO).AsString(), r))
        return;
    const std::vector<double>* x = nullptr;
    const std::vector<double>* y = nullptr;
    malhaMetrica(x, y);
    // The gauge takes one step per mesh node, shown in about a hundred
    // strides: a window refresh per node would cost more than the test.
    TImportacaoUi ui = uiImportacao();
    // Integer division: 25340 nodes give strides of 253. A mesh with fewer than 100 nodes would
    // give 0, and max raises it to 1, so that each node is then reported.
    const int salto = std::max(1, static_cast<int>(x->size()) / 100);
    // The counter sits behind a shared pointer because a lambda that isn't mutable can't change a
    // captured int, and because copies of the callback must go on with the same count. With a
    // stride of 253, the first 252 calls only count; the next one reports 253 and starts again
    // from zero.
    ui.waitStep = [salto, pendentes = std::make_shared<int>(0)] {
        if (++*pendentes < salto)
            return;
        // The wait window may be absent. The count is cleared all the same, so it never grows
        // beyond one stride.
        if (frmAguarde)
            frmAguarde->passo(QString(), *pendentes);
        *pendentes = 0;
    };
    EscolheNosAutomaticos(gabid(), janela.IdModelo(), r, *x, *y, ui);
    sqlNosAbsorcao.Requery();
    janela.InvalidaVerificacao();
}

// Recomputes the coefficients of the whole group from a pivot node chosen in the dialog. The nodes
// offered are read from the database, so one still being typed into the grid isn't among them.
void TPaginaAbsorcao::btnCalculaCoefNosAbsorcaoClick()
{
    std::vector<int> nos;
    for (const QVariant& v :
         ColunaVinculada(QStringLiteral("SELECT NGANO FROM NOSGRUPOABSORCAO WHERE GABID=?1 ORDER BY NGANO"), {gabid()}))
        nos.push_back(v.toInt());
    int pivo = 0, tipo = 1;
    double pmax = 1, alfa = 2;
    if (!dialogos->pivo(nos, pivo, pmax, alfa, tipo))
        return;
    // The node under the cursor is noted because Requery reads the list anew and the user would
    // lose the place. A value of 0 stands for no node, and then nothing is looked up.
    const int atual = ChaveAtual(sqlNosAbsorcao, QStringLiteral("NGANO"));
    const std::vector<double>* x = nullptr;
    const std::vector<double>* y = nullptr;
    malhaMetrica(x, y);
    RecalculaCoeficientesPivot(gabid(), pivo, pmax, alfa, tipo, *x, *y);
    sqlNosAbsorcao.Requery();
    if (atual)
        sqlNosAbsorcao.Locate(QStringLiteral("NGANO"), {atual});
    janela.InvalidaVerificacao();
}

// Ownership passes to the caller, who sees the page only through its base type. The page keeps
// using the window it is given, so janela must outlive it.
std::unique_ptr<TPaginaModelo> CriaPaginaAbsorcao(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaAbsorcao>(janela);
}
