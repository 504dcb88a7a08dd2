/*
 * Builds the filter, dispersion and 1D coupling controls of the model window and keeps them in
 * step with the current model row. A click on a filter button goes through grava to
 * GravaModoFiltro, and mostraModos then sets the buttons again from the row, so the row and not
 * the button holds the mode. registroAtual and campoAlterado bring the same display code into play
 * when the row or one of its fields changes. The 1D sheet instead follows the sqlAcoplamento1D
 * dataset through a data link set in the constructor.
 */
#include "PaginaFiltrosTransporte.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "GridZv.h"
#include "GuardedAction.h"
#include "MessageDlg.h"
#include "ModelMessages.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TdmMQA.h"
#include "WindowMessages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace c = col::MODELOTRANSPORTE2DH;

namespace {

QString s(const char* t)
{
    return QString::fromLatin1(t);
}

// The sheet must have a vertical layout or none at all: Qt does not replace a layout that a widget
// already has, so a new one would not take over from one of another kind.
QVBoxLayout* layoutDe(QWidget* w)
{
    if (auto* v = qobject_cast<QVBoxLayout*>(w->layout()))
        return v;
    return new QVBoxLayout(w);
}

// Null is accepted because the callers look widgets up by name and the window may not have them. A
// control with extensions becomes read-only rather than disabled; the others can only be enabled
// or disabled.
void nivel(QWidget* w, bool pleno)
{
    if (!w)
        return;
    if (TExtensions* e = TExtensions::GetExtensions(w))
        e->setInterfaceLevel(pleno ? alFull : alReadOnly);
    else
        w->setEnabled(pleno);
}

} // namespace

