#include "TfrmCopiaMalhasModelos.h"

#include "DestinoCopia.h"
#include "FileDialogs.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SecurityZV.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "VerificacaoCopia.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace corvane::copy;

namespace {

constexpr int kMalhaRole = Qt::UserRole + 1;

const std::vector<TItemCopia> kItens2D = {
    TItemCopia::Malha,         TItemCopia::Hidrodinamico,    TItemCopia::QualidadeAgua,       TItemCopia::Euleriano,
    TItemCopia::Lagrangeano,   TItemCopia::SedimentoCoesivo, TItemCopia::SedimentoNaoCoesivo, TItemCopia::GeracaoOnda,
    TItemCopia::PropagacaoOnda};
const std::vector<TItemCopia> kModelos2D(kItens2D.begin() + 1, kItens2D.end());
const std::vector<TItemCopia> kItens1D = {TItemCopia::Malha1D, TItemCopia::Hidrodinamico1D, TItemCopia::Euleriano1D,
                                          TItemCopia::QualidadeAgua1D};

int chave(const TComboBoxZv* c)
{
    const QVariant v = c->currentData();
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

TfrmCopiaMalhasModelos::TfrmCopiaMalhasModelos(QWidget* owner)
    : TformCorvane(QStringLiteral("Copia Malhas & Modelos"), owner)
{
    setObjectName(QStringLiteral("frmCopiaMalhasModelos"));
    setWindowTitle(QStringLiteral("Copia Malhas & Modelos"));
    // The body above the window's status bar.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* corpo = new QWidget(this);
    outer->addWidget(corpo, 1);
    outer->addWidget(statusBar());
    auto* main = new QVBoxLayout(corpo);

    // The target: another project database and one of its studies.
    chkCopiaParaOutraBase = new TCheckBoxZv(this);
    chkCopiaParaOutraBase->setText(QStringLiteral("Para Outra Base de Dados"));
    grpOutraBase = new TGroupBoxZv(this);
    auto* alvo = new QGridLayout(grpOutraBase);
    txtParaBase = new TEditZv(grpOutraBase);
    btnProcuraOutraBase = new TBitBtnZv(grpOutraBase);
    btnProcuraOutraBase->setText(QStringLiteral("..."));
    btnProcuraOutraBase->setToolTip(QStringLiteral("Procura pelo arquivo da base access"));
    cmbEstudoPara = new TComboBoxZv(grpOutraBase);
    alvo->addWidget(new QLabel(QStringLiteral("Nome do arquivo da base de dados"), grpOutraBase), 0, 0);
    alvo->addWidget(txtParaBase, 0, 1);
    alvo->addWidget(btnProcuraOutraBase, 0, 2);
    alvo->addWidget(new QLabel(QStringLiteral("Projeto"), grpOutraBase), 1, 0);
    alvo->addWidget(cmbEstudoPara, 1, 1, 1, 2);
    alvo->setColumnStretch(1, 1);
    main->addWidget(chkCopiaParaOutraBase);
    main->addWidget(grpOutraBase);

    chkutilizaMalha = new TCheckBoxZv(this);
    chkutilizaMalha->setText(QStringLiteral("Vincular a malha copiada aos modelos copiados"));
    chkutilizaMalha1D = new TCheckBoxZv(this);
    chkutilizaMalha1D->setText(QStringLiteral("Utiliza a malha nova nos novos modelos"));

    bokCopia = new QTabWidget(this);
    // Two short tabs: the bar shows them whole, with no scroll buttons.
    bokCopia->setUsesScrollButtons(false);
    tab2D = criaPagina(
        kItens2D,
        {QStringLiteral("Malha"), QStringLiteral("Modelo Hidrodinâmico"), QStringLiteral("Modelo de Qualidade de Água"),
         QStringLiteral("Modelo de Transporte Euleriano"), QStringLiteral("Modelo de Transporte Lagrangeano"),
         QStringLiteral("Modelo de Transporte de Sedimento Coesivo"),
         QStringLiteral("Modelo de Transporte de Sedimento Não Coesivo"), QStringLiteral("Modelo de Geração de Onda"),
         QStringLiteral("Modelo de Propagacao de Onda")});
    tab1D = criaPagina(
        kItens1D, {QStringLiteral("Malha"), QStringLiteral("Modelo Hidrodinâmico"),
                   QStringLiteral("Modelo de Transporte Euleriano"), QStringLiteral("Modelo de Qualidade de Água")});
    bokCopia->addTab(tab2D, QStringLiteral("2D"));
    bokCopia->addTab(tab1D, QStringLiteral("1D"));
    main->addWidget(bokCopia, 1);

    btnOKCopia = new TBitBtnZv(this);
    btnOKCopia->setText(QStringLiteral("OK"));
    btnOKCopia->setToolTip(QStringLiteral("Realiza a cópia"));
    btnCancelaCopia = new TBitBtnZv(this);
    btnCancelaCopia->setText(QStringLiteral("Cancela"));
    btnCancelaCopia->setToolTip(QStringLiteral("Cancela a cópia"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnOKCopia);
    botoes->addWidget(btnCancelaCopia);
    main->addLayout(botoes);

    connect(chkCopiaParaOutraBase, &QCheckBox::toggled, this, [this] {
        chkCopiaParaOutraBaseClick();
        txtParaBaseChange();
    });
    connect(txtParaBase, &QLineEdit::textChanged, this, [this] { txtParaBaseChange(); });
    connect(btnProcuraOutraBase, &QPushButton::clicked, this, [this] { btnProcuraOutraBaseClick(); });
    connect(cmbEstudoPara, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            cmbEstudoParaChange();
    });
    connect(origem(TItemCopia::Malha), &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            cmbMalhaVelhaChange();
    });
    connect(origem(TItemCopia::Malha1D), &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            cmbMalhaVelha1DPropertiesChange();
    });
    connect(novoNome(TItemCopia::Malha), &QLineEdit::editingFinished, this, [this] { txtMalhaNovaExit(); });
    connect(novoNome(TItemCopia::Malha1D), &QLineEdit::editingFinished, this, [this] { txtMalhaNovaExit(); });
    connect(origem(TItemCopia::Hidrodinamico), &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            cmbKelvraVelhoChange();
    });
    connect(chkutilizaMalha, &QCheckBox::toggled, this, [this] { chkutilizaMalhaClick(); });
    connect(chkutilizaMalha1D, &QCheckBox::toggled, this, [this] { chkutilizaMalha1DClick(); });
    connect(btnOKCopia, &QPushButton::clicked, this, [this] { btnOKCopiaClick(); });
    connect(btnCancelaCopia, &QPushButton::clicked, this, [this] { done(mrCancel); });
    resize(804, 640);
}

