// The configuration sub-page of the boundaries page (tabParametro): the kinds
// of open and land forcing with the controls that depend on them, the time
// unit of the series lists, and the access levels of the list buttons.
#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "CurvaMare.h"
#include "DBControls.h"
#include "DBLookupCombo.h"
#include "DateTimeDays.h"
#include "DialogosFronteira.h"
#include "GridZv.h"
#include "GuardedAction.h"
#include "MeshUnit.h"
#include "MessageDlg.h"
#include "PaginaFronteira.h"
#include "PapelControle.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TemposModelo.h"
#include "TfrmResultado.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Gives the trimmed text of a column, or an empty string when the dataset is closed, has no record
// or lacks the column. Callers compare the result with codes such as "1" or "3", so a missing
// record simply matches none of the kinds.
QString texto(corvane::SqlDataset& r, const char* coluna)
{
    const TField* f = r.FindField(QString::fromLatin1(coluna));
    return r.Active() && !r.IsEmpty() && f ? f->AsString().trimmed() : QString();
}

} // namespace

// Builds the tab from top to bottom: open boundary, land boundary, then the unit of the series
// lists. The two helpers add their own group to the layout passed in, so the order of the calls is
// the order on screen.
void TPaginaFronteira::constroiConfiguracao(QWidget* tab)
{
    auto* lay = new QVBoxLayout(tab);
    constroiConfigAberta(tab, lay);
    constroiConfigTerra(tab, lay);

    auto* listagem = nomeado<QGroupBox>(tab, "grpTipoTempoFronteira");
    // The unit the times are listed in, also on a model that ran.
    MarcaLeitura(listagem);
    listagem->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Listagem")));
    auto* ll = new QHBoxLayout(listagem);
    const std::pair<const char*, const char*> unidades[] = {
        {"rgrSegFront", QT_TRANSLATE_NOOP("Corvane", "Segundos")},
        {"rgrHoraFront", QT_TRANSLATE_NOOP("Corvane", "Horas")},
        {"rgrDiasFront", QT_TRANSLATE_NOOP("Corvane", "Dias")},
        {"rgrDataFront", QT_TRANSLATE_NOOP("Corvane", "Data hh:mm")}};
    // The order must match unidades above, unidadeTempo() and the first four columns of the series
    // grids: index k is at once the button, the unit and the column number. Moving one entry alone
    // would show hours under the days button.
    QRadioButton** botoes[] = {&rgrSegFront, &rgrHoraFront, &rgrDiasFront, &rgrDataFront};
    for (int k = 0; k < 4; ++k) {
        *botoes[k] = nomeado<QRadioButton>(listagem, unidades[k].first);
        (*botoes[k])->setText(traduz(unidades[k].second));
        ll->addWidget(*botoes[k]);
        // A change of unit toggles two buttons, the one that loses the check and the one that
        // gains it. Acting on the latter alone refreshes the lists once per change.
        QObject::connect(*botoes[k], &QRadioButton::toggled, listagem, corvane::guarded(*botoes[k], [this](bool on) {
            if (on)
                rgrTipoTempoFrontClick();
        }));
    }
    // Set after the connections, so that this first check already runs rgrTipoTempoFrontClick and
    // hides columns 1 to 3 of the series grids that exist by then.
    rgrSegFront->setChecked(true); // every list starts in seconds; the choice is not stored
    lay->addWidget(listagem);
    lay->addStretch(1);
}

