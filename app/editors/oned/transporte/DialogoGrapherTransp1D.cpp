/*
 * Lets the user choose what a time-series graph should show and turns the choices into a request
 * for the export. The caller fills the lists with prepara before a showing, aceita checks the
 * choices on OK, and pedido or opcoes then reads them from the widgets. The kind stored by prepara
 * in opcoes_ decides which controls count, the list of value types or the two check boxes, so
 * prepara has to run before the others. Messages, questions and the file choice go through
 * replaceable callbacks.
 */
#include "DialogoGrapherTransp1D.h"

#include "ConstrutorForm.h"
#include "FileDialogs.h"
#include "GuardedAction.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "StrGdZv.h"
#include "TADOQueryZv.h"
#include "TiposConcPorModelo.h"
#include "TiposTransporte1D.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

std::vector<TItemTipoValor1D> ItensTipoValorTransp1D(TADOConnectionZV& conexao, int tipo, int calcSalinidade,
                                                     int calcTemperatura)
{
    // Besides giving an empty list for the generic kind, the test keeps tipo - 1 inside the
    // vocabulary table read below.
    if (tipo < 1 || tipo > 9)
        return {};
    QStringList vocabularios;
    const TPaginasTipo1D p = PaginasTipo1D(tipo);
    const bool sal = calcSalinidade == 1, temp = calcTemperatura == 1;
    // The three names are alternatives: with both computed it is the joint TPSAL_TEMP, not TPSAL
    // followed by TPTEMP. It goes in before the kind's own vocabulary because prepara finds
    // salinity and temperature by their position in the list.
    if (p.salinidadeEditavel && p.temperaturaEditavel && tipo != 1 && (sal || temp))
        vocabularios << (sal && temp ? QStringLiteral("TPSAL_TEMP")
                         : sal       ? QStringLiteral("TPSAL")
                                     : QStringLiteral("TPTEMP"));
    vocabularios << QString::fromLatin1(TiposConcPorModelo[static_cast<std::size_t>(tipo - 1)]);
    std::vector<TItemTipoValor1D> r;
    // One query per vocabulary keeps the groups in the order built above, with CISEQ ordering the
    // rows inside each group.
    for (const QString& v : vocabularios) {
        TADOQueryZv q(&conexao, QStringLiteral("SELECT CIDESCRICAO, CICODIGO FROM CODIGOSINTERNOS WHERE CITIPO = "
                                               ":CITIPO AND CILINGUAGEM = :LINGUA ORDER BY CISEQ"));
        q.SetParam(QStringLiteral("CITIPO"), v);
        q.SetParam(QStringLiteral("LINGUA"), QStringLiteral("P"));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            // Only the first character of the code is kept, so a row with an empty code must be
            // skipped before at(0). The new items start enabled and without a tick.
            const QString codigo = q.Fields(1).AsString();
            if (!codigo.isEmpty())
                r.push_back({q.Fields(0).AsString(), codigo.at(0), true, false});
        }
    }
    return r;
}

