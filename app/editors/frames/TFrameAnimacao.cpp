/*
 * Lets the user choose how an animation is made from a series of pictures and hands the choices
 * over as one TOpcoesAnimacao. The constructor builds the widgets in three blocks of a shared
 * grid, connects the handlers and then runs them once to set the starting state. Three check boxes
 * switch their groups between full and read-only, and the kind of time label picks the start page,
 * date or counter. dataModelo_ keeps the start date given by the model, so the date field follows
 * the model until the user types another date. LeOpcoesAnimacao reads the widgets without
 * validating them.
 */
#include "TFrameAnimacao.h"

#include "ConstrutorForm.h"
#include "DataPrograma.h"
#include "EditNum.h"
#include "Extensions.h"
#include "FrameParts.h"
#include "GuardedAction.h"
#include "OpcoesAnimacao.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"

#include <QCoreApplication>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace {

using namespace frameparts;

// texto is a literal that QT_TRANSLATE_NOOP has only marked for the translation files; the
// translation itself happens here.
TCheckBoxZv* caixa(QWidget* pai, const char* nome, const char* texto, bool marcada)
{
    auto* c = named(new TCheckBoxZv(pai), nome);
    c->setText(tr(texto));
    c->setChecked(marcada);
    return c;
}

// botao gets nullptr for the caption; the dots are set afterwards and need no translation.
TBitBtnZv* procura(QWidget* pai, const char* nome)
{
    TBitBtnZv* b = botao(pai, nome, nullptr, QT_TRANSLATE_NOOP("Corvane", "Procura o arquivo"));
    b->setText(QStringLiteral("..."));
    return b;
}

// casas is the number of decimals: 0 for the GIF size and the counter's start, 3 for the label
// position.
TEditNumKqz* numero(QWidget* pai, const char* nome, int casas, double valor)
{
    auto* e = named(new TEditNumKqz(pai), nome);
    e->setDecimalPlaces(casas);
    e->setValue(valor);
    return e;
}

// A widget without a TExtensions object is left as it is.
void nivel(QWidget* w, bool pleno)
{
    if (TExtensions* s = TExtensions::GetExtensions(w))
        s->setInterfaceLevel(pleno ? alFull : alReadOnly);
}

} // namespace

TFrameAnimacao::TFrameAnimacao(QWidget* parent)
    : QFrame(parent),
      dlgAbreArquivo(TFileDialogZv::Open, tr(QT_TRANSLATE_NOOP("Corvane", "Abre Arquivo")), QString(), {}),
      dlgSalvaArquivo(TFileDialogZv::Save, tr(QT_TRANSLATE_NOOP("Corvane", "Salva Arquivo")), QString(), {})
{
    setObjectName(QStringLiteral("fraAnimacao"));
    auto* g = new QGridLayout(this);
    // The blocks share the grid by fixed rows: times 0 to 3, pictures 4 to 7, label 8 and 9. A new
    // row in one block means renumbering those below it.
    buildTimes(g);
    buildPictures(g);
    buildLabel(g);
    connectHandlers();
    // Qt does not emit clicked for setChecked, so the initial checks made while building ran no
    // handler. These calls bring the groups in line: GIF size and animation file start at the full
    // level, the time label at read-only.
    chktipoClick();
    chkGeraAnimaClick();
    chkIncluiAnimacaoTempoClick();
}

