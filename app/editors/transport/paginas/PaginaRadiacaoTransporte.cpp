/*
 * Builds the sheet where a transport model gets its radiation, air temperature and humidity,
 * either as prescribed values or as a measured series, and the dialog that sets up a graph of that
 * series. The model record drives what is shown: its fields pick the page of each stacked widget,
 * and the page is picked again when the record or one of those fields changes. The series buttons
 * work on the shared data set sqlRadTempUmd, posting or cancelling a pending row before they
 * count, remove, import or plot. For a graph, the dialog only checks and holds the choices; the
 * page then reads the rows, writes the text file and asks Grapher to draw it.
 */
#include "PaginaRadiacaoTransporte.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DadosMedidosTransporte.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "GradeDetalhe.h"
#include "Grapher.h"
#include "GridZv.h"
#include "MessageDlg.h"
#include "OpcoesFramesMapa.h"
#include "PapelControle.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "TdmMQA.h"
#include "TextImport.h"
#include "UiImportacao.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace c = col::MODELOTRANSPORTE2DH;

namespace {

// Appends one button per caption to saida and then checks the one at position marcado. That
// position counts from the start of saida, not from this call's first button, so the vector must
// come in empty and marcado must be below the number of captions.
QGroupBox* radios(QWidget* pai, const char* nome, const char* titulo, std::initializer_list<const char*> itens,
                  int marcado, std::vector<QRadioButton*>& saida, bool horizontal = false)
{
    auto* g = nomeado<QGroupBox>(pai, nome);
    g->setTitle(traduz(titulo));
    // The cast gives both branches of the conditional the common type QBoxLayout*; two different
    // layout classes would not compile here.
    QBoxLayout* l = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(g)) : new QVBoxLayout(g);
    for (const char* t : itens) {
        auto* r = new QRadioButton(traduz(t), g);
        l->addWidget(r);
        saida.push_back(r);
    }
    // Only this one needs setting: radio buttons under the same parent exclude each other, so the
    // others stay unchecked. It happens before any caller connects to toggled, so building a group
    // triggers no handler.
    saida[static_cast<std::size_t>(marcado)]->setChecked(true);
    return g;
}

// Returns the position of the checked button, which callers use as the option's number, so the
// order of the captions given to radios() is part of the meaning. With no button checked, or an
// empty vector, the answer is padrao.
int marcado(const std::vector<QRadioButton*>& r, int padrao)
{
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i]->isChecked())
            return static_cast<int>(i);
    return padrao;
}

// Leaves the caller by an exception, so the checks that use it need no return afterwards, and the
// accept() that would follow a passed check is never reached.
[[noreturn]] void recusa(const char* texto)
{
    throw corvane::ComponentError(traduz(texto));
}

} // namespace

// ---- the graph dialog

