/*
 * Couples a hydrodynamic model to the water-quality, sediment and wave-generation models it can
 * run with. The constructor opens the lists and builds one group of lookups for each kind of
 * coupling; a lookup stores the chosen key in the hydrodynamic record, and the buttons beside it
 * hand that key to the editor registered for the kind. When an editor returns, its handler reloads
 * the list, writes the key back where the record must change and invalidates the verification.
 * botoesAcoplados runs after these steps and on record changes, because the stored keys and the
 * execution state decide between the Edit and the Show buttons.
 */
#include "PaginaModelosAcoplados.h"

#include "AbasAcopladas.h"
#include "ConstrutorForm.h"
#include "DBLookupCombo.h"
#include "DataSource.h"
#include "EditoresAcoplados.h"
#include "EstadosExecucao.h"
#include "GuardedAction.h"
#include "PaginaParametros.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "SchemaColumns.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The kind caption of a water-quality model, as its list shows it.
QString sqlModQual()
{
    // The translated words land inside quoted SQL literals, so an apostrophe in a translation is
    // doubled; a single one would end the literal early and break the query.
    const auto texto = [](const char* s) { return traduz(s).replace(QLatin1Char('\''), QStringLiteral("''")); };
    // Both markers are filled by one arg call, so a translation is not scanned again for markers.
    // Kind 4 reads "Salinidade", 6 "Temperatura" and 5 "Salinidade & Temperatura"; a kind outside
    // these three still gets a row, with a null TIPOMODELO. Kind 20 is left out here because
    // sqlModSedCoesivo lists it from the same table.
    return QStringLiteral(
               "SELECT MT2TITULO, MT2ID, MT2INTTEMPOSIMULACAOTRANSP, MT2INTTEMPORESULTESP, "
               "MT2INTTEMPORESULTTEMP, MT2TIPOMODELO, CASE MT2TIPOMODELO WHEN 4 THEN '%1' WHEN 5 THEN "
               "'%1 & %2' WHEN 6 THEN '%2' END AS TIPOMODELO FROM MODELOTRANSPORTE2DH WHERE MDHID = :MDHID "
               "AND MT2TIPOMODELO <> 0 AND MT2TIPOMODELO <> 20 AND MT2CICLOVELOCIDADE = 'F' ORDER BY "
               "MT2TITULO")
        .arg(texto(QT_TRANSLATE_NOOP("Corvane", "Salinidade")), texto(QT_TRANSLATE_NOOP("Corvane", "Temperatura")));
}

// dlgTipoModelo with "Temperatura && Salinidade" preselected.
int dialogoTipoModelo()
{
    // Returns the kind as stored in MT2TIPOMODELO, or 0 when the dialog is cancelled;
    // btnEditaMQAClick takes 0 as "do not create anything".
    QDialog d;
    d.setObjectName(QStringLiteral("dlgTipoModelo"));
    auto* lay = new QVBoxLayout(&d);
    auto* rgr = new TGroupBoxZv(&d);
    rgr->setObjectName(QStringLiteral("rgrTipoModelo"));
    rgr->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo do Modelo")));
    auto* rl = new QVBoxLayout(rgr);
    // The numbers must stay equal to those in the CASE of the sqlModQual query, or a new model
    // would be listed under another kind. The doubled ampersand shows as one in a button caption,
    // where a single one would mark a shortcut letter.
    const std::pair<const char*, int> tipos[] = {{QT_TRANSLATE_NOOP("Corvane", "Temperatura"), 6},
                                                 {QT_TRANSLATE_NOOP("Corvane", "Salinidade"), 4},
                                                 {QT_TRANSLATE_NOOP("Corvane", "Temperatura && Salinidade"), 5}};
    // Keeps each button with its kind, so the answer does not depend on caption or position.
    std::vector<std::pair<QRadioButton*, int>> botoes;
    for (const auto& [texto, tipo] : tipos) {
        auto* b = new QRadioButton(traduz(texto), rgr);
        rl->addWidget(b);
        botoes.emplace_back(b, tipo);
    }
    // The preselection is the last entry of the table above, kind 5; adding an entry after it
    // would move the default.
    botoes.back().first->setChecked(true);
    lay->addWidget(rgr);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(bb);
    if (d.exec() != QDialog::Accepted)
        return 0;
    for (const auto& [b, tipo] : botoes)
        if (b->isChecked())
            return tipo;
    // Radio buttons of one parent exclude each other and one starts checked, so the loop normally
    // finds the answer; this return covers the case of none.
    return 0;
}