void TFrameAnimacao::buildTimes(QGridLayout* g)
{
    g->addWidget(label(this, "lblArqMapaBase",
                       QT_TRANSLATE_NOOP("Corvane", "Nome do Arquivo com o mapa base para animação (*.SRF)")),
                 0, 0, 1, 4);
    txtArqMapaBase = named(new TEditZv(this), "txtArqMapaBase");
    btnProcuraMapaBase = procura(this, "btnProcuraMapaBase");
    g->addWidget(txtArqMapaBase, 1, 0, 1, 3);
    g->addWidget(btnProcuraMapaBase, 1, 3);
    g->addWidget(label(this, "lblTempoInicial", QT_TRANSLATE_NOOP("Corvane", "Tempo Inicial")), 2, 0);
    g->addWidget(label(this, "lblTempoFinal", QT_TRANSLATE_NOOP("Corvane", "Tempo Final")), 2, 1);
    g->addWidget(label(this, "lblPulados", QT_TRANSLATE_NOOP("Corvane", "Pulados")), 2, 2);
    cmbTempoInicial = named(new TComboBoxZv(this), "cmbTempoInicial");
    cmbTempoFinal = named(new TComboBoxZv(this), "cmbTempoFinal");
    spnPulados = named(new TSpinEditzv(this), "spnPulados");
    spnPulados->setRange(0, 1000000);
    g->addWidget(cmbTempoInicial, 3, 0);
    g->addWidget(cmbTempoFinal, 3, 1);
    g->addWidget(spnPulados, 3, 2);
}

void TFrameAnimacao::buildPictures(QGridLayout* g)
{
    chktipo = caixa(this, "chktipo", QT_TRANSLATE_NOOP("Corvane", "Não usa arquivos GIF gerados anteriormente"), true);
    g->addWidget(chktipo, 4, 0, 1, 4);
    grpResolucao = named(new TGroupBoxZv(this), "grpResolucao");
    auto* r = new QHBoxLayout(grpResolucao);
    r->addWidget(label(grpResolucao, "lblResolucao", QT_TRANSLATE_NOOP("Corvane", "Tamanho do GIF (%):")));
    txtResolucao = numero(grpResolucao, "txtResolucao", 0, 100);
    // The size is a percentage that starts at 100; its limits are 10 and 1200.
    txtResolucao->setMinValue(10);
    txtResolucao->setMaxValue(1200);
    r->addWidget(txtResolucao);
    g->addWidget(grpResolucao, 5, 0, 1, 2);
    chkImagemTransparente =
        caixa(this, "chkImagemTransparente", QT_TRANSLATE_NOOP("Corvane", "Imagens Acumuladas"), false);
    g->addWidget(chkImagemTransparente, 5, 2, 1, 2);

    chkGeraAnima = caixa(this, "chkGeraAnima", QT_TRANSLATE_NOOP("Corvane", "Gerar arquivo com animação"), true);
    g->addWidget(chkGeraAnima, 6, 0, 1, 4);
    // The file name and its button are children of this group box, on which chkGeraAnimaClick sets
    // the level.
    grpGeraAnima = named(new TGroupBoxZv(this), "grpGeraAnima");
    auto* a = new QGridLayout(grpGeraAnima);
    LabelZv2 = label(grpGeraAnima, "LabelZv2", QT_TRANSLATE_NOOP("Corvane", "Nome do Arquivo (*.GIF)"));
    txtArqAnimacao = named(new TEditZv(grpGeraAnima), "txtArqAnimacao");
    btnProcuraArqAnimacao = procura(grpGeraAnima, "btnProcuraArqAnimacao");
    a->addWidget(LabelZv2, 0, 0, 1, 2);
    a->addWidget(txtArqAnimacao, 1, 0);
    a->addWidget(btnProcuraArqAnimacao, 1, 1);
    g->addWidget(grpGeraAnima, 7, 0, 1, 4);
}