TdlgGraficoRadTemUmidade::TdlgGraficoRadTemUmidade(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgGraficoRadTemUmidade"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saida para o Grapher")));
    auto* lay = new QVBoxLayout(this);
    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo")), this));
    txtArqDadosMedidos = nomeado<QLineEdit>(this, "txtArqDadosMedidos");
    arquivo->addWidget(txtArqDadosMedidos, 1);
    btnAbreDadosMedidos = botao(
        this, "btnAbreDadosMedidos", "...", nullptr,
        [this] {
            const QString n = escolheArquivo ? escolheArquivo() : QString();
            if (!n.isEmpty())
                txtArqDadosMedidos->setText(n);
        },
        arquivo);
    lay->addLayout(arquivo);
    auto* meio = new QHBoxLayout;
    meio->addWidget(radios(this, "rgrTempoGraficoDadosMedRad", QT_TRANSLATE_NOOP("Corvane", "Eixo do Tempo"),
                           {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                            QT_TRANSLATE_NOOP("Corvane", "Dias"), QT_TRANSLATE_NOOP("Corvane", "Data && Hora")},
                           1, rgrTempoGraficoDadosMedRad));
    auto* eixoY = nomeado<QGroupBox>(this, "grpEixoYDadosMedidos");
    eixoY->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Eixo Y")));
    auto* ly = new QVBoxLayout(eixoY);
    ly->addWidget(radios(eixoY, "rgrFormatoNumGrafDadosMedidos", QT_TRANSLATE_NOOP("Corvane", "Formato Numérico"),
                         {QT_TRANSLATE_NOOP("Corvane", "Exponencial"), QT_TRANSLATE_NOOP("Corvane", "Decimal"),
                          QT_TRANSLATE_NOOP("Corvane", "Compacto")},
                         1, rgrFormatoNumGrafDadosMedidos));
    auto* digitos = new QHBoxLayout;
    lblDigitosDecimais = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Dígitos Decimais")), eixoY);
    lblDigitosSignif = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Dígitos Signif.")), eixoY);
    txtDigSigOuCasasDecDadosMed = nomeado<QSpinBox>(eixoY, "txtDigSigOuCasasDecDadosMed");
    txtDigSigOuCasasDecDadosMed->setRange(0, 15);
    txtDigSigOuCasasDecDadosMed->setValue(2);
    digitos->addWidget(lblDigitosDecimais);
    digitos->addWidget(lblDigitosSignif);
    digitos->addWidget(txtDigSigOuCasasDecDadosMed);
    ly->addLayout(digitos);
    // The single spin box counts decimals for the exponential and decimal formats and significant
    // digits for the compact one, which is option 2. Only the matching label is shown: option 1
    // shows "Dígitos Decimais", option 2 shows "Dígitos Signif.".
    const auto formato = [this] {
        const bool compacto = formatoNumero() == 2;
        lblDigitosSignif->setVisible(compacto);
        lblDigitosDecimais->setVisible(!compacto);
    };
    // A change of option emits toggled twice, for the button left and the button taken. Running
    // formato on both is harmless, since it only reads the present choice and sets the labels from
    // it.
    for (QRadioButton* r : rgrFormatoNumGrafDadosMedidos)
        connect(r, &QRadioButton::toggled, this, corvane::guarded(r, formato));
    // Called once by hand because the default option was checked before the connections existed;
    // without it both labels would show at first.
    formato();
    meio->addWidget(eixoY);
    auto* vars = nomeado<QGroupBox>(this, "grpVariaveisDadosMedidos");
    vars->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Variáveis a serem plotadas")));
    auto* lv = new QVBoxLayout(vars);
    // Creates a check box, stores it in the member passed by reference and adds it to the group.
    // The calls below set the order on screen, and only radiation starts checked.
    const auto caixa = [&](QCheckBox*& c, const char* nome, const char* texto, bool m) {
        c = nomeado<QCheckBox>(vars, nome);
        c->setText(traduz(texto));
        c->setChecked(m);
        lv->addWidget(c);
    };
    caixa(chkRadiacao, "chkRadiacao", QT_TRANSLATE_NOOP("Corvane", "Radiação"), true);
    caixa(chkTempAr, "chkTempAr", QT_TRANSLATE_NOOP("Corvane", "Temperatura Ar"), false);
    caixa(chkUmidade, "chkUmidade", QT_TRANSLATE_NOOP("Corvane", "Umidade"), false);
    meio->addWidget(vars);
    lay->addLayout(meio, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    // The dialog closes as accepted only on a true result. On false or on a raised message
    // accept() is skipped, so the user's entries stay on screen to be corrected.
    btnFazGraficoDadosMedidos =
        botao(this, "btnFazGraficoDadosMedidos", QT_TRANSLATE_NOOP("Corvane", "Aceita"), nullptr,
              corvane::guarded(this,
                               [this] {
                                   if (btnFazGraficoDadosMedidosClick())
                                       accept();
                               }),
              botoes);
    btnCancelaGrafDadosMedidos = botao(
        this, "btnCancelaGrafDadosMedidos", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, [this] { reject(); },
        botoes);
    lay->addLayout(botoes);
}

bool TdlgGraficoRadTemUmidade::btnFazGraficoDadosMedidosClick()
{
    // At least one variable must be chosen; this comes first, before the file name is looked at.
    if (!chkRadiacao->isChecked() && !chkTempAr->isChecked() && !chkUmidade->isChecked())
        recusa(QT_TRANSLATE_NOOP("Corvane", "Selecione uma variável para ser feito o gráfico."));
    const QString nome = txtArqDadosMedidos->text().trimmed();
    if (nome.isEmpty())
        recusa(QT_TRANSLATE_NOOP("Corvane", "O nome do arquivo é de preenchimento obrigatório."));
    // The question is asked only when the file exists. If no pergunta has been set, an existing
    // file counts as a refusal, so nothing is overwritten without a Yes.
    if (QFileInfo::exists(nome) &&
        !(pergunta &&
          pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %1 já existe. Deseja sobrescreve-lo?")).arg(nome))))
        return false;
    // absolutePath resolves a name without a folder against the current directory, so "dados.txt"
    // is tested there. The folder must exist already; it is not created here.
    const QString pasta = QFileInfo(nome).absolutePath();
    if (!QDir(pasta).exists())
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "O caminho %1 não existe.")).arg(pasta));
    return true;
}