TdlgGrapherTransp1D::TdlgGrapherTransp1D(QWidget* pai) : QDialog(pai), listas(this)
{
    setObjectName(QStringLiteral("dlgGrapherPerfil"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Series em Seções para Grapher")));
    auto* lay = new QVBoxLayout(this);
    constroiTipos(lay);
    auto* linhaArquivo = new QHBoxLayout;
    linhaArquivo->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo")), this));
    txtArquivoPerfil = nomeado<QLineEdit>(this, "txtArquivoPerfil");
    linhaArquivo->addWidget(txtArquivoPerfil, 1);
    btnAbreArquivoPerfil = botao(
        this, "btnAbreArquivoPerfil", "...", nullptr, [this] { btnAbreArquivoPerfilClick(); }, linhaArquivo);
    lay->addLayout(linhaArquivo);
    rgrTipoTempo = nomeado<TRadioGroupZv>(this, "rgrTipoTempo");
    rgrTipoTempo->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Eixo do Tempo")));
    // The positions carry meaning: pedido passes the index on as it is, and opcoes maps 0 to
    // seconds, 1 to hours and both 2 and 3 to days. A new entry or another order must be matched
    // there.
    rgrTipoTempo->setItems({traduz(QT_TRANSLATE_NOOP("Corvane", "Segundos")),
                            traduz(QT_TRANSLATE_NOOP("Corvane", "Horas")), traduz(QT_TRANSLATE_NOOP("Corvane", "Dias")),
                            traduz(QT_TRANSLATE_NOOP("Corvane", "Data && Hora"))});
    rgrTipoTempo->setColumns(4);
    rgrTipoTempo->setItemIndex(1);
    lay->addWidget(rgrTipoTempo);
    lay->addWidget(listas.bokLista, 1);

    auto* b = new QDialogButtonBox(this);
    btnChamaGrapher = botao(this, "btnChamaGrapher", QT_TRANSLATE_NOOP("Corvane", "OK"));
    btnCancelaGrapher = botao(this, "btnCancelaGrapher", QT_TRANSLATE_NOOP("Corvane", "Cancela"));
    b->addButton(btnChamaGrapher, QDialogButtonBox::AcceptRole);
    b->addButton(btnCancelaGrapher, QDialogButtonBox::RejectRole);
    connect(btnChamaGrapher, &QPushButton::clicked, this, corvane::guarded(btnChamaGrapher, [this] {
                if (aceita())
                    accept();
            }));
    connect(btnCancelaGrapher, &QPushButton::clicked, this, &QDialog::reject);
    lay->addWidget(b);
    // The data module's save dialog, which starts in the study's
    // spreadsheet folder, offering the file the edit names.
    escolheArquivo = [this](const QString& atual) {
        TFileDialogZv& d = corvane::dmResources().dlgSalvaArquivo;
        if (!atual.isEmpty())
            d.setFileName(atual);
        // An empty string stands for a cancelled dialog, which btnAbreArquivoPerfilClick takes as
        // no change.
        return d.Execute(this) ? d.FileName() : QString();
    };
}

void TdlgGrapherTransp1D::constroiTipos(QVBoxLayout* lay)
{
    lblTipoConcEst = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo de Valor:")), this);
    lay->addWidget(lblTipoConcEst);
    cmbTipoConcEst = nomeado<QListWidget>(this, "cmbTipoConcEst");
    cmbTipoConcEst->setMinimumHeight(110);
    lay->addWidget(cmbTipoConcEst);
    grpVariaveis = nomeado<QGroupBox>(this, "grpVariaveis");
    grpVariaveis->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Variáveis a serem plotadas")));
    auto* lv = new QHBoxLayout(grpVariaveis);
    chkConcentracao = nomeado<QCheckBox>(grpVariaveis, "chkConcentracao");
    chkConcentracao->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Concentração")));
    chkConcentracao->setChecked(true);
    chkIdadeAgua = nomeado<QCheckBox>(grpVariaveis, "chkIdadeAgua");
    chkIdadeAgua->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Idade da Água ")));
    lv->addWidget(chkConcentracao);
    lv->addWidget(chkIdadeAgua);
    lv->addStretch(1);
    lay->addWidget(grpVariaveis);
}

void TdlgGrapherTransp1D::prepara(const TPreparo& p)
{
    // Kept for aceita, pedido and opcoes, which look at the kind after the dialog has been shown.
    opcoes_ = p.opcoes;
    const int k = p.opcoes.tipo;
    const bool generico = k == 0;
    lblTipoConcEst->setVisible(!generico);
    cmbTipoConcEst->setVisible(!generico);
    grpVariaveis->setVisible(generico);

    // The value types, a type's tick kept from the last showing.
    const std::vector<TItemTipoValor1D> antes = itens();
    // The old ticks live only in the list's items, so itens() has to be read before this clears
    // them.
    cmbTipoConcEst->clear();
    for (std::size_t j = 0; j < p.itens.size(); ++j) {
        TItemTipoValor1D i = p.itens[j];
        // The match is by code letter, not by row, so a tick follows its type when the list gains
        // or loses entries in front of it. A type not listed before keeps the tick it came with.
        const auto igual = [&i](const TItemTipoValor1D& a) { return a.codigo == i.codigo; };
        if (const auto it = std::find_if(antes.begin(), antes.end(), igual); it != antes.end())
            i.marcado = it->marcado;
        // Salinity and temperature only while the model computes them.
        if (j == 0 && (k == 1 || k == 4 || k == 5))
            i.habilitado = p.opcoes.calcSalinidade == 1;
        // The test goes by position: in kinds 1 and 5 temperature is the second item, in kind 6
        // the first. With kind 5 and calcTemperatura 0, row 1 is disabled while row 0 still
        // depends on salinity.
        if ((j == 1 && (k == 1 || k == 5)) || (j == 0 && k == 6))
            i.habilitado = p.opcoes.calcTemperatura == 1;
        // aceita and pedido look at ticks, not at the enabled state, so a tick carried over from
        // the last showing must not survive on a disabled type.
        if (!i.habilitado)
            i.marcado = false;
        auto* item = new QListWidgetItem(i.descricao, cmbTipoConcEst);
        item->setData(Qt::UserRole, QString(i.codigo));
        // A disabled item stays checkable so that its box is still drawn, but without
        // ItemIsEnabled the user cannot tick it.
        item->setFlags(i.habilitado ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable);
        item->setCheckState(i.marcado ? Qt::Checked : Qt::Unchecked);
    }

    txtArquivoPerfil->setText(p.arquivo);
    listas.preparaEstacoes(p.estacoes, p.selecionadas);
    // For a station graph the section lists are left as the last section showing set them.
    if (p.porSecao) {
        QStringList ordenadas = p.secoes;
        ordenadas.sort();
        listas.preparaSecoes(ordenadas, p.secaoEscolhida);
    }
}

// Rebuilds the items from the widget, the one place where the user's ticks are held. The fields
// must be given in the struct's order: caption, code, enabled, ticked.
std::vector<TItemTipoValor1D> TdlgGrapherTransp1D::itens() const
{
    std::vector<TItemTipoValor1D> r;
    for (int i = 0; i < cmbTipoConcEst->count(); ++i) {
        const QListWidgetItem* it = cmbTipoConcEst->item(i);
        const QString codigo = it->data(Qt::UserRole).toString();
        r.push_back({it->text(), codigo.isEmpty() ? QChar() : codigo.at(0), bool(it->flags() & Qt::ItemIsEnabled),
                     it->checkState() == Qt::Checked});
    }
    return r;
}

bool TdlgGrapherTransp1D::porSecao() const
{
    return listas.porSecao();
}

QString TdlgGrapherTransp1D::arquivo() const
{
    return txtArquivoPerfil->text().trimmed();
}

void TdlgGrapherTransp1D::btnAbreArquivoPerfilClick()
{
    const QString nome = escolheArquivo ? escolheArquivo(arquivo()) : QString();
    if (!nome.isEmpty())
        txtArquivoPerfil->setText(nome);
}

TPedidoGraficoTransp1D TdlgGrapherTransp1D::pedido() const
{
    TPedidoGraficoTransp1D p;
    p.arquivo = arquivo();
    p.porSecao = porSecao();
    p.opcoes = opcoes_;
    // Water age belongs to the generic kind. The box keeps its tick while hidden, so the kind is
    // tested as well.
    p.opcoes.idade = opcoes_.tipo == 0 && chkIdadeAgua->isChecked();
    p.itens = itens();
    // The other kinds plot concentrations whatever the hidden box holds.
    p.concentracao = opcoes_.tipo != 0 || chkConcentracao->isChecked();
    p.nomes = p.porSecao ? listas.secoesSelecionadas() : listas.estacoesSelecionadas();
    // The section export writes its sections in name order.
    if (p.porSecao)
        p.nomes.sort();
    p.tipoTempo = rgrTipoTempo->ItemIndex();
    return p;
}

// Combines the choices as bits. For the generic kind with both boxes ticked, an axis in hours
// gives 1 + 8 = 9, and days or date and time give 1 + 16 = 17.
int TdlgGrapherTransp1D::opcoes() const
{
    int o = 0;
    if (chkConcentracao->isChecked())
        o |= 1;
    if (opcoes_.tipo == 0 && chkIdadeAgua->isChecked()) {
        const int t = rgrTipoTempo->ItemIndex();
        o |= t == 0 ? 4 : t == 1 ? 8 : 16;
    }
    return o;
}

bool TdlgGrapherTransp1D::aceita()
{
    const auto falha = [this](const QString& t) {
        if (erro)
            erro(t);
        return false;
    };
    const auto marcado = [](const TItemTipoValor1D& i) { return i.marcado; };
    // Read once from the list; the generic kind hides that list and so skips the check on ticks.
    const std::vector<TItemTipoValor1D> tipos = itens();
    if (opcoes_.tipo != 0 && std::none_of(tipos.begin(), tipos.end(), marcado))
        return falha(
            traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione pelo menos um tipo de valor para se desenhar a isolinha.")));
    if ((porSecao() ? listas.secoesSelecionadas() : listas.estacoesSelecionadas()).isEmpty())
        return falha(porSecao() ? traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma seção."))
                                : traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma estação.")));
    if (arquivo().isEmpty())
        return falha(traduz(QT_TRANSLATE_NOOP("Corvane", "O nome do arquivo é de preenchimento obrigatório.")));
    // Without a pergunta callback the answer counts as no, so an existing file is not accepted. A
    // refusal shows no message, since the user has just answered the question.
    if (QFileInfo::exists(arquivo()) &&
        !(pergunta && pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %s já existe. Deseja sobrescreve-lo?"))
                                   .replace(QStringLiteral("%s"), arquivo()))))
        return false;
    // A name without a folder resolves against the current directory, so the folder tested is the
    // one a relative name would be written to.
    const QString pasta = QFileInfo(arquivo()).absolutePath();
    if (!QDir(pasta).exists())
        return falha(
            traduz(QT_TRANSLATE_NOOP("Corvane", "O caminho %s não existe.")).replace(QStringLiteral("%s"), pasta));
    return true;
}
