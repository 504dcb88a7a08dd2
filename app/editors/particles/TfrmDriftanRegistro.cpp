// The model record of the particle window: the defaults of a new model, the
// mesh chosen after an insert, the checks before a post and what a post adds,
// the deletion, "Edita", the mesh change, the row change and the inventory
// of the stored results.
#include "TfrmDriftan.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DadosDriftan.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DialogosDriftan.h"
#include "EstadosDriftan.h"
#include "EstadosExecucao.h"
#include "InventarioML.h"
#include "MessageDlg.h"
#include "PaginasDriftan.h"
#include "ResultDataSource.h"
#include "StudyFolders.h"
#include "TdmKqz.h"
#include "WindowParts.h"

#include <QDir>
#include <QTableView>
#include <QTimer>

namespace {
QString s(const char* c)
{
    return QString::fromLatin1(c);
}

// The defaults of a new model, in the table's column order.
const std::vector<std::pair<const char*, QVariant>>& valoresPadrao()
{
    static const std::vector<std::pair<const char*, QVariant>> v = {
        {"MTLESTADOEXECUCAO", kEstadoNaoExecutado},
        {"MTLTIPODETRANSPORTE", QStringLiteral("1")},
        {"MTLCALCULACONCENTRACAO", QStringLiteral("1")},
        {"MTLNUMSUBDIVISOES", 40},
        {"MTLESCALADESVIOALEATORIO", 1.0},
        {"MTLAMPLITUDEDESVIOALEATORIO", 1.0},
        {"MTLPARAMDIFUSAOLONGITUDINAL", 1.0},
        {"MTLPARAMDIFUSAOTRANSVERSAL", 1.0},
        {"MTLCONCMINIMADETECTAVEL", 1e-6},
        {"MTLTIPOVELOCIDADE", 1},
        {"MTLDISTRIBUICAO", QStringLiteral("1")},
        {"MTLCICLOVELOCIDADE", QStringLiteral("F")},
        {"MTLCICLOONDA", QStringLiteral("F")},
        {"MTLCONCPORFONTE", QStringLiteral("0")},
        {"MTLTRANSPCONDICIONADO", QStringLiteral("0")},
        {"MTLTIPOCONDICIONAMENTO", QStringLiteral("2")},
        {"MTLTIPOTENSAO", QStringLiteral("0")},
        {"MTLGUARDASEDIMETACAO", QStringLiteral("0")},
        {"MTLTIPOTEMPPTOORVALHO", QStringLiteral("1")},
        {"MTLTIPOCOBNEBULOSA", QStringLiteral("1")},
        {"MTLCONSIDADVMEIOPOROSO", 1},
        {"MTLCALCULARADIACAOSOLAR", 0},
        {"MTLTIPODISTPARTICULA", 0},
        {"MTLINCLUIAREASSECAS", 1},
        {"MTLPOROSIDADE", 0.4},
        {"MTLMASSAESPSEDIMENTO", 2500.0},
        {"MTLVELEROSAOSEDIMENTO", 1e-5},
        {"MTLNUMPRANDTL", 0.7},
        {"MTLTENSAOCRITICASEDIMENTO", 0.2},
        {"MTLVELSEDIMENTACAOSEDIMENTO", 1e-5},
        {"MTLCOMRESSUSPENSAO", 1},
        {"MTLEROSAOMINIMARESSUSPENSAO", 5e-5},
        {"MTLLIMITE2ELIMPART", 0.001},
        {"MTLCONSIDERACONCMAXADMISSIVEL", 0},
    };
    return v;
}

} // namespace

void TfrmDriftan::campoAlterado(const QString& campo)
{
    // The 3D level and depth belong to the hydrodynamic model.
    if (campo == QLatin1String("MDHID") && corvane::isEditing(tabela_)) {
        tabela_.FieldByName(QStringLiteral("MTLNIVELVEL")).Clear();
        tabela_.FieldByName(QStringLiteral("MTLPROFVEL")).Clear();
    }
}