// 0 is seconds, 1 hours, 2 days and 3 date and time, in the order of the captions. Hours stand in
// if no button is checked.
int TdlgGraficoRadTemUmidade::indiceTempo() const
{
    return marcado(rgrTempoGraficoDadosMedRad, 1);
}

// 0 is exponential, 1 decimal and 2 compact; decimal is the fallback. The label switch in the
// constructor relies on compact being 2.
int TdlgGraficoRadTemUmidade::formatoNumero() const
{
    return marcado(rgrFormatoNumGrafDadosMedidos, 1);
}

// Gives all three captions, checked or not, in the fixed order radiation, temperature, humidity.
// Which of them are to be plotted travels separately, as the three flags of the request.
QStringList TdlgGraficoRadTemUmidade::variaveis() const
{
    return {chkRadiacao->text(), chkTempAr->text(), chkUmidade->text()};
}

// ---- the page

TPaginaRadiacaoTransporte::TPaginaRadiacaoTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    QWidget* folha = aba("tabRC_Temp");
    // The sheet may already have a vertical layout with other controls, and Qt accepts only one
    // layout per widget, so that one is extended and a new one is made only when none is found.
    auto* lay = qobject_cast<QVBoxLayout*>(folha->layout());
    if (!lay)
        lay = new QVBoxLayout(folha);
    auto* grp = nomeado<QGroupBox>(folha, "grpRadiacaoSolar");
    grp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Radiação Solar, Temperatura e Umidade")));
    auto* lg = new QVBoxLayout(grp);
    bokDadosMedidos = nomeado<QStackedWidget>(grp, "bokDadosMedidos");
    tabSemDadosMedidos = nomeado<QWidget>(bokDadosMedidos, "tabSemDadosMedidos");
    // Needs tabSemDadosMedidos to exist, since it installs its layout on that widget and parents
    // the controls to it.
    MontaValoresPrescritos();
    bokDadosMedidos->addWidget(tabSemDadosMedidos);
    tabComDadosMedidos = nomeado<QWidget>(bokDadosMedidos, "tabComDadosMedidos");
    auto* lc = new QVBoxLayout(tabComDadosMedidos);
    // The series' step: the times of its rows follow it once the row is stored.
    MontaCampos(tabComDadosMedidos, janela.srcModelo(),
                {{"txtIntervaloTempoRadTemUmi", c::MT2INTTEMPORADTEMPUMD,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo (s)")}});
    grdRadTempArUmd = GradeDetalhe(tabComDadosMedidos, "grdRadTempArUmd", dados().sqlRadTempUmd, {});
    // The unit buttons do not exist yet, so their vector is empty and the grid gets its columns
    // with time in seconds.
    rgrTempoRadiacaoSolarMedidaClick();
    btnInsereRadTempUmd =
        botao(tabComDadosMedidos, "btnInsereRadTempUmd", QT_TRANSLATE_NOOP("Corvane", "Insere"),
              QT_TRANSLATE_NOOP("Corvane", "Insere um novo valor para radiação, temperatura do ar e umidade"),
              corvane::guarded(folha, [this] { btnInsereRadTempUmdClick(); }));
    btnRemoveRadTempUmd = botao(tabComDadosMedidos, "btnRemoveRadTempUmd", QT_TRANSLATE_NOOP("Corvane", "Remove"),
                                nullptr, corvane::guarded(folha, [this] { btnRemoveRadTempUmdClick(); }));
    btnImportaRadTempUmd = botao(tabComDadosMedidos, "btnImportaRadTempUmd", QT_TRANSLATE_NOOP("Corvane", "Importa"),
                                 nullptr, corvane::guarded(folha, [this] { btnImportaRadTempUmdClick(); }));
    btnGraficoDadosMedidosRadTempUmidade =
        botao(tabComDadosMedidos, "btnGraficoDadosMedidosRadTempUmidade", QT_TRANSLATE_NOOP("Corvane", "Gráfico"),
              QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de gráfico no Grapher."),
              corvane::guarded(folha, [this] { btnGraficoDadosMedidosRadTempUmidadeClick(); }));
    lc->addLayout(comBotoes(grdRadTempArUmd, {btnInsereRadTempUmd, btnRemoveRadTempUmd, btnImportaRadTempUmd,
                                              btnGraficoDadosMedidosRadTempUmidade}),
                  1);
    lc->addWidget(radios(tabComDadosMedidos, "rgrTempoRadiacaoSolarMedida", QT_TRANSLATE_NOOP("Corvane", "Listagem"),
                         {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                          QT_TRANSLATE_NOOP("Corvane", "Dias"), QT_TRANSLATE_NOOP("Corvane", "Data && Hora")},
                         0, rgrTempoRadiacaoSolarMedida, true));
    // The graph and the listing of the series read them: usable while the
    // inputs are locked.
    MarcaLeitura(btnGraficoDadosMedidosRadTempUmidade);
    // Two separate steps keep these buttons usable on a locked model: the mark set here, and the
    // access level that registroAtual() gives them again for each record.
    for (QRadioButton* r : rgrTempoRadiacaoSolarMedida)
        MarcaLeitura(r);
    // toggled also fires for the button being left; acting only on the checked one rebuilds the
    // columns once per change.
    for (QRadioButton* r : rgrTempoRadiacaoSolarMedida)
        QObject::connect(r, &QRadioButton::toggled, r, corvane::guarded(r, [this](bool m) {
                             if (m)
                                 rgrTempoRadiacaoSolarMedidaClick();
                         }));
    bokDadosMedidos->addWidget(tabComDadosMedidos);
    lg->addWidget(bokDadosMedidos, 1);
    lay->addWidget(grp, 1);
    // One dialog is made here and used for each graph, so the file name, units and check boxes
    // keep their last values from one graph to the next. The sheet is its parent when there is no
    // window widget.
    dlgGraficoRadTemUmidade = new TdlgGraficoRadTemUmidade(janela.janelaWidget() ? janela.janelaWidget() : folha);
    // Runs the dialog modally and reports whether it was accepted. As a replaceable function it
    // lets the graph code run without showing a dialog.
    executaGrafico = [](TdlgGraficoRadTemUmidade& d) { return d.exec() == QDialog::Accepted; };
    // The buttons now exist with option 0 checked, so this sets the columns from the real choice.
    rgrTempoRadiacaoSolarMedidaClick();
}

void TPaginaRadiacaoTransporte::MontaValoresPrescritos()
{
    TDataSource* s = janela.srcModelo();
    auto* ls = new QVBoxLayout(tabSemDadosMedidos);
    // The captions and the values pair by position, and the values run against the positions: the
    // first option, by date and time, is "2", and the second, with a prescribed maximum, is "1".
    // Code that tests ItemIndex() must use the position, not the stored value.
    rgrTipoRadiacaoSolar = ::radios(tabSemDadosMedidos, s, "rgrTipoRadiacaoSolar", c::MT2TIPORADIACAOSOLAR,
                                    QT_TRANSLATE_NOOP("Corvane", "Tipo de Radiação Solar"),
                                    {traduz(QT_TRANSLATE_NOOP("Corvane", "Variável por data e hora")),
                                     traduz(QT_TRANSLATE_NOOP("Corvane", "Com máxima prescrita"))},
                                    {QStringLiteral("2"), QStringLiteral("1")});
    QObject::connect(rgrTipoRadiacaoSolar, &TRadioGroupZv::itemIndexChanged, rgrTipoRadiacaoSolar,
                     [this] { rgrTipoRadiacaoSolarChange(); });
    ls->addWidget(rgrTipoRadiacaoSolar);
    bokRadiacaoSolar = nomeado<QStackedWidget>(tabSemDadosMedidos, "bokRadiacaoSolar");
    tabRadiacaoVariavel = nomeado<QWidget>(bokRadiacaoSolar, "tabRadiacaoVariavel");
    auto* fv = new QFormLayout(tabRadiacaoVariavel);
    campo(fv, s, "txtPercNebulosidade", c::MT2PERCNEBULOSIDADE, QT_TRANSLATE_NOOP("Corvane", "% de  Nebulosidade"));
    campo<TDBDateEditZv>(fv, s, "dtpDataRadiacao", c::MT2DATA, QT_TRANSLATE_NOOP("Corvane", "Data && Hora"));
    bokRadiacaoSolar->addWidget(tabRadiacaoVariavel);
    tabRadiacaoConstante = nomeado<QWidget>(bokRadiacaoSolar, "tabRadiacaoConstante");
    auto* fc = new QFormLayout(tabRadiacaoConstante);
    campo(fc, s, "txtTemp2", c::MT2RADIACAOSOLAR, QT_TRANSLATE_NOOP("Corvane", "Máx. Radiação Solar"));
    campo(fc, s, "txtFracaoDiaNoite", c::MT2FRACAODIANOITE, QT_TRANSLATE_NOOP("Corvane", "Fração Dia/Noite"));
    campo(fc, s, "txtHora", c::MT2HORA, QT_TRANSLATE_NOOP("Corvane", "Hora"));
    bokRadiacaoSolar->addWidget(tabRadiacaoConstante);
    ls->addWidget(bokRadiacaoSolar);
    auto* fu = new QFormLayout;
    ls->addLayout(fu);
    auto* umidade = nomeado<TDBEditZv>(tabSemDadosMedidos, "txtUmidadeAr");
    umidade->setDataSource(s);
    umidade->setDataField(QString::fromLatin1(c::MT2UMIDADEAR));
    fu->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Umidade do Ar")), umidade);
    ls->addStretch(1);
    // Selects the first page by hand once both pages are in the stack.
    rgrTipoRadiacaoSolarChange();
}

// Position 1, the prescribed maximum, shows the constant sheet. Any other position, including no
// selection, falls to the sheet with cloud cover and date.
void TPaginaRadiacaoTransporte::rgrTipoRadiacaoSolarChange()
{
    bokRadiacaoSolar->setCurrentWidget(rgrTipoRadiacaoSolar->ItemIndex() == 1 ? tabRadiacaoConstante
                                                                              : tabRadiacaoVariavel);
}

// Both stacks are set again for each record, because a new record can differ in either field
// without a campoAlterado() for it.
void TPaginaRadiacaoTransporte::registroAtual()
{
    chkLeituraDadosMedidosClick();
    rgrTipoRadiacaoSolarChange();
    // The graph of the series is drawn also while the inputs are locked
    // (this runs after the window's lock).
    DefineNivelAcesso(btnGraficoDadosMedidosRadTempUmidade, alFull);
    for (QRadioButton* r : rgrTempoRadiacaoSolarMedida)
        DefineNivelAcesso(r, alFull);
}

// An empty name means that no single field is known to have changed, so both choices are
// refreshed. Names are compared without regard to case.
void TPaginaRadiacaoTransporte::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo.compare(QLatin1String(c::MT2LETEMPRADUMD), Qt::CaseInsensitive) == 0)
        chkLeituraDadosMedidosClick();
    if (campo.isEmpty() || campo.compare(QLatin1String(c::MT2TIPORADIACAOSOLAR), Qt::CaseInsensitive) == 0)
        rgrTipoRadiacaoSolarChange();
}

