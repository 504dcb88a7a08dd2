// The isoline map of the result page: the dialog prepared from the model's
// kind, its calculation choices and the result list, then the map drawn
// from the stored results of the chosen time or range.
#include "TfrmModTransporte1D.h"

#include "ConstrutorForm.h"
#include "DialogoMapaTransp1D.h"
#include "Mesh1D.h"
#include "ResultDataSource.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TMalha1D.h"
#include "TdmKqz.h"

#include <QDir>

// Leaves at once when no model is open. The dialog is prepared afresh on each click, so changes of
// kind, calculation choice or result list reach it, and a refused dialog draws nothing.
void TfrmModTransporte1D::btnsurferConcentracaoClick()
{
    if (!tabela_.Active() || tabela_.IsEmpty())
        return;
    const meshview::TMesh1D rede(1, IdMalha());
    // Built on the first click and kept for the later ones; the two callbacks capture this window,
    // so they are set just once.
    if (!dlgSurferMapa_) {
        dlgSurferMapa_ = std::make_unique<TdlgSurferMapaTransp1D>(this);
        dlgSurferMapa_->erro = [this](const QString& t) { mensagem(t, mtError); };
        dlgSurferMapa_->pergunta = [this](const QString& t) { return pergunta(t); };
    }
    TdlgSurferMapaTransp1D& d = *dlgSurferMapa_;
    const int calcSal = campo(col::MODTRANSP1D::MT1TIPOCALCSALINIDADE).AsInteger();
    const int calcTemp = campo(col::MODTRANSP1D::MT1TIPOCALCTEMPERATURA).AsInteger();
    const std::vector<TItemValorMapa1D> itens =
        tipoModelo == 0 ? std::vector<TItemValorMapa1D>{} : ItensValorMapa1D(ProjectConnection(), tipoModelo);
    QStringList tempos;
    // One text per row of listaResultados, in row order: MapaSurfer reads the dialog's
    // linhaInicial and linhaFinal back as row numbers of that same list.
    for (int i = 0; i < listaResultados().RecordCount(); ++i)
        tempos << textoTempo(i);
    const meshview::TLimites& l = rede.Limites();
    d.prepara(tipoModelo, itens, ItensValorHabilitados1D(tipoModelo, calcSal, calcTemp, itens.size()), tempos,
              IdMalha(), l.minx, l.maxx, l.miny, l.maxy);
    // executaDialogoMapa, when set, stands in for the modal run and its result decides in the same
    // way.
    const bool ok = executaDialogoMapa ? executaDialogoMapa(d) : d.exec() == QDialog::Accepted;
    if (ok)
        MapaSurfer(d);
}

// Settles the times first, then fills the model data from the record, the database and the mesh
// list, and draws last. The dialog's map is copied into o because the mesh list may still change
// it.
void TfrmModTransporte1D::MapaSurfer(const TdlgSurferMapaTransp1D& d)
{
    TCursorEspera espera;
    TMapaTransp1D o = d.mapa();
    const std::vector<int> selecionadas = linhasSelecionadas();
    // A missing row or one outside the result list becomes an empty time, so TemposMapaTransp1D
    // receives the absence itself and not a made-up number.
    const auto tempoDe = [this](std::optional<int> linha) -> std::optional<double> {
        if (!linha || *linha < 0 || *linha >= listaResultados().RecordCount())
            return std::nullopt;
        return tempoDaLinha(*linha);
    };
    const std::optional<int> primeira = selecionadas.empty() ? std::nullopt : std::optional<int>(selecionadas.front());
    const auto [t0, t1] =
        TemposMapaTransp1D(o.media, tempoDe(primeira), tempoDe(d.linhaInicial()), tempoDe(d.linhaFinal()));
    // The time label of a mean comes from the dialog's initial row, that of a single time from the
    // first selected row.
    const int linhaTempo = o.media ? *d.linhaInicial() : *primeira;

    TModeloMapaTransp1D m;
    m.tipo = tipoModelo;
    m.T90 = campo(col::MODTRANSP1D::MT1VALORT90).AsFloat();
    m.valorMinimoConc = campo(col::MODTRANSP1D::MT1VALORMINCONC).AsFloat();
    m.altitude = ValorSql(ProjectConnection(), QStringLiteral("SELECT M1DALTITUDE FROM MALHA1D WHERE M1DID = :M1DID"),
                          {{QStringLiteral("M1DID"), IdMalha()}})
                     .toDouble();
    m.passo = campo(col::MODTRANSP1D::MT1INTTEMPORESULTTESP).AsFloat();
    m.tInicial = t0;
    m.tFinal = t1;
    m.textoTempo = listaResultados().GetValue(linhaTempo, 0).toString();
    m.pasta = DiretorioResultados(campo(col::MODTRANSP1D::MT1DIRETORIO).AsString());
    m.rascunho = DiretorioRascunho();
    // The mesh's base map and datum, from the mesh list.
    if (sqlMalha.Active() && sqlMalha.Locate(QStringLiteral("M1DID"), {IdMalha()})) {
        const QString nome = sqlMalha.FieldByName(QStringLiteral("M1DNOMEARQUIVOGRAFICOBASE")).AsString().trimmed();
        // Without a file name arquivoMapaBase is left unset, otherwise the path would point at the
        // Mapas folder itself.
        if (!nome.isEmpty())
            m.arquivoMapaBase = QDir(sqlMalha.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString())
                                    .filePath(QStringLiteral("Mapas/") + nome);
        o.quadros.diferencaRN = sqlMalha.FieldByName(QStringLiteral("M1DDIFERENCARN")).AsFloat();
    }
    const meshview::TMesh1D rede(1, IdMalha());
    QStringList omitidas;
    try {
        omitidas = MapaSurferTransp1D(this, malha().secao(), rede, m, o);
    } catch (...) {
        // The mesh taken through malha() is released on failure as well, before the exception goes
        // on to the caller.
        liberaMalha();
        throw;
    }
    liberaMalha();
    // The warning comes after the release, so the mesh is not held while the message is open.
    if (!omitidas.isEmpty())
        mensagem(TextoIsolinhasOmitidas1D(omitidas), mtWarning);
}
