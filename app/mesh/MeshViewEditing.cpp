// The mesh window's "Visualizar...": the mesh view in its editing mode and
// the write-back of what it returns, the node grid's filter, and the
// figures of the mesh after an editing.
#include "BoundaryPage.h"
#include "DelphiFormat.h"
#include "MeshEditWriteBack.h"
#include "MeshEngines.h"
#include "MeshModels.h"
#include "MessageDlg.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "TfrmMalha.h"
#include "WindowParts.h"

#include <QCoreApplication>

namespace {

// Opens the mesh view for the current mesh and stores what the user changed there.
// btnVisualizarClick checks the map reference, lets the view fill a TEdicaoVista, turns the
// returned node selection into the grid filter, and then stores either a new topology or changed
// node values. Both storing paths bring the in-memory mesh in line with the database, because
// figurasAposEdicao computes from those arrays when the click handler ends.
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

} // namespace

void TfrmMalha::aplicaFiltroNos()
{
    QString expressao;
    if (!filtroNosOu) {
        expressao = ExpressaoFiltroNos(filtroNos);
    } else {
        QStringList partes;
        // Each criterion becomes an expression of its own, joined by OR, because a list of node
        // numbers can never hold for one row at the same time.
        for (const TCriterioFiltro& c : filtroNos)
            partes << ExpressaoFiltroNos({c});
        expressao = partes.join(QStringLiteral(" OR "));
    }
    sqlNo.setFilter(expressao);
    // An empty expression switches filtering off, so clearing filtroNos shows the full grid again.
    sqlNo.setFiltered(!expressao.isEmpty());
}

TIntArray TfrmMalha::nosDaGrade() const
{
    TIntArray nos;
    if (!sqlNo.Active())
        return nos;
    // The field index is looked up once, and the rows are then read by position without moving the
    // grid's current record.
    const int campo = sqlNo.FieldByName(QStringLiteral("NONUMERO")).Index();
    for (int r = 0; r < sqlNo.RecordCount(); ++r)
        nos.push_back(sqlNo.valueAt(r, campo).toInt());
    return nos;
}

void TfrmMalha::buildConfirmDialog()
{
    dlgConfirmaAlteracaoMalha = new TDialogZv(this);
    dlgConfirmaAlteracaoMalha->setObjectName(QStringLiteral("dlgConfirmaAlteracaoMalha"));
    dlgConfirmaAlteracaoMalha->setCaption(txt("Confirmação"));
    dlgConfirmaAlteracaoMalha->resize(460, 240);
    auto* texto = new QLabel(txt("Existem resultados de modelos associados a esta malha. Alterar a geometria da malha "
                                 "pode tornar inconsistentes os resultados já obtidos. Para manter as alterações "
                                 "efetuadas recomenda-se remover os resultados já obtidos nos modelos associados a "
                                 "esta malha. Selecione a opção desejada: "),
                             dlgConfirmaAlteracaoMalha);
    texto->setWordWrap(true);
    texto->setGeometry(10, 8, 440, 80);
    lblNumNosAlterados = new QLabel(dlgConfirmaAlteracaoMalha);
    lblNumNosAlterados->setObjectName(QStringLiteral("lblNumNosAlterados"));
    lblNumNosAlterados->setGeometry(10, 90, 440, 20);
    // The addresses of the member pointers are listed so that the loop can both create the buttons
    // and store them in the members.
    const std::pair<TRadioButtonZv**, const char*> opcoes[] = {
        {&rgrNao, "Não confirma as alterações."},
        {&rgrSimMantem, "Confirma as alterações feitas e mantém todos os resultados."},
        {&rgrSimRemove, "Confirma as alterações feitas e remove todos os resultados."}};
    int y = 114;
    for (const auto& [botao, rotulo] : opcoes) {
        *botao = new TRadioButtonZv(dlgConfirmaAlteracaoMalha);
        (*botao)->setText(txt(rotulo));
        (*botao)->setGeometry(10, y, 440, 22);
        y += 26;
    }
    rgrNao->setObjectName(QStringLiteral("rgrNao"));
    rgrSimMantem->setObjectName(QStringLiteral("rgrSimMantem"));
    rgrSimRemove->setObjectName(QStringLiteral("rgrSimRemove"));
    btnconfirmaAlteracaoMalha =
        corvane::placeButton(dlgConfirmaAlteracaoMalha, "btnconfirmaAlteracaoMalha", txt("OK"), {185, 200, 90, 28});
    // The dialog closes with the same result whichever option is set; gravaValoresVista reads the
    // answer from the radio buttons.
    connect(btnconfirmaAlteracaoMalha, &QPushButton::clicked, this, [this] { dlgConfirmaAlteracaoMalha->Close(mrOk); });
}