// The tests run left to right, so the field is read only from an open table with a row. A closed
// or empty table, a blank field or any value but "2" shows the prescribed page; trimming lets a
// padded "2 " count as "2".
void TPaginaRadiacaoTransporte::chkLeituraDadosMedidosClick()
{
    auto& t = janela.tblModelo();
    const bool medidos =
        t.Active() && !t.IsEmpty() &&
        t.FieldByName(QString::fromLatin1(c::MT2LETEMPRADUMD)).AsString().trimmed() == QLatin1String("2");
    bokDadosMedidos->setCurrentWidget(medidos ? tabComDadosMedidos : tabSemDadosMedidos);
}

// Only the time column depends on the unit; the three measured columns follow it unchanged. The
// rows themselves are not touched, since each unit has its own field in the data set.
void TPaginaRadiacaoTransporte::rgrTempoRadiacaoSolarMedidaClick()
{
    const int i = rgrTempoRadiacaoSolarMedida.empty() ? 0 : marcado(rgrTempoRadiacaoSolarMedida, 0);
    const QString tempo = traduz("Tempo");
    // The order must match the unit buttons, because the button's position is the index here: the
    // third button, position 2, selects TEMPODIAS, titled with "dias".
    const std::pair<const char*, QString> primeira[] = {
        {"TEMPO", Format(QStringLiteral("%s (s)"), {tempo})},
        {"TEMPOHRS", Format(QStringLiteral("%s (h)"), {tempo})},
        {"TEMPODIAS", Format(QStringLiteral("%s (%s)"), {tempo, traduz("dias")})},
        {"TEMPODTHR", traduz("Data")}};
    std::vector<TGridColumn> cols;
    const auto col = [&cols](const char* campo, const QString& titulo) {
        TGridColumn k;
        k.FieldName = QString::fromLatin1(campo);
        k.Caption = titulo;
        cols.push_back(k);
    };
    // Keeps the index within the four entries above.
    const std::size_t k = static_cast<std::size_t>(std::clamp(i, 0, 3));
    col(primeira[k].first, primeira[k].second);
    col("RTURADIACAO", traduz("Radiação"));
    col("RTUTEMPERATURAAR", traduz("Temp. Ar"));
    col("RTUUMIDADE", traduz("Umidade"));
    grdRadTempArUmd->setColumns(cols);
}

