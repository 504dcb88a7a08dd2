/*
 * Produces a boundary file for a smaller model from the results of a larger one. Showing the
 * window loads the models twice: as query rows behind the two combos, and as full records in
 * modelos_. A combo yields just an ID, which escolhido() turns back into a record. The generate
 * button then builds a request, checks the times of both models, reads the mesh and the boundary
 * nodes, and passes everything to GeraFronteira().
 */
#include "TfrmExtraiValFrontDeResult.h"

#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "LeituraFronteira.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "StudyFolders.h"
#include "TAppControl.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace corvane;
using namespace corvane::convert;

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

} // namespace

TfrmExtraiValFrontDeResult::TfrmExtraiValFrontDeResult(QWidget* owner)
    : TformCorvane(txt("Extrai valores de resultados para fronteira"), owner)
{
    setObjectName(QStringLiteral("frmExtraiValFrontDeResult"));
    setWindowTitle(txt("Extrai valores de resultados para fronteira"));
    // The sources take the addresses of the query members and the combos take the sources, so
    // these two lines must come before buildControls().
    srcModMaior_ = new TDataSource(this, &sqlModMaior_);
    srcModMenor_ = new TDataSource(this, &sqlModMenor_);
    buildControls();
}

TfrmExtraiValFrontDeResult::~TfrmExtraiValFrontDeResult()
{
    // The lists let go of the datasets before these go.
    srcModMaior_->setDataSet(nullptr);
    // Members are destroyed as soon as this body ends, but the child widgets and sources go later,
    // in the QObject base. Without the detaching they would still point at destroyed queries in
    // between.
    srcModMenor_->setDataSet(nullptr);
}