void TFrameAnimacao::buildLabel(QGridLayout* g)
{
    chkIncluiAnimacaoTempo =
        caixa(this, "chkIncluiAnimacaoTempo", QT_TRANSLATE_NOOP("Corvane", "Inclui informação de tempo"), false);
    g->addWidget(chkIncluiAnimacaoTempo, 8, 0, 1, 4);
    grpTempoAnimacao = named(new TGroupBoxZv(this), "grpTempoAnimacao");
    auto* t = new QGridLayout(grpTempoAnimacao);
    t->addWidget(label(grpTempoAnimacao, "lblPosXData", QT_TRANSLATE_NOOP("Corvane", "X_Surfer (cm)")), 0, 0);
    t->addWidget(label(grpTempoAnimacao, "lblPosYData", QT_TRANSLATE_NOOP("Corvane", "Y_Surfer (cm)")), 0, 1);
    txtPosXData = numero(grpTempoAnimacao, "txtPosXData", 3, 7);
    txtPosYData = numero(grpTempoAnimacao, "txtPosYData", 3, 6);
    t->addWidget(txtPosXData, 1, 0);
    t->addWidget(txtPosYData, 1, 1);
    chkTipoSaidaTempo = named(new TRadioGroupZv(grpTempoAnimacao), "chkTipoSaidaTempo");
    chkTipoSaidaTempo->setTitle(tr(QT_TRANSLATE_NOOP("Corvane", "Tipo")));
    // An item's position is the value compared with kTipoData, kTipoDataHora and kTipoContador,
    // and LeOpcoesAnimacao hands it on as tipoTempo. Reordering the items would change what a
    // choice means.
    chkTipoSaidaTempo->setItems({tr(QT_TRANSLATE_NOOP("Corvane", "Data ")),
                                 tr(QT_TRANSLATE_NOOP("Corvane", "Data e Hora ")),
                                 tr(QT_TRANSLATE_NOOP("Corvane", "Contador de imagens"))});
    // No handler is connected yet, which matters here: chkTipoSaidaTempoClick uses bokDefineComeco
    // and txtDataInicial, and both are created further down.
    chkTipoSaidaTempo->setItemIndex(kTipoData);
    t->addWidget(chkTipoSaidaTempo, 2, 0, 1, 2);

    grpFonte = named(new TGroupBoxZv(grpTempoAnimacao), "grpFonte");
    grpFonte->setTitle(tr(QT_TRANSLATE_NOOP("Corvane", "Fonte")));
    auto* f = new QGridLayout(grpFonte);
    f->addWidget(label(grpFonte, "lblFonteNome", QT_TRANSLATE_NOOP("Corvane", "Nome")), 0, 0);
    f->addWidget(label(grpFonte, "lblFonteTamanho", QT_TRANSLATE_NOOP("Corvane", "Tamanho")), 0, 1);
    cmbFonte = named(new QFontComboBox(grpFonte), "cmbFonte");
    // Fixed-width and proportional families are both admitted, so being scalable is the one
    // restriction.
    cmbFonte->setFontFilters(QFontComboBox::ScalableFonts | QFontComboBox::MonospacedFonts |
                             QFontComboBox::ProportionalFonts);
    // A TEditNum, while numero makes a TEditNumKqz, so this field is set up by hand.
    txtTamanho = named(new TEditNum(grpFonte), "txtTamanho");
    txtTamanho->setDecimalPlaces(2);
    txtTamanho->setValue(11);
    f->addWidget(cmbFonte, 1, 0);
    f->addWidget(txtTamanho, 1, 1);
    t->addWidget(grpFonte, 3, 0, 1, 2);

    bokDefineComeco = named(new TNotebookZv(grpTempoAnimacao), "bokDefineComeco");
    tabTempo = named(new QWidget(bokDefineComeco), "tabTempo");
    auto* d = new QVBoxLayout(tabTempo);
    d->addWidget(label(tabTempo, "lblDataInicial", QT_TRANSLATE_NOOP("Corvane", "Data Inicial")));
    txtDataInicial = named(new TDateTimeEditZv(tabTempo), "txtDataInicial");
    d->addWidget(txtDataInicial);
    tabContador = named(new QWidget(bokDefineComeco), "tabContador");
    auto* c = new QVBoxLayout(tabContador);
    c->addWidget(label(tabContador, "lblValorInicial", QT_TRANSLATE_NOOP("Corvane", "Valor Inicial")));
    txtValorInicial = numero(tabContador, "txtValorInicial", 0, 0);
    c->addWidget(txtValorInicial);
    // The order of the pages matters: chkTipoSaidaTempoClick selects them by number, 0 for the
    // date and 1 for the counter.
    bokDefineComeco->addWidget(tabTempo);
    bokDefineComeco->addWidget(tabContador);
    t->addWidget(bokDefineComeco, 4, 0, 1, 2);
    g->addWidget(grpTempoAnimacao, 9, 0, 1, 4);

    // The label's position, kind and font are chosen with the label: they
    // follow the group's level, as the start date does through the kind.
    corvane::attachExtensions(cmbFonte);
    // TDateTimeEditZv sets this property in its own constructor; cmbFonte is a stock Qt widget and
    // has to be given it here.
    cmbFonte->setProperty("enabledOnlyAtFull", true);
}