// Does nothing while the series is closed or the model has no id yet, as the new row could not be
// tied to a model.
void TPaginaRadiacaoTransporte::btnInsereRadTempUmdClick()
{
    corvane::SqlDataset& v = dados().sqlRadTempUmd;
    if (!v.Active() || janela.IdModelo() == 0)
        return;
    // A row still being typed is posted first, so that the count below includes it and its step
    // number is not given out twice.
    if (corvane::isEditing(v))
        v.Post();
    // Steps are numbered from 1 without gaps, so a series of 4 rows gets step 5. This holds
    // because a removal renumbers the later steps.
    const int passo = v.RecordCount() + 1;
    // Comes before Append, so that if it raises, no half-made row is left in the grid.
    janela.PermiteInserir();
    v.Append();
    // The two key fields are filled in here, and the row is left open for the user to type the
    // measured values. Until it is posted, it exists only in the data set.
    v.FieldByName(QStringLiteral("MT2ID")).setValue(janela.IdModelo());
    v.FieldByName(QStringLiteral("RTUPASSOTEMPO")).setValue(passo);
    grdRadTempArUmd->setFocus();
}

void TPaginaRadiacaoTransporte::btnRemoveRadTempUmdClick()
{
    corvane::SqlDataset& v = dados().sqlRadTempUmd;
    // A first row not yet posted can stand in a data set that still counts as empty, so the insert
    // state is let through to be cancelled below.
    if (!v.Active() || (v.IsEmpty() && v.State() != dsInsert))
        return;
    if (!janela.Pergunta(traduz("Confirma a remoção do item?")))
        return;
    // A row that was never stored has nothing to delete in the database, and no stored step
    // changes, so cancelling it is enough and the model's verification is left as it is.
    if (v.State() == dsInsert) {
        v.Cancel();
        return;
    }
    // Drops unsaved edits, so the step read next is the stored one.
    if (corvane::isEditing(v))
        v.Cancel();
    const int passo = v.FieldByName(QStringLiteral("RTUPASSOTEMPO")).AsInteger();
    // The removal goes through the connection and not through the data set, which is why the data
    // set must be queried again afterwards to show the new step numbers.
    RemovePassoRadTempUmd(janela.conexao(), janela.IdModelo(), passo);
    janela.InvalidaVerificacao();
    v.Requery();
}