void TfrmExtraiValFrontDeResult::buildControls()
{
    auto* main = new QVBoxLayout(this);
    rgrModelo = new TRadioGroupZv(this);
    rgrModelo->setObjectName(QStringLiteral("rgrModelo"));
    rgrModelo->setTitle(txt("Modelo"));
    rgrModelo->setColumns(2);
    // tipo() casts the item's position to the enum, so the order here must follow that of
    // TipoModeloFronteira.
    rgrModelo->setItems({txt("Modelo de Sedimentos Coesivos"), txt("Modelo Hidrodinâmico"), txt("Modelo Euleriano")});
    rgrModelo->setItemIndex(0);
    main->addWidget(rgrModelo);
    auto* form = new QFormLayout;
    const auto lista = [this](const char* nome, TDataSource* src) {
        auto* c = new TLookupComboBoxZv(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->setMinimumContentsLength(30);
        c->setListSource(src);
        c->setKeyFieldName(QStringLiteral("ID"));
        c->setListFieldNames(QStringLiteral("TITULO"));
        return c;
    };
    cmbModeloMaior = lista("cmbModeloMaior", srcModMaior_);
    cmbModeloMenor = lista("cmbModeloMenor", srcModMenor_);
    form->addRow(txt("Título do Modelo Maior"), cmbModeloMaior);
    form->addRow(txt("Título do Modelo Menor"), cmbModeloMenor);
    auto* arquivo = new QHBoxLayout;
    txtNomeArquivoFronteira = new TEditZv(this);
    txtNomeArquivoFronteira->setObjectName(QStringLiteral("txtNomeArquivoFronteira"));
    txtNomeArquivoFronteira->setMinimumWidth(320);
    btnSalvaArquivo = new TBitBtnZv(this);
    btnSalvaArquivo->setObjectName(QStringLiteral("btnSalvaArquivo"));
    btnSalvaArquivo->setText(QStringLiteral("..."));
    btnSalvaArquivo->setToolTip(txt("Seleciona o arquivo de fronteira"));
    arquivo->addWidget(txtNomeArquivoFronteira);
    arquivo->addWidget(btnSalvaArquivo);
    form->addRow(txt("Nome do Arquivo a ser Gerado"), arquivo);
    main->addLayout(form);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    // The library's bit button stands in for its plain push button here.
    btnGeraArquivo = new TButtonZv(this);
    btnGeraArquivo->setObjectName(QStringLiteral("btnGeraArquivo"));
    btnGeraArquivo->setText(txt("Gera Arquivo"));
    botoes->addWidget(btnGeraArquivo);
    main->addLayout(botoes);

    connect(btnSalvaArquivo, &QPushButton::clicked, this, [this] { btnSalvaArquivoClick(); });
    connect(btnGeraArquivo, &QPushButton::clicked, this, [this] {
        // btnGeraArquivoClick() turns the hourglass on without a handler of its own, so it is
        // turned off here before the message appears.
        try {
            btnGeraArquivoClick();
        } catch (const std::exception& e) {
            HourGlass(false);
            showException(this, e);
        }
    });
}

TipoModeloFronteira TfrmExtraiValFrontDeResult::tipo() const
{
    // A group with no item selected reports -1, which the clamp turns into 0, the first kind, so
    // the cast stays within the three items listed.
    return static_cast<TipoModeloFronteira>(std::clamp(rgrModelo->ItemIndex(), 0, 2));
}

void TfrmExtraiValFrontDeResult::showEvent(QShowEvent* e)
{
    TformCorvane::showEvent(e);
    // An exception must not escape a Qt event handler. As this runs at each showing, reopening the
    // window reads the models again and resets both combos.
    try {
        AbreArquivos();
    } catch (const std::exception& ex) {
        showException(this, ex);
    }
}

void TfrmExtraiValFrontDeResult::AbreArquivos()
{
    // Without the data module the study number falls back to 0.
    const int estudo = dmKqz ? dmKqz->EstudoID() : 0;
    modelos_ = LeModelosFronteira(ProjectConnection(), tipo(), estudo);
    // Both queries are opened with the same kind and study as modelos_, so an ID picked in either
    // combo can be found there.
    for (TADOQueryZv* q : {&sqlModMaior_, &sqlModMenor_})
        AbreModelosFronteira(*q, ProjectConnection(), tipo(), estudo);
    for (TLookupComboBoxZv* c : {cmbModeloMaior, cmbModeloMenor})
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

// Returns a copy of the record, so the request built from it does not depend on modelos_ staying
// unchanged. A null value and an ID absent from modelos_ both give nullopt.
std::optional<ModeloFronteira> TfrmExtraiValFrontDeResult::escolhido(const TLookupComboBoxZv* combo) const
{
    const QVariant id = combo->EditValue();
    if (id.isNull())
        return std::nullopt;
    for (const ModeloFronteira& m : modelos_)
        if (m.id == id.toInt())
            return m;
    return std::nullopt;
}

void TfrmExtraiValFrontDeResult::btnSalvaArquivoClick()
{
    TFileDialogZv& d = dmResources().dlgSalvaArquivo;
    if (d.Execute(this))
        txtNomeArquivoFronteira->setText(d.FileName());
}

void TfrmExtraiValFrontDeResult::btnGeraArquivoClick()
{
    const std::optional<ModeloFronteira> maior = escolhido(cmbModeloMaior), menor = escolhido(cmbModeloMenor);
    // An empty model list ends up here, and the click then does nothing.
    if (!maior || !menor)
        return;
    PedidoFronteira p;
    p.maior = *maior;
    p.menor = *menor;
    p.tipo = tipo();
    // The results folder comes from the larger model, while the open-boundary nodes read further
    // down belong to the smaller one.
    p.pastaResultados = DiretorioResultados(p.maior.diretorio);
    p.arquivo = txtNomeArquivoFronteira->text();
    p.log = [](const QString& s) {
        if (AppControl)
            AppControl->AddLog(s);
    };
    // Lets the run ask whether to go on when a result file cannot be opened; any answer but Yes
    // returns false.
    p.continua = [this](const QString& arquivo) {
        return MessageDlg(Format(txt("Erro ao abrir arquivo de resultado %s. Deseja continuar?"), {arquivo}),
                          mtConfirmation, mbYes | mbNo) == mrYes;
    };
    // Placed ahead of the mesh and node reading, so models whose times are refused cost no
    // loading.
    VerificaTempos(p.maior, p.menor);
    const MalhaFronteira malha = LeMalhaFronteira(p.maior.malId);
    std::vector<NoFronteira> nos = LeNosFronteira(ProjectConnection(), p.menor.mdhId, p.menor.malId);
    HourGlass(true);
    // The node list is moved into the call and must not be read after it.
    const bool completo = GeraFronteira(p, malha, std::move(nos));
    HourGlass(false);
    // Reported once the file is saved, and only for a complete run.
    if (completo)
        MessageDlg(txt("Arquivo gerado com sucesso."), mtInformation, mbOK);
}