// Must run after the build methods, since it connects the widgets they create.
void TFrameAnimacao::connectHandlers()
{
    connect(btnProcuraMapaBase, &QPushButton::clicked, this,
            corvane::guarded(btnProcuraMapaBase, [this] { btnProcuraMapaBaseClick(); }));
    connect(btnProcuraArqAnimacao, &QPushButton::clicked, this,
            corvane::guarded(btnProcuraArqAnimacao, [this] { btnProcuraArqAnimacaoClick(); }));
    connect(chktipo, &QCheckBox::clicked, this, corvane::guarded(chktipo, [this] { chktipoClick(); }));
    connect(chkGeraAnima, &QCheckBox::clicked, this, corvane::guarded(chkGeraAnima, [this] { chkGeraAnimaClick(); }));
    connect(chkIncluiAnimacaoTempo, &QCheckBox::clicked, this,
            corvane::guarded(chkIncluiAnimacaoTempo, [this] { chkIncluiAnimacaoTempoClick(); }));
    connect(chkTipoSaidaTempo, &TRadioGroupZv::itemIndexChanged, this, [this] { chkTipoSaidaTempoClick(); });
}

void TFrameAnimacao::AtualizaCombos(const QStringList& tempos)
{
    const bool soAcrescenta = tempos.size() == cmbTempoInicial->count() + 1 && cmbTempoInicial->count() > 0 &&
                              tempos.first() == cmbTempoInicial->itemText(0);
    if (soAcrescenta)
        return;
    cmbTempoInicial->clear();
    cmbTempoFinal->clear();
    cmbTempoInicial->addItems(tempos);
    cmbTempoFinal->addItems(tempos);
    // Index -1 leaves a combo box without a selection. After a refill the start is the first time
    // and the end is open, and LeOpcoesAnimacao passes an open end on as ultimo = -1.
    cmbTempoInicial->setCurrentIndex(tempos.isEmpty() ? -1 : 0);
    cmbTempoFinal->setCurrentIndex(-1);
}

void TFrameAnimacao::btnProcuraMapaBaseClick()
{
    dlgAbreArquivo.setFilters({QStringLiteral("*.srf (*.srf)")});
    // Cancelling the dialog keeps the name already in the field.
    if (dlgAbreArquivo.Execute(this))
        txtArqMapaBase->setText(dlgAbreArquivo.FileName());
}

void TFrameAnimacao::btnProcuraArqAnimacaoClick()
{
    dlgSalvaArquivo.setFilters({QStringLiteral("*.gif (*.gif)")});
    if (dlgSalvaArquivo.Execute(this))
        txtArqAnimacao->setText(dlgSalvaArquivo.FileName());
}

void TFrameAnimacao::chktipoClick()
{
    // The checked box means new pictures, reported as novasImagens; the GIF size can be edited in
    // that case alone.
    nivel(grpResolucao, chktipo->isChecked());
}

void TFrameAnimacao::chkGeraAnimaClick()
{
    nivel(grpGeraAnima, chkGeraAnima->isChecked());
}

void TFrameAnimacao::chkIncluiAnimacaoTempoClick()
{
    nivel(grpTempoAnimacao, chkIncluiAnimacaoTempo->isChecked());
    // Comes after the group's level, because the start date has a stricter rule than its group:
    // with the counter chosen it must be read-only even though the group is at full.
    chkTipoSaidaTempoClick();
}