void TPaginaRadiacaoTransporte::btnImportaRadTempUmdClick()
{
    corvane::SqlDataset& v = dados().sqlRadTempUmd;
    const QString arquivo = escolheArquivo ? escolheArquivo()
                                           : QFileDialog::getOpenFileName(janela.janelaWidget(), QString(),
                                                                          DiretorioBase() + QStringLiteral("Planilhas"),
                                                                          traduz("Arquivos de Texto (*.txt)"));
    if (!arquivo.isEmpty()) {
        // Stores a pending row before the import, so it is counted among the existing rows passed
        // to ImportaSerie.
        if (corvane::isEditing(v))
            v.Post();
        TImportacaoUi ui = UiImportacaoDoPrograma();
        ui.confirm = [this](const QString& t) { return janela.Pergunta(t); };
        ui.showError = [this](const QString& t) { janela.Mensagem(t, mtError); };
        TCursorEspera espera;
        // The current row count goes in as the number of rows already present, 0 for a closed data
        // set. The verification is invalidated only when the import reports success.
        if (ImportaSerie(arquivo, QStringLiteral("RADTEMPARUMDMODTRANS"), QStringLiteral("MT2ID"), janela.IdModelo(),
                         CamposRadTempUmd(), v.Active() ? v.RecordCount() : 0, {}, QString(), ui))
            janela.InvalidaVerificacao();
    }
    // Runs whatever the import returned, so the grid shows what the table now holds.
    if (v.Active())
        v.Requery();
}

