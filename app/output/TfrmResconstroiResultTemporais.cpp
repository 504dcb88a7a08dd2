/*
 * Builds a window that rebuilds station time series for one model over a chosen interval, reading
 * models, stations and services through one replaceable source shared by the whole program.
 * Choosing a model type loads the models, choosing a model loads its stations and lists its result
 * times, and the button validates the choices and runs the rebuild. The model, station and id
 * vectors run parallel to the rows of their widgets, so each is refilled together with its widget.
 * Input errors are thrown, and the button's click handler turns them into message boxes.
 */
#include "TfrmResconstroiResultTemporais.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "Aguarde.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "FonteReconstrucaoBase.h"
#include "FrameParts.h"
#include "GradeTempos.h"
#include "PlainChoices.h"

using frameparts::tr;

namespace {

// The program's source is the project database until another is given.
TFonteReconstrucao& fonte()
{
    // Built on first use and kept for the rest of the run; returning a reference is what lets
    // DefineFonteReconstrucao replace it for later callers.
    static TFonteReconstrucao f = FonteReconstrucaoBaseDeDados();
    return f;
}

// Does not return: code after a call to it relies on the condition being settled, as with the null
// check of the model before it is used.
void erro(const QString& texto)
{
    throw corvane::ComponentError(texto);
}

} // namespace

void DefineFonteReconstrucao(TFonteReconstrucao f)
{
    // The window asks for the source again at each use, so an open one takes the new source at its
    // next query, while rows already loaded stay as they are.
    fonte() = std::move(f);
}

const TFonteReconstrucao& FonteReconstrucao()
{
    return fonte();
}

QStringList TemposDeResultado(const QString& pasta, const QString& prefixo, double tempoInicial,
                              double intervaloEstacao)
{
    // The whole seconds of each spatial file; names that carry no number are no result file.
    std::vector<double> tempos;
    const QStringList nomes = QDir(pasta).entryList({prefixo + "*"}, QDir::Files, QDir::Name);
    for (const QString& n : nomes) {
        // The time is the eight characters right after the prefix. With prefix "abc",
        // "abc00003600.x" gives 3600, while "abc3600" is skipped because fewer than eight
        // characters remain.
        bool ok = false;
        const double t = n.mid(prefixo.size(), 8).toDouble(&ok);
        if (ok && n.mid(prefixo.size(), 8).size() == 8)
            tempos.push_back(t);
    }
    if (tempos.empty())
        erro(Format(tr("Não foi encontrado nenhum resultado do modelo na pasta %s."), {pasta}));
    const double ultimo = *std::max_element(tempos.begin(), tempos.end());
    QStringList out;
    // A zero, negative or NaN interval gives an empty list, not an error; the negated test is what
    // catches NaN.
    if (!(intervaloEstacao > 0))
        return out;
    // The times the interval makes, before any is made: a start far before
    // the last file, or an interval that a step cannot add to the times,
    // would never end the list.
    const auto iguais = [&] {
        erro(Format(tr("O intervalo de tempo das estações é pequeno demais para os tempos dos resultados da pasta %s: "
                       "dois tempos seguidos da lista seriam iguais. Use um intervalo maior."),
                    {pasta}));
    };
    const auto texto = [&](long long k) {
        return FormatFloat("#0.000", TempoDaGrade(tempoInicial, intervaloEstacao, k));
    };
    // The small margin on the upper limit keeps a time that should land exactly on the last file
    // from being lost to rounding.
    const long long n = ContaTempos(tempoInicial, ultimo + 1e-7, intervaloEstacao);
    // Tested before the size limit, so that an interval too fine for three decimals gets its own
    // message. From 0 in steps of 0.0001 both texts are "0.000".
    if (n > 1 && texto(0) == texto(1))
        iguais();
    if (n > kMaxTemposListados)
        erro(Format(tr("O intervalo de tempo das estações geraria mais de %d tempos na lista dos resultados da pasta "
                       "%s. Use um intervalo maior."),
                    {kMaxTemposListados, pasta}));
    out.reserve(static_cast<qsizetype>(n));
    for (long long k = 0; k < n; ++k) {
        out << texto(k);
        // Equal neighbours can also appear further on: from 0 in steps of 0.0007 the texts are
        // "0.000", "0.001" and again "0.001", which is caught at k = 2.
        if (k > 0 && out[k] == out[k - 1])
            iguais();
    }
    return out;
}