void TfrmDriftan::novoRegistro()
{
    for (const auto& [coluna, valor] : valoresPadrao())
        if (TField* f = tabela_.FindField(s(coluna)))
            f->setValue(valor);
    tabela_.FieldByName(QStringLiteral("ESTID")).setValue(dmKqz ? dmKqz->EstudoID() : 0);
    // The key comes with the row, so that a blank folder takes its name.
    const int id = NovaChave(ProjectConnection(), "MODELOLAGRANGEANO", "MTLID");
    tabela_.FieldByName(QStringLiteral("MTLID")).setValue(id);
    if (id > 0)
        tabela_.FieldByName(QStringLiteral("MTLDIRETORIO")).setValue(prefixoPasta() + QString::number(id));
    DiretorioAntes.clear();
}

void TfrmDriftan::mudouEstado()
{
    if (tabela_.State() == dsInsert) {
        bokModelo->setCurrentWidget(tabParametros);
        txtTitulo->setFocus();
        // The mesh of a new model is chosen at once; without one there is no model.
        if (!inserindoMalha_)
            QTimer::singleShot(0, this, [this] {
                if (tabela_.State() != dsInsert || inserindoMalha_)
                    return;
                inserindoMalha_ = true;
                const bool aceito = executaDialogoMalha && executaDialogoMalha(dlgMalha());
                inserindoMalha_ = false;
                if (!aceito && tabela_.State() == dsInsert)
                    tabela_.Cancel();
            });
    }
    if (corvane::isEditing(tabela_) &&
        tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString() == kEstadoVerificado)
        tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).setValue(kEstadoNaoExecutado);
}

bool TfrmDriftan::depoisDeGravar(bool)
{
    DiretorioAntes = tabela_.FieldByName(QStringLiteral("MTLDIRETORIO")).AsString();
    const int mtlid = MTLID();
    const int malid = IdMalha();
    if (mtlid <= 0 || malid <= 0 ||
        ValorSql(ProjectConnection(),
                 QStringLiteral("SELECT COUNT(*) FROM CONDFRONTTERRALAGRANGEANO WHERE MTLID=:MTLID"),
                 {{QStringLiteral("MTLID"), mtlid}})
                .toInt() > 0)
        return false;
    if (CriaFronteiraTerra(ProjectConnection(), mtlid, malid) == 0)
        return false;
    // The pages open their lists again over the rows just made.
    for (auto& p : paginas_)
        p->abre();
    return true;
}

void TfrmDriftan::depoisDeLiberar()
{
    ZeraGradesResultado();
    HabilitaResultadosNuvem(false);
    HabilitaResultadosConcentracao(false);
}

bool TfrmDriftan::TrocaMalha(int malid)
{
    if (malid <= 0 || malid == IdMalha())
        return true;
    if (IdMalha() > 0 &&
        MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane",
                                            "As condições de fronteira e as rodadas que possam existir "
                                            "serão removidas. Confirma?")),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    TCursorEspera espera;
    if (tabela_.State() == dsInsert) {
        // The new model's rows are made at its first post.
        tabela_.FieldByName(QStringLiteral("MALID")).setValue(malid);
        tabela_.FieldByName(QStringLiteral("MDHID")).Clear();
        return true;
    }
    corvane::postPendingEdit(tabela_);
    const int mtlid = MTLID();
    const QString pasta = tabela_.FieldByName(QStringLiteral("MTLDIRETORIO")).AsString();
    TrocaMalhaDriftan(ProjectConnection(), mtlid, malid);
    // The files go only once the new mesh is stored.
    corvane::deleteResultFiles(pasta);
    tabela_.Requery();
    tabela_.Locate(QStringLiteral("MTLID"), {mtlid});
    for (auto& p : paginas_)
        p->abre();
    tabela_.Edit();
    relataCampo(QStringLiteral("MALID"));
    tblLagrangeanoAfterScroll();
    return true;
}