// Turns an invalid or null key into 0, so callers have one test, "greater than 0", for a chosen
// model.
int chaveDoCombo(const TDBLookupComboBoxZv* c)
{
    const QVariant v = c->KeyValue();
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

// Moves a list to the row with this key. A closed list or a key of 0 or less leaves the cursor
// where it is, and the result of the search is not reported, so callers cannot assume the row was
// found.
void localiza(corvane::SqlDataset& ds, const char* campo, int chave)
{
    if (ds.Active() && chave > 0)
        ds.Locate(QString::fromLatin1(campo), {chave});
}

// The states in which a coupled model may still be edited. Any other text, an empty one included,
// counts as not free, and botoesAcoplados then offers Show instead of Edit.
bool livre(const QString& estado)
{
    return estado == kEstadoNaoExecutado || estado == kEstadoVerificado || estado == kEstadoDebug;
}

} // namespace

// The leading :: on sqlModQual picks the function above, since inside the class the plain name
// means the member list. The two transport lists and the sediment list follow the model through
// MDHID, while the wave list follows the mesh and ESTID. The formulation texts are chosen by the
// first letter of the translation of "P", so that translation selects rows of CODIGOSINTERNOS and
// is not mere display text.
TPaginaModelosAcoplados::TPaginaModelosAcoplados(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlModQual(detalhe(::sqlModQual(), InvalidaQuando::Nunca)),
      sqlModSedCoesivo(detalhe(QStringLiteral("SELECT MT2TITULO, MT2ID, MT2INTTEMPOSIMULACAOTRANSP, "
                                              "MT2TEMPOINICIALSIMULACAOTRANSP, MT2INTTEMPORESULTESP, "
                                              "MT2INTTEMPORESULTTEMP FROM MODELOTRANSPORTE2DH WHERE MDHID = :MDHID "
                                              "AND MT2CICLOVELOCIDADE = 'F' AND MT2TIPOMODELO = 20 ORDER BY MT2TITULO"),
                               InvalidaQuando::Nunca)),
      sqlTolvikmento(detalhe(QStringLiteral("SELECT MSDTITULO, MSDID, MSDPASSOTEMPO, MSDTEMPOINICIAL, "
                                            "MSDINTTEMPORESULTESP, MSDINTTEMPORESULTTEMP FROM MODELOSEDIMENTO WHERE "
                                            "MDHID = :MDHID AND MSDCICLOVELOCIDADE = 'F' ORDER BY MSDTITULO"),
                             InvalidaQuando::Nunca)),
      sqlModeloGeracaoOndas(detalhe(QStringLiteral("SELECT MGOID, MGOTITULO, MALID, MGOTEMPOINICIAL, MGOTEMPOFINAL, "
                                                   "MGOINTTEMPORESULT, MGOESTADOEXECUCAO, ESTID FROM MODGERACAOONDA "
                                                   "WHERE MALID = :MALID AND ESTID = :ESTID ORDER BY MGOTITULO"),
                                    InvalidaQuando::Nunca)),
      sqlFormulacao(detalhe(QStringLiteral("SELECT CISEQ, CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO = 'TPTOLVIK' "
                                           "AND CILINGUAGEM = '%1' ORDER BY CISEQ")
                                .arg(traduz(QT_TRANSLATE_NOOP("Corvane", "P")).left(1)),
                            InvalidaQuando::Nunca))
{
    // The question is held in a replaceable member, so a caller can supply the kind without a
    // dialog; when it is empty, btnEditaMQAClick takes the kind as 0 and creates nothing.
    pedeTipoModelo = dialogoTipoModelo;
    criaQualidade();
    criaSedimentos();
    criaGeracaoOndas();
}

namespace {

// What the list shows of the coupled model (its time step, its kind) is
// read only, whatever level the group takes: typing there changed nothing
// stored.
void soLeitura(TDBEditZv* e)
{
    e->S()->setParentLevel(false);
    e->S()->setAccessLevel(alReadOnly);
}

// Gives the caller the row as well as the combo, so that it can add its own buttons beside the
// lookup.
struct Grupo {
    TDBLookupComboBoxZv* combo;
    QHBoxLayout* linha;
};

// A lookup of the record over a list, the list's time step beside it.
Grupo lookup(QWidget* pai, QFormLayout* f, TDataSource* src, TDataSource* lista, const char* nome, const char* campo,
             const char* chave, const char* titulo, const char* passo)
{
    // Two data sources meet here: campo is the field of the record in src that keeps the choice,
    // and chave is the key column of lista. They may differ, as for cohesive sediment, where
    // MDHMT2ID_MSEDCOESIVO in the record holds an MT2ID of the list.
    auto* c = new TDBLookupComboBoxZv(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setDataSource(src);
    c->setDataField(QString::fromLatin1(campo));
    c->setListSource(lista);
    c->setKeyField(QString::fromLatin1(chave));
    c->setListField(QString::fromLatin1(titulo));
    auto* linha = new QHBoxLayout();
    linha->addWidget(c, 1);
    // A null passo means the list has no time step to show, as for the wave models and the
    // formulations.
    if (passo) {
        auto* p = new TDBEditZv(pai);
        p->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Passo"));
        // This box reads the current row of the list, not the record, so it shows the right step
        // only while the list stands on the chosen model; registroAtual and the click handlers
        // move the lists for that reason.
        p->setDataSource(lista);
        p->setDataField(QString::fromLatin1(passo));
        soLeitura(p);
        p->setToolTip(traduz(QT_TRANSLATE_NOOP("Corvane", "Passo de tempo (s)")));
        linha->addWidget(p);
    }
    f->addRow(linha);
    return {c, linha};
}

} // namespace

// Builds the group for salinity and temperature on the tab of the terms. The combo, the step box
// and the kind box share one list source, so all of them speak of the same row.
void TPaginaModelosAcoplados::criaQualidade()
{
    QWidget* tab = aba("tabTermos");
    // The baroclinic term couples the model: its box opens the group below.
    chkTermoBaroclinico = new TCheckBoxZv(tab);
    chkTermoBaroclinico->setObjectName(QStringLiteral("chkTermoBaroclinico"));
    chkTermoBaroclinico->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Gradiente de Densidade (Baroclínico)")));
    ligaChave(chkTermoBaroclinico, col::MODELOHIDRODINAMICO::MDHMQAACOPLADO, 1, 0);
    LayoutDaPagina(tab)->addWidget(chkTermoBaroclinico);
    grpModSalinidade = new TGroupBoxZv(tab);
    grpModSalinidade->setObjectName(QStringLiteral("grpModSalinidade"));
    grpModSalinidade->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo Salinidade && Temperatura Acoplado")));
    LayoutDaPagina(tab)->addWidget(grpModSalinidade);
    auto* f = new QFormLayout(grpModSalinidade);
    TDataSource* lista = fonte(grpModSalinidade, sqlModQual);
    Grupo g = lookup(grpModSalinidade, f, janela.srcModelo(), lista, "cmbModeloQualidade",
                     col::MODELOTRANSPORTE2DH::MT2ID, col::MODELOTRANSPORTE2DH::MT2ID,
                     col::MODELOTRANSPORTE2DH::MT2TITULO, col::MODELOTRANSPORTE2DH::MT2INTTEMPOSIMULACAOTRANSP);
    cmbModeloQualidade = g.combo;
    auto* tipo = new TDBEditZv(grpModSalinidade);
    tipo->setObjectName(QStringLiteral("txtTipoModeloQualidade"));
    tipo->setDataSource(lista);
    tipo->setDataField(QStringLiteral("TIPOMODELO"));
    soLeitura(tipo);
    tipo->setToolTip(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo")));
    // Wide enough for the longest kind it shows.
    tipo->setMinimumWidth(tipo->fontMetrics().horizontalAdvance(traduz(QT_TRANSLATE_NOOP("Corvane", "Salinidade")) +
                                                                QStringLiteral(" & ") +
                                                                traduz(QT_TRANSLATE_NOOP("Corvane", "Temperatura"))) +
                          2 * tipo->fontMetrics().averageCharWidth() + 8);
    // Position 1 puts the kind between the combo at 0 and the step box, which moves from 1 to 2.
    g.linha->insertWidget(1, tipo);
    // The maker passes an empty handler to botao and connects the click afterwards, because
    // btnEditaMQAClick needs the pressed button itself to tell inserting from editing.
    const auto b = [&](const char* nome, const char* dica) {
        TBitBtnZv* x = botao(grpModSalinidade, nome, "…", dica, [] {});
        QObject::connect(x, &QPushButton::clicked, x,
                         corvane::guarded(x, [this, x] { protegido([this, x] { btnEditaMQAClick(x); }); }));
        g.linha->addWidget(x);
        return x;
    };
    btnMostraMQA = b("btnMostraMQA", QT_TRANSLATE_NOOP("Corvane", "Mostra o modelo de qualidade de água"));
    btnEditaMQA = b("btnEditaMQA", QT_TRANSLATE_NOOP("Corvane", "Edita o modelo de qualidade de água"));
    btnInsereMQAAcoplado =
        b("btnInsereMQAAcoplado", QT_TRANSLATE_NOOP("Corvane", "Insere um novo modelo de qualidade de água"));
    btnInsereMQAAcoplado->setText(QStringLiteral("+"));
    // Showing a coupled model reads it: usable on a model that ran.
    btnMostraMQA->setActionType(atRead);
    // Choosing another coupled model changes what the run would compute, so an earlier
    // verification no longer holds.
    cmbModeloQualidade->OnChange = [this](TDBLookupComboBoxZv*) { janela.InvalidaVerificacao(); };
}

// Builds the sediment group, with one lookup for the cohesive model, one for the non-cohesive
// model and one for the formulation. The check box is placed beside the group, not in it, so it
// stays usable when chkComModeloSedimentoClick makes the group read only.
void TPaginaModelosAcoplados::criaSedimentos()
{
    QWidget* tab = aba("tabParametros");
    chkComModeloSedimento = new TCheckBoxZv(tab);
    chkComModeloSedimento->setObjectName(QStringLiteral("chkComModeloSedimento"));
    chkComModeloSedimento->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Computa Evolução Morfológica do Fundo")));
    ligaChave(chkComModeloSedimento, col::MODELOHIDRODINAMICO::MDHCOMTOLVIK, 1, 0);
    QObject::connect(chkComModeloSedimento, &QAbstractButton::clicked, chkComModeloSedimento,
                     corvane::guarded(chkComModeloSedimento, [this] { chkComModeloSedimentoClick(); }));
    grpModeloSedimento = new TGroupBoxZv(tab);
    grpModeloSedimento->setObjectName(QStringLiteral("grpModeloSedimento"));
    grpModeloSedimento->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo de Sedimentos Acoplado")));
    // Under the mesh, beside the times.
    QBoxLayout* pl = ColunaLateralParametros(paginaCriada<TPaginaParametros>(), tab);
    // Without a side column the controls go to the tab's own layout, so they are placed in either
    // case.
    if (!pl)
        pl = LayoutDaPagina(tab);
    pl->addWidget(chkComModeloSedimento);
    pl->addWidget(grpModeloSedimento);
    pl->addStretch(1);
    auto* f = new QFormLayout(grpModeloSedimento);
    // Works in two steps: the outer call fixes the row and the click handler, and the function it
    // returns makes one button per call. Thus bc puts its three buttons on the cohesive row with
    // btnEditaModSedCoesivoClick, and bn does the same on the other row with
    // btnEditaTolvikmentoClick.
    const auto botoes = [this](QHBoxLayout* linha, void (TPaginaModelosAcoplados::*h)(QAbstractButton*)) {
        return [this, linha, h](const char* nome, const char* dica, const char* texto) {
            TBitBtnZv* x = botao(grpModeloSedimento, nome, texto, dica, [] {});
            QObject::connect(x, &QPushButton::clicked, x,
                             corvane::guarded(x, [this, x, h] { protegido([this, x, h] { (this->*h)(x); }); }));
            linha->addWidget(x);
            return x;
        };
    };
    f->addRow(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Sedimentos Coesivos ou SST")), grpModeloSedimento));
    Grupo c =
        lookup(grpModeloSedimento, f, janela.srcModelo(), fonte(grpModeloSedimento, sqlModSedCoesivo),
               "cmbTolvikmentoCoesivo", col::MODELOHIDRODINAMICO::MDHMT2ID_MSEDCOESIVO, col::MODELOTRANSPORTE2DH::MT2ID,
               col::MODELOTRANSPORTE2DH::MT2TITULO, col::MODELOTRANSPORTE2DH::MT2INTTEMPOSIMULACAOTRANSP);
    cmbTolvikmentoCoesivo = c.combo;
    auto bc = botoes(c.linha, &TPaginaModelosAcoplados::btnEditaModSedCoesivoClick);
    btnEditaModSedCoesivo =
        bc("btnEditaModSedCoesivo", QT_TRANSLATE_NOOP("Corvane", "Edita o modelo de sedimento coesivo"), "…");
    btnVisualizaModSedCoesivo =
        bc("btnVisualizaModSedCoesivo", QT_TRANSLATE_NOOP("Corvane", "Mostra o modelo de sedimentos coesivo"), "…");
    btnInsereTolvikmentoAcoplado = bc("btnInsereTolvikmentoAcoplado",
                                      QT_TRANSLATE_NOOP("Corvane", "Insere um novo modelo de sedimentos coesivo"), "+");
    btnVisualizaModSedCoesivo->setActionType(atRead);
    f->addRow(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Sedimentos não Coesivos")), grpModeloSedimento));
    Grupo n = lookup(grpModeloSedimento, f, janela.srcModelo(), fonte(grpModeloSedimento, sqlTolvikmento),
                     "cmbModeloSedimento", col::MODELOSEDIMENTO::MSDID, col::MODELOSEDIMENTO::MSDID,
                     col::MODELOSEDIMENTO::MSDTITULO, col::MODELOSEDIMENTO::MSDPASSOTEMPO);
    cmbModeloSedimento = n.combo;
    auto bn = botoes(n.linha, &TPaginaModelosAcoplados::btnEditaTolvikmentoClick);
    btnMostraTolvikmentoNaoCoesivo = bn("btnMostraTolvikmentoNaoCoesivo",
                                        QT_TRANSLATE_NOOP("Corvane", "Mostra o modelo de sedimentos não coesivo"), "…");
    btnEditaTolvikmento =
        bn("btnEditaTolvikmento", QT_TRANSLATE_NOOP("Corvane", "Edita o modelo de sedimento não coesivo"), "…");
    btnInsereModSed =
        bn("btnInsereModSed", QT_TRANSLATE_NOOP("Corvane", "Insere um novo modelo de sedimentos não coesivos"), "+");
    btnMostraTolvikmentoNaoCoesivo->setActionType(atRead);
    Grupo fo = lookup(grpModeloSedimento, f, janela.srcModelo(), fonte(grpModeloSedimento, sqlFormulacao),
                      "cmbFormulacao", col::MODELOHIDRODINAMICO::MDHFORMULATOLVIK, col::CODIGOSINTERNOS::CISEQ,
                      col::CODIGOSINTERNOS::CIDESCRICAO, nullptr);
    cmbFormulacao = fo.combo;
    // Covers the two lookups that name a coupled model; the formulation combo is not hooked here.
    for (TDBLookupComboBoxZv* x : {cmbTolvikmentoCoesivo, cmbModeloSedimento})
        x->OnChange = [this](TDBLookupComboBoxZv*) { janela.InvalidaVerificacao(); };
}

// Builds the wave-generation group on its own tab. The lookup has no step box, so its buttons
// follow the combo directly.
void TPaginaModelosAcoplados::criaGeracaoOndas()
{
    tabModGeracaoOndas = AbaOndas(janela, "tabModGeracaoOndas");
    bokModeloOndas = abasDe("tabOndas");
    auto* grupo = new TGroupBoxZv(tabModGeracaoOndas);
    grupo->setObjectName(QStringLiteral("grpModeloGeracaoOnda"));
    LayoutDaPagina(tabModGeracaoOndas)->addWidget(grupo);
    auto* f = new QFormLayout(grupo);
    Grupo g = lookup(grupo, f, janela.srcModelo(), fonte(grupo, sqlModeloGeracaoOndas), "cmbModeloGeracaoOnda",
                     col::MODGERACAOONDA::MGOID, col::MODGERACAOONDA::MGOID, col::MODGERACAOONDA::MGOTITULO, nullptr);
    cmbModeloGeracaoOnda = g.combo;
    const auto b = [&](const char* nome, const char* dica, const char* texto) {
        TBitBtnZv* x = botao(grupo, nome, texto, dica, [] {});
        QObject::connect(x, &QPushButton::clicked, x,
                         corvane::guarded(x, [this, x] { protegido([this, x] { btnEditaModGeraOndaClick(x); }); }));
        g.linha->addWidget(x);
        return x;
    };
    btnInsereModGeraOnda =
        b("btnInsereModGeraOnda", QT_TRANSLATE_NOOP("Corvane", "Insere um novo modelo de geração de ondas"), "+");
    btnMostraModGeracaoOnda =
        b("btnMostraModGeracaoOnda", QT_TRANSLATE_NOOP("Corvane", "Mostra o modelo de geração de ondas"), "…");
    btnEditaModGeracaoOnda =
        b("btnEditaModGeracaoOnda", QT_TRANSLATE_NOOP("Corvane", "Edita o modelo de geração de ondas"), "…");
    btnMostraModGeracaoOnda->setActionType(atRead);
    cmbModeloGeracaoOnda->OnChange = [this](TDBLookupComboBoxZv*) { janela.InvalidaVerificacao(); };
}

// The base class opens first, because botoesAcoplados reads the model's record and the combos'
// keys.
void TPaginaModelosAcoplados::abre()
{
    TPaginaEntradas::abre();
    botoesAcoplados();
}

// Brings the page in line with the record just reached. Setting a check box from code does not
// emit clicked, so the handler that sets the group's access level is called by hand, after
// mostraChaves.
void TPaginaModelosAcoplados::registroAtual()
{
    mostraChaves();
    chkComModeloSedimentoClick();
    corvane::SqlDataset& r = janela.tblModelo();
    // Fields are read only when there is a row. The three lists with a step box are moved to the
    // stored keys; the wave list has none and is left alone.
    if (r.Active() && !r.IsEmpty()) {
        localiza(sqlModSedCoesivo, col::MODELOHIDRODINAMICO::MT2ID,
                 r.FieldByName(col::MODELOHIDRODINAMICO::MDHMT2ID_MSEDCOESIVO).AsInteger());
        localiza(sqlTolvikmento, col::MODELOTRANSPORTE2DH::MSDID,
                 r.FieldByName(col::MODELOTRANSPORTE2DH::MSDID).AsInteger());
        localiza(sqlModQual, col::MODELOHIDRODINAMICO::MT2ID,
                 r.FieldByName(col::MODELOHIDRODINAMICO::MT2ID).AsInteger());
    }
    botoesAcoplados();
}

// An empty name stands for a change of unknown extent and refreshes the buttons too. Otherwise
// only the execution state and the four keys of coupled models matter, compared without regard to
// case.
void TPaginaModelosAcoplados::campoAlterado(const QString& campo)
{
    static const QStringList campos{col::MODELOHIDRODINAMICO::MDHESTADOEXECUCAO, col::MODELOHIDRODINAMICO::MT2ID,
                                    col::MODELOTRANSPORTE2DH::MSDID, col::MODELOHIDRODINAMICO::MDHMT2ID_MSEDCOESIVO,
                                    col::MODELOHIDRODINAMICO::MGOID};
    if (campo.isEmpty() || campos.contains(campo, Qt::CaseInsensitive))
        botoesAcoplados();
}

// Switching the coupling off locks the group but clears nothing, so the chosen models are still
// there when it is switched on again.
void TPaginaModelosAcoplados::chkComModeloSedimentoClick()
{
    grpModeloSedimento->S()->setAccessLevel(chkComModeloSedimento->isChecked() ? alFull : alReadOnly);
}

// Shows at most one of Edit and Show for each lookup. With key 7 and a free state Edit appears;
// with key 7 and any other state Show appears; with key 0 both are hidden. The Insert buttons are
// not touched here.
void TPaginaModelosAcoplados::botoesAcoplados()
{
    corvane::SqlDataset& r = janela.tblModelo();
    const bool ativo = r.Active() && !r.IsEmpty();
    // The state is read only when there is a current row; without one the model counts as not
    // free.
    const bool l = ativo && livre(r.FieldValues(col::MODELOHIDRODINAMICO::MDHESTADOEXECUCAO).toString());
    const auto par = [l](TDBLookupComboBoxZv* c, TBitBtnZv* edita, TBitBtnZv* mostra) {
        const bool tem = chaveDoCombo(c) > 0;
        edita->setVisible(l && tem);
        mostra->setVisible(!l && tem);
        return l && tem;
    };
    par(cmbModeloQualidade, btnEditaMQA, btnMostraMQA);
    par(cmbModeloSedimento, btnEditaTolvikmento, btnMostraTolvikmentoNaoCoesivo);
    par(cmbTolvikmentoCoesivo, btnEditaModSedCoesivo, btnVisualizaModSedCoesivo);
    const bool editaOndas = par(cmbModeloGeracaoOnda, btnEditaModGeracaoOnda, btnMostraModGeracaoOnda);
    // These two buttons belong to another page and are found by name through the window; one that
    // does not exist is skipped. They open up only when a wave model is chosen and the
    // hydrodynamic model is still free.
    for (const char* nome : {"btnInsereNoAcopladoMGO", "btnImportaNosAcopladoMGO"})
        if (auto* b = qobject_cast<TBitBtnZv*>(janela.pagina(QString::fromLatin1(nome))))
            b->S()->setAccessLevel(editaOndas ? alFull : alReadOnly);
}

// Gives the top-level window that holds the page, used as parent and position for the editors; it
// is null when the tab is missing, and callers then pass 0 for both coordinates.
QWidget* TPaginaModelosAcoplados::janelaHidro() const
{
    QWidget* p = aba("tabParametros");
    return p ? p->window() : nullptr;
}

bool TPaginaModelosAcoplados::emExecucao() const
{
    return janela.Executando();
}

double TPaginaModelosAcoplados::tempoComeco() const
{
    return janela.TempoComecoExec();
}

// Enters edit mode only if the record is not in it already, and leaves the change unposted.
// abreSedimento relies on this when it sets the execution state directly after calling here.
void TPaginaModelosAcoplados::poeChave(const char* campo, int chave)
{
    corvane::SqlDataset& r = janela.tblModelo();
    if (!corvane::isEditing(r))
        r.Edit();
    r.FieldByName(QString::fromLatin1(campo)).setValue(chave);
}

// Serves Show, Edit and Insert alike. Pending changes are posted first because the editor receives
// the hydrodynamic model by its id, not by its unsaved fields.
void TPaginaModelosAcoplados::btnEditaMQAClick(QAbstractButton* botao)
{
    corvane::postPendingEdit(janela.tblModelo());
    sqlModQual.Requery();
    auto* editor = EditorAcoplado<TEditorQualidadeAcoplado>(EditoresAcoplados::Qualidade);
    if (!editor)
        return;
    int chave = chaveDoCombo(cmbModeloQualidade);
    int tipo = 0;
    // An existing model needs its kind, which is read from the list's current row, so the list
    // must be moved first. The Insert button, or an empty combo, means a new model: key 0 and a
    // kind asked of the user, with 0 ending the action.
    if (chave > 0 && botao != btnInsereMQAAcoplado) {
        localiza(sqlModQual, col::MODELOTRANSPORTE2DH::MT2ID, chave);
        tipo = sqlModQual.FieldByName(col::MODELOTRANSPORTE2DH::MT2TIPOMODELO).AsInteger();
    } else {
        chave = 0;
        tipo = pedeTipoModelo ? pedeTipoModelo() : 0;
        if (tipo == 0)
            return;
    }
    QWidget* w = janelaHidro();
    const int nova = editor->EditaMH(emExecucao(), tipo, chave, janela.IdMalha(), janela.IdModelo(), w, w ? w->y() : 0,
                                     w ? w->x() : 0, tempoComeco());
    // The list is read again before the new key is looked up in it, since a model just created is
    // not among the rows loaded earlier.
    sqlModQual.Requery();
    // Writes only a real change. If the record holds 7 and the editor returns 7 or 0, the record
    // and its verification stay as they are; if it returns 9, then 9 is stored and the
    // verification is invalidated.
    if (nova > 0 && nova != janela.tblModelo().FieldByName(col::MODELOTRANSPORTE2DH::MT2ID).AsInteger()) {
        poeChave(col::MODELOTRANSPORTE2DH::MT2ID, nova);
        janela.InvalidaVerificacao();
    }
    localiza(sqlModQual, col::MODELOTRANSPORTE2DH::MT2ID, nova);
    botoesAcoplados();
}

// Common path of both sediment editors: g names the controls, the list and the fields, and edita
// makes the actual call. It gets key 0 for a new model and reports the sediment model's state
// through its second argument.
void TPaginaModelosAcoplados::abreSedimento(QAbstractButton* botao, const TGrupoSedimento& g,
                                            const EditaSedimento& edita)
{
    corvane::postPendingEdit(janela.tblModelo());
    int chave = chaveDoCombo(g.combo);
    if (chave > 0 && botao != g.insere)
        localiza(*g.lista, g.chaveLista, chave);
    else
        chave = 0;
    QString estado;
    const int nova = edita(chave, estado);
    // After Show nothing is written to the record and the lists are not reloaded.
    if (botao != g.mostra) {
        g.lista->Requery();
        sqlModQual.Requery();
        poeChave(g.campo, nova);
        // A sediment model not run leaves the hydrodynamic model not run too.
        if (estado == kEstadoNaoExecutado && !(g.ntSoParado && emExecucao()))
            janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHESTADOEXECUCAO).setValue(kEstadoNaoExecutado);
        janela.InvalidaVerificacao();
    }
    // Where the list ends up depends on the group: on the key the editor returned for the
    // non-cohesive model, and on the key the combo now holds for the cohesive one.
    localiza(*g.lista, g.chaveLista, g.naChaveDevolvida ? nova : chaveDoCombo(g.combo));
    botoesAcoplados();
}

void TPaginaModelosAcoplados::btnEditaModSedCoesivoClick(QAbstractButton* botao)
{
    auto* editor = EditorAcoplado<TEditorSedCoesivoAcoplado>(EditoresAcoplados::SedimentoCoesivo);
    if (!editor)
        return;
    // The list is keyed by MT2ID but the record keeps the choice in MDHMT2ID_MSEDCOESIVO, because
    // the record's own MT2ID belongs to the water-quality model. With both flags false, a sediment
    // model not run resets the hydrodynamic state even during a run. The lambda may capture by
    // reference, as abreSedimento calls it before returning.
    abreSedimento(botao,
                  {cmbTolvikmentoCoesivo, btnInsereTolvikmentoAcoplado, btnVisualizaModSedCoesivo, &sqlModSedCoesivo,
                   col::MODELOHIDRODINAMICO::MT2ID, col::MODELOHIDRODINAMICO::MDHMT2ID_MSEDCOESIVO, false, false},
                  [&](int chave, QString& estado) {
                      QWidget* w = janelaHidro();
                      return editor->EditaModSedCoesivoMH(emExecucao(), chave, janela.IdMalha(), janela.IdModelo(), w,
                                                          w ? w->y() : 0, w ? w->x() : 0, tempoComeco(), estado);
                  });
}

void TPaginaModelosAcoplados::btnEditaTolvikmentoClick(QAbstractButton* botao)
{
    auto* editor = EditorAcoplado<TEditorSedimentoAcoplado>(EditoresAcoplados::Sedimento);
    if (!editor)
        return;
    // List and record use the same key name here. With both flags true, the hydrodynamic state is
    // not reset while the model is running, and the list is placed on the key the editor returned.
    abreSedimento(botao,
                  {cmbModeloSedimento, btnInsereModSed, btnMostraTolvikmentoNaoCoesivo, &sqlTolvikmento,
                   col::MODELOSEDIMENTO::MSDID, col::MODELOSEDIMENTO::MSDID, true, true},
                  [&](int chave, QString& estado) {
                      QWidget* w = janelaHidro();
                      return editor->EditaMH(emExecucao(), chave, janela.IdMalha(), janela.IdModelo(), w,
                                             w ? w->y() : 0, w ? w->x() : 0, tempoComeco(), estado);
                  });
}

// Follows the same path as btnEditaMQAClick without a kind to ask for, and works with the wave
// list.
void TPaginaModelosAcoplados::btnEditaModGeraOndaClick(QAbstractButton* botao)
{
    corvane::postPendingEdit(janela.tblModelo());
    sqlModeloGeracaoOndas.Requery();
    auto* editor = EditorAcoplado<TEditorGeracaoOndasAcoplado>(EditoresAcoplados::GeracaoOndas);
    if (!editor)
        return;
    int chave = chaveDoCombo(cmbModeloGeracaoOnda);
    QWidget* w = janelaHidro();
    // The handle is kept apart from w, because a new model passes a null handle but still takes
    // its position from the window.
    QWidget* alca = w;
    if (chave <= 0 || botao == btnInsereModGeraOnda) {
        chave = 0;
        alca = nullptr; // a new model gets no window handle
    }
    const int nova =
        editor->EditaMH(emExecucao(), chave, janela.IdMalha(), janela.IdModelo(), w ? w->y() : 0, w ? w->x() : 0, alca);
    sqlModeloGeracaoOndas.Close();
    sqlModeloGeracaoOndas.Open();
    // Show never changes the record, and a result of 0 or less stores nothing. Unlike the
    // water-quality handler this one does not compare keys, so returning from Edit with the same
    // key also invalidates the verification.
    if (botao != btnMostraModGeracaoOnda && nova > 0) {
        poeChave(col::MODGERACAOONDA::MGOID, nova);
        janela.InvalidaVerificacao();
    }
    botoesAcoplados();
}

// Hands the page over as its base type, so the caller owns it without depending on the concrete
// class.
std::unique_ptr<TPaginaModelo> CriaPaginaModelosAcoplados(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaModelosAcoplados>(janela);
}