TfrmResconstroiResultTemporais::TfrmResconstroiResultTemporais(QWidget* owner)
    : TformCorvane(tr("Reconstitui Estações Temporais"), owner)
{
    setObjectName("frmResconstroiResultTemporais");
    auto* root = new QVBoxLayout;
    rgrTipoDoModelo = new TRadioGroupZv(this);
    rgrTipoDoModelo->setObjectName("rgrTipoDoModelo");
    rgrTipoDoModelo->setTitle(tr("Tipo do Modelo"));
    rgrTipoDoModelo->setItems({tr("Hidrodinâmico (2D)"), tr("Qualidade de Água"), tr("Transporte Euleriano"),
                               tr("Sedimentos Coesivos"), tr("Sedimentos Não Coesivos")});
    rgrTipoDoModelo->setItemIndex(0);
    root->addWidget(rgrTipoDoModelo);
    cmbModelo = new TComboBoxZv(this);
    cmbModelo->setObjectName("cmbModelo");
    root->addWidget(new QLabel(tr("Modelo"), this));
    root->addWidget(cmbModelo);
    cmbEstacoes = new QListWidget(this);
    cmbEstacoes->setObjectName("cmbEstacoes");
    root->addWidget(new QLabel(tr("Estações"), this));
    root->addWidget(cmbEstacoes, 1);
    auto* intervalo = new QGroupBox(tr("Intervalo a ser reconstituido"), this);
    auto* g = new QGridLayout(intervalo);
    cmbTempoInicial = new TComboBoxZv(intervalo);
    cmbTempoInicial->setObjectName("cmbTempoInicial");
    cmbTempoInicial->setEditable(true);
    cmbTempoFinal = new TComboBoxZv(intervalo);
    cmbTempoFinal->setObjectName("cmbTempoFinal");
    cmbTempoFinal->setEditable(true);
    g->addWidget(new QLabel(tr("Tempo Inicial"), intervalo), 0, 0);
    g->addWidget(cmbTempoInicial, 0, 1);
    g->addWidget(new QLabel(tr("Tempo Final"), intervalo), 1, 0);
    g->addWidget(cmbTempoFinal, 1, 1);
    root->addWidget(intervalo);
    auto* botoes = new QHBoxLayout;
    btnRefazResultTemporal = new QPushButton(tr("Reconstituir"), this);
    btnRefazResultTemporal->setObjectName("btnRefazResultTemporal");
    btnFechar = new QPushButton(tr("Fechar"), this);
    botoes->addStretch();
    botoes->addWidget(btnRefazResultTemporal);
    botoes->addWidget(btnFechar);
    root->addLayout(botoes);
    auto* corpo = new QWidget(this);
    corpo->setLayout(root);
    // The base form may already own a vertical layout; the body then goes in first and takes the
    // stretch, otherwise the window gets a layout of its own.
    if (auto* l = qobject_cast<QVBoxLayout*>(layout()))
        l->insertWidget(0, corpo, 1);
    else {
        auto* v = new QVBoxLayout(this);
        v->addWidget(corpo);
    }
    resize(460, 520);

    // Connected after the widgets are filled, so construction runs no query; the first load comes
    // from Prepara or from the user.
    connect(rgrTipoDoModelo, &TRadioGroupZv::itemIndexChanged, this, [this] { rgrTipoDoModeloClick(); });
    connect(cmbModelo, &QComboBox::currentIndexChanged, this, [this] {
        modeloMudou();
        cmbModeloPropertiesChange();
    });
    // Leaving the start time: the end time starts from it.
    connect(cmbTempoInicial->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { cmbTempoFinal->setEditText(cmbTempoInicial->currentText()); });
    connect(btnRefazResultTemporal, &QPushButton::clicked, this, [this] {
        // An EAbort ends the action silently; any other standard exception is shown and the window
        // stays open.
        try {
            btnRefazResultTemporalClick();
        } catch (const corvane::EAbort&) {
        } catch (const std::exception& e) {
            MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
        }
    });
    connect(btnFechar, &QPushButton::clicked, this, &QWidget::close);
}

