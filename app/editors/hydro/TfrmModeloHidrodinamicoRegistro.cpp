// The model record of the hydrodynamic window: values of a new model, the
// state changes an edit makes, its part of the post (the couplings checked,
// the rows a model needs laid), the refusal of a delete, the "Edita" unlock
// and the column-change handler the pages follow.
#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "FluxosHidro.h"
#include "ModeloHidroRegistro.h"
#include "PastaResultados.h"
#include "RunState.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TemposResultado.h"
#include "TfrmModeloHidrodinamico.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// A CHAR(1) or small integer flag holding a number: set when it is not 0.
bool ligado(const TField& f)
{
    const QString v = f.AsString().trimmed();
    return !v.isEmpty() && v != QLatin1String("0");
}

} // namespace

TField& TfrmModeloHidrodinamico::campoHidro(const char* nome) const
{
    return tabelaHidro_.FieldByName(QString::fromLatin1(nome));
}

void TfrmModeloHidrodinamico::tblHidroNewRecord()
{
    const int estid = dmKqz ? dmKqz->EstudoID() : 0;
    for (const auto& [coluna, valor] : ValoresPadraoModelo(estid, QDate::currentDate()))
        if (TField* f = tabelaHidro_.FindField(coluna))
            f->setValue(valor);
    // The key comes with the row, so that a blank folder can take its name.
    uint32_t id = NewClockId();
    const auto maior = static_cast<uint32_t>(
        ValorSql(ProjectConnection(), QStringLiteral("SELECT MAX(MDHID) FROM MODELOHIDRODINAMICO")).toLongLong());
    if (id <= maior)
        id = maior + 1;
    campoHidro("MDHID").setValue(QVariant(qlonglong(id)));
}

void TfrmModeloHidrodinamico::srcHidroStateChange()
{
    if (tabelaHidro_.State() == dsInsert) {
        bokModelo->setCurrentWidget(tabParametros);
        txtTitulo->setFocus();
    }
    campoHidro("MDHGEROUBASE").setValue(QStringLiteral("F"));
    if (campoHidro("MDHESTADOEXECUCAO").AsString() == kEstadoVerificado)
        campoHidro("MDHESTADOEXECUCAO").setValue(kEstadoNaoExecutado);
}

void TfrmModeloHidrodinamico::checaAcoplamentos()
{
    if (ligado(campoHidro("MDHINCLUIEFEITOONDAS"))) {
        if (!campoHidro("MGOID").IsNull() &&
            ValorSql(ProjectConnection(),
                     QStringLiteral("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MDHID <> :MDHID AND "
                                    "MGOID = :MGOID"),
                     {{QStringLiteral("MDHID"), IdModelo()}, {QStringLiteral("MGOID"), campoHidro("MGOID").Value()}})
                    .toInt() > 0) {
            Mensagem(traduz(QT_TRANSLATE_NOOP(
                         "Corvane",
                         "O modelo de geração de onda selecionado já esta associado a outro modelo hidrodinamico.")),
                     mtInformation);
            throw corvane::EAbort();
        }
    } else {
        campoHidro("MGOID").Clear();
    }
    if (ligado(campoHidro("MDHCOMTOLVIK"))) {
        if (ValorSql(ProjectConnection(),
                     QStringLiteral("SELECT COUNT(*) FROM MODELOTRANSPORTE2DH WHERE MDHID = :MDHID AND "
                                    "MT2TIPOMODELO = 20 AND MT2CICLOVELOCIDADE = 'F'"),
                     {{QStringLiteral("MDHID"), IdModelo()}})
                .toInt() == 0)
            campoHidro("MDHMT2ID_MSEDCOESIVO").Clear();
    } else {
        campoHidro("MSDID").Clear();
        campoHidro("MDHMT2ID_MSEDCOESIVO").Clear();
    }
    if (campoHidro("MDHMQAACOPLADO").AsInteger() == 0)
        campoHidro("MT2ID").Clear();
}

bool TfrmModeloHidrodinamico::tblHidroAfterPost()
{
    const int mdhid = IdModelo();
    DiretorioAntes = campoHidro("MDHDIRETORIO").AsString();
    const bool temLinhas =
        ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID = :MDHID"),
                 {{QStringLiteral("MDHID"), mdhid}})
            .toInt() > 0;
    // The rows a model needs are laid when it has none (also wind and flux
    // rows missing from an older model), and stored at once.
    LancaLinhasModeloNovo(ProjectConnection(), mdhid, IdMalha());
    if (temLinhas && !campoHidro("MDHNUMPONTOSVERTICAL").IsNull()) {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("DELETE FROM PLANORESULTADO3D WHERE MDHID = :MDHID AND PLAPLANO >= :N"));
        q.SetParam(QStringLiteral("MDHID"), mdhid);
        q.SetParam(QStringLiteral("N"), campoHidro("MDHNUMPONTOSVERTICAL").AsInteger());
        q.ExecSQL();
    }
    return !temLinhas;
}