TPaginaFiltrosTransporte::TPaginaFiltrosTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    TDataSource* src = janela.srcModelo();
    // Builds one filter's group: three radio buttons and the count field bound to its column. The
    // buttons it makes are stored in b, which is how mostraModos and grava reach them later.
    const auto grupo = [&](QWidget* folha, const char* nome, const char* titulo, const char* umaVez, const char* nVezes,
                           const char* nenhuma, const char* contagem, const char* coluna, TBotoesFiltro& b,
                           std::function<void()> clique) {
        auto* g = nomeado<TGroupBoxZv>(folha, nome);
        g->setTitle(traduz(titulo));
        auto* l = new QHBoxLayout(g);
        auto* par = new QButtonGroup(g);
        const auto botaoRadio = [&](const char* n, const char* texto) {
            auto* r = nomeado<TRadioButtonZv>(g, n);
            r->setText(traduz(texto));
            par->addButton(r);
            l->addWidget(r);
            // The clicked signal comes from the user and not from setChecked, so showing a stored
            // mode does not write it back. The handler is copied into the connection because it
            // has to outlive this call.
            QObject::connect(r, &QRadioButton::clicked, r, corvane::guarded(r, [clique] { clique(); }));
            return r;
        };
        b.umaVez = botaoRadio(umaVez, QT_TRANSLATE_NOOP("Corvane", "Uma vez a cada N passos"));
        b.nVezes = botaoRadio(nVezes, QT_TRANSLATE_NOOP("Corvane", "N vezes a cada passo"));
        b.nenhuma = botaoRadio(nenhuma, QT_TRANSLATE_NOOP("Corvane", "Nenhuma vez"));
        auto* n = nomeado<TDBEditZv>(g, contagem);
        n->setDataSource(src);
        n->setDataField(s(coluna));
        l->addWidget(n);
        // Inserting at 0 puts the group above what the sheet already holds. On tabInterfaceDeltaH,
        // which gets two groups, the accumulated one is inserted last and so ends up above the
        // plain Delta h one.
        layoutDe(folha)->insertWidget(0, g);
    };
    grupo(aba("tabInterface"), "grpFiltroConcentracao", QT_TRANSLATE_NOOP("Corvane", "Aplicação do filtro"),
          "rgrFiltra1vez", "rgrFiltranvezes", "rgrFiltraNenhumaVez", "UpDFiltro", c::MT2NUMEROVEZESAPLICAFILTRO,
          concentracao, [this] { rgrInterfaceDissipativaClick(); });
    grupo(aba("tabInterfaceDeltaH"), "grpFiltroDH", QT_TRANSLATE_NOOP("Corvane", "Filtro de Delta h"), "rgr1vezDH",
          "rgrnvezesDH", "rgrNenhumaVezDH", "spnTermoFiltroDH", c::MT2TERMOFILTRODH, deltaH,
          [this] { rgrnvezesDHClick(); });
    grupo(aba("tabInterfaceDeltaH"), "grpFiltroDHAcum", QT_TRANSLATE_NOOP("Corvane", "Filtro de Delta h acumulado"),
          "rgr1vezDHAcum", "rgrnvezesDHAcum", "rgrNenhumaVezDHAcum", "spnTermoFiltroDHAcum", c::MT2TERMOFILTRODHACUM,
          deltaHAcum, [this] { rgr1vezDHAcumClick(); });

    // Captions and stored values are parallel lists: index 0 stores -1, index 1 stores 0 and index
    // 2 stores 1. rgrISFIChange and rgrITFIChange test for index 1, "Não inclui", so a new order
    // here needs a change there too.
    const QStringList termos = {traduz(QT_TRANSLATE_NOOP("Corvane", "Inclui permitindo difusão negativa")),
                                traduz(QT_TRANSLATE_NOOP("Corvane", "Não inclui")),
                                traduz(QT_TRANSLATE_NOOP("Corvane", "Inclui sem permitir difusão negativa"))};
    const QStringList valores = {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1")};
    rgrISFI = radios(aba("tabInterface"), src, "rgrISFI", c::MT2FILTROTURBULENCIAESPACIAL,
                     QT_TRANSLATE_NOOP("Corvane", "Termos de Filtragem Espacial"), termos, valores);
    rgrITFI = radios(aba("tabInterface"), src, "rgrITFI", c::MT2FILTROTURBULENCIATEMPORAL,
                     QT_TRANSLATE_NOOP("Corvane", "Termos de Filtragem Temporal"), termos, valores);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rgrISFI);
    linha->addWidget(rgrITFI);
    // Position 1 is just below the concentration filter group, which grupo inserted at 0 above;
    // this line has to come after that call.
    layoutDe(aba("tabInterface"))->insertLayout(1, linha);
    QObject::connect(rgrISFI, &TRadioGroupZv::itemIndexChanged, rgrISFI, [this](int) { rgrISFIChange(); });
    QObject::connect(rgrITFI, &TRadioGroupZv::itemIndexChanged, rgrITFI, [this](int) { rgrITFIChange(); });
    // The kind of coefficients at the left of the coefficients themselves.
    QVBoxLayout* difusao = layoutDe(aba("tabDifusao"));
    auto* lado = new QHBoxLayout;
    lado->addWidget(radios(aba("tabDifusao"), src, "rgrMDIFF", c::MT2MODODEDIFUSAOTURBULENTA,
                           QT_TRANSLATE_NOOP("Corvane", "Tipos de Coeficientes"),
                           {traduz(QT_TRANSLATE_NOOP("Corvane", "Apenas Valores Constantes")),
                            traduz(QT_TRANSLATE_NOOP("Corvane", "Função da Hidrodinâmica + Valores Constantes"))},
                           {QStringLiteral("0"), QStringLiteral("1")}),
                    0, Qt::AlignTop);
    // The first widget of the sheet moves to the right of the radio group and takes the spare
    // width through its stretch of 1. The widget pointer is read before removeWidget, because that
    // call deletes the layout item. If the first item is no widget, the sheet's content stays
    // where it is and only the radio group is added on top.
    if (QLayoutItem* primeiro = difusao->itemAt(0); primeiro && primeiro->widget()) {
        QWidget* coeficientes = primeiro->widget();
        difusao->removeWidget(coeficientes);
        lado->addWidget(coeficientes, 1, Qt::AlignTop);
    }
    difusao->insertLayout(0, lado);

    QWidget* acop = aba("tabAcoplamento1D");
    if (auto* g = acop->findChild<TGridZv*>(QStringLiteral("grdAcoplamento1D"))) {
        g->setDataSource(new TDataSource(acop, &dados().sqlAcoplamento1D));
        TGridColumn h, t;
        h.FieldName = QStringLiteral("MH1TITULO");
        h.Caption = traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo Hidrodinâmico 1D"));
        t.FieldName = QStringLiteral("MT1TITULO");
        t.Caption = traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo Euleriano 1D"));
        g->setColumns({h, t});
    }
    auto* botoes = new QHBoxLayout;
    btnEditaAcoplamento1D_ = botao(
        acop, "btnEditaAcoplamento1D", QT_TRANSLATE_NOOP("Corvane", "Edita..."),
        QT_TRANSLATE_NOOP("Corvane", "Edita o acoplamento 1D"), [this] { btnEditaAcoplamento1DClick(); }, botoes);
    botao(
        acop, "btnEditaModTransp1D", QT_TRANSLATE_NOOP("Corvane", "Modelo 1D..."),
        QT_TRANSLATE_NOOP("Corvane", "Edita o modelo de transporte 1D acoplado"), [this] { abreAcoplamento1D(); },
        botoes);
    btnMostraAcoplamento1D_ = botao(
        acop, "btnMostraAcoplamento1D", QT_TRANSLATE_NOOP("Corvane", "…"),
        QT_TRANSLATE_NOOP("Corvane", "Mostra o acoplamento "), [this] { abreAcoplamento1D(); }, botoes);
    botoes->addStretch(1);
    layoutDe(acop)->addLayout(botoes);
    // Typing in a field or entering edit mode does not change whether the model has couplings, so
    // those two events are skipped. The others, such as opening the dataset, can change it and
    // lead to a new check of the sheet.
    dados().sqlAcoplamento1D.AddDataLink([this](corvane::DataEvent e, int) {
        if (e != corvane::DataEvent::FieldChanged && e != corvane::DataEvent::StateChanged)
            mostraAcoplamentos();
    });
}

