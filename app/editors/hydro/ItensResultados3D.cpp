/*
 * Converts between what the 3D results controls show and what the series writers take: combo
 * texts, a metric station record, and writer arguments from the graph group's choice. Times keep
 * their seconds beside the rounded text: PreencheTemposPerfil stores them as item data and
 * SegundosTempoPerfil reads them back. TempoPerfilEscolhido turns a choice into milliseconds and
 * parses the text only when no seconds came with it.
 */
#include "ItensResultados3D.h"
#include "DataPrograma.h"
#include "DelphiFormat.h"
#include "Georeferencia.h"
#include "TemposModelo.h"

#include <QComboBox>
#include <cmath>
#include "ListasTempos.h"

QStringList ItensTempoPerfil(const std::vector<double>& tempos, int unidade, const QDateTime& dataInicial)
{
    QStringList itens;
    // Calendar time as the result lists count it: no time zone, no summer time.
    const QDateTime inicio(dataInicial.date(), dataInicial.time(), Qt::UTC);
    for (double t : tempos) {
        switch (unidade) {
        case 0:
            itens << FormatFloat(QStringLiteral("#0.000"), t);
            break;
        case 1:
            itens << FormatFloat(QStringLiteral("#0.000"), t / 3600.0);
            break;
        case 2:
            // Two decimals of a day are steps of 864 s, so 86400 s and 86700 s both show 1.00; the
            // text alone cannot tell such times apart.
            itens << FormatFloat(QStringLiteral("#0.00"), t / 86400.0);
            break;
        default:
            itens << TextoDataPrograma(inicio.addMSecs(std::llround(t * 1000.0)), true);
        }
    }
    return itens;
}

QStringList ItensPlanosMapa(const std::vector<int>& planos, int numPontosVertical)
{
    QStringList itens;
    for (int p : planos)
        itens << NomePlano(p, numPontosVertical);
    return itens;
}

QStringList ItensProfundidadesMapa(const std::vector<double>& profundidades)
{
    QStringList itens;
    for (double d : profundidades)
        itens << FormatFloat(QStringLiteral("0.0000"), d);
    return itens;
}

TEstacao EstacaoDaLinha(const TLinhaEstacao& l, const TGeoreferencia& quadro)
{
    // An empty column gives 0, and so does text that is not a number, since toInt returns 0 on
    // failure.
    const auto inteiro = [](const QVariant& v) { return v.isNull() || !v.isValid() ? 0 : v.toInt(); };
    TEstacao e;
    e.nome = l.ESTNOME.toString().trimmed();
    e.elemento = inteiro(l.ESTELEMENTO);
    e.no = inteiro(l.NONUMERO);
    e.coordx = l.ESTCOORDENADAX.toDouble();
    e.coordy = l.ESTCOORDENADAY.toDouble();
    // Converts the pair in place, so both coordinates must be read first.
    quadro.ParaMetrico(e.coordx, e.coordy);
    e.numero = inteiro(l.ESTNUMERO);
    return e;
}

EscolhaSerie3D EscolhaSerieGrafico(const TEscolhaGrafico3D& e, int unidadeTempo, double dataInicial)
{
    EscolhaSerie3D s;
    switch (e.tipo) {
    case TEscolhaGrafico3D::Tipo::Nivel:
        s.tipo = EscolhaSerie3D::Tipo::Nivel;
        s.nivel = e.itemNivel;
        break;
    case TEscolhaGrafico3D::Tipo::Profundidade:
        s.tipo = EscolhaSerie3D::Tipo::Profundidade;
        s.profundidade = e.profundidade;
        break;
    case TEscolhaGrafico3D::Tipo::Tempo:
        s.tipo = EscolhaSerie3D::Tipo::Perfil;
        s.tempoPerfil = TempoPerfilEscolhido(e, unidadeTempo, dataInicial);
        break;
    }
    return s;
}

int64_t TempoPerfilEscolhido(const TEscolhaGrafico3D& e, int unidadeTempo, double dataInicial)
{
    // An item of 86700 s shown as 1.00 days gives 86700000 ms here; reading its text would give
    // 86400000.
    if (e.segundosTempo)
        return std::llround(*e.segundosTempo * 1000.0);
    return TempoPerfilMilissegundos(e.textoTempo, unidadeTempo, dataInicial);
}

ArgumentosSeries3D ArgumentosTabelaEstacao3D(bool comOndas)
{
    ArgumentosSeries3D a;
    a.comMeioPoroso = false;
    a.usaRN = false;
    a.comOndasNaTensao = comOndas;
    a.modoSaida = ModoSaidaSerie::Tabela;
    a.diferencaRN = 0.0;
    a.anguloSecao = kSemSecao;
    a.tempoFinal = 0.0;
    return a;
}

ArgumentosSeriesEstacoes ArgumentosTabelaEstacao2D(bool comOndas)
{
    ArgumentosSeriesEstacoes a;
    a.comMeioPoroso = false;
    a.usaRN = false;
    a.textoGrapher = false;
    a.comOndasNaTensao = comOndas;
    a.diferencaRN = 0.0;
    a.anguloSecao = kSemSecao;
    return a;
}

// The profile times of cmbTempo.
std::vector<double> TemposPerfil(const ListasTempos* listas, const std::vector<double>& lista3D)
{
    // Once the station times are listed they are used even when empty; lista3D serves only before
    // that or without lists.
    return listas && listas->perfisListados() ? listas->perfis() : lista3D;
}

void PreencheTemposPerfil(QComboBox& combo, const std::vector<double>& tempos, int unidade,
                          const QDateTime& dataInicial, bool manter)
{
    // Read before clear(), which drops the items and the seconds they carry.
    const std::optional<double> antes = manter ? SegundosTempoPerfil(combo) : std::nullopt;
    const QStringList itens = ItensTempoPerfil(tempos, unidade, dataInicial);
    combo.clear();
    int escolhido = -1;
    for (int i = 0; i < itens.size(); ++i) {
        const double t = tempos[static_cast<size_t>(i)];
        combo.addItem(itens[i], t);
        // The first match wins when two offered times round to the same millisecond, as 3600 and
        // 3600.0002 s do.
        if (antes && escolhido < 0 && std::llround(t * 1000.0) == std::llround(*antes * 1000.0))
            escolhido = i;
    }
    // Set even when it is -1, because Qt selects the first item by itself when it is added to an
    // empty combo.
    combo.setCurrentIndex(escolhido);
    if (escolhido < 0 && combo.isEditable())
        combo.setEditText(QString());
}

std::optional<double> SegundosTempoPerfil(const QComboBox& combo)
{
    const int i = combo.currentIndex();
    if (i < 0 || i >= combo.count())
        return std::nullopt;
    bool ok = false;
    const double t = combo.itemData(i).toDouble(&ok);
    return ok ? std::optional<double>(t) : std::nullopt;
}
