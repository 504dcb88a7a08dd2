// The database tools: mesh translation and scaling, the phase unit, the
// transport angles and the orphan result folders, and their menu entries.
#include "ToolDialogs.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "EntryPoints.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TfrmPrincipal.h"
#include "ToolCommands.h"
#include "ToolDialogParts.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>
#include <utility>

namespace corvane {

namespace {

// Meshes of the active study that have nodes, by name.
void fillMeshes(QComboBox* box)
{
    // Meshes without nodes are left out, as they have no coordinates to move or scale. The name
    // becomes the item text and MALID its data, which the dialog reads back with currentData(). NO
    // stands in brackets because it is a reserved word in Access SQL.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MALID, MALNOME FROM MALHA M WHERE ESTID=%1 AND EXISTS (SELECT 1 FROM [NO] N "
                                 "WHERE N.MALID=M.MALID) ORDER BY MALNOME")
                      .arg(dmKqz->EstudoID()));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        box->addItem(q.Fields(1).AsString(), q.Fields(0).AsInteger());
}

QWidget* mainWindow()
{
    return frmPrincipal();
}

// The dialog lives on the stack and is gone when this returns; prepare, when given, sets it up
// before it is shown.
template <class Dialog>
void runModal(const std::function<void(Dialog&)>& prepare = {})
{
    Dialog dlg(mainWindow());
    if (prepare)
        prepare(dlg);
    dlg.exec();
}

} // namespace