void TPaginaFiltrosTransporte::mostraAcoplamentos()
{
    // The coupling sheet only for a model coupled to 1D models (greyed, not
    // hidden: a hidden tab still counts in the bar's width); the dispersion
    // sheet instead when it was in front.
    QTabWidget* folhas = abasDe("tabParamHidro");
    QWidget* acop = aba("tabAcoplamento1D");
    if (!folhas || !acop)
        return;
    auto& a = dados().sqlAcoplamento1D;
    // A closed dataset counts as having no couplings, so the sheet is greyed until the query has
    // been opened with rows.
    const bool com = a.Active() && !a.IsEmpty();
    // The page is changed before its tab is disabled, so that the dispersion sheet comes to the
    // front and not whichever one Qt would choose for a disabled current tab.
    if (!com && folhas->currentWidget() == acop)
        folhas->setCurrentWidget(aba("tabDifusao"));
    folhas->setTabEnabled(folhas->indexOf(acop), com);
}

// The two buttons sit in the same row and exchange places, so one of them shows at a time. The
// "Modelo 1D..." button is not touched by the lock.
void TPaginaFiltrosTransporte::bloqueio(bool editavel)
{
    btnEditaAcoplamento1D_->setVisible(editavel);
    btnMostraAcoplamento1D_->setVisible(!editavel);
}

// Serves both the "Modelo 1D..." button and the one shown while the inputs are locked. The message
// is posted, not sent, so it is handled only after the click has finished.
void TPaginaFiltrosTransporte::abreAcoplamento1D()
{
    // The row stored first: the 1D editor reads the coupling from the
    // database. The window opens it once this handler has returned.
    corvane::postPendingEdit(janela.tblModelo());
    corvane::postMessage(janela.janelaWidget(), ModelMessage::AbreAcoplamento1D);
}

// The scale boxes are set directly as well, since moving to a row with the same filter terms need
// not change the index of the radio groups and so need not raise their signal.
void TPaginaFiltrosTransporte::registroAtual()
{
    mostraModos();
    rgrISFIChange();
    rgrITFIChange();
}