void TfrmDriftan::tblLagrangeanoAfterScroll()
{
    const bool inserindo = tabela_.State() == dsInsert;
    const bool vazio = !tabela_.Active() || (tabela_.IsEmpty() && !inserindo);
    const QString estado = vazio ? QString() : tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString();
    // The origins of the cloud labels belong to the row shown.
    nuvemML.FonteID.clear();
    nuvemML.mtlid = vazio ? 0 : IdModelo();
    nuvemML.malid = vazio ? 0 : IdMalha();
    if (!vazio)
        gradeProbabilidadeDaMalha();
    instanteInicial = vazio ? 0 : tabela_.FieldByName(QStringLiteral("MTLINSTINICIALREGIAO")).AsFloat();
    if (!corvane::isEditing(tabela_))
        DiretorioAntes = vazio ? QString() : tabela_.FieldByName(QStringLiteral("MTLDIRETORIO")).AsString();
    aplicaRegistro(estado, inserindo, vazio);
    // Residence times are those of the initial regions, read once the run is over.
    grpTempoResidencia->setHidden(vazio || estado == kEstadoExecutando || numeroRegioes() == 0);
    txtEstadoExecucao->setText(TextoEstadoDriftan(estado));
    // The containment page stays with the parameters and notes pages.
    if (QWidget* c = abas.aba(QStringLiteral("tabContencaoRecolhimento")))
        bokModelo->setTabVisible(bokModelo->indexOf(c), true);
    // The date column of the result grids counts from the hydrodynamic start.
    QDateTime data;
    if (!vazio && !tabela_.FieldByName(QStringLiteral("MDHID")).IsNull())
        data = ValorSql(ProjectConnection(),
                        QStringLiteral("SELECT MDHDATAINICIALMODELO FROM MODELOHIDRODINAMICO WHERE MDHID=:MDHID"),
                        {{QStringLiteral("MDHID"), tabela_.FieldByName(QStringLiteral("MDHID")).AsInteger()}})
                   .toDateTime();
    fonteNuvem->setInitialDate(data);
    fonteConcentracao->setInitialDate(data);
    if (!Executando())
        InventariaResultados();
}

void TfrmDriftan::InventariaResultados()
{
    ZeraGradesResultado();
    TEntradaInventario e;
    const bool inserindo = tabela_.State() == dsInsert;
    e.inserindo = inserindo;
    e.vazio = !tabela_.Active() || (tabela_.IsEmpty() && !inserindo);
    TContagemResultados c;
    double inicioNuvem = 0, intNuvem = 0, inicioConc = 0, intConc = 0;
    if (!e.vazio) {
        const auto real = [this](const char* campo) { return tabela_.FieldByName(s(campo)).AsFloat(); };
        e.estado = tabela_.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString();
        e.temHidro = !tabela_.FieldByName(QStringLiteral("MDHID")).IsNull();
        e.t0 = instanteInicial;
        e.dt = real("MTLPASSOTEMPOLANCAMENTO");
        e.tf = real("MTLINSTANTEFINALVELOCIDADE");
        e.intNuvem = intNuvem = real("MTLINTTEMPOIMPRNUVEM");
        e.inicioNuvem = inicioNuvem = real("MTLTEMPOINICIALNUVEM");
        e.intConc = intConc = real("MTLINTERVALOTEMPOCONCENTRACAO");
        e.inicioConc = inicioConc = real("MTLTEMPOINICIALCONCENTRACAO");
        e.calculaConc = tabela_.FieldByName(QStringLiteral("MTLCALCULACONCENTRACAO")).AsString().trimmed().toInt() != 0;
        const QString pasta = DiretorioResultados(tabela_.FieldByName(QStringLiteral("MTLDIRETORIO")).AsString());
        const QSet<QString> arquivos = ArquivosDaPasta(pasta);
        // A file that cannot be read ends the lists, named once.
        c = ::InventariaResultados(
            e, [&arquivos](const QString& nome) { return arquivos.contains(nome); }, ProblemaArquivoML(pasta));
    }
    AvisaTemposInterrompidos(c.problema);
    HabilitaResultadosNuvem(c.nuvens >= 1);
    HabilitaResultadosConcentracao(c.concentracoes >= 1);
    fonteConcentracao->TimeSeries(inicioConc, intConc, c.concentracoes);
    if (c.concentracoes > 0)
        vieConcentracao->selectRow(0);
    fonteNuvem->TimeSeries(inicioNuvem, intNuvem, c.nuvens);
    if (c.nuvens > 0)
        vieNuvem->selectRow(0);
}