// One dialog serves both tools: escala picks captions, object names and starting values, and is
// kept in escala_ for btnAceitaClick(). chkMantemCoordenadasCentroMalha is created here only for
// scaling, so the translation path must not touch it.
TdlgMalhaGeometria::TdlgMalhaGeometria(bool escala, QWidget* parent) : QDialog(parent), escala_(escala)
{
    setObjectName(escala ? QStringLiteral("dlgEscalaMalha") : QStringLiteral("dlgTransladaMalha"));
    setWindowTitle(escala ? trc("Muda a escala da malha") : trc("Translada a Malha"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cmbMalha = new QComboBox(this);
    cmbMalha->setObjectName(escala ? QStringLiteral("cmbMalhaEscalar") : QStringLiteral("cmbMalha"));
    form->addRow(trc("Malha"), cmbMalha);
    layout->addLayout(form);

    grpValores = new QGroupBox(escala ? trc("Escala por") : trc("Translação"), this);
    grpValores->setObjectName(escala ? QStringLiteral("grpEscala") : QStringLiteral("grpTranslacao"));
    auto* valores = new QFormLayout(grpValores);
    // Both fields start at the value that changes nothing: factor 1 for scaling, shift 0 for
    // translation.
    txtX = addNumber(this, valores, QStringLiteral("X"), escala ? "txtFatorX" : "txtorigemx", 4, true, escala ? 1 : 0);
    txtY = addNumber(this, valores, QStringLiteral("Y"), escala ? "txtFatorY" : "txtOrigemY", 4, true, escala ? 1 : 0);
    layout->addWidget(grpValores);
    if (escala) {
        chkMantemCoordenadasCentroMalha = new QCheckBox(trc("Mantêm coordenadas do centro da malha"), this);
        chkMantemCoordenadasCentroMalha->setObjectName(QStringLiteral("chkMantemCoordenadasCentroMalha"));
        chkMantemCoordenadasCentroMalha->setChecked(true);
        layout->addWidget(chkMantemCoordenadasCentroMalha);
        connect(txtX, &QLineEdit::editingFinished, this, [this] { txtFatorXExit(); });
    }

    grpDimensoes = new QGroupBox(trc("Dimensões da Malha"), this);
    grpDimensoes->setObjectName(QStringLiteral("grpDimensoesMalha"));
    auto* dimensoes = new QFormLayout(grpDimensoes);
    // The order must match valores in showExtents(): both are paired with extents_ by index, so
    // swapping two rows in one place only would put a maximum under a minimum's label.
    const std::pair<const char*, const char*> extensoes[] = {
        {"txtMaximoX", "Máximo X"}, {"txtMinimoX", "Mínimo X"}, {"txtMaximoY", "Máximo Y"}, {"txtMinimoY", "Mínimo Y"}};
    for (std::size_t i = 0; i < extents_.size(); ++i) {
        auto* e = new QLineEdit(grpDimensoes);
        e->setObjectName(QString::fromLatin1(extensoes[i].first));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        e->setPalette(pal);
        dimensoes->addRow(trc(extensoes[i].second), e);
        extents_[i] = e;
    }
    layout->addWidget(grpDimensoes);
    addButtons(this, layout, trc("Aceita"), [this] {
        if (btnAceitaClick())
            accept();
    });
    // Connected before the list is filled, so adding the first mesh, which makes it current,
    // already shows its extents. The call after fillMeshes() covers an empty list, where the index
    // stays at -1 and no signal comes.
    connect(cmbMalha, &QComboBox::currentIndexChanged, this, [this] { showExtents(); });
    fillMeshes(cmbMalha);
    showExtents();
}

void TdlgMalhaGeometria::showExtents()
{
    // ext_ is kept for btnAceitaClick(), which hands it to EscalaMalha(), so it must follow each
    // change of mesh. With no mesh chosen it is reset and the fields go blank.
    ext_ = cmbMalha->currentIndex() >= 0 ? extensaoMalha(cmbMalha->currentData().toInt()) : ExtensaoMalha{};
    const QString m = QStringLiteral("#0.0000");
    const double valores[] = {ext_.maxX, ext_.minX, ext_.maxY, ext_.minY};
    for (std::size_t i = 0; i < extents_.size(); ++i)
        extents_[i]->setText(cmbMalha->currentIndex() >= 0 ? FormatFloat(m, valores[i]) : QString());
}

void TdlgMalhaGeometria::txtFatorXExit()
{
    // Finishing X with 2 makes Y 2 as well, the undistorted case; a different Y has to be typed
    // after X.
    txtY->setValue(txtX->Value());
}

// Returns false to keep the dialog open, with nothing changed, when no mesh is chosen or a
// question is answered No. The questions all come before the call that changes the mesh.
bool TdlgMalhaGeometria::btnAceitaClick()
{
    if (cmbMalha->currentIndex() < 0)
        return false;
    const int malid = cmbMalha->currentData().toInt();
    const double x = txtX->Value(), y = txtY->Value();
    bool invalidate = false;
    if (escala_) {
        if (x == 0 || y == 0)
            failOn(x == 0 ? txtX : txtY, trc("O fator de escala deve ser diferente de zero."));
        if (x != y &&
            !askYesNo(this, trc("A malha atual será distorcida pois a escala na direção X é diferente da escala na "
                                "direção Y. Deseja continuar?")))
            return false;
        // Factors of 1 and 1 change no size, so no removal of results is asked for. With 2 and 2
        // the distortion question is skipped, but one model with results is enough to ask here;
        // Yes sets invalidate, which is passed on to EscalaMalha().
        if ((x != 1 || y != 1) && modelosComResultados(malid) > 0) {
            if (!askYesNo(this, trc("Para mudar a escala desta malha, serão removidos todos os resultados dos modelos "
                                    "associados ela. Confirma?")))
                return false;
            invalidate = true;
        }
        EscalaMalha(malid, x, y, chkMantemCoordenadasCentroMalha->isChecked(), ext_, invalidate);
    } else {
        // Here the question depends only on the stored results, not on x and y.
        if (modelosComResultados(malid) > 0) {
            if (!askYesNo(this, trc("Para transladar esta malha, serão removidos todos os resultados dos modelos "
                                    "associados ela. Confirma?")))
                return false;
            invalidate = true;
        }
        TransladaMalha(malid, x, y, invalidate);
    }
    return true;
}

TdlgConfiguracao::TdlgConfiguracao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgConfiguracao"));
    setWindowTitle(trc("Configuração"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    rgrTipoFrequencia = new QComboBox(this);
    rgrTipoFrequencia->setObjectName(QStringLiteral("rgrTipoFrequencia"));
    // The row number is the unit code itself: 0 radian, 1 degree. registerToolEntryPoints() sets
    // and reads it as such, so the rows cannot be reordered.
    rgrTipoFrequencia->addItems({trc("Radiano"), trc("Grau")});
    form->addRow(trc("Fase das Constantes Harmônicas"), rgrTipoFrequencia);
    layout->addLayout(form);
    addButtons(this, layout, trc("OK"), [this] { accept(); });
}

TdlgGeraAngulo::TdlgGeraAngulo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgGeraAngulo"));
    setWindowTitle(trc("Gera ângulo para Modelo de Transporte"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cmbKelvra = new QComboBox(this);
    cmbKelvra->setObjectName(QStringLiteral("cmbKelvra"));
    form->addRow(trc("Modelo Hidrodinâmico"), cmbKelvra);
    layout->addLayout(form);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MDHID, MDHTITULORODADAMH FROM MODELOHIDRODINAMICO WHERE ESTID=%1 ORDER BY "
                                 "MDHTITULORODADAMH")
                      .arg(dmKqz->EstudoID()));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cmbKelvra->addItem(q.Fields(1).AsString(), q.Fields(0).AsInteger());
    // Adding the first item selected it. Clearing the choice makes the user pick a model, and
    // btnGeraAnguloClick() does nothing until then.
    cmbKelvra->setCurrentIndex(-1);
    addButtons(this, layout, trc("Gera"), [this] { btnGeraAnguloClick(); });
}

void TdlgGeraAngulo::btnGeraAnguloClick()
{
    if (cmbKelvra->currentIndex() < 0)
        return;
    // The dialog closes only after the calculation returns; an exception skips accept().
    CalculaAngulosParaModTransporte(parentWidget(), cmbKelvra->currentData().toInt());
    accept();
}

// Must have run by the time the menu checks availability, since MainMenu disables a ClassOperation
// item whose entry point is not registered. Names are looked up as plain strings, so each must
// equal the target in the menu table. The mode argument is ignored here.
void registerToolEntryPoints()
{
    registerEntryPoint(QStringLiteral("mnuFerramentasTransladaMalhaClick"), [](int) {
        TdlgMalhaGeometria dlg(false, mainWindow());
        dlg.exec();
    });
    registerEntryPoint(QStringLiteral("mnuFerramentasAlteraEscalaMalhaClick"), [](int) {
        TdlgMalhaGeometria dlg(true, mainWindow());
        dlg.exec();
    });
    registerEntryPoint(QStringLiteral("ConversodeIntervalodeTempo1Click"),
                       [](int) { runModal<TdlgConverteIntervaloTempo>(); });
    registerEntryPoint(QStringLiteral("Conversordearquivoskmlparatxtr1Click"),
                       [](int) { runModal<TdlgTransKml2Txt>(); });
    registerEntryPoint(QStringLiteral("ransformaVentopara10m1Click"), [](int) { runModal<TdlgTransformaVento10m>(); });
    registerEntryPoint(QStringLiteral("CalculaDominancia1Click"), [](int) { runModal<TdlgTipoVento>(); });
    registerEntryPoint(QStringLiteral("Convertepararadiano1Click"), [](int) {
        TdlgConfiguracao dlg(mainWindow());
        // Opens on the unit the base has now, and Cancel leaves it alone. OK passes the chosen row
        // on, even when it is the same one.
        dlg.rgrTipoFrequencia->setCurrentIndex(dmKqz->TipoFase());
        if (dlg.exec() == QDialog::Accepted)
            MudaUnidadeFase(dlg.rgrTipoFrequencia->currentIndex());
    });
    registerEntryPoint(QStringLiteral("Recalculangulos1Click"), [](int) { runModal<TdlgGeraAngulo>(); });
    registerEntryPoint(QStringLiteral("Removediretriosobsoletos1Click"), [](int) {
        QWidget* w = mainWindow();
        const int n = removeDiretoriosObsoletos([w](const QString& q) { return askYesNo(w, q); });
        inform(w, mensagemDiretoriosRemovidos(n));
    });
}

} // namespace corvane
