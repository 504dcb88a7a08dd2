#include "TfrmCombinaResultadoEstacoes.h"

#include "Aguarde.h"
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
#include <QListWidget>
#include <QVBoxLayout>

using namespace corvane;
using namespace corvane::convert;

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

TComboBoxZv* listaModelos(const char* name, QWidget* parent)
{
    auto* c = new TComboBoxZv(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setMinimumContentsLength(30);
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
    buildControls();
}

void TfrmCombinaResultadoEstacoes::buildControls()
{
    auto* main = new QVBoxLayout(this);
    rgrTipoDoModelo = new TRadioGroupZv(this);
    rgrTipoDoModelo->setObjectName(QStringLiteral("rgrTipoDoModelo"));
    rgrTipoDoModelo->setTitle(txt("Tipo do Modelo"));
    rgrTipoDoModelo->setColumns(2);
    rgrTipoDoModelo->setItems({txt("Hidrodinâmico (2D)"), txt("Qualidade de Água"), txt("Transporte Euleriano"),
                               txt("Sedimentos Coesivos"), txt("Sedimentos Não Coesivos")});
    rgrTipoDoModelo->setItemIndex(0);
    main->addWidget(rgrTipoDoModelo);

    auto* form = new QFormLayout;
    cmbModeloPrincipal = listaModelos("cmbModeloPrincipal", this);
    form->addRow(txt("Título do Modelo Principal"), cmbModeloPrincipal);
    cmbEstacoes = new QListWidget(this);
    cmbEstacoes->setObjectName(QStringLiteral("cmbEstacoes"));
    cmbEstacoes->setMinimumHeight(120);
    form->addRow(txt("Nome da Estação"), cmbEstacoes);
    cmbModeloSecundario = listaModelos("cmbModeloSecundario", this);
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
    connect(cmbModeloPrincipal, &QComboBox::currentIndexChanged, this,
            guarded(&TfrmCombinaResultadoEstacoes::srcModeloDataChange));
    connect(cmbModeloSecundario, &QComboBox::currentIndexChanged, this,
            guarded(&TfrmCombinaResultadoEstacoes::cmbModeloSecundarioPropertiesChange));
    connect(btnRefazResultTemporal, &QPushButton::clicked, this,
            guarded(&TfrmCombinaResultadoEstacoes::btnRefazResultTemporalClick));
}

TipoModeloCombinacao TfrmCombinaResultadoEstacoes::tipo() const
{
    return static_cast<TipoModeloCombinacao>(std::clamp(rgrTipoDoModelo->ItemIndex(), 0, 4));
}

void TfrmCombinaResultadoEstacoes::showEvent(QShowEvent* e)
{
    TFormZv::showEvent(e);
    try {
        rgrTipoDoModeloClick();
    } catch (const std::exception& ex) {
        showException(this, ex);
    }
}

void TfrmCombinaResultadoEstacoes::rgrTipoDoModeloClick()
{
    modelos_ = LeModelos(ProjectConnection(), tipo(), dmKqz ? dmKqz->EstudoID() : 0);
    const QSignalBlocker blockMain(cmbModeloPrincipal), blockSecondary(cmbModeloSecundario);
    cmbModeloPrincipal->clear();
    cmbModeloSecundario->clear();
    for (const ModeloCombinacao& m : modelos_) {
        cmbModeloPrincipal->addItem(m.titulo);
        cmbModeloSecundario->addItem(m.titulo);
    }
    cmbModeloPrincipal->setCurrentIndex(modelos_.empty() ? -1 : 0);
    cmbModeloSecundario->setCurrentIndex(-1);
    cmbTempoInicial->clear();
    cmbTempoFinal->clear();
    srcModeloDataChange();
}

void TfrmCombinaResultadoEstacoes::srcModeloDataChange()
{
    cmbEstacoes->clear();
    estacoes_.clear();
    const int i = cmbModeloPrincipal->currentIndex();
    if (i < 0 || i >= static_cast<int>(modelos_.size()))
        return;
    estacoes_ = LeEstacoes(ProjectConnection(), tipo(), modelos_[static_cast<std::size_t>(i)].id);
    for (const EstacaoCombinacao& e : estacoes_) {
        auto* item = new QListWidgetItem(e.nome, cmbEstacoes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TfrmCombinaResultadoEstacoes::cmbModeloSecundarioPropertiesChange()
{
    cmbTempoInicial->clear();
    cmbTempoFinal->clear();
    const int i = cmbModeloSecundario->currentIndex();
    if (i < 0 || i >= static_cast<int>(modelos_.size()))
        return;
    const QStringList tempos = TemposDeSaida(modelos_[static_cast<std::size_t>(i)]);
    cmbTempoInicial->addItems(tempos);
    cmbTempoFinal->addItems(tempos);
    cmbTempoInicial->setCurrentIndex(-1);
    cmbTempoFinal->setCurrentIndex(-1);
}

PedidoCombinacao TfrmCombinaResultadoEstacoes::pedido() const
{
    PedidoCombinacao p;
    const int a = cmbModeloPrincipal->currentIndex(), b = cmbModeloSecundario->currentIndex();
    const int n = static_cast<int>(modelos_.size());
    if (a >= 0 && a < n)
        p.principal = modelos_[static_cast<std::size_t>(a)];
    if (b >= 0 && b < n)
        p.secundario = modelos_[static_cast<std::size_t>(b)];
    for (int i = 0; i < cmbEstacoes->count() && i < static_cast<int>(estacoes_.size()); ++i)
        if (cmbEstacoes->item(i)->checkState() == Qt::Checked)
            p.marcadas.push_back(estacoes_[static_cast<std::size_t>(i)]);
    p.tempoInicial = cmbTempoInicial->currentText();
    p.tempoFinal = cmbTempoFinal->currentText();
    p.passosPorEstacao = cmbTempoFinal->currentIndex() - cmbTempoInicial->currentIndex() + 1;
    p.prefixo = PrefixoEstacoes(tipo());
    if (p.principal)
        p.pastaPrincipal = DiretorioResultados(p.principal->diretorio);
    if (p.secundario) {
        p.pastaSecundaria = DiretorioResultados(p.secundario->diretorio);
        p.secundarias = LeEstacoes(ProjectConnection(), tipo(), p.secundario->id);
    }
    return p;
}

void TfrmCombinaResultadoEstacoes::btnRefazResultTemporalClick()
{
    const PedidoCombinacao p = pedido();
    VerificaCombinacao(p);
    TfrmAguarde* aguarde = TfrmAguarde::Configura(
        std::max(1, static_cast<int>(p.marcadas.size()) * std::max(1, p.passosPorEstacao)), false);
    try {
        CombinaEstacoes(p, [aguarde](const QString& s) { aguarde->passo(s, 1); });
    } catch (...) {
        aguarde->close();
        throw;
    }
    aguarde->close();
}
