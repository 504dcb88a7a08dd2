/*
 * Checks the choices made for 3D result maps, tables and graphs before they are used, and supplies
 * their titles and table kinds. Each check returns the first refusal it meets, made of the
 * control's name and a translated message, or nothing when the choice is accepted. The wider
 * checks run the narrower ones first and pass their refusal on, so the order of the tests decides
 * which message the user sees.
 */
#include "VerificaResultados3D.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "SerieVetores.h"

#include <QCoreApplication>

namespace {

namespace tx = textos_resultados_3d;

TRecusa3D recusa(const char* controle, const QString& mensagem)
{
    return {QString::fromLatin1(controle), mensagem};
}

// Level item, depth above 0, time item (tables and graphs of stations).
std::optional<TRecusa3D> verificaEscolhaGrafico(const TEscolhaGrafico3D& e)
{
    using T = TEscolhaGrafico3D::Tipo;
    // Only the field belonging to the chosen kind is tested; the others may be unset.
    if (e.tipo == T::Nivel && e.itemNivel < 0)
        return recusa("cmbNivelZGrafico", traduz(tx::kSelecioneNivel));
    if (e.tipo == T::Profundidade && e.profundidade == 0)
        return recusa("txtProfundidade", traduz(tx::kProfundidadePositiva));
    if (e.tipo == T::Tempo && e.itemTempo < 0)
        return recusa("cmbTempo", traduz(tx::kSelecioneTempo));
    return std::nullopt;
}

} // namespace

std::optional<TRecusa3D> VerificaPlanoMapa3D(const TEscolhaMapa3D& e)
{
    if (e.porNivel && e.nivel.isEmpty())
        return recusa("cmbNivelZMapa", traduz(tx::kSelecioneNivel));
    if (!e.porNivel && e.profundidade.isEmpty())
        return recusa("cmbProfundidadeMapa3D", traduz(tx::kSelecioneProfundidade));
    return std::nullopt;
}

std::optional<TRecusa3D> VerificaNoMapa3D(const TEscolhaMapa3D& e, const QString& no, int totalNos)
{
    // The plane is settled first, so a missing level or depth is reported ahead of a wrong node.
    if (auto r = VerificaPlanoMapa3D(e))
        return r;
    if (no.trimmed().isEmpty())
        return recusa("cmbNoNodal3d", traduz(textos_serie_vetores::kSelecioneNo));
    // The total itself is a valid node; the message carries it so the user knows the limit.
    if (StrToInt(no.trimmed()) > totalNos)
        return recusa("cmbNoNodal3d", Format(traduz(textos_serie_vetores::kNoAcimaTotal), {QString::number(totalNos)}));
    return std::nullopt;
}

std::optional<TRecusa3D> VerificaEstacao3D(bool estacaoSelecionada, const TEscolhaGrafico3D& e)
{
    // No control name goes with this refusal, because the message alone has to explain it.
    if (!estacaoSelecionada)
        return recusa("", traduz(tx::kSelecioneEstacao));
    return verificaEscolhaGrafico(e);
}

std::optional<TRecusa3D> VerificaGrafico3D(const TEscolhaGrafico3D& e, bool grapherInstalado)
{
    if (auto r = verificaEscolhaGrafico(e))
        return r;
    // Tested last, so errors in the choice are reported even where Grapher is not installed.
    if (!grapherInstalado)
        return recusa("", traduz(tx::kSemGrapher));
    return std::nullopt;
}

std::optional<TRecusa3D> VerificaMapaGrafico3D(const TEscolhaGrafico3D& e)
{
    using T = TEscolhaGrafico3D::Tipo;
    // Judges the texts rather than the item indexes that the station and graph checks use, so a
    // typed entry with no list item behind it is accepted.
    if (e.tipo == T::Nivel && e.textoNivel.isEmpty())
        return recusa("cmbNivelZGrafico", traduz(tx::kSelecioneNivel));
    if (e.tipo == T::Profundidade && e.textoProfundidade.isEmpty())
        return recusa("txtProfundidade", traduz(tx::kSelecioneProfundidade));
    if (e.tipo == T::Tempo && e.textoTempo.isEmpty())
        return recusa("cmbTempo", traduz(tx::kSelecioneTempo));
    return std::nullopt;
}

bool NivelZValido(const QString& texto)
{
    // The words are compared in their translated form, as the user sees them. Empty text passes
    // here; refusing it is left to the checks of the choice.
    if (texto == traduz("Superfície") || texto == traduz("Fundo") || texto.trimmed().isEmpty())
        return true;
    const qsizetype abaixo = texto.indexOf(traduz("Abaixo"));
    // Only what stands before the word has to be a whole number: "3 Abaixo" and a plain "3" pass,
    // "Abaixo" alone does not.
    bool ok = false;
    (abaixo < 0 ? texto : texto.left(abaixo)).trimmed().toInt(&ok);
    return ok;
}

QString TituloCampos3D(const QString& tempo, const TEscolhaMapa3D& e)
{
    // The depth goes in as a number, so it must already be filled in, which VerificaPlanoMapa3D
    // checks.
    if (!e.porNivel)
        return Format(traduz(tx::kTituloProfundidade), {tempo, StrToFloat(e.profundidade)});
    return Format(traduz(tx::kTituloNivel), {tempo, e.nivel});
}

int TipoTabelaEstacao3D(TEscolhaGrafico3D::Tipo tipo)
{
    // A fixed time gives a profile over the vertical; a fixed level or depth gives a series over
    // time.
    return tipo == TEscolhaGrafico3D::Tipo::Tempo ? kTabelaPerfil3D : kTabelaSerieEstacao3D;
}
