/*
 * Holds the particle window's tabs as one constant table, built on the first call and handed out
 * by reference. Each row gives a tab's object name, its title, its parent tab ("" at the top
 * level) and its place among its siblings; the four tabs that have children also name a "bok"
 * object.
 */
#include "AbasDriftan.h"

#include <QCoreApplication>

const std::vector<AbaModelo>& AbasDriftan()
{
    // A parent's row stands above those of its children, and the places run from 0 without gaps
    // under each parent: tabDadosEfluente is 1 under tabCampoProximo and holds places 0 to 2
    // itself. Keep both when adding a tab. The titles are only marked for translation here, so the
    // table keeps the source text; "&&" shows one ampersand, a single "&" sets the shortcut
    // letter.
    static const std::vector<AbaModelo> tabela = {
        {"tabParametros", QT_TRANSLATE_NOOP("Corvane", "&Parâmetros"), "", 0, "bokParametros"},
        {"tabHidro", QT_TRANSLATE_NOOP("Corvane", "Dados Hidrodinâmicos"), "tabParametros", 0},
        {"tabOnda", QT_TRANSLATE_NOOP("Corvane", "Dados de Onda"), "tabParametros", 1},
        {"tabTransporte", QT_TRANSLATE_NOOP("Corvane", "Transporte"), "tabParametros", 2},
        {"tabConc", QT_TRANSLATE_NOOP("Corvane", "Concentração"), "tabParametros", 3},
        {"tabFonte", QT_TRANSLATE_NOOP("Corvane", "&Fontes"), "", 1},
        {"tabCampoProximo", QT_TRANSLATE_NOOP("Corvane", "&Campo Próximo - Emissários"), "", 2, "bokEmissario"},
        {"tabTubulacaoDifusora", QT_TRANSLATE_NOOP("Corvane", "Linha Difusora"), "tabCampoProximo", 0},
        {"tabDadosEfluente", QT_TRANSLATE_NOOP("Corvane", "Dados do Efluente"), "tabCampoProximo", 1,
         "bokValoresEfluente"},
        {"tabVazaoEfluente", QT_TRANSLATE_NOOP("Corvane", "Vazão"), "tabDadosEfluente", 0},
        {"tabConcentracaoEfluente", QT_TRANSLATE_NOOP("Corvane", "Concentração"), "tabDadosEfluente", 1},
        {"tabContaminanteEfluente", QT_TRANSLATE_NOOP("Corvane", "Contaminante"), "tabDadosEfluente", 2},
        {"tabProfSecchi", QT_TRANSLATE_NOOP("Corvane", "Visibilidade da Coluna de Água"), "tabCampoProximo", 2},
        {"tabTemperaturaSalinidade", QT_TRANSLATE_NOOP("Corvane", "Temperatura && Salinidade"), "tabCampoProximo", 3},
        {"tabInfClimaticas", QT_TRANSLATE_NOOP("Corvane", "Inf. Climáticas"), "tabCampoProximo", 4},
        {"tabRegioes", QT_TRANSLATE_NOOP("Corvane", "&Marcar Regiões"), "", 3},
        {"tabFronteira", QT_TRANSLATE_NOOP("Corvane", "F&ronteira"), "", 4},
        {"tabBarreira", QT_TRANSLATE_NOOP("Corvane", "&Barreira"), "", 5},
        {"tabContencaoRecolhimento", QT_TRANSLATE_NOOP("Corvane", "Contenção && Recolhimento"), "", 6, "bokContencao"},
        {"tabPosicionamentoContencao", QT_TRANSLATE_NOOP("Corvane", "Posicionamento da Barreira de Contenção"),
         "tabContencaoRecolhimento", 0},
        {"tabObservacoes", QT_TRANSLATE_NOOP("Corvane", "&Observações"), "", 7},
        {"tabResultados", QT_TRANSLATE_NOOP("Corvane", "&Resultados"), "", 8},
    };
    return tabela;
}
