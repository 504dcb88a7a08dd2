/*
 * Lets the user choose a main and a secondary model of one type, some stations and a time
 * interval, and starts the combination of their station results. The model type drives the rest:
 * changing it reopens both model queries, which reloads the stations of the main model and empties
 * the times, while choosing a secondary model fills the times. pedido() gathers the choices into
 * one request, which is verified and then carried out behind a wait window. Handlers may throw
 * freely, since they are wrapped so that the error is shown to the user.
 */
#include "TfrmCombinaResultadoEstacoes.h"

#include "Aguarde.h"
#include "CheckComboBox.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "ModelosCombinacao.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "StudyFolders.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace corvane;
using namespace corvane::convert;

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// A model list over `source`: the titles shown, the model id its value.
TLookupComboBoxZv* listaModelos(const char* name, TDataSource* source, QWidget* parent)
{
    auto* c = new TLookupComboBoxZv(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setMinimumContentsLength(30);
    c->setListSource(source);
    c->setKeyFieldName(QStringLiteral("ID"));
    c->setListFieldNames(QStringLiteral("TITULO"));
    return c;
}

TComboBoxcxZv* listaTempos(const char* name, QWidget* parent)
{
    auto* c = new TComboBoxcxZv(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setMinimumContentsLength(12);
    return c;
}

} // namespace

TfrmCombinaResultadoEstacoes::TfrmCombinaResultadoEstacoes(QWidget* owner) : TFormZv(owner)
{
    setObjectName(QStringLiteral("frmCombinaResultadoEstacoes"));
    setWindowTitle(txt("Combina Resultado das Estações"));
    // Created before buildControls, which hands them to the two model lists. The queries are
    // opened only when the window is shown.
    srcModelo_ = new TDataSource(this, &sqlModelo_);
    srcModeloSecundario_ = new TDataSource(this, &sqlModeloSecundario_);
    buildControls();
}

// The model lists are child widgets, deleted by the base destructor after the query members are
// already gone; hence the detaching here.
TfrmCombinaResultadoEstacoes::~TfrmCombinaResultadoEstacoes()
{
    // The lists let go of the datasets before these go.
    srcModelo_->setDataSet(nullptr);
    srcModeloSecundario_->setDataSet(nullptr);
}

void TfrmCombinaResultadoEstacoes::buildControls()
{
    auto* main = new QVBoxLayout(this);
    rgrTipoDoModelo = new TRadioGroupZv(this);
    rgrTipoDoModelo->setObjectName(QStringLiteral("rgrTipoDoModelo"));
    rgrTipoDoModelo->setTitle(txt("Tipo do Modelo"));
    rgrTipoDoModelo->setColumns(2);
    // The order is that of TipoModeloCombinacao: tipo() casts the index directly, so entries
    // cannot be moved on their own.
    rgrTipoDoModelo->setItems({txt("Hidrodinâmico (2D)"), txt("Qualidade de Água"), txt("Transporte Euleriano"),
                               txt("Sedimentos Coesivos"), txt("Sedimentos Não Coesivos")});
    // Chosen before the signal is connected below, so building the window runs no query.
    rgrTipoDoModelo->setItemIndex(0);
    main->addWidget(rgrTipoDoModelo);

    auto* form = new QFormLayout;
    cmbModeloPrincipal = listaModelos("cmbModeloPrincipal", srcModelo_, this);
    form->addRow(txt("Título do Modelo Principal"), cmbModeloPrincipal);
    cmbEstacoes = new TcxCheckComboBox(this);
    cmbEstacoes->setObjectName(QStringLiteral("cmbEstacoes"));
    cmbEstacoes->setMinimumContentsLength(30);
    form->addRow(txt("Nome da Estação"), cmbEstacoes);
    cmbModeloSecundario = listaModelos("cmbModeloSecundario", srcModeloSecundario_, this);
    form->addRow(txt("Título do Modelo Secundário"), cmbModeloSecundario);
    main->addLayout(form);

    auto* intervalo = new QGroupBox(txt("Intervalo a ser substituído no modelo principal"), this);
    auto* intForm = new QFormLayout(intervalo);
    cmbTempoInicial = listaTempos("cmbTempoInicial", intervalo);
    cmbTempoFinal = listaTempos("cmbTempoFinal", intervalo);
    intForm->addRow(txt("Tempo Inicial"), cmbTempoInicial);
    intForm->addRow(txt("Tempo Final"), cmbTempoFinal);
    main->addWidget(intervalo);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnRefazResultTemporal = new TBitBtnZv(this);
    btnRefazResultTemporal->setObjectName(QStringLiteral("btnRefazResultTemporal"));
    btnRefazResultTemporal->setText(txt("Combina"));
    btnRefazResultTemporal->setToolTip(txt("Combina as estações dos 2 modelos"));
    buttons->addWidget(btnRefazResultTemporal);
    main->addLayout(buttons);

    // Makes a handler out of a member function and shows what it throws, so that no std::exception
    // escapes into the caller of the signal or callback.
    const auto guarded = [this](auto f) {
        return [this, f] {
            try {
                (this->*f)();
            } catch (const std::exception& e) {
                showException(this, e);
            }
        };
    };
    connect(rgrTipoDoModelo, &TRadioGroupZv::itemIndexChanged, this,
            guarded(&TfrmCombinaResultadoEstacoes::rgrTipoDoModeloClick));
    // Adapts such a handler to the callback's combo argument, which it ignores. The wrapper is
    // stored by value because these local lambdas are gone when buildControls returns.
    const auto aoEscolher = [guarded](auto f) { return [g = guarded(f)](TLookupComboBoxZv*) { g(); }; };
    cmbModeloPrincipal->OnValueChanged = aoEscolher(&TfrmCombinaResultadoEstacoes::srcModeloDataChange);
    cmbModeloSecundario->OnValueChanged =
        aoEscolher(&TfrmCombinaResultadoEstacoes::cmbModeloSecundarioPropertiesChange);
    connect(btnRefazResultTemporal, &QPushButton::clicked, this,
            guarded(&TfrmCombinaResultadoEstacoes::btnRefazResultTemporalClick));
}

TipoModeloCombinacao TfrmCombinaResultadoEstacoes::tipo() const
{
    // No choice (-1) counts as the first type.
    return static_cast<TipoModeloCombinacao>(std::clamp(rgrTipoDoModelo->ItemIndex(), 0, 4));
}

void TfrmCombinaResultadoEstacoes::showEvent(QShowEvent* e)
{
    TFormZv::showEvent(e);
    try {
        // Runs at each showing, so the models are read again and the earlier choices start over.
        rgrTipoDoModeloClick();
    } catch (const std::exception& ex) {
        showException(this, ex);
    }
}

void TfrmCombinaResultadoEstacoes::rgrTipoDoModeloClick()
{
    // Both lists use the same SQL but separate queries, so each has its own dataset to choose
    // from.
    for (TADOQueryZv* q : {&sqlModelo_, &sqlModeloSecundario_}) {
        q->Close();
        q->setConnection(&ProjectConnection());
        q->setSQLText(SqlModelos(tipo()));
        // Without a data module the study id is 0.
        q->SetParam(QStringLiteral("ESTID"), dmKqz ? dmKqz->EstudoID() : 0);
        q->Open();
    }
    // The first main model is chosen; the secondary waits for the user.
    if (cmbModeloPrincipal->count() > 0) {
        // Holds back the combo's signals while the first model is set; the stations are loaded by
        // the explicit call at the end.
        const QSignalBlocker block(cmbModeloPrincipal);
        cmbModeloPrincipal->setCurrentIndex(0);
    }
    // The times came from a secondary model of the previous list and no longer apply.
    cmbTempoInicial->clear();
    cmbTempoFinal->clear();
    // Called even when there are no models, since it also clears the old stations.
    srcModeloDataChange();
}

std::optional<ModeloCombinacao> TfrmCombinaResultadoEstacoes::escolhido(const TLookupComboBoxZv* combo,
                                                                        const TADOQueryZv& lista)
{
    // The list holds one entry per row of its dataset, in order.
    const int linha = combo->currentIndex();
    // Nothing chosen, a closed query or an index past the last row all give no model. With 5 rows,
    // index 4 is the last one accepted.
    if (linha < 0 || !lista.Active() || linha >= lista.RecordCount())
        return std::nullopt;
    return ModeloDaLinha(lista, linha);
}

void TfrmCombinaResultadoEstacoes::srcModeloDataChange()
{
    // The check list and `estacoes_` are emptied and filled together: entry i of one is element i
    // of the other, and pedido() depends on it.
    cmbEstacoes->ClearItems();
    estacoes_.clear();
    const std::optional<ModeloCombinacao> m = escolhido(cmbModeloPrincipal, sqlModelo_);
    if (!m)
        return;
    estacoes_ = LeEstacoes(ProjectConnection(), tipo(), m->id);
    for (const EstacaoCombinacao& e : estacoes_)
        cmbEstacoes->AddItem(e.nome, e.nome, e.estId);
}

void TfrmCombinaResultadoEstacoes::cmbModeloSecundarioPropertiesChange()
{
    cmbTempoInicial->clear();
    cmbTempoFinal->clear();
    const std::optional<ModeloCombinacao> m = escolhido(cmbModeloSecundario, sqlModeloSecundario_);
    if (!m)
        return;
    // Both lists get the same times in the same order, so the difference of their indexes is a
    // number of output steps.
    const QStringList tempos = TemposDeSaida(*m);
    cmbTempoInicial->addItems(tempos);
    cmbTempoFinal->addItems(tempos);
    // Neither end is preselected; the user has to pick both.
    cmbTempoInicial->setCurrentIndex(-1);
    cmbTempoFinal->setCurrentIndex(-1);
}

// Gathers without judging: a model not chosen stays empty, as do its folder and stations, and the
// check is left to VerificaCombinacao.
PedidoCombinacao TfrmCombinaResultadoEstacoes::pedido() const
{
    PedidoCombinacao p;
    p.principal = escolhido(cmbModeloPrincipal, sqlModelo_);
    p.secundario = escolhido(cmbModeloSecundario, sqlModeloSecundario_);
    // The check list gives positions, turned into stations here; a position beyond `estacoes_` is
    // skipped.
    for (int i : cmbEstacoes->Value())
        if (i < static_cast<int>(estacoes_.size()))
            p.marcadas.push_back(estacoes_[static_cast<std::size_t>(i)]);
    p.tempoInicial = cmbTempoInicial->currentText();
    p.tempoFinal = cmbTempoFinal->currentText();
    // Both ends count: initial index 2 and final index 5 make 4 steps. A final time before the
    // initial one gives zero or less.
    p.passosPorEstacao = cmbTempoFinal->currentIndex() - cmbTempoInicial->currentIndex() + 1;
    p.prefixo = PrefixoEstacoes(tipo());
    if (p.principal)
        p.pastaPrincipal = DiretorioResultados(p.principal->diretorio);
    if (p.secundario) {
        p.pastaSecundaria = DiretorioResultados(p.secundario->diretorio);
        // Read at each request, because the window keeps only the stations of the main model.
        p.secundarias = LeEstacoes(ProjectConnection(), tipo(), p.secundario->id);
    }
    return p;
}

void TfrmCombinaResultadoEstacoes::btnRefazResultTemporalClick()
{
    const PedidoCombinacao p = pedido();
    // Comes before the wait window is opened, so an exception from it leaves no window behind.
    VerificaCombinacao(p);
    // One step per station and output time: 3 stations with 4 steps make 12. Both minimums keep
    // the total at 1 or more.
    TfrmAguarde* aguarde = TfrmAguarde::Configura(
        std::max(1, static_cast<int>(p.marcadas.size()) * std::max(1, p.passosPorEstacao)), false);
    try {
        CombinaEstacoes(p, [aguarde](const QString& s) { aguarde->passo(s, 1); });
    } catch (...) {
        // The wait window must go before the error is passed on, since the wrapper in
        // buildControls then shows a message.
        aguarde->close();
        throw;
    }
    aguarde->close();
}