const TLinhaModeloReconstrucao* TfrmResconstroiResultTemporais::modeloAtual() const
{
    // The combo index is also the index into modelos_. The result is null with nothing selected,
    // and the pointer holds only until a type change reassigns modelos_.
    const int i = cmbModelo->currentIndex();
    return i >= 0 && i < int(modelos_.size()) ? &modelos_[size_t(i)] : nullptr;
}

void TfrmResconstroiResultTemporais::rgrTipoDoModeloClick()
{
    const int tipo = std::max(0, rgrTipoDoModelo->ItemIndex());
    prefixoArq = PrefixoResultadoEspacial(tipo);
    // Clearing the combo and adding its first item both move the current index. Unblocked, the
    // change handlers would run while the combo and modelos_ disagree; modeloMudou is called by
    // hand below instead.
    const QSignalBlocker block(cmbModelo);
    cmbModelo->clear();
    modelos_ = fonte().modelos ? fonte().modelos(tipo, fonte().estudoId ? fonte().estudoId() : 0)
                               : std::vector<TLinhaModeloReconstrucao>{};
    for (const auto& m : modelos_)
        cmbModelo->addItem(m.titulo, m.id);
    cmbModelo->setCurrentIndex(-1);
    modeloMudou();
}

void TfrmResconstroiResultTemporais::modeloMudou()
{
    cmbEstacoes->clear();
    // Both vectors are emptied with the list, before the early return, so without a model no
    // station of the previous one remains.
    estacaoID.clear();
    estacoes_.clear();
    const auto* m = modeloAtual();
    if (!m || !fonte().estacoes)
        return;
    estacoes_ = fonte().estacoes(std::max(0, rgrTipoDoModelo->ItemIndex()), m->id);
    for (const auto& e : estacoes_) {
        // Constructing the item with the list as parent appends it and hands over ownership.
        auto* it = new QListWidgetItem(e.nome.trimmed(), cmbEstacoes);
        it->setToolTip(e.nome.trimmed());
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
        estacaoID.push_back(e.estid);
    }
}

void TfrmResconstroiResultTemporais::cmbModeloPropertiesChange()
{
    // Cleared before the times are listed: if TemposDeResultado throws, no times of another model
    // stay on offer.
    cmbTempoInicial->clear();
    cmbTempoFinal->clear();
    const auto* m = modeloAtual();
    if (!m)
        return;
    const QStringList tempos =
        TemposDeResultado(m->modelo.pastaResultados, prefixoArq, m->modelo.tempoInicial, m->modelo.intervaloEstacao);
    cmbTempoInicial->addItems(tempos);
    cmbTempoFinal->addItems(tempos);
    // Adding items makes an editable combo show the first one; blanking the text makes the user
    // pick both ends.
    cmbTempoInicial->setEditText({});
    cmbTempoFinal->setEditText({});
}

std::vector<int> TfrmResconstroiResultTemporais::EstacoesMarcadas() const
{
    std::vector<int> out;
    for (int i = 0; i < cmbEstacoes->count() && i < int(estacaoID.size()); ++i)
        if (cmbEstacoes->item(i)->checkState() == Qt::Checked)
            out.push_back(estacaoID[size_t(i)]);
    return out;
}

void TfrmResconstroiResultTemporais::Prepara(TModelos tipoModelo, int idModelo, int NumeroEstacao)
{
    // The index follows the order of the radio items set in the constructor; model types without a
    // case here open as hydrodynamic.
    int indice = 0;
    switch (tipoModelo) {
    case TModelos::ModTranspEuleriano:
        indice = 2;
        break;
    case TModelos::TolvikmentoNaoCoesivo:
        indice = 4;
        break;
    case TModelos::ModQualidadeAgua:
        indice = 1;
        break;
    case TModelos::TolvikmentoCoesivo:
        indice = 3;
        break;
    default:
        break;
    }
    {
        // Blocked so the load runs once, through the direct call below, which also covers an index
        // that did not change and so would signal nothing.
        const QSignalBlocker block(rgrTipoDoModelo);
        rgrTipoDoModelo->setItemIndex(indice);
    }
    rgrTipoDoModeloClick();
    const bool travado = idModelo != 0;
    if (travado) {
        const int i = cmbModelo->findData(idModelo);
        // This fires the change handlers that load the stations and times used below. An id not in
        // the list gives -1, which leaves both empty, and the steps after it do nothing.
        cmbModelo->setCurrentIndex(i);
        for (size_t k = 0; k < estacoes_.size(); ++k) {
            auto* it = cmbEstacoes->item(int(k));
            // The caller passes the station's number, not its ESTID, so the match is made on
            // estacoes_, which has the same order as the list.
            it->setCheckState(estacoes_[k].numero == NumeroEstacao ? Qt::Checked : Qt::Unchecked);
            it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
        }
        if (cmbTempoInicial->count() > 0) {
            // A locked window proposes the whole span, from the first listed time to the last.
            cmbTempoInicial->setEditText(cmbTempoInicial->itemText(0));
            cmbTempoFinal->setEditText(cmbTempoFinal->itemText(cmbTempoFinal->count() - 1));
        }
    }
    const TAccessLevel nivel = travado ? alReadOnly : alFull;
    rgrTipoDoModelo->S()->setAccessLevel(nivel);
    cmbModelo->S()->setAccessLevel(nivel);
    cmbTempoInicial->S()->setAccessLevel(nivel);
    cmbTempoFinal->S()->setAccessLevel(nivel);
    cmbTempoInicial->lineEdit()->setReadOnly(travado);
    cmbTempoFinal->lineEdit()->setReadOnly(travado);
}