// An empty field name stands for a change of the whole row and refreshes everything. Otherwise
// only the part that depends on the field is redrawn; the MT2MODO prefix covers several mode
// columns at once, and redrawing for one that is no filter mode merely repeats the same display.
void TPaginaFiltrosTransporte::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo.startsWith(QLatin1String("MT2MODO"), Qt::CaseInsensitive))
        mostraModos();
    if (campo.isEmpty() || campo.compare(s(c::MT2FILTROTURBULENCIAESPACIAL), Qt::CaseInsensitive) == 0)
        rgrISFIChange();
    if (campo.isEmpty() || campo.compare(s(c::MT2FILTROTURBULENCIATEMPORAL), Qt::CaseInsensitive) == 0)
        rgrITFIChange();
}

void TPaginaFiltrosTransporte::mostraModos()
{
    auto& t = janela.tblModelo();
    // A row being inserted counts although the dataset may still be empty, so that a new model
    // shows its modes before it is first posted.
    const bool linha = t.Active() && (!t.IsEmpty() || t.State() == dsInsert);
    const auto mostra = [&](const TFiltroInterface& f, const TBotoesFiltro& b) {
        const QString modo = linha ? t.FieldByName(s(f.modo)).AsString().trimmed() : QString();
        // With their signals blocked, the buttons can be set from the row without setting off
        // anything connected to them.
        const QSignalBlocker b1(b.umaVez), b2(b.nVezes), b3(b.nenhuma);
        // U is once every N steps, O is never and N is N times each step. Other values, including
        // the empty text used when there is no row, match no branch and leave the buttons as they
        // are.
        if (modo == QLatin1String("U"))
            b.umaVez->setChecked(true);
        else if (modo == QLatin1String("O"))
            b.nenhuma->setChecked(true);
        else if (modo == QLatin1String("N"))
            b.nVezes->setChecked(true);
    };
    mostra(FiltroConcentracao(), concentracao);
    mostra(FiltroDeltaH(), deltaH);
    mostra(FiltroDeltaHAcumulado(), deltaHAcum);
    // When the mode in MT2MODODEFILTRAGEM is O the filter does not run, so its strength box
    // becomes read-only. Without a row the box stays open.
    const bool nunca = linha && t.FieldByName(s(c::MT2MODODEFILTRAGEM)).AsString().trimmed() == QLatin1String("O");
    nivel(
        janela.janelaWidget() ? janela.janelaWidget()->findChild<QWidget*>(QStringLiteral("txtForcaFiltro")) : nullptr,
        !nunca);
}

// Only "once" and "never" are passed on; both false stands for N times each step. The redraw
// afterwards makes the buttons follow what the row now holds, whatever was clicked.
void TPaginaFiltrosTransporte::grava(const TFiltroInterface& f, const TBotoesFiltro& b)
{
    GravaModoFiltro(janela.tblModelo(), f, b.umaVez->isChecked(), b.nenhuma->isChecked(), dados().notNow);
    mostraModos();
}

void TPaginaFiltrosTransporte::rgrInterfaceDissipativaClick()
{
    grava(FiltroConcentracao(), concentracao);
}

// Runs for all three buttons of the Delta h group, not just the one in its name; grava finds out
// which is checked.
void TPaginaFiltrosTransporte::rgrnvezesDHClick()
{
    grava(FiltroDeltaH(), deltaH);
}

// Likewise shared by the three buttons of the accumulated Delta h group.
void TPaginaFiltrosTransporte::rgr1vezDHAcumClick()
{
    grava(FiltroDeltaHAcumulado(), deltaHAcum);
}

// Index 1 is "Não inclui" and closes both the X and Y scale boxes. Any other index leaves them
// open, also one that stands for no choice.
void TPaginaFiltrosTransporte::rgrISFIChange()
{
    QWidget* w = janela.janelaWidget();
    if (!w)
        return;
    const bool inclui = rgrISFI->ItemIndex() != 1;
    nivel(w->findChild<QWidget*>(QStringLiteral("txtEscalaFiltroEspacialX")), inclui);
    nivel(w->findChild<QWidget*>(QStringLiteral("txtEscalaFiltroEspacialY")), inclui);
}

void TPaginaFiltrosTransporte::rgrITFIChange()
{
    if (QWidget* w = janela.janelaWidget())
        nivel(w->findChild<QWidget*>(QStringLiteral("txtEscalaFiltrotemporal")), rgrITFI->ItemIndex() != 1);
}