void TfrmMalha::btnVisualizarClick()
{
    const int malid = MalID();
    if (malid == 0)
        return;
    // Values typed but not yet posted are stored first, as the view is opened by the mesh id.
    corvane::postPendingEdit(tblMalha);
    auto nulo = [this](const char* f) { return tblMalha.FieldByName(QString::fromLatin1(f)).IsNull(); };
    // Once a map file is named, both reference points need longitude and latitude. Without a map
    // file the coordinates may stay null.
    if (!nulo("MALNOMEARQMAPAVISUALIZA") &&
        (nulo("MALLONGITUDEP1") || nulo("MALLONGITUDEP2") || nulo("MALLATITUDEP1") || nulo("MALLATITUDEP2")))
        throw std::runtime_error(
            txt("É necessário definir todas as coordenadas dos pontos de referência.").toStdString());
    if (!alteraMalha())
        throw std::runtime_error(txt("A visualização da malha não está disponível.").toStdString());
    TEdicaoVista vista;
    // The grid's nodes go in as the selection only while a filter is on; otherwise the view starts
    // with none.
    if (!filtroNos.empty())
        vista.NosSel = nosDaGrade();
    alteraMalha()(malid, vista.NosAlterados, vista.NosSel, vista.x, vista.y, vista.h, vista.rh, vista.edicaoMalha,
                  vista.otimizaMalha, vista.NumNoNova, vista.conecNova, vista.bandwd);
    if (!vista.NosSel.empty()) {
        HourGlass(true);
        // The returned nodes replace the former criteria. Nodes 3 and 7 become two equalities on
        // NONUMERO, which need filtroNosOu to be true before the filter is applied.
        filtroNos.clear();
        for (int n : vista.NosSel)
            filtroNos.push_back({QStringLiteral("NONUMERO"), QStringLiteral("="), n});
        filtroNosOu = true;
        aplicaFiltroNos();
        HourGlass(false);
    }
    std::optional<int> banda; // of a new topology once stored
    // The destructor recomputes the figures on each way out from here on, also when storing
    // throws. It holds banda by reference and so sees a value set later; banda is declared first
    // and therefore outlives it. Exceptions are shown inside the destructor, since one leaving it
    // would end the program.
    struct Figuras {
        TfrmMalha* w;
        const std::optional<int>& banda;
        ~Figuras()
        {
            try {
                w->figurasAposEdicao(banda);
            } catch (const std::exception& e) {
                corvane::showException(w, e);
            }
        }
    } figuras{this, banda};
    if (vista.edicaoMalha) {
        // The band width is passed on only after a successful store; otherwise banda stays empty
        // and the stored field keeps its value.
        if (gravaTopologiaVista(vista))
            banda = vista.bandwd;
    } else if (!vista.NosAlterados.empty())
        gravaValoresVista(vista);
}

bool TfrmMalha::gravaTopologiaVista(TEdicaoVista& vista)
{
    bool gravou = true;
    const int malid = MalID();
    HourGlass(true);
    const TNovaTopologia t = PreparaNovaTopologia(vista, [](const QString& linha) {
        if (AppControl)
            AppControl->AddLog(linha);
    });
    try {
        // A failure is reported but does not return: the reload and the requeries below still have
        // to run.
        GravaNovaTopologia(malid, t, diretorioEstudo());
    } catch (const std::exception& e) {
        gravou = false;
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
    }
    // The arrays follow what is stored, also after a rollback.
    MalhaRecuperadaID = 0;
    CarregaMalha(malid, MalhaRecuperadaID, malha);
    for (corvane::SqlDataset* ds :
         std::initializer_list<corvane::SqlDataset*>{&sqlNo, &sqlElemento, &sqlContorno, &sqlRodada})
        ds->Requery();
    pagFronteiras->sqlFronteiraTerra.Requery();
    pagFronteiras->sqlFronteiraAberta.Requery();
    HourGlass(false);
    return gravou;
}

