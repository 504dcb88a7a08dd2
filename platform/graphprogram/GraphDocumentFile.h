// Our own graph document file: JSON holding the page set-up, every graph
// with its properties, plots (with the worksheet values they read, so the
// document opens after its worksheets are gone) and legends.
#pragma once

#include <QJsonObject>
#include <QString>

namespace corvane {

class GraphDocument;
class GraphGraph;

QJsonObject graphToJson(const GraphGraph& graph);
// Adds the graph to the document under the next graph name.
GraphGraph& graphFromJson(GraphDocument& document, const QJsonObject& json);

QJsonObject documentToJson(const GraphDocument& document);
// Fills an empty document; throws GraphError for a file that is not ours.
void documentFromJson(GraphDocument& document, const QJsonObject& json);

} // namespace corvane
