// The rules of the 3D results page (and of the 2DH page's station group)
// without widgets: the checks of each button with the control to focus, the
// level text check of the plane combo, the table captions and the result
// window's layout kinds.
#pragma once

#include <QString>

#include <optional>

// A refused choice: the control to focus (its object name; empty: none) and
// the message.
struct TRecusa3D {
    QString controle;
    QString mensagem;
};

// The plane or depth of the maps and tables ("Seleção de Planos").
struct TEscolhaMapa3D {
    bool porNivel = true; // rgrNivelZ; else rgrProfundidade
    QString nivel;        // text of cmbNivelZMapa
    QString profundidade; // text of cmbProfundidadeMapa3D
};

// The level, depth or time of the station tables, graphs and the map from
// the graph group ("Séries Temporais ou Elipses", "Perfis Verticais").
struct TEscolhaGrafico3D {
    enum class Tipo { Nivel, Profundidade, Tempo };
    Tipo tipo = Tipo::Nivel;
    int itemNivel = -1;                  // item chosen in cmbNivelZGrafico
    QString textoNivel;                  // its text
    double profundidade = 0;             // value of txtProfundidade (0 is shown blank)
    QString textoProfundidade;           // its text
    int itemTempo = -1;                  // item chosen in cmbTempo
    QString textoTempo;                  // its text
    std::optional<double> segundosTempo; // the seconds the chosen item stands for
};

// Field table, % occurrence and the nodal map: an empty level or depth combo.
std::optional<TRecusa3D> VerificaPlanoMapa3D(const TEscolhaMapa3D& e);
// The nodal map: the plane checks, then the node (empty, above the mesh's
// node count). A node text that is not a number raises the conversion's
// message.
std::optional<TRecusa3D> VerificaNoMapa3D(const TEscolhaMapa3D& e, const QString& no, int totalNos);
// Station table (3D): a selected station, then the level item, the depth
// above 0, the time item.
std::optional<TRecusa3D> VerificaEstacao3D(bool estacaoSelecionada, const TEscolhaGrafico3D& e);
// 3D graph: the level item, the depth above 0, the time item, then the graph program.
std::optional<TRecusa3D> VerificaGrafico3D(const TEscolhaGrafico3D& e, bool grapherInstalado);
// Map from the graph group: the level, depth or time text not empty.
std::optional<TRecusa3D> VerificaMapaGrafico3D(const TEscolhaGrafico3D& e);

// The exit check of cmbNivelZMapa: "Superfície", "Fundo", a blank text, or
// an integer before the first "Abaixo" (trimmed).
bool NivelZValido(const QString& texto);

// "Resultado do tempo %s - Nível Z = %s", or with a depth "Resultado do
// tempo %s - Profundidade = %g" (the depth text read in the user's format).
QString TituloCampos3D(const QString& tempo, const TEscolhaMapa3D& e);

// Layout kinds of the result window.
inline constexpr int kTabelaCampos3D = 2;
inline constexpr int kTabelaEstacao2D = 3;
inline constexpr int kTabelaSerieEstacao3D = 4;
inline constexpr int kTabelaPerfil3D = 5;
inline constexpr int kTabelaOcorrencia3D = 13;
// A 3D station table: the profile at one time (5) or the series at a level or depth (4).
int TipoTabelaEstacao3D(TEscolhaGrafico3D::Tipo tipo);

namespace textos_resultados_3d {
inline constexpr const char* kSelecioneNivel = "Selecione antes um nível de Z.";
inline constexpr const char* kSelecioneProfundidade = "Selecione antes uma profundidade.";
inline constexpr const char* kSelecioneEstacao = "Selecione antes uma estação";
inline constexpr const char* kProfundidadePositiva = "Preencha a profundidade com um valor maior que 0.";
inline constexpr const char* kSelecioneTempo = "Selecione antes um tempo.";
inline constexpr const char* kSemGrapher = "O Programa Grapher não esta instalado.";
inline constexpr const char* kNivelInvalido = "Nível inválido.";
inline constexpr const char* kTituloNivel = "Resultado do tempo %s - Nível Z = %s";
inline constexpr const char* kTituloProfundidade = "Resultado do tempo %s - Profundidade = %g";
inline constexpr const char* kTituloOcorrencia = "Resultado de % Ocorrência";
inline constexpr const char* kTituloEstacao = "Resultado da estação %s";
} // namespace textos_resultados_3d