// Changes the 1D model of the current coupling row in four steps: store a pending edit, get a
// choice, have AceitaAcoplamento1D check it against the 2D model's times, and reread the
// couplings. A cancel or a refusal returns before the reread.
void TPaginaFiltrosTransporte::btnEditaAcoplamento1DClick()
{
    auto& a = dados().sqlAcoplamento1D;
    if (!a.Active() || a.IsEmpty())
        return;
    corvane::postPendingEdit(a);
    auto& t = janela.tblModelo();
    TAcoplamento1D ac;
    ac.mt2id = janela.IdModelo();
    ac.ahtid = a.FieldByName(QStringLiteral("AHTID")).AsInteger();
    ac.mh1id = a.FieldByName(QStringLiteral("MH1ID")).AsInteger();
    ac.mt1idAnt = a.FieldByName(QStringLiteral("MT1ID")).AsInteger();
    // Empty means cancelled, while 0 is a real choice that stands for no 1D model; the two must
    // not be merged.
    std::optional<int> escolha;
    if (escolheModelo1D) {
        escolha = escolheModelo1D(ac.mh1id, ac.mt1idAnt);
    } else {
        QDialog d(janela.janelaWidget());
        d.setObjectName(QStringLiteral("dlgAcoplamento1D"));
        d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Acoplamento 1D")));
        auto* f = new QFormLayout(&d);
        auto* cmb = nomeado<QComboBox>(&d, "cmbModTransp1DAcoplado");
        // The blank first entry carries 0, the value for no model.
        cmb->addItem(QString(), 0);
        // The list offers only 1D transport models that belong to the coupling's 1D hydrodynamic
        // model and have the same model type as the 2D model.
        TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT MT1ID, MT1TITULO FROM MODTRANSP1D WHERE MH1ID = :MH1ID "
                                                        "AND MT1TIPOMODELO = :TIPO ORDER BY MT1TITULO"));
        q.SetParam(QStringLiteral("MH1ID"), ac.mh1id);
        q.SetParam(QStringLiteral("TIPO"), t.FieldByName(s(c::MT2TIPOMODELO)).AsInteger());
        for (q.Open(); !q.Eof(); q.Next())
            cmb->addItem(q.Fields(1).AsString(), q.Fields(0).AsInteger());
        // findData gives -1 when the former model is not in the list, for instance because its
        // type differs, and max turns that into 0, the blank entry.
        cmb->setCurrentIndex(std::max(0, cmb->findData(ac.mt1idAnt)));
        f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo Euleriano 1D")), cmb);
        auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
        QObject::connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
        QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
        f->addRow(bb);
        if (d.exec() == QDialog::Accepted)
            escolha = cmb->currentData().toInt();
    }
    if (!escolha)
        return;
    // The simulation times, velocity cycle and result intervals are taken from the 2D model's row
    // as it stands in the window, together with the old and new 1D model.
    ac.mt1id = *escolha;
    ac.tempoInicial = t.FieldByName(s(c::MT2TEMPOINICIALSIMULACAOTRANSP)).Value();
    ac.tempoFinal = t.FieldByName(s(c::MT2TEMPOFINALSIMULACAOTRANSP)).Value();
    ac.ciclo = t.FieldByName(s(c::MT2CICLOVELOCIDADE)).AsString() == QLatin1String("T");
    ac.inicioCiclo = t.FieldByName(s(c::MT2TEMPOINICIALCICLOVEL)).Value();
    ac.fimCiclo = t.FieldByName(s(c::MT2TEMPOFINALCICLOVEL)).Value();
    ac.intervaloTemporal = t.FieldByName(s(c::MT2INTTEMPORESULTTEMP)).Value();
    ac.intervaloEspacial = t.FieldByName(s(c::MT2INTTEMPORESULTESP)).Value();
    // A returned value is the text of the refusal. The callback lets the check put questions to
    // the user through the window.
    const auto recusa =
        AceitaAcoplamento1D(janela.conexao(), ac, [this](const QString& q) { return janela.Pergunta(q); });
    if (recusa) {
        janela.Mensagem(*recusa, mtError);
        return;
    }
    // Reopening reads the changed coupling back, and its data events also run mostraAcoplamentos
    // again.
    a.Close();
    a.Open();
}