// Builds the open boundary group: the kind at the left, and at the right the four switches, the
// form rows that depend on the kind, and the two curve buttons. Visibility is not decided here but
// in rgrTipoFronteiraAbertaChange, which needs the widgets created below.
void TPaginaFronteira::constroiConfigAberta(QWidget* tab, QVBoxLayout* lay)
{
    TDataSource* src = janela.srcModelo();
    grpFronteiraAberta = nomeado<QGroupBox>(tab, "grpFronteiraAberta");
    grpFronteiraAberta->setTitle(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Fronteira Aberta - Condições de Níveis de Água")));
    auto* h = new QHBoxLayout(grpFronteiraAberta);
    // Screen order "1", "3", "2", "4".
    rgrTipoFronteiraAberta =
        radios(grpFronteiraAberta, src, "rgrTipoFronteiraAberta", col::MODELOHIDRODINAMICO::MDHTIPOFRONTEIRAABERTA,
               QT_TRANSLATE_NOOP("Corvane", "Tipo"),
               {traduz(QT_TRANSLATE_NOOP("Corvane", "Apenas valores permanentes")),
                traduz(QT_TRANSLATE_NOOP("Corvane", "Valores dados ou importados de arquivo")),
                traduz(QT_TRANSLATE_NOOP("Corvane", "Valores genéricos calculados via constantes harmônicas dadas")),
                traduz(QT_TRANSLATE_NOOP("Corvane", "Valores datados calculados via constantes harmônicas dadas"))},
               {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4")});
    // The index passed by the signal is ignored because it is a screen position, not a code: the
    // second button has index 1 but stands for "3". The handler reads the code from the record
    // instead.
    QObject::connect(rgrTipoFronteiraAberta, &TRadioGroupZv::itemIndexChanged, grpFronteiraAberta,
                     [this](int) { rgrTipoFronteiraAbertaChange(); });
    h->addWidget(rgrTipoFronteiraAberta);
    auto* lados = new QVBoxLayout;
    h->addLayout(lados);
    // Ties the address of each member pointer to its field and caption, so one loop can create the
    // boxes and fill the members. The object names in nomes run in parallel and must keep the same
    // order.
    const std::pair<TCheckBoxZv**, std::pair<const char*, const char*>> chaves[] = {
        {&chkUtilizaPrimeiroNo,
         {col::MODELOHIDRODINAMICO::MDHFRONTEIRAABERTAHOMOGENIA,
          QT_TRANSLATE_NOOP("Corvane", "Utiliza a elevação definida no primeiro nó para os demais nós")}},
        {&chkUsaFormAntiga,
         {col::MODELOHIDRODINAMICO::MDHUSAFORMFRONTGENERICAANTIGA,
          QT_TRANSLATE_NOOP("Corvane", "Usa formulação de versão anterior a 9c")}},
        {&chkUtilizaGNMD,
         {col::MODELOHIDRODINAMICO::MDHUTILIZAGNMD,
          QT_TRANSLATE_NOOP("Corvane",
                            "Utiliza Gerador de Nível Médio Diferencial (GNMD) Variável "
                            "na Fronteira Aberta")}},
        {&chkUtilizaNivelMedioVariavel,
         {col::MODELOHIDRODINAMICO::MDHUTILIZANIVELMEDIOFA,
          QT_TRANSLATE_NOOP("Corvane", "Utiliza Nível Médio Variável na Fronteira Aberta")}}};
    const char* nomes[] = {"chkUtilizaPrimeiroNo", "chkUsaFormAntiga", "chkUtilizaGNMD",
                           "chkUtilizaNivelMedioVariavel"};
    for (int k = 0; k < 4; ++k) {
        // The new box goes to the page's member and to the local c in one step; the member has to
        // be set before the change handlers use it.
        TCheckBoxZv* c = *chaves[k].first = nomeado<TCheckBoxZv>(grpFronteiraAberta, nomes[k]);
        c->setText(traduz(chaves[k].second.second));
        // These boxes get no data source. The click handler connected here writes the field, and
        // mostraConfiguracao brings the field back to the box.
        ligaChaveTexto(c, QString::fromLatin1(chaves[k].second.first));
        lados->addWidget(c);
    }
    // The mean level switch also decides whether the distance rows are shown. Qt runs slots in the
    // order of connection, so the handler from ligaChaveTexto has already written the field and
    // settled the check when this one reads isChecked().
    QObject::connect(chkUtilizaNivelMedioVariavel, &QCheckBox::clicked, grpFronteiraAberta,
                     corvane::guarded(chkUtilizaNivelMedioVariavel, [this] { rgrTipoFronteiraAbertaChange(); }));
    auto* w = new QWidget(grpFronteiraAberta);
    // The rows below go into this layout because the change handler shows and hides them with
    // setRowVisible, which takes the label along with the field.
    formAberta = new QFormLayout(w);
    lados->addWidget(w);
    txtPassoTempoFronteiraAberta =
        campo(formAberta, src, "txtPassoTempoFronteiraAberta", col::MODELOHIDRODINAMICO::MDHPASSOTEMPOELEVFRONTABERTA,
              QT_TRANSLATE_NOOP("Corvane", "Int. de tempo da elevação (s)"));
    txtDataInicialMare = nomeado<TDBDateEditZv>(w, "txtDataInicialMare");
    txtDataInicialMare->setDataSource(src);
    txtDataInicialMare->setDataField(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO);
    // The start date of the model is shown here for reference to the dated kind and cannot be
    // typed over in this place.
    txtDataInicialMare->setReadOnly(true);
    formAberta->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Data Inicial")), txtDataInicialMare);
    txtDistMinimaFA = campo(formAberta, src, "txtDistMinimaFA", col::MODELOHIDRODINAMICO::MDHDISTMINADMFA,
                            QT_TRANSLATE_NOOP("Corvane", "Distância Mínima (m)"));
    // The distance is added to each point-to-station distance before weighting, which keeps a
    // point lying on a station from dividing by zero. With 0.001 m and an exponent of 1, a
    // distance of 0 gives a weight of 1/0.001 = 1000.
    txtDistMinimaFA->setWhatsThis(traduz(QT_TRANSLATE_NOOP(
        "Corvane",
        "Distância somada a cada distância entre ponto e estação na ponderação pelo inverso da distância; "
        "o menor valor admitido é 0.001 m.")));
    txtPotenciaFA = campo(formAberta, src, "txtPotenciaFA", col::MODELOHIDRODINAMICO::MDHPOTENCIAFA,
                          QT_TRANSLATE_NOOP("Corvane", "Potência"));
    txtPotenciaFA->setWhatsThis(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Expoente dos pesos do inverso da distância; o valor assumido é 1.")));
    auto* curvas = new QHBoxLayout;
    lados->addLayout(curvas);
    btnCurvaMareTodasEstacoes = nomeado<TBitBtnZv>(grpFronteiraAberta, "btnCurvaMareTodasEstacoes");
    btnCurvaMareTodasEstacoes->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Produz curva de maré")));
    btnCurvaMareTodasEstacoes->setToolTip(btnCurvaMareTodasEstacoes->text());
    btnMostraCurvaMareTodasEstacoes = nomeado<TBitBtnZv>(grpFronteiraAberta, "btnMostraCurvaMareTodasEstacoes");
    btnMostraCurvaMareTodasEstacoes->setText(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Mostra os valores de maré na fronteira aberta")));
    btnMostraCurvaMareTodasEstacoes->setToolTip(btnMostraCurvaMareTodasEstacoes->text());
    QObject::connect(btnCurvaMareTodasEstacoes, &QPushButton::clicked, grpFronteiraAberta,
                     corvane::guarded(btnCurvaMareTodasEstacoes, [this] { btnCurvaMareTodasEstacoesClick(); }));
    QObject::connect(
        btnMostraCurvaMareTodasEstacoes, &QPushButton::clicked, grpFronteiraAberta,
        corvane::guarded(btnMostraCurvaMareTodasEstacoes, [this] { btnMostraCurvaMareTodasEstacoesClick(); }));
    curvas->addWidget(btnCurvaMareTodasEstacoes);
    curvas->addWidget(btnMostraCurvaMareTodasEstacoes);
    lay->addWidget(grpFronteiraAberta);
}

// Builds the land boundary group: kind of forcing, kind of values, and the form with the time
// step, vertex mode, slip coefficient and slope. As in the open group, the rows that come and go
// are handled by the change method and not here.
void TPaginaFronteira::constroiConfigTerra(QWidget* tab, QVBoxLayout* lay)
{
    TDataSource* src = janela.srcModelo();
    auto* grp = nomeado<QGroupBox>(tab, "grpFronteiradeTerra");
    grp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Fronteira de Terra - Condições de Fluxos")));
    auto* h = new QHBoxLayout(grp);
    rgrTipofronteiraTerra = radios(
        grp, src, "rgrTipofronteiraTerra", col::MODELOHIDRODINAMICO::MDHTIPOFRONTEIRATERRA,
        QT_TRANSLATE_NOOP("Corvane", "Tipo"),
        {traduz(QT_TRANSLATE_NOOP("Corvane", "Apenas valores permanentes em todos os nós.")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Considera séries temporais de valores para alguns nós (hidrogramas)."))},
        {QStringLiteral("1"), QStringLiteral("2")});
    // The handler takes the kind from the record, so it gives the same result when
    // mostraConfiguracao calls it without a signal.
    QObject::connect(rgrTipofronteiraTerra, &TRadioGroupZv::itemIndexChanged, grp,
                     [this](int) { rgrTipofronteiraTerraChange(); });
    h->addWidget(rgrTipofronteiraTerra);
    rgrTipoDosValores = radios(grp, src, "rgrTipoDosValores", col::MODELOHIDRODINAMICO::MDHCONDICAOLIMITE,
                               QT_TRANSLATE_NOOP("Corvane", "Tipo dos Valores"),
                               {traduz(QT_TRANSLATE_NOOP("Corvane", "Velocidade (m/s)")),
                                traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão Específica (m³/s/m)"))},
                               {QStringLiteral("0"), QStringLiteral("1")});
    QObject::connect(rgrTipoDosValores, &TRadioGroupZv::itemIndexChanged, grp,
                     [this](int) { rgrTipoDosValoresChange(); });
    h->addWidget(rgrTipoDosValores);
    auto* w = new QWidget(grp);
    formTerra = new QFormLayout(w);
    h->addWidget(w);
    txtPassoTempoFronteiraTerra =
        campo(formTerra, src, "txtPassoTempoFronteiraTerra", col::MODELOHIDRODINAMICO::MDHPASSOTEMPOELEVFRONTTERRA,
              QT_TRANSLATE_NOOP("Corvane", "Int. de tempo entre valores (s)"));
    // The query belongs to the page, while the combo's data source below gets a bare pointer to
    // it, so it has to outlive the use of the combo. LINGUA is a parameter and needs its value
    // before the query is opened; neither is done here.
    sqlModoFronteiraTerra = std::make_unique<TADOQueryZv>(
        nullptr, QStringLiteral("SELECT CICODIGO AS CODIGO, CIDESCRICAO AS TIPO FROM CODIGOSINTERNOS WHERE "
                                "CITIPO='MODOFRONTEIRATERRA' AND CILINGUAGEM=:LINGUA ORDER BY CISEQ"));
    // Two datasets meet in this combo: the list source supplies CODIGO and TIPO, the text the user
    // reads, and the model's record receives the chosen CODIGO.
    cmbModoDosVertices = nomeado<TDBLookupComboBoxZv>(w, "cmbModoDosVertices");
    cmbModoDosVertices->setListSource(new TDataSource(w, sqlModoFronteiraTerra.get()));
    cmbModoDosVertices->setKeyField(QStringLiteral("CODIGO"));
    cmbModoDosVertices->setListField(QStringLiteral("TIPO"));
    cmbModoDosVertices->setDataSource(src);
    cmbModoDosVertices->setDataField(col::MODELOHIDRODINAMICO::MDHMODOVERTICESFRONTEIRATERRA);
    formTerra->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Modo dos vértices")), cmbModoDosVertices);
    txtCoefDeslizamento = campo(formTerra, src, "txtCoefDeslizamento", col::MODELOHIDRODINAMICO::MDHCOEFDESFRONTTERRA,
                                QT_TRANSLATE_NOOP("Corvane", "Coeficiente de deslizamento"));
    txtInclinacaoNormal = campo(formTerra, src, "txtInclinacaoNormal", col::MODELOHIDRODINAMICO::MDHMAXDECLIVNORMAL,
                                QT_TRANSLATE_NOOP("Corvane", "Talude Máximo"));
    lay->addWidget(grp);
}

// Joins a check box to a text field that holds "1" or "0". The pair is also kept in chaves_, from
// which mostraConfiguracao refreshes the box, so a box connected by other means would not follow
// the record.
void TPaginaFronteira::ligaChaveTexto(QCheckBox* chk, const QString& campo)
{
    chaves_.emplace_back(chk, campo);
    // Connected to clicked and not to toggled: setChecked does not emit clicked, so showing a
    // record cannot write to it or put it in edit mode. The box and the field name are captured by
    // value because the lambda outlives this call.
    QObject::connect(chk, &QCheckBox::clicked, chk, corvane::guarded(chk, [this, chk, campo](bool on) {
                         corvane::SqlDataset& r = janela.tblModelo();
                         // Without a current record there is no field to write, and Edit must not
                         // be reached.
                         if (!r.Active() || r.IsEmpty())
                             return;
                         // A click starts the edit by itself; one already under way is continued,
                         // so earlier unsaved changes stay in the same edit.
                         if (!corvane::isEditing(r))
                             r.Edit();
                         r.FieldByName(campo).setValue(on ? QStringLiteral("1") : QStringLiteral("0"));
                         // The box is set from what the field now holds, not from what was
                         // clicked. If the field did not take the value, the box goes back to the
                         // stored state.
                         chk->setChecked(texto(r, campo.toLatin1().constData()) == QLatin1String("1"));
                     }));
}

// The record's switches and the controls that follow the kinds.
void TPaginaFronteira::mostraConfiguracao()
{
    // Goes through the pairs registered by ligaChaveTexto, so a new switch is covered here once it
    // has been registered.
    for (const auto& [chk, campo] : chaves_) {
        // Keeps listeners of the box quiet while it is being set from the record; the blocker ends
        // with each turn of the loop. A null or empty field shows as unchecked.
        const QSignalBlocker b(chk);
        chk->setChecked(texto(janela.tblModelo(), campo.toLatin1().constData()) == QLatin1String("1"));
    }
    // The boxes come first, because this handler reads the check of the mean level switch. Called
    // earlier, it would lay out the rows by the switch of the previous record.
    rgrTipoFronteiraAbertaChange();
    rgrTipofronteiraTerraChange();
    rgrTipoDosValoresChange();
}

// Shows the controls that suit the stored kind of open forcing. It can be repeated freely, since
// it sets the state from the record and the mean level box without keeping anything of its own.
void TPaginaFronteira::rgrTipoFronteiraAbertaChange()
{
    // The form may not be built yet when a caller arrives; then there is nothing to show or hide.
    if (!formAberta)
        return;
    const QString v = texto(janela.tblModelo(), col::MODELOHIDRODINAMICO::MDHTIPOFRONTEIRAABERTA);
    // Kind "3" is the one with values given or imported, so the time step, the first-node switch
    // and the elevation area belong to it alone.
    const bool dados = v == QLatin1String("3");
    formAberta->setRowVisible(txtPassoTempoFronteiraAberta, dados);
    chkUtilizaPrimeiroNo->setVisible(dados);
    // This widget is not created with the configuration tab, so it may still be null here.
    if (bokElevacaoAberta)
        bokElevacaoAberta->setVisible(dados);
    formAberta->setRowVisible(txtDataInicialMare, v == QLatin1String("4"));
    // The rows for inverse distance weighting serve both harmonic kinds and the variable mean
    // level. For example, kind "1" hides them while the mean level box is unchecked and shows them
    // once it is checked.
    const bool distancia =
        v == QLatin1String("4") || v == QLatin1String("2") || chkUtilizaNivelMedioVariavel->isChecked();
    formAberta->setRowVisible(txtDistMinimaFA, distancia);
    formAberta->setRowVisible(txtPotenciaFA, distancia);
    // The switch for the older formulation applies to kind "2". For the others it stays visible
    // but read-only, so its stored value can still be seen.
    chkUsaFormAntiga->S()->setAccessLevel(v == QLatin1String("2") ? alFull : alReadOnly);
}

// Shows the time step and the series area for land kind "2", the one with hydrographs. Kind "1",
// or no record at all, hides both.
void TPaginaFronteira::rgrTipofronteiraTerraChange()
{
    if (!formTerra)
        return;
    const bool series =
        texto(janela.tblModelo(), col::MODELOHIDRODINAMICO::MDHTIPOFRONTEIRATERRA) == QLatin1String("2");
    formTerra->setRowVisible(txtPassoTempoFronteiraTerra, series);
    // Created apart from the configuration tab, so it may be missing when this runs.
    if (bokElevacaoTerra)
        bokElevacaoTerra->setVisible(series);
}

void TPaginaFronteira::rgrTipoDosValoresChange()
{
    // The captions come from the stored code of the kind of values; with no record the code passed
    // is an empty string.
    const TTextosValoresTerra t =
        AjustaTipoValoresTerra(texto(janela.tblModelo(), col::MODELOHIDRODINAMICO::MDHCONDICAOLIMITE));
    // The value captions of both land lists follow the kind of values (the
    // columns are set again only when a caption changes).
    for (TGridZv* g : {grdFronteiraTerra, grdVazaoFronteiraTerra}) {
        // Either land list may not have been built yet; the other is still updated.
        if (!g)
            continue;
        // Works on a copy of the columns, which takes effect in the grid when setColumns hands it
        // back.
        std::vector<TGridColumn> cols = g->Columns();
        bool mudou = false;
        // One list names its value column CFRVAZAO and the other VFRVALOR, so both names are
        // tested and the same loop serves the two grids.
        for (TGridColumn& c : cols)
            if ((c.FieldName == QLatin1String(col::CONDICOESFRONTEIRA::CFRVAZAO) ||
                 c.FieldName == QLatin1String("VFRVALOR")) &&
                c.Caption != t.legenda) {
                c.Caption = t.legenda;
                mudou = true;
            }
        if (mudou)
            g->setColumns(cols);
    }
    // Comes after setColumns, so that the grids leave here with just the chosen time column shown,
    // whatever visibility the replaced columns carry.
    rgrTipoTempoFrontClick();
}

// Gives 0 for seconds, 1 for hours, 2 for days and 3 for date. It also gives 0 when no button is
// checked or the buttons do not exist yet, so callers can use the result as a column number
// without testing it.
int TPaginaFronteira::unidadeTempo() const
{
    const QRadioButton* b[] = {rgrSegFront, rgrHoraFront, rgrDiasFront, rgrDataFront};
    for (int k = 0; k < 4; ++k)
        if (b[k] && b[k]->isChecked())
            return k;
    return 0;
}

// Every series list of the boundaries page shows one of its four time
// columns (seconds, hours, days, date), the first four of the grid.
void TPaginaFronteira::rgrTipoTempoFrontClick()
{
    // With hours chosen u is 1, so column 1 is shown and columns 0, 2 and 3 are hidden. Grids are
    // found by their colunasTempo property: a new series list needs that property and the four
    // time columns in first place, and a grid without it is left alone.
    const int u = unidadeTempo();
    // The internal-condition page stands beside the boundaries page.
    for (const char* nome : {"tabFronteira", "tabCondInterna"})
        if (QWidget* tab = aba(nome))
            for (TGridZv* g : tab->findChildren<TGridZv*>())
                if (g->property("colunasTempo").toBool())
                    for (int k = 0; k < 4; ++k)
                        g->setColumnHidden(k, k != u);
}

// Buttons that act on a list follow it: read-only while it is empty.
void TPaginaFronteira::atualizaNiveis()
{
    // The cast gives null for a null pointer as well as for a button of another class, so this may
    // run before the lists and their buttons are built.
    const auto nivel = [](QWidget* b, bool cheio) {
        if (auto* x = qobject_cast<TBitBtnZv*>(b))
            x->S()->setAccessLevel(cheio ? alFull : alReadOnly);
    };
    // Active is tested first, so a closed dataset counts as empty and is not asked for its rows.
    // Editing, inserting and importing need a node in the open boundary list.
    const bool abertos = SQlCondFronteiraAberta.Active() && !SQlCondFronteiraAberta.IsEmpty();
    for (QWidget* b :
         {static_cast<QWidget*>(btnEditaFronteiraAberta), static_cast<QWidget*>(btnInsereElevacaoFronteiraAberta),
          static_cast<QWidget*>(btnImportarFronteiraAberta)})
        nivel(b, abertos);
    // Removal depends on the series and not on the node list: a node without elevations can
    // receive them but has nothing to remove.
    nivel(btnRemoveElevacaoFronteiraAberta, sqlElevacaoFronteira.Active() && !sqlElevacaoFronteira.IsEmpty());
    nivel(btnEditaNoTerra, sqlCondFronteiraTerra.Active() && !sqlCondFronteiraTerra.IsEmpty());
    nivel(btnRemoveValorFronteiraTerra, sqlValorFronteira.Active() && !sqlValorFronteira.IsEmpty());
}

// Removes the current step of the open boundary series once the user confirms. An empty list
// leaves before the question is put, and an answer other than yes changes nothing.
void TPaginaFronteira::btnRemoveElevacaoFronteiraAbertaClick()
{
    if (sqlElevacaoFronteira.IsEmpty() ||
        corvane::showMessageBox(nullptr, mtConfirmation,
                                traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da elevação?")),
                                mbYes | mbNo) != mrYes)
        return;
    // Model, mesh and node single out the series, and the step number the row within it. They are
    // read from the current row, so this must come before the Requery that may move it.
    corvane::SqlDataset& e = sqlElevacaoFronteira;
    RemovePassoSerie(QStringLiteral("ELEVACAOFRONTEIRAABERTA"), QStringLiteral("EFRPASSOTEMPO"),
                     {{QStringLiteral("MDHID"), e.FieldValues(col::ELEVACAOFRONTEIRAABERTA::MDHID)},
                      {QStringLiteral("MALID"), e.FieldValues(col::ELEVACAOFRONTEIRAABERTA::MALID)},
                      {QStringLiteral("NONUMERO"), e.FieldValues(col::NO::NONUMERO)}},
                     e.FieldValues(QStringLiteral("EFRPASSOTEMPO")).toInt());
    sqlElevacaoFronteira.Requery();
    // The data has changed, so an earlier check of the model no longer holds. This is reached only
    // after the removal and the new reading have gone through without an exception.
    janela.InvalidaVerificacao();
}

// The land counterpart of the removal above. It also reads the node list again, which calls for
// remembering the node and returning to it.
void TPaginaFronteira::btnRemoveElevacaoFronteiraClick()
{
    if (sqlValorFronteira.IsEmpty() ||
        corvane::showMessageBox(nullptr, mtConfirmation,
                                traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do valor?")),
                                mbYes | mbNo) != mrYes)
        return;
    corvane::SqlDataset& v = sqlValorFronteira;
    RemovePassoSerie(QStringLiteral("VALORFRONTEIRATERRA"), QStringLiteral("VFRPASSOTEMPO"),
                     {{QStringLiteral("MDHID"), v.FieldValues(col::VALORFRONTEIRATERRA::MDHID)},
                      {QStringLiteral("MALID"), v.FieldValues(col::VALORFRONTEIRATERRA::MALID)},
                      {QStringLiteral("NONUMERO"), v.FieldValues(col::VALORFRONTEIRATERRA::NONUMERO)}},
                     v.FieldValues(QStringLiteral("VFRPASSOTEMPO")).toInt());
    // Taken before the Requery, which can lose the current row. Without it the user could end up
    // on another node after removing a value.
    const int no = ChaveNo(sqlCondFronteiraTerra);
    sqlCondFronteiraTerra.Requery();
    if (no)
        sqlCondFronteiraTerra.Locate(col::NO::NONUMERO, {no});
    // Read last, when the node list stands on its former node again.
    sqlValorFronteira.Requery();
    janela.InvalidaVerificacao();
}

// Returns the node number of the current row, or 0 when the dataset is closed or empty or the
// column is missing or null. Callers take 0 as no node and then skip the search.
int TPaginaFronteira::ChaveNo(const corvane::SqlDataset& ds)
{
    if (!ds.Active() || ds.IsEmpty())
        return 0;
    const TField* f = ds.FindField(col::NO::NONUMERO);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

namespace {

// Lists the model's boundary nodes that are not of kind 'TE', in the order of their position on
// the open boundary. In SQL a null kind does not satisfy the <> test, so such rows are left out
// too.
QList<int> nosAbertos(int mdhid)
{
    QList<int> r;
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT NONUMERO FROM CONDICOESFRONTEIRA WHERE MDHID=:MDHID AND "
                                                       "CFRTIPOFRONTEIRA<>'TE' ORDER BY CFRPOSICAOCONABERTO"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    q.Open();
    for (; !q.Eof(); q.Next())
        r << q.Fields(0).AsInteger();
    return r;
}

// Unlike texto, this tests neither the dataset nor the column, so it is meant for a model record
// known to be open.
double real(corvane::SqlDataset& r, const char* coluna)
{
    return r.FieldByName(QString::fromLatin1(coluna)).AsFloat();
}

} // namespace

// The page reaches the dialog, the plot and the table through saidasCurva, so these methods are
// the points where the curve's calculation meets the screen.
bool TSaidasCurvaMare::dialogo(QWidget* pai, TDialogoCurva& d, const QList<int>& nos,
                               const QString& tipoFronteiraAberta)
{
    return DialogoCurvaMare(pai, d, nos, tipoFronteiraAberta);
}

void TSaidasCurvaMare::plota(QWidget* pai, const QString& arquivo, int eixo)
{
    PlotaSerieGrapher(pai, arquivo, eixo);
}

// The result window shows the table file the curve was written to.
void TSaidasCurvaMare::mostraTabela(const QString& arquivo)
{
    TfrmResultado::Instancia()->MostraArquivo(arquivo, traduz(QT_TRANSLATE_NOOP("Corvane", "Curva de Maré")), 11);
}

// The dialog's first proposal (both curves) and the model as the curve
// reads it; false when the dialog was cancelled.
static bool pedeCurva(TPaginaFronteira& p, TJanelaModelo& j, bool comArquivo, TDialogoCurva& d, TModeloCurva& m)
{
    corvane::SqlDataset& r = j.tblModelo();
    const QList<int> nos = nosAbertos(j.IdModelo());
    d.comArquivo = comArquivo;
    // Proposes the first node by position, or 0 when the model has no open nodes.
    d.no = nos.isEmpty() ? 0 : nos.front();
    // The start has to be set first, since the proposed end is worked out from it together with
    // the final time and the time step.
    d.inicio = real(r, col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO);
    d.fim = TempoFinalCurva(d.inicio, real(r, col::MODELOHIDRODINAMICO::MDHTEMPOFINALSIMULACAO),
                            real(r, col::MODELOHIDRODINAMICO::MDHPASSOTEMPOSIMULACAO));
    d.intervalo = IntervaloCurva(real(r, col::MODELOHIDRODINAMICO::MDHPASSOTEMPOSIMULACAO));
    d.arquivo = ArquivoRascunho(kArquivoCurvaMare);
    const QString tipo = texto(r, col::MODELOHIDRODINAMICO::MDHTIPOFRONTEIRAABERTA);
    const bool ok = p.saidasCurva->dialogo(p.grdFronteiraAberta, d, nos, tipo);
    if (!ok)
        return false;
    // Posted only after the dialog was accepted, so cancelling leaves an edit in progress as it
    // was. It precedes the reading of m, so that the record and the stored row agree when the
    // curve is calculated.
    corvane::postPendingEdit(r);
    m.mdhid = j.IdModelo();
    // m carries the span of the simulation itself, while d carries the span of the curve as it
    // left the dialog; the two may differ.
    m.inicio = real(r, col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO);
    m.fim = real(r, col::MODELOHIDRODINAMICO::MDHTEMPOFINALSIMULACAO);
    const QDateTime data = r.FieldByName(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime();
    // An invalid or absent start date becomes 0 days.
    m.dataInicial = data.isValid() ? corvane::daysFromDateTime(data) : 0;
    return true;
}

void TPaginaFronteira::btnCurvaMareTodasEstacoesClick()
{
    TDialogoCurva d;
    TModeloCurva m;
    // Covers the dialog, the posting and the calculation alike: a failure in one of them is shown
    // as a message and ends the command.
    try {
        if (!pedeCurva(*this, janela, true, d, m))
            return;
        // The old file goes once the dialog is accepted, so a cancelled command keeps it and a
        // failed calculation does not leave an earlier curve under the same name.
        if (QFile::exists(d.arquivo))
            QFile::remove(d.arquivo);
        // A factory set on the page takes precedence over FabricaHidro. The callback receives the
        // file and the axis to plot, which ties the calculation to the page's output.
        CurvaMareGrafico(m, d, fabricaCurva ? fabricaCurva : FabricaHidro(),
                         [this](const QString& a, int eixo) { saidasCurva->plota(grdFronteiraAberta, a, eixo); });
    } catch (const std::exception& e) {
        corvane::showException(nullptr, e);
    }
}

// Follows the same path as the plotted curve, but asks for no file in the dialog and shows the
// values in the result window.
void TPaginaFronteira::btnMostraCurvaMareTodasEstacoesClick()
{
    TDialogoCurva d;
    TModeloCurva m;
    try {
        if (!pedeCurva(*this, janela, false, d, m))
            return;
        // Just the folder of the scratch result file is passed on; the name of the table written
        // there comes back as the return value.
        const QString arquivo = CurvaMareTabela(m, d, QFileInfo(ArquivoRascunho(kArquivoResultado)).path(),
                                                fabricaCurva ? fabricaCurva : FabricaHidro());
        saidasCurva->mostraTabela(arquivo);
    } catch (const std::exception& e) {
        corvane::showException(nullptr, e);
    }
}