void TFrameAnimacao::chkTipoSaidaTempoClick()
{
    const int tipo = chkTipoSaidaTempo->ItemIndex();
    // Any index other than the counter's shows the date page.
    bokDefineComeco->setPageIndex(tipo == kTipoContador ? 1 : 0);
    nivel(txtDataInicial, (tipo == kTipoData || tipo == kTipoDataHora) && chkIncluiAnimacaoTempo->isChecked());
    if (tipo == kTipoData || tipo == kTipoDataHora) {
        // Asked before setComHora, because the test compares the typed text with the model date
        // written in the current format. Once the format has changed, the two could differ
        // although the user typed nothing.
        const bool doModelo = mostraDataDoModelo();
        txtDataInicial->setComHora(tipo == kTipoDataHora);
        // Writes the model date again in the new format. Going from date to date and time, this
        // brings back a time of day, say 14:30, that the shorter text did not hold.
        if (doModelo)
            txtDataInicial->setDateTime(dataModelo_);
    }
}

// Compares text, not dates: the field counts as showing the model's date when it reads exactly as
// dataModelo_ is written in the current format. A user who types that same text is treated as not
// having changed it. Without a valid dataModelo_ the answer is false.
bool TFrameAnimacao::mostraDataDoModelo() const
{
    return dataModelo_.isValid() &&
           txtDataInicial->textoDigitado() == TextoDataPrograma(dataModelo_, txtDataInicial->comHora());
}

void TFrameAnimacao::DataInicialDoModelo(const QDateTime& data)
{
    if (txtDataInicial->textoDigitado().isEmpty() || mostraDataDoModelo())
        txtDataInicial->setDateTime(data);
    // Stored last, since the test above needs the previous model date. If the field shows the old
    // model date, it moves to the new one; if the user typed something else, the text stays and
    // only dataModelo_ changes.
    dataModelo_ = data;
}

QDateTime TFrameAnimacao::dataInicial() const
{
    // In the date-only kind the field's text lacks the time of day, while dataModelo_ still has
    // it, so a model start at 14:30 is returned with its 14:30.
    return mostraDataDoModelo() ? dataModelo_ : txtDataInicial->dateTime();
}

TDateTimeEditZv::TDateTimeEditZv(QWidget* parent) : TDateMaskEdit(parent, false)
{
    // The level that chkTipoSaidaTempoClick sets through nivel therefore decides whether the date
    // can be edited.
    setProperty("enabledOnlyAtFull", true);
}

TOpcoesAnimacao LeOpcoesAnimacao(const TFrameAnimacao& f)
{
    TOpcoesAnimacao o;
    // These two are positions in the time lists, not times; -1 means that nothing is selected.
    o.primeiro = f.cmbTempoInicial->currentIndex();
    o.ultimo = f.cmbTempoFinal->currentIndex();
    o.pulados = f.spnPulados->value();
    o.novasImagens = f.chktipo->isChecked();
    o.geraAnimacao = f.chkGeraAnima->isChecked();
    o.acumuladas = f.chkImagemTransparente->isChecked();
    o.resolucao = f.txtResolucao->Value();
    // Blanks around a path are dropped, so a field of spaces gives an empty name.
    o.arquivoAnimacao = f.txtArqAnimacao->text().trimmed();
    o.arquivoMapaBase = f.txtArqMapaBase->text().trimmed();
    // The label's fields below are read even when this is false and their group is read-only, so
    // they have a meaning only together with incluiTempo. The same holds for arquivoAnimacao and
    // geraAnimacao.
    o.incluiTempo = f.chkIncluiAnimacaoTempo->isChecked();
    o.posX = f.txtPosXData->Value();
    o.posY = f.txtPosYData->Value();
    o.tipoTempo = f.chkTipoSaidaTempo->ItemIndex();
    o.dataInicial = f.dataInicial();
    o.valorInicial = f.txtValorInicial->Value();
    o.fonte = f.cmbFonte->currentFont().family();
    o.tamanhoFonte = f.txtTamanho->Value();
    return o;
}