void TfrmResconstroiResultTemporais::ReconstroiModelo(TModelos tipoModelo, int idModelo, int NumeroEstacao)
{
    TfrmResconstroiResultTemporais w;
    w.Prepara(tipoModelo, idModelo, NumeroEstacao);
    w.ShowModal();
}

void TfrmResconstroiResultTemporais::btnRefazResultTemporalClick()
{
    const auto* m = modeloAtual();
    if (!m)
        erro(tr("Selecione um modelo."));
    const std::vector<int> marcadas = EstacoesMarcadas();
    if (marcadas.empty())
        erro(tr("Selecione uma estação."));
    if (cmbTempoInicial->currentText().trimmed().isEmpty())
        erro(tr("O tempo inícial é de preenchimento obrigatório."));
    if (cmbTempoFinal->currentText().trimmed().isEmpty())
        erro(tr("O tempo final é de preenchimento obrigatório."));
    const double tIni = StrToFloat(cmbTempoInicial->currentText());
    const double tFim = StrToFloat(cmbTempoFinal->currentText());
    // Whole station records are passed on, in list order, picked by the ids of the checked rows.
    std::vector<TEstacaoReconstrucao> escolhidas;
    for (const auto& e : estacoes_)
        if (std::find(marcadas.begin(), marcadas.end(), e.estid) != marcadas.end())
            escolhidas.push_back(e);
    TServicosReconstrucao s = fonte().servicos ? fonte().servicos(*m) : TServicosReconstrucao{};
    TfrmAguarde* aguarde = nullptr;
    // The waiting window exists only once the rebuild reports its total; until then the pointer is
    // null, which is why the other callbacks test it.
    s.configura = [&aguarde](int total) { aguarde = TfrmAguarde::Configura(total, true); };
    s.passo = [&aguarde](const QString& texto) {
        if (aguarde)
            aguarde->passo(texto, 1);
    };
    s.cancelado = [&aguarde] { return aguarde && aguarde->Cancelado(); };
    s.erro = [this](const QString& texto) { MessageDlg(texto, mtError, mbOK); };
    // The waiting window closes and the cursor comes back also on a failure.
    struct Fecha {
        TfrmResconstroiResultTemporais* janela;
        // A reference to the pointer, because this guard is built before configura sets it; a copy
        // would stay null and the waiting window would not be closed.
        TfrmAguarde*& w;
        ~Fecha()
        {
            if (w)
                w->close();
            janela->HourGlass(false);
        }
    };
    TResultadoReconstrucao r;
    {
        // The inner scope ends before any closing message, so the waiting window and the busy
        // cursor are gone by the time it appears.
        HourGlass(true);
        Fecha fecha{this, aguarde};
        r = ReconstroiEstacoes(m->modelo, escolhidas, tIni, tFim, s);
    }
    // Any other outcome keeps the typed interval, so the user can try again without entering it
    // anew.
    if (r != TResultadoReconstrucao::Concluida)
        return;
    MessageDlg(tr("Fim da reconstituição."), mtInformation, mbOK);
    cmbTempoInicial->setEditText({});
    cmbTempoFinal->setEditText({});
}