TfrmCopiaMalhasModelos::~TfrmCopiaMalhasModelos() = default;

// One group per item, two to a row: its source chooser and its new name.
QWidget* TfrmCopiaMalhasModelos::criaPagina(const std::vector<TItemCopia>& itens, const std::vector<QString>& titulos)
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    for (size_t i = 0; i < itens.size(); ++i) {
        auto* grupo = new TGroupBoxZv(page);
        grupo->setTitle(titulos[i]);
        auto* form = new QFormLayout(grupo);
        auto* cmb = new TComboBoxZv(grupo);
        auto* txt = new TEditZv(grupo);
        cmb->setMinimumContentsLength(20);
        form->addRow(QStringLiteral("De"), cmb);
        form->addRow(QStringLiteral("Para"), txt);
        const TItemCopia item = itens[i];
        if (item == TItemCopia::Malha)
            form->addRow(chkutilizaMalha);
        if (item == TItemCopia::Malha1D)
            form->addRow(chkutilizaMalha1D);
        origens_[idx(item)] = cmb;
        novos_[idx(item)] = txt;
        grid->addWidget(grupo, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    grid->setRowStretch(static_cast<int>((itens.size() + 1) / 2), 1);
    return page;
}

TEscolhaCopia TfrmCopiaMalhasModelos::escolha() const
{
    TEscolhaCopia e;
    for (int i = 0; i < kNumItensCopia; ++i) {
        const auto item = static_cast<TItemCopia>(i);
        TItemEscolhido& it = e[item];
        it.origem = chave(origem(item));
        it.titulo = novoNome(item)->text();
        const QVariant malha = origem(item)->currentData(kMalhaRole);
        it.malhaDoModelo = malha.isNull() ? 0 : malha.toInt();
    }
    e.vinculaMalha = chkutilizaMalha->isChecked();
    e.vinculaMalha1D = chkutilizaMalha1D->isChecked();
    e.outraBase = chkCopiaParaOutraBase->isChecked();
    e.estudoDestino = chave(cmbEstudoPara);
    return e;
}

void TfrmCopiaMalhasModelos::escolhe(TItemCopia item, int key)
{
    TComboBoxZv* c = origem(item);
    const int i = key == 0 ? 0 : c->findData(key);
    if (i >= 0)
        c->setCurrentIndex(i);
}

void TfrmCopiaMalhasModelos::showEvent(QShowEvent* e)
{
    TformCorvane::showEvent(e);
    if (!e->spontaneous()) {
        // Centred on the main window at its laid-out size, kept on its screen.
        if (QWidget* main = mainWindow(); main && main != this) {
            QRect r(QPoint(), size());
            r.moveCenter(main->geometry().center());
            const QRect tela = main->screen()->availableGeometry();
            r.moveLeft(std::max(tela.left(), std::min(r.left(), tela.right() - r.width())));
            r.moveTop(std::max(tela.top(), std::min(r.top(), tela.bottom() - r.height())));
            move(r.topLeft());
        }
        formCorvaneShow();
    }
}

void TfrmCopiaMalhasModelos::closeEvent(QCloseEvent* e)
{
    TformCorvane::closeEvent(e);
    if (e->isAccepted()) {
        // The lists are read again at the next show.
        filling_ = true;
        for (TComboBoxZv* c : origens_)
            c->clear();
        cmbEstudoPara->clear();
        filling_ = false;
    }
}

// Every show starts cleared: no choices, no names, the project base as target.
void TfrmCopiaMalhasModelos::formCorvaneShow()
{
    chkCopiaParaOutraBaseClick();
    for (TCheckBoxZv* chk : {chkutilizaMalha, chkutilizaMalha1D}) {
        const QSignalBlocker block(chk);
        chk->setChecked(false);
        chk->S()->setInterfaceLevel(alReadOnly);
    }
    for (TEditZv* t : novos_)
        t->clear();
    filling_ = true;
    for (TComboBoxZv* c : origens_)
        c->clear();
    filling_ = false;
    preencheLista(TItemCopia::Malha);
    preencheLista(TItemCopia::Malha1D);
    chkutilizaMalhaClick();
    chkutilizaMalha1DClick();
    bokCopia->setCurrentWidget(tab2D);
    {
        const QSignalBlocker block(chkCopiaParaOutraBase);
        chkCopiaParaOutraBase->setChecked(false);
    }
    chkCopiaParaOutraBaseClick();
    txtParaBase->clear();
    txtParaBaseChange();
}

void TfrmCopiaMalhasModelos::chkCopiaParaOutraBaseClick()
{
    grpOutraBase->S()->setInterfaceLevel(IIfLevel(chkCopiaParaOutraBase->isChecked(), alFull, alDenied));
}

void TfrmCopiaMalhasModelos::txtParaBaseChange()
{
    filling_ = true;
    cmbEstudoPara->clear();
    cmbEstudoPara->addItem(QString(), QVariant());
    filling_ = false;
    const QString arquivo = txtParaBase->text();
    if (!chkCopiaParaOutraBase->isChecked() || !QFileInfo(arquivo).isFile() || !dmKqz)
        return;
    // The project base itself is no target (the check says so at the copy).
    if (mesmoArquivo(arquivo, dmKqz->bdKqzADO.fileName()))
        return;
    try {
        dmKqz->DefineProvedor(dmKqz->bdPara, arquivo);
        if (!dmKqz->bdPara.Connected())
            return;
        TADOQueryZv q(&dmKqz->bdPara,
                      QStringLiteral("SELECT ESTNOME, ESTID, ESTDIRETORIOBASE FROM ESTUDO ORDER BY ESTNOME"));
        q.Open();
        filling_ = true;
        for (q.First(); !q.Eof(); q.Next())
            cmbEstudoPara->addItem(q.Fields(0).AsString(), q.Fields(1).AsInteger());
        filling_ = false;
    } catch (const std::exception& e) {
        filling_ = false;
        corvane::showException(this, e);
    }
}

void TfrmCopiaMalhasModelos::btnProcuraOutraBaseClick()
{
    TFileDialogZv& dlg = corvane::dmResources().dlgAbreBaseAccess;
    const QString pasta = QFileInfo(txtParaBase->text()).absolutePath();
    dlg.setInitialDir(!txtParaBase->text().isEmpty() && QDir(pasta).exists()
                          ? pasta
                          : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dlg.setFileName(QString());
    if (dlg.Execute(this))
        txtParaBase->setText(dlg.FileName());
}

void TfrmCopiaMalhasModelos::nivelDoVinculo(bool pagina1D)
{
    const TItemCopia malha = pagina1D ? TItemCopia::Malha1D : TItemCopia::Malha;
    const bool pronto = chave(origem(malha)) != 0 && !novoNome(malha)->text().trimmed().isEmpty();
    (pagina1D ? chkutilizaMalha1D : chkutilizaMalha)->S()->setInterfaceLevel(pronto ? alFull : alReadOnly);
}

void TfrmCopiaMalhasModelos::esvaziaModelos(bool pagina1D)
{
    const std::vector<TItemCopia> modelos =
        pagina1D ? std::vector<TItemCopia>(kItens1D.begin() + 1, kItens1D.end()) : kModelos2D;
    for (TItemCopia item : modelos)
        if (item != TItemCopia::PropagacaoOnda)
            escolhe(item, 0);
}

void TfrmCopiaMalhasModelos::cmbMalhaVelhaChange()
{
    nivelDoVinculo(false);
    if (chkutilizaMalha->isChecked()) {
        refazListas();
        esvaziaModelos(false);
    }
}

void TfrmCopiaMalhasModelos::cmbMalhaVelha1DPropertiesChange()
{
    nivelDoVinculo(true);
    if (chkutilizaMalha1D->isChecked() || chkutilizaMalha->isChecked()) {
        refazListas();
        esvaziaModelos(true);
    }
}

void TfrmCopiaMalhasModelos::txtMalhaNovaExit()
{
    nivelDoVinculo(false);
    nivelDoVinculo(true);
}

void TfrmCopiaMalhasModelos::cmbEstudoParaChange()
{
    nivelDoVinculo(false);
    if (chkutilizaMalha->isChecked()) {
        esvaziaModelos(false);
        esvaziaModelos(true);
    }
}

// The models coupled to the chosen hydrodynamic model are chosen with it,
// each in the chooser of its own kind.
void TfrmCopiaMalhasModelos::cmbKelvraVelhoChange()
{
    const int mdhid = chave(origem(TItemCopia::Hidrodinamico));
    if (mdhid == 0 || !dmKqz)
        return;
    TADOQueryZv q(&dmKqz->bdKqzADO,
                  QStringLiteral("SELECT MH.MT2ID, MH.MSDID, MH.MDHMT2ID_MSEDCOESIVO, MH.MGOID, MT.MT2TIPOMODELO FROM "
                                 "MODELOHIDRODINAMICO MH LEFT JOIN MODELOTRANSPORTE2DH MT ON (MT.MT2ID=MH.MT2ID) "
                                 "WHERE MH.MDHID=%1")
                      .arg(mdhid));
    q.Open();
    if (q.IsEmpty())
        return;
    auto escolheSe = [&](int campo, TItemCopia item) {
        if (!q.Fields(campo).IsNull())
            escolhe(item, q.Fields(campo).AsInteger());
    };
    const bool euleriano = !q.Fields(4).IsNull() && q.Fields(4).AsInteger() == 0;
    escolheSe(0, euleriano ? TItemCopia::Euleriano : TItemCopia::QualidadeAgua);
    escolheSe(1, TItemCopia::SedimentoNaoCoesivo);
    escolheSe(2, TItemCopia::SedimentoCoesivo);
    escolheSe(3, TItemCopia::GeracaoOnda);
}

void TfrmCopiaMalhasModelos::chkutilizaMalhaClick()
{
    refazListas();
}

void TfrmCopiaMalhasModelos::chkutilizaMalha1DClick()
{
    refazLista1D();
}

void TfrmCopiaMalhasModelos::preencheLista(TItemCopia item)
{
    TComboBoxZv* c = origem(item);
    const int antes = chave(c);
    filling_ = true;
    c->clear();
    c->addItem(QString(), QVariant());
    // A list tied to a mesh holds the models of the mesh chosen on its page.
    bool porMalha = false;
    int malha = 0;
    switch (item) {
    case TItemCopia::Malha:
    case TItemCopia::Malha1D:
    case TItemCopia::PropagacaoOnda:
        break;
    case TItemCopia::Hidrodinamico1D:
        porMalha = chkutilizaMalha1D->isChecked();
        malha = chave(origem(TItemCopia::Malha1D));
        break;
    case TItemCopia::Euleriano1D:
    case TItemCopia::QualidadeAgua1D:
        porMalha = chkutilizaMalha->isChecked();
        malha = chave(origem(TItemCopia::Malha1D));
        break;
    default:
        porMalha = chkutilizaMalha->isChecked();
        malha = chave(origem(TItemCopia::Malha));
        break;
    }
    if (dmKqz && dmKqz->bdKqzADO.Connected() && (!porMalha || malha != 0)) {
        TADOQueryZv q(&dmKqz->bdKqzADO, sqlLista(item, dmKqz->EstudoID(), porMalha ? malha : 0));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            c->addItem(q.Fields(1).AsString(), q.Fields(0).AsInteger());
            c->setItemData(c->count() - 1, q.Fields(2).AsInteger(), kMalhaRole);
        }
    }
    const int i = antes == 0 ? 0 : c->findData(antes);
    c->setCurrentIndex(i < 0 ? 0 : i);
    filling_ = false;
}

void TfrmCopiaMalhasModelos::refazListas()
{
    for (TItemCopia item : kModelos2D)
        preencheLista(item);
    for (TItemCopia item : {TItemCopia::Hidrodinamico1D, TItemCopia::Euleriano1D, TItemCopia::QualidadeAgua1D})
        preencheLista(item);
}

void TfrmCopiaMalhasModelos::refazLista1D()
{
    preencheLista(TItemCopia::Hidrodinamico1D);
}

void TfrmCopiaMalhasModelos::mostraFalha(const QString& msg, QWidget* foco)
{
    if (foco) {
        for (QWidget* page : {tab2D, tab1D})
            if (page->isAncestorOf(foco))
                bokCopia->setCurrentWidget(page);
        foco->setFocus();
    }
    MessageDlg(msg, mtWarning, mbOK);
}

void TfrmCopiaMalhasModelos::btnOKCopiaClick()
{
    const TEscolhaCopia e = escolha();
    const QString projeto = dmKqz ? dmKqz->bdKqzADO.fileName() : QString();
    if (const TFalhaVerificacao f = VerificaEscolha(e, txtParaBase->text(), chave(cmbEstudoPara) != 0, projeto)) {
        QWidget* foco = nullptr;
        switch (f.campo) {
        case TCampoCopia::MalhaNova:
            foco = novoNome(TItemCopia::Malha);
            break;
        case TCampoCopia::ArquivoDestino:
            foco = txtParaBase;
            break;
        case TCampoCopia::EstudoDestino:
            foco = cmbEstudoPara;
            break;
        case TCampoCopia::Origem:
            foco = origem(f.item);
            break;
        case TCampoCopia::NovoNome:
            foco = novoNome(f.item);
            break;
        case TCampoCopia::Nenhum:
            break;
        }
        mostraFalha(f.mensagem, foco);
        return;
    }
    HourGlass(true);
    try {
        TADOConnectionZV* destino = &dmKqz->bdKqzADO;
        if (e.outraBase)
            destino = ConectaOutraBase(*dmKqz, txtParaBase->text());
        if (!destino) {
            // The conversion of the old target base was declined: nothing is copied.
            HourGlass(false);
            return;
        }
        TEstadoCopia estado(*destino, e);
        estado.aoFimDoPasso = aoFimDoPasso;
        estado.Executa();
    } catch (const std::exception& ex) {
        HourGlass(false);
        MessageDlg(QString::fromUtf8(ex.what()), mtError, mbOK);
        return;
    }
    HourGlass(false);
    done(mrOk);
}