void TfrmMalha::gravaValoresVista(TEdicaoVista& vista)
{
    const int malid = MalID();
    if (bokMalha->S()->InterfaceLevel() == alReadOnly) {
        lblNumNosAlterados->setText(Format(txt("Foram alterados %d nós da malha."), {int(vista.NosAlterados.size())}));
        // "No" is preselected at each opening, so dismissing the dialog without a choice stores
        // nothing.
        rgrNao->setChecked(true);
        dlgConfirmaAlteracaoMalha->Execute();
        if (rgrNao->isChecked())
            return;
        // Results are removed before the new values are written, and the run list is reread to
        // match. The option that keeps the results goes straight on to the storing.
        if (rgrSimRemove->isChecked()) {
            RemoveResultadosAposEdicao(malid, diretorioEstudo());
            sqlRodada.Requery();
        }
    }
    HourGlass(true);
    // The arrays handed to GravaValoresAlterados must belong to this mesh, so they are loaded
    // first if another mesh, or none, is in memory.
    if (MalhaRecuperadaID != malid) {
        malha = TMalha(malid);
        setMalhaGeografica(malha.Georeferencia().geografica);
        MalhaRecuperadaID = malid;
    }
    // Remembers the current node by number, because Requery rebuilds the rows. On an empty grid
    // the variant stays invalid and no row is sought.
    const QVariant atual = sqlNo.IsEmpty() ? QVariant() : sqlNo.FieldByName(QStringLiteral("NONUMERO")).Value();
    TDadosNos& nos = malha.nos;
    GravaValoresAlterados(malid, vista, malha.Elementos, nos.XOriginal, nos.YOriginal, nos.Profundidade,
                          nos.Rugosidade);
    // The metric coordinates follow the stored ones.
    malha.RecalculaCoordenadasMetricas();
    sqlNo.Requery();
    if (atual.isValid())
        sqlNo.Locate(QStringLiteral("NONUMERO"), {atual});
    HourGlass(false);
}

void TfrmMalha::figurasAposEdicao(std::optional<int> banda)
{
    const int nElem = malha.NumElementos;
    const int nNos = static_cast<int>(malha.nos.X.size());
    const int32_t* nod = malha.Elementos.data();
    const double* xc = malha.nos.X.data();
    const double* yc = malha.nos.Y.data();
    if (nElem > 0 && nNos > 0) {
        const auto& marquel = meshEngines();
        int32_t flag = 0, elem = 0, no = 0;
        // The first pass uses the limit 0 and reports an error; the second, with 1e-8, runs only
        // if the first finds nothing, so at most one message appears. A Jacobian of 5e-9 passes
        // the first and gives the warning, while -2 stops at the first.
        marquel.JACOBIANO(nElem, nNos, &flag, &elem, &no, nod, xc, yc, 0.0);
        if (flag >= 1) {
            MessageDlg(Format(txt("Jacobiano <= 0 no elemento %d, nó %d."), {elem, no}), mtError, mbOK);
        } else {
            marquel.JACOBIANO(nElem, nNos, &flag, &elem, &no, nod, xc, yc, 1e-8);
            if (flag >= 1)
                MessageDlg(
                    Format(txt("Elemento mal condicionado. Jacobiano <= 1.0e-8 no elemento %d, nó %d."), {elem, no}),
                    mtWarning, mbOK);
        }
    }
    mnuRecalculaPropClick();
    corvane::postPendingEdit(tblMalha);
    // The counts are written after each editing, but the band width only when banda holds a value,
    // so edits of node values leave it untouched.
    postCalculado([&] {
        tblMalha.FieldByName(QStringLiteral("MALNUMELEMENTOS")).setValue(nElem);
        tblMalha.FieldByName(QStringLiteral("MALNUMNOS")).setValue(nNos);
        // A new topology's band width, as an import stores it.
        if (banda)
            tblMalha.FieldByName(QStringLiteral("MALBANDA")).setValue(*banda);
    });
    MostraResumoMalha();
}