QString TfrmModeloHidrodinamico::textoRemocaoRecusada(const corvane::CascadeDeleteError& e) const
{
    const QString dependentes = ModelosDependentes(ProjectConnection(), IdModelo());
    return dependentes.isEmpty() ? e.message() : dependentes;
}

TFormModelo::TLiberacao TfrmModeloHidrodinamico::liberacao()
{
    const TField& mgoid = campoHidro("MGOID");
    TLiberacao l;
    l.hidro = IdModelo();
    l.onda = mgoid.IsNull() ? std::nullopt : std::optional<int>(mgoid.AsInteger());
    l.excecoes = {{TModelos::Kelvradinamico, static_cast<uint32_t>(IdModelo())}};
    return l;
}

// ---- column changes

void TfrmModeloHidrodinamico::campoAlterado(const QString& campo)
{
    if (campo.isEmpty()) {
        if (tabelaHidro_.Active() && !tabelaHidro_.IsEmpty())
            DiretorioAntes = campoHidro("MDHDIRETORIO").AsString();
    } else {
        const bool editando = corvane::isEditing(tabelaHidro_);
        if (campo == QLatin1String("MALID")) {
            if (editando)
                campoHidro("MDHGEROUBASE").setValue(QStringLiteral("F"));
            // The mesh arrays held in memory no longer belong to the model.
            if (campoHidro("MALID").AsInteger() != MalhaRecuperadaID)
                MalhaRecuperadaID = 0;
            iniciaListaNos(TotalNosMalha(campoHidro("MALID").AsInteger()));
        } else if (campo == QLatin1String("MDHCALCULOPERFILVELOCIDADE")) {
            if (editando && campoHidro("MDHCALCULOPERFILVELOCIDADE").AsString() == QLatin1String("NC") &&
                campoHidro("MDHNUMPONTOSVERTICAL").AsInteger() > 4)
                campoHidro("MDHNUMPONTOSVERTICAL").setValue(1);
        } else if (campo == QLatin1String("MDHNUMPONTOSVERTICAL") && editando)
            tblHidroMDHNUMPONTOSVERTICALChange();
        else if (campo == QLatin1String("MDHESTADOEXECUCAO"))
            tblHidroAfterScroll();
    }
}

void TfrmModeloHidrodinamico::tblHidroMDHNUMPONTOSVERTICALChange()
{
    const QString perfil = PerfilPorPontosVerticais(campoHidro("MDHNUMPONTOSVERTICAL").AsInteger());
    if (campoHidro("MDHCALCULOPERFILVELOCIDADE").AsString() != perfil)
        campoHidro("MDHCALCULOPERFILVELOCIDADE").setValue(perfil);
}

void TfrmModeloHidrodinamico::AtualizaTemposResultado()
{
    const auto& t = tabelaHidro_;
    const bool vazio = !t.Active() || (t.IsEmpty() && t.State() != dsInsert);
    desligaListaEstacao();
    listasTempos.setComPerfis(!vazio && campoHidro("MDHCALCULOPERFILVELOCIDADE").AsString() != QLatin1String("NC"));
    listasTempos.Limpa();
    if (vazio || t.State() == dsInsert)
        return HabilitaBotoesResultado(false);
    // One listing of the folder; the walk over the time steps looks names up.
    const QString pasta = DiretorioResultados(campoHidro("MDHDIRETORIO").AsString());
    const QSet<QString> nomes = ArquivosResultado(pasta);
    TemposResultadoEntrada e;
    e.estado = campoHidro("MDHESTADOEXECUCAO").AsString();
    e.tempoInicial = campoHidro("MDHTEMPOINICIALSIMULACAO").AsFloat();
    e.tempoFinal = campoHidro("MDHTEMPOFINALSIMULACAO").AsFloat();
    e.dt = campoHidro("MDHPASSOTEMPOSIMULACAO").AsFloat();
    e.intEspacial = campoHidro("MDHINTTEMPORESULTESP").AsFloat();
    e.intTemporal = campoHidro("MDHINTTEMPORESULTTEMP").AsFloat();
    e.existeResultado = [&nomes](double tempo) {
        return nomes.contains(NomeArquivoResultado(QStringLiteral("M"), tempo));
    };
    // A time is listed only when its field holds every node of the mesh.
    e.problemaResultado =
        ProblemaCampoNos(pasta, QStringLiteral("M"), NosMalhaResultado(campoHidro("MALID").AsInteger()));
    // An unreadable station file is reported and leaves tUltimo at 0.
    e.ultimoTempoEstacao = [this, &pasta]() -> std::optional<double> {
        try {
            return UltimoTempoEstacao1(pasta);
        } catch (const std::exception& ex) {
            Mensagem(QString::fromUtf8(ex.what()), mtWarning);
            return 0.0;
        }
    };
    const TemposResultado r = LeTemposResultado(e);
    for (double tempo : r.tempos)
        listasTempos.Adiciona(tempo);
    AvisaTemposInterrompidos(r.problema);
    HabilitaBotoesResultado(!r.tempos.empty());
    // The station times then replace the profile times, when the thread's list arrives.
    if (r.listou)
        iniciaListaEstacao({e.tempoInicial, r.tUltimo, e.dt, r.passoTemp});
}
