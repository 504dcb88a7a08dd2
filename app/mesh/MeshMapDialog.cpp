/*
 * Builds the dialog that collects the choices for a mesh map and starts the drawing.
 * btnVeResultadosSurfer3DClick connects to the map program, fills in the paths and limits for the
 * current mesh and opens the dialog. OK runs btnChamaSurferClick, which copies the widgets into a
 * TOpcoesMapaMalha, has it checked, loads the mesh if the map needs it, closes the dialog and
 * hands everything to GeraMapaMalha. The widgets live as long as the window, so choices that are
 * not refilled carry over from one opening to the next.
 */
#include "MeshMapDialog.h"

#include "ArquivosRascunho.h"
#include "ComposicaoMapa.h"
#include "FileDialogs.h"
#include "MessageDlg.h"
#include "SettingsFrames.h"
#include "ShellState.h"
#include "TfrmMalha.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLabel>

namespace {

// Looks the text up in the "Corvane" translation context; Qt returns the source text itself when
// there is no translation.
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

TCheckBoxZv* marca(QWidget* parent, const char* name, const char* text, const QRect& g, bool ticked)
{
    auto* c = new TCheckBoxZv(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setText(txt(text));
    c->setChecked(ticked);
    c->setGeometry(g);
    return c;
}

// The label sits at (x, y) and the field 18 pixels below it, 110 wide: x = 126 ends at 236, which
// leaves 8 pixels before the next one at 244. Negative values are accepted because map coordinates
// can be negative, as western longitudes are.
TEditNumKqz* numero(QWidget* parent, const char* name, const char* label, int x, int y)
{
    (new QLabel(txt(label), parent))->move(x, y);
    auto* e = new TEditNumKqz(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setNegativeAccepted(true);
    e->setGeometry(x, y + 18, 110, 24);
    return e;
}

} // namespace

// The window is the Qt parent of both this object and the dialog, so it deletes them; neither may
// outlive it.
TdlgSurferMalha::TdlgSurferMalha(TfrmMalha* janela) : QObject(janela), janela_(janela)
{
    buildDialog();
    // These handlers hang on clicked, which setChecked does not emit. Code that ticks a box itself
    // must call the matching handler to bring the dependent controls into step.
    connect(chkIsolinhas, &QCheckBox::clicked, this, [this] { chkIsolinhasClick(); });
    connect(chkMalha, &QCheckBox::clicked, this, [this] { chkMalhaClick(); });
    connect(chkDefineLImites, &QCheckBox::clicked, this, [this] { chkDefineLImitesClick(); });
    // The accept handler can throw, since VerificaMapaMalha reports bad choices as
    // std::runtime_error, so it is connected through the guarded wrapper.
    connect(btnChamaSurfer, &QPushButton::clicked, janela_,
            corvane::guarded(janela_, [this] { btnChamaSurferClick(); }));
    connect(btnSaiSurfer, &QPushButton::clicked, this, [this] { dlgSurferMalha->Close(mrCancel); });
    connect(btnProcuraMapaBaseAlternativo, &QPushButton::clicked, janela_, [this] {
        TFileDialogZv& d = corvane::dmResources().dlgAbreArquivoMapa;
        if (d.Execute(janela_))
            txtArqMapaBaseAlternativo->setText(d.FileName());
    });
    // buildDialog leaves grpLimites enabled although its box starts unticked; this call brings the
    // group into line with the box.
    dlgSurferMalha->OnExecute = [this](TFormZv*) { chkDefineLImitesClick(); };
}

void TdlgSurferMalha::buildDialog()
{
    dlgSurferMalha = new TDialogZv(janela_);
    dlgSurferMalha->setObjectName(QStringLiteral("dlgSurferMalha"));
    dlgSurferMalha->setCaption(txt("Saída para o Surfer"));
    dlgSurferMalha->resize(640, 620);
    chkMalha = marca(dlgSurferMalha, "chkMalha", "Malha", {12, 8, 120, 22}, true);
    chkIsolinhas = marca(dlgSurferMalha, "chkIsolinhas", "Isolinhas", {140, 8, 120, 22}, true);
    chkMapaBase = marca(dlgSurferMalha, "chkMapaBase", "Mapa Base", {268, 8, 120, 22}, true);
    chkUsaRNProjeto = marca(dlgSurferMalha, "chkUsaRNProjeto", "Adota RNO de Projeto", {396, 8, 230, 22}, false);
    bokSurferMapa = new QTabWidget(dlgSurferMalha);
    bokSurferMapa->setObjectName(QStringLiteral("bokSurferMapa"));
    bokSurferMapa->setGeometry(8, 36, 624, 400);
    // Created without a parent: addTab hands the page to the tab widget, which then owns it. The
    // same holds for the isoline page below.
    fraMalha = new TframeMalha;
    bokSurferMapa->addTab(fraMalha, txt("Malha"));
    auto* iso = new QWidget;
    rgrTipoProp = new TRadioGroupZv(iso);
    rgrTipoProp->setObjectName(QStringLiteral("rgrTipoProp"));
    rgrTipoProp->setTitle(txt("Tipo de Variável"));
    // The order is fixed: the index travels as tipoProp and selects the grid file, the value range
    // and the table column in ParametrosIsolinhasMalha. A new or moved entry must be matched
    // there.
    rgrTipoProp->setItems({txt("Batimetria (h = - Z)"), txt("Rugosidade"), txt("Cota do Fundo (Z)")});
    rgrTipoProp->setItemIndex(0);
    rgrTipoProp->setGeometry(4, 4, 600, 50);
    fraIso = new TframeIsolinha(iso);
    fraIso->setGeometry(4, 58, 610, 310);
    bokSurferMapa->addTab(iso, txt("Isolinhas"));
    chkDefineLImites = marca(dlgSurferMalha, "chkDefineLImites", "Define Limites do Mapa", {12, 442, 260, 22}, false);
    grpLimites = new QGroupBox(dlgSurferMalha);
    grpLimites->setGeometry(8, 466, 624, 110);
    txtXminimo = numero(grpLimites, "txtXminimo", "X mínimo", 8, 6);
    txtXmaximo = numero(grpLimites, "txtXmaximo", "X máximo", 126, 6);
    txtYMinimo = numero(grpLimites, "txtYMinimo", "Y mínimo", 244, 6);
    txtYMaximo = numero(grpLimites, "txtYMaximo", "Y máximo", 362, 6);
    (new QLabel(txt("Arquivo com mapa base alternativo (*.srf)"), grpLimites))->move(8, 54);
    // The alternative base map sits inside grpLimites, so it can be edited only while limits are
    // defined, which is also the only case in which GeraMapaMalha uses it.
    txtArqMapaBaseAlternativo = new TEditZv(grpLimites);
    txtArqMapaBaseAlternativo->setObjectName(QStringLiteral("txtArqMapaBaseAlternativo"));
    txtArqMapaBaseAlternativo->setGeometry(8, 72, 560, 24);
    btnProcuraMapaBaseAlternativo =
        corvane::placeButton(grpLimites, "btnProcuraMapaBaseAlternativo", QStringLiteral("..."), {574, 71, 40, 26});
    btnChamaSurfer = corvane::placeButton(dlgSurferMalha, "btnChamaSurfer", txt("OK"), {220, 584, 90, 28});
    btnSaiSurfer = corvane::placeButton(dlgSurferMalha, "btnSaiSurfer", txt("Cancela"), {320, 584, 90, 28});
}

void TdlgSurferMalha::chkIsolinhasClick()
{
    const bool on = chkIsolinhas->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{rgrTipoProp, fraIso->cmbMetodoInterpolacao, fraIso->chkEscalaCores,
                                         fraIso->chkUsaPadraoIsolinha, fraIso->rgrModoSubdivisao})
        w->setEnabled(on);
    fraIso->grpGridIsolinha->setEnabled(on);
}

void TdlgSurferMalha::chkMalhaClick()
{
    // The page goes read-only rather than disabled. opcoes still collects its values, but the
    // checks and the drawing ignore the label choices while Malha is off.
    fraMalha->setInterfaceLevel(chkMalha->isChecked() ? alFull : alReadOnly);
}

void TdlgSurferMalha::chkDefineLImitesClick()
{
    const bool on = chkDefineLImites->isChecked();
    grpLimites->setEnabled(on);
}

// A plain copy of the widgets, with no checking. Values of switched-off parts are copied too, so
// whoever uses the result must test malha, isolinhas, mapaBase and defineLimites first.
TOpcoesMapaMalha TdlgSurferMalha::opcoes() const
{
    TOpcoesMapaMalha o;
    o.malha = chkMalha->isChecked();
    o.isolinhas = chkIsolinhas->isChecked();
    o.mapaBase = chkMapaBase->isChecked();
    o.fatorReducao = fraMalha->txtFatordereducao->Value();
    o.linhasInternas = fraMalha->rgrLinhasInternas->ItemIndex();
    o.numElem = fraMalha->chkNumElem->isChecked();
    o.numNos = fraMalha->chkNumNos->isChecked();
    o.numProf = fraMalha->chkNumProf->isChecked();
    o.numRug = fraMalha->chkNumRug->isChecked();
    o.arqNumElem = fraMalha->txtArqNumElem->text();
    o.arqNumProp = fraMalha->txtArqNumProp->text();
    o.fonte = fraMalha->cmbFonte->currentFont().family();
    o.tamFonte = fraMalha->txtTamFonte->Value();
    o.tipoProp = rgrTipoProp->ItemIndex();
    // value() gives an empty string for an index outside the list, so a missing selection yields
    // an empty title instead of a failed access.
    o.tituloProp = rgrTipoProp->Items().value(o.tipoProp);
    o.usaPadraoIsolinha = fraIso->chkUsaPadraoIsolinha->isChecked();
    o.arquivoNiveis = fraIso->txtNomeArquivoLVL->text();
    o.gradeXMin = fraIso->txtMinimoDirX->Value();
    o.gradeXMax = fraIso->txtMaximoDirX->Value();
    o.gradeYMin = fraIso->txtMinimoDirY->Value();
    o.gradeYMax = fraIso->txtMaximoDirY->Value();
    o.subDivisoesX = fraIso->txtSubDivisoesDirX->Value();
    o.subDivisoesY = fraIso->txtSubDivisoesDirY->Value();
    o.modoSubdivisao = fraIso->rgrModoSubdivisao->ItemIndex();
    o.metodo = fraIso->cmbMetodoInterpolacao->currentIndex();
    o.escalaCores = fraIso->chkEscalaCores->isChecked();
    o.escalaEsquerda = fraIso->txtEscalaLeft->Value();
    o.escalaTopo = fraIso->txtEscalaTop->Value();
    o.escalaAltura = fraIso->txtEscalaAltura->Value();
    o.escalaLargura = fraIso->txtEscalaLargura->Value();
    o.formatoRotulo = fraIso->rgrFormatoLabel->ItemIndex();
    // std::lround rounds to the nearest whole number, halves away from zero: 2.5 becomes 3.
    o.casasDecimais = int(std::lround(fraIso->txtDigitosDecimais->Value()));
    o.digitosSignificativos = int(std::lround(fraIso->txtDigitosSig->Value()));
    o.usaRN = chkUsaRNProjeto->isChecked();
    // Taken from the row tblMalha stands on, so the table must be on the mesh being drawn. The
    // difference is copied even with the box unticked; GeraMapaMalha then uses 0 instead.
    o.diferencaRN = janela_->tblMalha.FieldByName(QStringLiteral("MALDIFERENCARN")).AsFloat();
    o.defineLimites = chkDefineLImites->isChecked();
    o.xMin = txtXminimo->Value();
    o.xMax = txtXmaximo->Value();
    o.yMin = txtYMinimo->Value();
    o.yMax = txtYMaximo->Value();
    o.arquivoMapaBase = janela_->txtArquivoMapaBase->text();
    o.mapaBaseAlternativo = txtArqMapaBaseAlternativo->text().trimmed();
    return o;
}

void TdlgSurferMalha::btnVeResultadosSurfer3DClick()
{
    // An id of 0 means there is no mesh to draw, and nothing is opened or connected.
    const int malid = janela_->MalID();
    if (malid == 0)
        return;
    SurferDoModulo().Connect(true, false);
    // The levels file matters only when isolines are drawn from a prescribed standard. The test
    // runs before the dialog opens, on the choices the widgets already hold: an empty name throws,
    // a missing file shows a box and returns.
    if (chkIsolinhas->isChecked() && fraIso->chkUsaPadraoIsolinha->isChecked()) {
        const QString lvl = fraIso->txtNomeArquivoLVL->text().trimmed();
        if (lvl.isEmpty())
            throw std::runtime_error(txt("Especifique o arquivo de níveis para padrão de isolinhas, que será utilizado "
                                         "pelo Surfer.")
                                         .toStdString());
        if (!QFileInfo::exists(lvl)) {
            corvane::showMessageBox(nullptr, mtError, Format(txt("O arquivo %s não foi encontrado"), {lvl}));
            return;
        }
    }
    const QDir rascunho(DiretorioRascunho());
    // Both label paths go back to the scratch folder at each opening, so a path typed earlier does
    // not carry over.
    fraMalha->txtArqNumElem->setText(rascunho.filePath(kArquivoNumerosElementos));
    fraMalha->txtArqNumProp->setText(rascunho.filePath(kArquivoNumerosPropriedades));
    // These are limits of the coordinates as stored, so degrees for a geographic mesh.
    const TLimitesMalha l = LeLimitesMalha(malid);
    fraIso->ConfiguraCampos(malid, l.minX, l.maxX, l.minY, l.maxY, 0, 0, 0, 0, 100, 40);
    bokSurferMapa->setCurrentIndex(0);
    dlgSurferMalha->Execute();
}

bool TdlgSurferMalha::btnChamaSurferClick()
{
    // Taken once, before the checks, so what is checked is exactly what is drawn, even after the
    // dialog has closed.
    const TOpcoesMapaMalha o = opcoes();
    // Only an explicit Yes lets an existing label file be replaced; any other answer ends the
    // accept with the dialog still open.
    if (!VerificaMapaMalha(o, [](const QString& q) {
            return corvane::showMessageBox(nullptr, mtConfirmation, q, mbYes | mbNo) == mrYes;
        }))
        return false;
    janela_->HourGlass(true);
    // Restores the cursor on every way out, including an exception from the load or the drawing.
    struct Cursor {
        TfrmMalha* w;
        ~Cursor() { w->HourGlass(false); }
    } cursor{janela_};
    corvane::postPendingEdit(janela_->tblMalha);
    TfrmMalha& w = *janela_;
    // A base map alone needs no mesh arrays; GeraMapaMalha then takes only element and point
    // counts from them.
    if (o.malha || o.isolinhas)
        CarregaMalha(w.MalID(), w.MalhaRecuperadaID, w.malha);
    dlgSurferMalha->Close(mrOk);
    const TDadosNos& nos = w.malha.nos;
    GeraMapaMalha(janela_, w.MalID(), o, w.malha.Elementos, nos.XOriginal, nos.YOriginal, nos.Profundidade,
                  nos.Rugosidade, DiretorioRascunho());
    return true;
}
