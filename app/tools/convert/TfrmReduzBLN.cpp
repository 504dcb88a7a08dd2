/*
 * Lets the user choose an input file, an output file and reduction settings, then runs
 * ReduzContorno on them and reports how many point pairs were read and written. The constructor
 * builds the controls and then sets the access level of the segment group from its check box. A
 * run gathers the controls into one OpcoesReducao, sizes the gauge from the input's line count and
 * advances it through a callback. The work runs in the window's own thread, so the callback also
 * processes pending events.
 */
#include "TfrmReduzBLN.h"

#include "DelphiFormat.h"
#include "EditNum.h"
#include "FileDialogs.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SecurityZV.h"
#include "TimeGaug.h"
#include "WindRecords.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

using namespace corvane;
using namespace corvane::convert;

namespace {

// The source text itself comes back when no translation is installed, so the Portuguese literals
// double as the default captions.
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// The value given here is the setting a run uses if the user never edits the field.
TEditNumKqz* numero(const char* name, int decimals, double value, QWidget* parent)
{
    auto* e = new TEditNumKqz(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setDecimalPlaces(decimals);
    e->setNegativeAccepted(false);
    e->setValue(value);
    return e;
}

TCheckBoxZv* caixa(const char* name, const QString& text, bool on, QWidget* parent)
{
    auto* c = new TCheckBoxZv(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setText(text);
    c->setChecked(on);
    return c;
}

// Makes the button only; buildControls connects the click, because each browse button opens a
// different dialog.
TBitBtnZv* procura(const char* name, QWidget* parent)
{
    auto* b = new TBitBtnZv(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("..."));
    b->setToolTip(txt("Procura pelo arquivo"));
    return b;
}

// A file group: "Nome", the edit and its browse button, and an extra row.
TGroupBoxZv* grupoArquivo(const QString& title, TEditZv*& edit, const char* editName, TBitBtnZv*& browse,
                          const char* browseName, QWidget* parent)
{
    // The edit and the button go back through the reference parameters, while the group owns them
    // as their Qt parent. Only row 0 is filled, so a caller can add a row below.
    auto* g = new TGroupBoxZv(parent);
    g->setTitle(title);
    auto* grid = new QGridLayout(g);
    auto* nome = new TLabelZv(g);
    nome->setText(txt("Nome"));
    edit = new TEditZv(g);
    edit->setObjectName(QString::fromLatin1(editName));
    edit->setMinimumWidth(320);
    browse = procura(browseName, g);
    grid->addWidget(nome, 0, 0);
    grid->addWidget(edit, 0, 1);
    grid->addWidget(browse, 0, 2);
    return g;
}

} // namespace

TfrmReduzBLN::TfrmReduzBLN(QWidget* owner) : TFormZv(owner)
{
    setObjectName(QStringLiteral("frmReduzBLN"));
    setWindowTitle(txt("Reduz BLN"));
    buildControls();
    // The check box got its initial state before its signal was connected, so the group's level
    // has to be set once by hand.
    chkSEparaSegmentosClick();
}

void TfrmReduzBLN::buildControls()
{
    auto* main = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtDistMinima = numero("txtDistMinima", 2, 10, this);
    form->addRow(txt("Dist. Mínima"), txtDistMinima);
    chkSEparaSegmentos = caixa("chkSEparaSegmentos", txt("Separa Segmentos"), false, this);
    form->addRow(chkSEparaSegmentos);
    grpSeparaSegmentos = new TGroupBoxZv(this);
    grpSeparaSegmentos->setObjectName(QStringLiteral("grpSeparaSegmentos"));
    auto* segForm = new QFormLayout(grpSeparaSegmentos);
    txtDistMinIlha = numero("txtDistMinIlha", 2, 500, grpSeparaSegmentos);
    segForm->addRow(txt("Dist. novo segmento"), txtDistMinIlha);
    chkFechaSegmento = caixa("chkFechaSegmento", txt("Fecha Segmentos"), true, grpSeparaSegmentos);
    segForm->addRow(chkFechaSegmento);
    form->addRow(grpSeparaSegmentos);
    chkValoresLongLat = caixa("chkValoresLongLat", txt("Valores em Long Lat"), false, this);
    form->addRow(chkValoresLongLat);
    txtNumPontos = numero("txtNumPontos", 0, 4, this);
    txtNumPontos->setToolTip(txt("Segmentos menos pontos que o mínimo serão ignorados"));
    form->addRow(txt("Elimina segmentos com número de pontos inferior a:"), txtNumPontos);
    main->addLayout(form);

    auto* entrada =
        grupoArquivo(txt("Arquivo de Entrada"), txtArqEnt, "txtArqEnt", btnAbreArquivo, "btnAbreArquivo", this);
    chkComTitulos = caixa("chkComTitulos", txt("A primeira linha contém os títulos"), false, entrada);
    // The cast relies on grupoArquivo giving the group a QGridLayout; another layout type there
    // would break it. The box goes in row 1 and spans the columns of the edit and the browse
    // button.
    static_cast<QGridLayout*>(entrada->layout())->addWidget(chkComTitulos, 1, 1, 1, 2);
    main->addWidget(entrada);
    main->addWidget(grupoArquivo(txt("Arquivo de Saida"), txtArqSai, "txtArqSai", BitBtnZv2, "BitBtnZv2", this));

    lblAguarde = new TLabelZv(this);
    lblAguarde->setText(txt("Importando os registros. Aguarde..."));
    // The wait text shows only while a reduction runs; its line is kept, so
    // the window keeps its size when it shows.
    QSizePolicy espera = lblAguarde->sizePolicy();
    espera.setRetainSizeWhenHidden(true);
    lblAguarde->setSizePolicy(espera);
    lblAguarde->hide();
    tmgAguarde = new TTimeGauge(this);
    tmgAguarde->setObjectName(QStringLiteral("tmgAguarde"));
    tmgAguarde->setValue(0);
    main->addWidget(lblAguarde);
    main->addWidget(tmgAguarde);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnComeca = new TBitBtnZv(this);
    btnComeca->setObjectName(QStringLiteral("btnComeca"));
    btnComeca->setText(txt("Começa"));
    buttons->addWidget(btnComeca);
    main->addLayout(buttons);

    connect(btnAbreArquivo, &QPushButton::clicked, this, [this] { btnAbreArquivoClick(); });
    connect(BitBtnZv2, &QPushButton::clicked, this, [this] { BitBtnZv2Click(); });
    connect(chkSEparaSegmentos, &QCheckBox::toggled, this, [this] { chkSEparaSegmentosClick(); });
    connect(chkFechaSegmento, &QCheckBox::toggled, this, [this] { chkSEparaSegmentosClick(); });
    // Qt does not support exceptions leaving a slot, so a failed run is caught here and shown to
    // the user.
    connect(btnComeca, &QPushButton::clicked, this, [this] {
        try {
            btnComecaClick();
        } catch (const std::exception& e) {
            showException(this, e);
        }
    });
}

void TfrmReduzBLN::btnAbreArquivoClick()
{
    // The dialog belongs to dmResources() and is held by reference. Cancelling leaves the typed
    // name as it was.
    TFileDialogZv& dlg = dmResources().dlgAbreArqContorno;
    if (dlg.Execute(this))
        txtArqEnt->setText(dlg.FileName());
}

void TfrmReduzBLN::BitBtnZv2Click()
{
    TFileDialogZv& dlg = dmResources().dlgSalvaArquivo;
    if (dlg.Execute(this))
        txtArqSai->setText(dlg.FileName());
}

void TfrmReduzBLN::chkSEparaSegmentosClick()
{
    // Unchecking makes the group read-only but keeps its values, so ticking the box again brings
    // back the same settings.
    grpSeparaSegmentos->S()->setInterfaceLevel(IIfLevel(chkSEparaSegmentos->isChecked(), alFull, alReadOnly));
}

OpcoesReducao TfrmReduzBLN::opcoes() const
{
    // The segment fields are copied even when separation is off; separaSegmentos is passed along
    // to tell the two cases apart.
    OpcoesReducao o;
    o.distMinima = txtDistMinima->Value();
    o.separaSegmentos = chkSEparaSegmentos->isChecked();
    o.distNovoSegmento = txtDistMinIlha->Value();
    o.fechaSegmento = chkFechaSegmento->isChecked();
    o.longLat = chkValoresLongLat->isChecked();
    // The edit yields a floating value, so it is rounded before the cast, which alone would cut
    // off any fraction.
    o.numPontos = static_cast<int>(Round(txtNumPontos->Value()));
    o.comTitulos = chkComTitulos->isChecked();
    return o;
}

void TfrmReduzBLN::btnComecaClick()
{
    QCoreApplication::processEvents();
    // Read once, so the file counted and the file reduced are the same even if the edit changes
    // while events are processed.
    const QString entrada = txtArqEnt->text();
    tmgAguarde->setMinimum(0);
    // A count of 0 gives a maximum of 1, so the range is never empty; 250 lines give 250. An
    // exception here comes before the hourglass is set, so there is nothing to restore.
    tmgAguarde->setMaximum(std::max(1, ContaLinhas(entrada)));
    tmgAguarde->setValue(0);
    HourGlass(true);
    lblAguarde->show();
    ResultadoReducao r;
    try {
        r = ReduzContorno(entrada, txtArqSai->text(), opcoes(), [this] {
            // Stops at the maximum: with 250 lines, a 251st call leaves the gauge at 250.
            tmgAguarde->setValue(std::min(tmgAguarde->maximum(), tmgAguarde->value() + 1));
            QCoreApplication::processEvents();
        });
    } catch (...) {
        // Restores the label and cursor, then rethrows so the click handler can show the error.
        lblAguarde->hide();
        HourGlass(false);
        throw;
    }
    // Done before the message box, which would otherwise open with the wait text and hourglass
    // still on.
    lblAguarde->hide();
    HourGlass(false);
    MessageDlg(Format(txt("Foram lidos %d pares de pontos, foram gravados %d pares de pontos satisfazendo ao "
                          "critério especificado."),
                      {r.lidos, r.gravados}),
               mtInformation, mbOK);
}