void TPaginaRadiacaoTransporte::btnGraficoDadosMedidosRadTempUmidadeClick()
{
    TdlgGraficoRadTemUmidade& d = *dlgGraficoRadTemUmidade;
    d.pergunta = [this](const QString& p) { return janela.Pergunta(p); };
    // A cancelled dialog ends here, before Grapher is contacted or a pending row is posted.
    if (!executaGrafico(d))
        return;
    TGrapher app;
    app.Connect();
    TCursorEspera ampulheta;
    corvane::SqlDataset& v = dados().sqlRadTempUmd;
    // Posts a row being edited, so its values are part of the plotted series.
    if (corvane::isEditing(v))
        v.Post();
    // The series stores times relative to the simulation, so the calendar start comes from the
    // hydrodynamic run that the model points to through MDHID.
    const QVariant data =
        ValorSql(janela.conexao(),
                 QStringLiteral("SELECT H.MDHDATAINICIALMODELO FROM MODELOHIDRODINAMICO H, MODELOTRANSPORTE2DH M "
                                "WHERE M.MT2ID = :MT2ID AND H.MDHID = M.MDHID"),
                 {{QStringLiteral("MT2ID"), janela.IdModelo()}});
    // The start is a count of days, to which each row adds its own: 1.5 days after a start of
    // 45000 gives 45001.5. With no run or no date the start is 0, and dataHora is then just the
    // elapsed days.
    const double inicio = data.isValid() && !data.isNull() ? corvane::daysFromDateTime(data.toDateTime()) : 0;
    std::vector<TLinhaDadosMedidos> linhas;
    if (v.Active()) {
        // The rows in step order, the current row restored afterwards.
        const int atual = v.RecNo();
        for (v.First(); !v.Eof(); v.Next()) {
            TLinhaDadosMedidos l;
            l.tempo = v.FieldByName(QStringLiteral("TEMPO")).AsFloat();
            l.horas = v.FieldByName(QStringLiteral("TEMPOHRS")).AsFloat();
            l.dias = v.FieldByName(QStringLiteral("TEMPODIAS")).AsFloat();
            l.dataHora = inicio + l.dias;
            l.radiacao = v.FieldByName(QStringLiteral("RTURADIACAO")).AsFloat();
            l.temperatura = v.FieldByName(QStringLiteral("RTUTEMPERATURAAR")).AsFloat();
            l.umidade = v.FieldByName(QStringLiteral("RTUUMIDADE")).AsFloat();
            linhas.push_back(l);
        }
        // The loop ends past the last row; this puts the user's row back, if there was one.
        if (atual > 0)
            v.setRecNo(atual);
    }
    // The dialog is closed but still alive, so its controls can be read here.
    TPedidoDadosMedidos p;
    p.arquivo = d.txtArqDadosMedidos->text().trimmed();
    p.indiceTempo = d.indiceTempo();
    p.radiacao = d.chkRadiacao->isChecked();
    p.temperatura = d.chkTempAr->isChecked();
    p.umidade = d.chkUmidade->isChecked();
    p.variaveis = d.variaveis();
    p.linhas = static_cast<int>(linhas.size());
    p.formatoNumero = d.formatoNumero();
    p.digitos = d.txtDigSigOuCasasDecDadosMed->value();
    // Must come before the drawing call: the request carries only the file's name and its number
    // of rows, not the rows themselves.
    EscreveDadosMedidos(p.arquivo, linhas, p.variaveis);
    DesenhaGraficoDadosMedidos(app, p);
}
