// The start and end of every graph a model window draws in the graph
// program: a new plot document on an A4 landscape page in centimetres, the
// program's version, and the document shown at the end.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class TGrapher;
namespace corvane {
class GraphDocument;
class GraphObject;
} // namespace corvane

// The program version: the integer of the first two characters of its text
// with "." removed ("16.2.317" 16, "5.01" 5); 0 when none.
int VersaoGrapher(const QString& texto);

// The version-dependent steps of a graph.
enum class TRamoGrapher { Versao2, Versao3, Versoes4a8, Atual };
TRamoGrapher RamoGrapher(int versao);

// Puts one property (the graph program's own by default; tests fail one).
using TPoePropriedade = std::function<void(corvane::GraphObject&, const QString& membro, const QVariant& valor)>;

struct TGraficoIniciado {
    corvane::GraphDocument* doc = nullptr;
    int versao = 0;
};
// Creates "Grapher.Application" (raises "O Programa Grapher não esta
// instalado."), shows or hides it, adds a plot document and sets its page:
// units 1, orientation 1, size 9, margins 2.5. When a property call fails the
// version is 2 and the page is set by the two PageSetup method calls.
TGraficoIniciado IniciaGrafico(TGrapher& app, bool visivel = false, const TPoePropriedade& poe = {});

// The end of a graph: the document maximised, the program shown in window
// state 1, the view fitted to the window.
void FinalizaGrafico(TGrapher& app, corvane::GraphDocument& doc);
