/*
 * Collects an input file, an output file, a wind form for each side and two column choices, then
 * runs the conversion and reports the dominant wind. The widgets hold the choices, and opcoes()
 * reads them into an options struct when the convert button is pressed. Choosing an input file or
 * toggling the title box refills the column lists, while changing the input form just relabels
 * them. A failed conversion first takes down the wait window and the hourglass, then travels as an
 * exception to the button's connection, which shows it.
 */
#include "TfrmConverteDadosVento.h"

#include "Aguarde.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "PapelControle.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "WindRecords.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <initializer_list>

using namespace corvane;
using namespace corvane::convert;

namespace {

// Looks the text up in the application's translation context. With no translation loaded, Qt hands
// back the source text, so the literals double as the Portuguese interface.
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// The parent matters as much as the layout: Qt makes radio buttons with the same parent exclusive,
// so passing the group box is what keeps the input choice apart from the output choice.
TRadioButtonZv* radio(const char* name, const QString& text, QWidget* parent, QLayout* layout)
{
    auto* r = new TRadioButtonZv(parent);
    r->setObjectName(QString::fromLatin1(name));
    r->setText(text);
    layout->addWidget(r);
    return r;
}

TBitBtnZv* button(const char* name, const QString& text, const QString& hint, QWidget* parent)
{
    auto* b = new TBitBtnZv(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

// Read-only stops the keyboard but not setText(), which is how the file dialogs fill the field.
TEditZv* campoDeEscolha(const char* name, QWidget* parent)
{
    auto* e = new TEditZv(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    MostraSoLeitura(e);
    return e;
}

// Takes two of the three buttons and reads "neither checked" as AnguloX. This holds because
// buildControls() checks one button in each group and exclusive buttons can't be cleared by the
// user.
TipoVento formaMarcada(const TRadioButtonZv* uv, const TRadioButtonZv* azimute)
{
    return uv->isChecked() ? TipoVento::UV : azimute->isChecked() ? TipoVento::Azimute : TipoVento::AnguloX;
}

} // namespace

TfrmConverteDadosVento::TfrmConverteDadosVento(QWidget* owner) : TFormZv(owner)
{
    setObjectName(QStringLiteral("frmConverteDadosVento"));
    setWindowTitle(txt("Converte dados de vento"));
    buildControls();
    // The first setChecked(true) ran before the toggled signals were connected, so the two column
    // labels are still blank. This call writes them for the form checked at start.
    rgrDeClick();
}

void TfrmConverteDadosVento::buildControls()
{
    auto* main = new QVBoxLayout(this);
    auto* files = new QGridLayout;
    auto* lblEntrada = new TLabelZv(this);
    lblEntrada->setText(txt("Arquivo com os dados de vento"));
    // The file fields show what their "..." dialogs chose and take no typing.
    txtArquivoReanalise = campoDeEscolha("txtArquivoReanalise", this);
    txtArquivoReanalise->setMinimumWidth(360);
    btnAbreArquivoSurfer = button("btnAbreArquivoSurfer", "...", txt("Abre arquivo com os dados de vento"), this);
    auto* lblSaida = new TLabelZv(this);
    lblSaida->setText(txt("Arquivo a ser gerado"));
    txtArquivoSaida = campoDeEscolha("txtArquivoSaida", this);
    btnEscolheArqASerGerado =
        button("btnEscolheArqASerGerado", "...", txt("Indica o arquivo que conterá os dados convertidos"), this);
    files->addWidget(lblEntrada, 0, 0);
    files->addWidget(txtArquivoReanalise, 1, 0);
    files->addWidget(btnAbreArquivoSurfer, 1, 1);
    files->addWidget(lblSaida, 2, 0);
    files->addWidget(txtArquivoSaida, 3, 0);
    files->addWidget(btnEscolheArqASerGerado, 3, 1);
    main->addLayout(files);

    auto* forms = new QHBoxLayout;
    auto* de = new TGroupBoxZv(this);
    de->setTitle(txt("Dados de Entrada"));
    auto* deRow = new QVBoxLayout(de);
    rgrDeUV = radio("rgrDeUV", txt("U e V"), de, deRow);
    rgrDeAzimute = radio("rgrDeAzimute", txt("Azimute"), de, deRow);
    rgrDeAnguloX = radio("rgrDeAnguloX", txt("Angulo X"), de, deRow);
    rgrDeUV->setChecked(true);
    auto* para = new TGroupBoxZv(this);
    para->setTitle(txt("Converte Para"));
    auto* paraRow = new QVBoxLayout(para);
    rgrConverteParaUV = radio("rgrConverteParaUV", txt("U e V"), para, paraRow);
    rgrConverteParaAzimute = radio("rgrConverteParaAzimute", txt("Azimute"), para, paraRow);
    rgrConverteParaAnguloX = radio("rgrConverteParaAnguloX", txt("Angulo X"), para, paraRow);
    rgrConverteParaAzimute->setChecked(true);
    forms->addWidget(de);
    forms->addWidget(para);
    main->addLayout(forms);

    auto* colunas = new TGroupBoxZv(this);
    colunas->setTitle(txt("Colunas"));
    auto* colForm = new QFormLayout(colunas);
    chkComTitulos = new TCheckBoxZv(colunas);
    chkComTitulos->setObjectName(QStringLiteral("chkComTitulos"));
    chkComTitulos->setText(txt("A primeira linha contém os títulos"));
    colForm->addRow(chkComTitulos);
    lblPrimeiroDado = new TLabelZv(colunas);
    cmbPrimeiraInfo = new TComboBoxZv(colunas);
    cmbPrimeiraInfo->setObjectName(QStringLiteral("cmbPrimeiraInfo"));
    cmbPrimeiraInfo->setMinimumContentsLength(20);
    lblSegundoDado = new TLabelZv(colunas);
    cmbSegundaInfo = new TComboBoxZv(colunas);
    cmbSegundaInfo->setObjectName(QStringLiteral("cmbSegundaInfo"));
    cmbSegundaInfo->setMinimumContentsLength(20);
    colForm->addRow(lblPrimeiroDado, cmbPrimeiraInfo);
    colForm->addRow(lblSegundoDado, cmbSegundaInfo);
    main->addWidget(colunas);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnAceitaProjeto = button("btnAceitaProjeto", txt("Converte"), txt("Converte os dados de vento"), this);
    btnCancelaProjeto = button("btnCancelaProjeto", txt("Fecha"), QString(), this);
    buttons->addWidget(btnAceitaProjeto);
    buttons->addWidget(btnCancelaProjeto);
    main->addLayout(buttons);

    // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them and
    // open a file dialog or start a conversion.
    for (QPushButton* b : std::initializer_list<QPushButton*>{btnAbreArquivoSurfer, btnEscolheArqASerGerado,
                                                              btnAceitaProjeto, btnCancelaProjeto})
        b->setAutoDefault(false);
    connect(btnAbreArquivoSurfer, &QPushButton::clicked, this, [this] { btnAbreArquivoSurferClick(); });
    connect(btnEscolheArqASerGerado, &QPushButton::clicked, this, [this] { btnEscolheArqASerGeradoClick(); });
    // One change of choice emits toggled twice, for the button going off and the one going on. The
    // double call does no harm, as rgrDeClick() works from the checked state and just rewrites two
    // labels.
    for (TRadioButtonZv* r : {rgrDeUV, rgrDeAzimute, rgrDeAnguloX})
        connect(r, &QRadioButton::toggled, this, [this] { rgrDeClick(); });
    // Refilling also puts the two column choices back to their defaults, so a column picked by
    // hand is lost when this box changes.
    connect(chkComTitulos, &QCheckBox::toggled, this, [this] { PreencheColunas(); });
    connect(btnAceitaProjeto, &QPushButton::clicked, this, [this] {
        // Qt does not support exceptions leaving a slot, so errors from the checks and from the
        // conversion end here as a message.
        try {
            btnAceitaProjetoClick();
        } catch (const std::exception& e) {
            showException(this, e);
        }
    });
    connect(btnCancelaProjeto, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmConverteDadosVento::btnAbreArquivoSurferClick()
{
    TFileDialogZv& dlg = dmResources().dlgAbreArquivo;
    if (!dlg.Execute(this))
        return;
    txtArquivoReanalise->setText(dlg.FileName());
    PreencheColunas();
}

void TfrmConverteDadosVento::btnEscolheArqASerGeradoClick()
{
    TFileDialogZv& dlg = dmResources().dlgSalvaArquivo;
    if (dlg.Execute(this))
        txtArquivoSaida->setText(dlg.FileName());
}

void TfrmConverteDadosVento::rgrDeClick()
{
    // The output form plays no part here, since the labels describe columns of the input file.
    // With Azimute checked they read "Modulo da Velocidade" and "Azimute"; with U and V they read
    // "U" and "V".
    const TipoVento forma = formaMarcada(rgrDeUV, rgrDeAzimute);
    lblPrimeiroDado->setText(forma == TipoVento::UV ? txt("U") : txt("Modulo da Velocidade"));
    lblSegundoDado->setText(forma == TipoVento::UV        ? txt("V")
                            : forma == TipoVento::Azimute ? txt("Azimute")
                                                          : txt("Ângulo X"));
}

void TfrmConverteDadosVento::PreencheColunas()
{
    const QString arquivo = txtArquivoReanalise->text();
    // With no file chosen yet, or one that has since gone, the lists keep what they had. That is
    // why the title box can be toggled before a file is picked.
    if (!QFileInfo(arquivo).isFile())
        return;
    const QStringList entries = windColumnEntries(arquivo, chkComTitulos->isChecked());
    cmbPrimeiraInfo->clear();
    cmbSegundaInfo->clear();
    cmbPrimeiraInfo->addItems(entries);
    cmbSegundaInfo->addItems(entries);
    // With three or more columns the first is passed over. Four entries select positions 1 and 2,
    // two entries select 0 and 1, a single entry selects 0 and leaves the second list at -1, and
    // no entries leave both at -1.
    const int first = entries.size() >= 3 ? 1 : 0;
    cmbPrimeiraInfo->setCurrentIndex(entries.isEmpty() ? -1 : first);
    cmbSegundaInfo->setCurrentIndex(first + 1 < entries.size() ? first + 1 : -1);
}

OpcoesConversaoVento TfrmConverteDadosVento::opcoes() const
{
    OpcoesConversaoVento o;
    o.entrada = formaMarcada(rgrDeUV, rgrDeAzimute);
    o.saida = formaMarcada(rgrConverteParaUV, rgrConverteParaAzimute);
    o.comTitulos = chkComTitulos->isChecked();
    // The column choices are zero-based positions in the entry list, with -1 for no selection, so
    // that list must keep the order of the file's columns.
    o.primeira = cmbPrimeiraInfo->currentIndex();
    o.segunda = cmbSegundaInfo->currentIndex();
    return o;
}

void TfrmConverteDadosVento::btnAceitaProjetoClick()
{
    const QString entrada = txtArquivoReanalise->text(), saida = txtArquivoSaida->text();
    const OpcoesConversaoVento o = opcoes();
    // Runs before the overwrite question and before the output is touched. Its result is not read,
    // so an exception is what stops the run here.
    VerificaConversaoVento(entrada, saida, o);
    if (QFileInfo::exists(saida) && MessageDlg(Format(txt("O arquivo %s já existe. Deseja sobrescreve-lo?"), {saida}),
                                               mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    RegistroVento registro;
    HourGlass(true);
    // Both callbacks capture this local by reference, so they may run only while this method does.
    // The start callback sets the pointer that the step callback dereferences, hence it has to
    // come first.
    TfrmAguarde* aguarde = nullptr;
    ProgressoConversao progresso;
    progresso.inicio = [&aguarde](int linhas) { aguarde = TfrmAguarde::Configura(linhas, false); };
    progresso.passo = [&aguarde] { aguarde->passo(QString(), 1); };
    try {
        registro = ConverteDadosVento(entrada, saida, o, progresso);
    } catch (...) {
        // The pointer is still null if the conversion failed before reporting its line count.
        // Closing the window and ending the hourglass before the rethrow keeps both out of the way
        // of the error message.
        if (aguarde)
            aguarde->close();
        HourGlass(false);
        throw;
    }
    if (aguarde)
        aguarde->close();
    HourGlass(false);
    // The conversion finished but gathered no directions, so there is no dominant wind to
    // describe.
    if (registro.azimutes.empty()) {
        MessageDlg(txt("O arquivo não contém dados de vento."), mtInformation, mbOK);
        return;
    }
    MessageDlg(TextoVentoDominante(registro), mtInformation, mbOK);
}
